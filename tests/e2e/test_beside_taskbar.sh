#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# A taskbar 40 pixels high along the bottom of the screen, where its clock and notification icons would be: the
# X root window's work area, which Wine gives as the monitor's, ends above it (Wine's own desktop window keeps
# the whole screen as the work area, taskbar or not). The open bar, the clock panel and the settings window
# reach down to the work area's bottom and leave the taskbar's rows alone.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin beside_taskbar

WORK_BOTTOM=760  # the first row of the taskbar
# The X server forgets the root window's properties when its last client goes: one stays connected meanwhile.
xprop -root -spy _NET_WORKAREA >/dev/null 2>&1 &
e2e_wait_for 10 xprop -root _XKB_RULES_NAMES >/dev/null || e2e_fail "no X connection"
if ! { xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED "_NET_WORKAREA,_GTK_WORKAREAS" &&
  xprop -root -f _NET_CURRENT_DESKTOP 32c -set _NET_CURRENT_DESKTOP 0 &&
  xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, $E2E_SCREEN_W, $WORK_BOTTOM" &&
  xprop -root -f _GTK_WORKAREAS_D0 32c -set _GTK_WORKAREAS_D0 "0, 0, $E2E_SCREEN_W, $WORK_BOTTOM"; }; then
  e2e_fail "could not set the work area"
fi
# Wine reads the work area when its session starts.
e2e_restart_wine

e2e_mouse_move 640 400
e2e_start_app
e2e_wait_started || e2e_fail "the program did not come up"
read -r ICON_X ICON_Y <<<"$(e2e_tray_icon_pos)"
e2e_click "$ICON_X" "$ICON_Y"
# (The pages stand around the middle of the lower work area, not where e2e_charms_in_place looks for them.)
e2e_wait_for 10 e2e_bar_open || e2e_fail "the notification icon did not open the bar"

# rows <shot> <column>: the colours of the last row of the work area, of the taskbar's first and of its last.
rows() { e2e_pixel "$1" "$2,$(( WORK_BOTTOM - 1 ))" "$2,$WORK_BOTTOM" "$2,$(( E2E_SCREEN_H - 1 ))" | tr '\n' ' '; }
shows() { [[ "$(rows "$(e2e_shot "$1")" "$2")" == "$3" ]]; }
e2e_wait_for 10 shows bar_open "$(e2e_bar_x)" "17,17,17 0,0,0 0,0,0 " ||
  e2e_fail "the bar does not end at the work area's bottom: $(rows "$E2E_OUT/bar_open.png" "$(e2e_bar_x)")"
# The clock panel keeps its 49 pixels from the work area's bottom.
e2e_wait_for 10 e2e_shot_shows clock 17,17,17 60,$(( WORK_BOTTOM - 50 )) ||
  e2e_fail "the clock panel does not end 49 pixels above the work area's bottom"
e2e_shot_shows clock 0,0,0 60,$(( WORK_BOTTOM - 49 )) || e2e_fail "the clock panel reaches below its place"

e2e_click "$(e2e_bar_x)" "$E2E_BAR_BACKGROUND_Y" 3
column=$(( $(e2e_settings_left) + 10 ))
e2e_wait_for 10 shows settings_open "$column" "$E2E_SETTINGS_BLUE 0,0,0 0,0,0 " ||
  e2e_fail "the settings window does not end at the work area's bottom: $(rows "$E2E_OUT/settings_open.png" "$column")"
e2e_app_running || e2e_fail "the program ended"
e2e_pass
