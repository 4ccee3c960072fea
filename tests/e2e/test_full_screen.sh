#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# The bar over another program's window in the foreground (full_screen.exe), in click mode inside a Wine
# desktop window so that a press anywhere reaches the program:
#  1. over a borderless window covering the screen, five clicks on the right edge leave the bar closed; the
#     notification icon's click still opens it (the taskbar raised above the window, as the Windows key
#     shows it there), and the window keeps the foreground throughout; Win+Shift+B opens and closes it;
#  2. once that program has ended, a click on the edge opens the bar;
#  3. over a maximised window with a title bar, its frame beyond the screen's edges, a click on the edge
#     opens the bar.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin full_screen

WINDOW_FILL=0,0,128    # the inside of full_screen.exe's window
DESKTOP=0,0,0

# The colour where the open bar shows its background.
shows() { e2e_shot_shows full_screen "$1" "$(e2e_bar_x),$E2E_BAR_BACKGROUND_Y"; }
# full_screen.exe in the program's desktop; it returns at once.
helper() { tav_wine_in_desktop "$(tav_screen_size)" 'C:\full_screen.exe' "$@" >>"$E2E_OUT/tools.log" 2>&1; }
# The helper window of that state file has the foreground and covers the screen.
in_front() { [[ "$(tr -d '\r' <"$E2E_C/$1")" == "foreground covering" ]]; }
# send_keys.exe in the program's desktop, where its keys go; it returns at once.
keys() { tav_wine_in_desktop "$(tav_screen_size)" 'C:\send_keys.exe' "$@" >>"$E2E_OUT/tools.log" 2>&1; }
# A tick sees the pointer on the edge with the button up, a later one with it down.
edge_click() {
  e2e_rest_on_edge
  e2e_click "$(e2e_edge_x)" 400
}

e2e_mouse_move 640 400
e2e_start_app_in_desktop
tray="$(e2e_wait_for 60 e2e_tray_icon_pos)" || e2e_fail "the bar did not come up"
read -r tray_x tray_y <<<"$tray"
e2e_wait_for 10 shows "$DESKTOP" || e2e_fail "the bar is not closed after the start"
cp "$E2E_BUILD/full_screen.exe" "$E2E_BUILD/send_keys.exe" "$E2E_C/" || e2e_fail "the helpers are not built"

# --- 1. A borderless window covering the screen ----------------------------------------------------------
helper cover 'C:\cover.txt' 'C:\cover_stop.txt'
e2e_wait_for 10 in_front cover.txt || e2e_fail "the covering window did not take the foreground"
e2e_wait_for 10 shows "$WINDOW_FILL" || e2e_fail "the covering window is not on the screen"
for round in 1 2 3 4 5; do
  edge_click
  e2e_stays 1 shows "$WINDOW_FILL" || e2e_fail "round $round: a click on the edge opened the bar over the covering window"
  in_front cover.txt || e2e_fail "round $round: the covering window lost the foreground"
done
e2e_shot cover_edge_clicks >/dev/null
helper taskbar
e2e_wait_for 10 e2e_tray_icon_pos >/dev/null || e2e_fail "the taskbar did not come above the covering window"
e2e_click "$tray_x" "$tray_y"
e2e_wait_for 10 shows "$E2E_BAR_BACK" || e2e_fail "the icon's click did not open the bar over the covering window"
e2e_stays 1 in_front cover.txt || e2e_fail "the covering window lost the foreground to the icon's click"
e2e_shot cover_icon_click >/dev/null
e2e_click 640 400
e2e_wait_for 10 shows "$WINDOW_FILL" || e2e_fail "a press beyond the bar did not close it"
# Win+Shift+B opens the bar over it too (and gives the bar the keyboard); pressed again, it closes the bar.
keys win+shift+b
e2e_wait_for 10 shows "$E2E_BAR_BACK" || e2e_fail "Win+Shift+B did not open the bar over the covering window"
e2e_shot cover_hot_key >/dev/null
keys win+shift+b
e2e_wait_for 10 shows "$WINDOW_FILL" || e2e_fail "Win+Shift+B again did not close the bar over the covering window"

# --- 2. The covering program has ended --------------------------------------------------------------------
touch "$E2E_C/cover_stop.txt"
e2e_wait_for 10 shows "$DESKTOP" || e2e_fail "the covering window did not go"
edge_click
e2e_wait_for 10 shows "$E2E_BAR_BACK" || e2e_fail "a click on the edge did not open the bar once the covering program ended"
e2e_shot after_cover >/dev/null
e2e_mouse_move 640 400
e2e_wait_for 10 shows "$DESKTOP" || e2e_fail "the bar did not close when the pointer left it"

# --- 3. A maximised window with a title bar ---------------------------------------------------------------
helper maximised 'C:\maximised.txt' 'C:\maximised_stop.txt'
e2e_wait_for 10 in_front maximised.txt || e2e_fail "the maximised window did not take the foreground over the screen"
e2e_wait_for 10 shows "$WINDOW_FILL" || e2e_fail "the maximised window is not on the screen"
edge_click
e2e_wait_for 10 shows "$E2E_BAR_BACK" || e2e_fail "a click on the edge did not open the bar over the maximised window"
in_front maximised.txt || e2e_fail "the maximised window lost the foreground"
e2e_shot maximised_edge_click >/dev/null

e2e_pass
