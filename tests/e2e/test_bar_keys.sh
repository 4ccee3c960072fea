#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# The bar from the keyboard under Wine, the keys pressed with SendInput by send_keys.exe (keys from xdotool
# reach Wine only over its own windows), with the pointer away from the bar:
#  1. three times over: Win+Shift+B opens the bar on its tiles page with the focus mark on the first tile,
#     and stays; pressed again, it closes the bar;
#  2. Escape closes the bar the hot key opened;
#  3. Win+Shift+B, Down moves the mark to the second tile, Enter opens its folder and closes the bar;
#  4. with the folder's window in the foreground, Win+Shift+B opens the bar again, End moves the mark to the
#     Settings charm and Shift+F10 there opens the settings window;
#  5. in a new Wine session where another program holds Win+Shift+B: the icon's tip says so in a second
#     line, the keys leave the bar closed and the icon opens it.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin bar_keys

TILE_FOLDER=KeysTile   # C:\KeysTile, the second tile's folder
MARK_X=$(( E2E_SCREEN_W - 106 + 4 ))   # the focus mark's left edge, 60 twips into the button
TILES_TOP=162          # five tiles of 100 rows each, in the middle of the bar's height
SEARCH_Y=212           # the Search charm, the first charm

keys() { (cd "$E2E_APPDIR" && "$WINE" "$E2E_BUILD/send_keys.exe" "$@") 2>>"$E2E_OUT/keys.log"; }
# mark_on <tile>: a new screenshot shows the focus mark's white on that tile's left edge and on no other tile.
mark_on() {
  local png tile want colour
  png="$(e2e_shot probe_mark)" || return
  for tile in 0 1 2 3 4; do
    colour="$(e2e_pixel "$png" "$MARK_X,$(( TILES_TOP + 100 * tile + 50 ))")"
    if (( tile == $1 )); then want=255,255,255; else want="$E2E_BAR_BACK"; fi
    [[ "$colour" == "$want" ]] || return
  done
}
open_by_key() {
  keys win+shift+b || e2e_fail "send_keys could not press Win+Shift+B"
  e2e_wait_for 10 e2e_tiles_in_place 5 0 1 2 3 4 || e2e_fail "$1: Win+Shift+B did not open the bar on its tiles"
  e2e_wait_for 5 mark_on 0 || e2e_fail "$1: no focus mark on the first tile"
}

mkdir -p "$E2E_C/$TILE_FOLDER"
e2e_write_settings "$E2E_SETTINGS" "TileFolder1=C:\\$TILE_FOLDER"
e2e_mouse_move 640 400
e2e_start_app
e2e_wait_started || e2e_fail "the bar did not come up"
e2e_wait_for 10 e2e_bar_closed || e2e_fail "the bar is not closed after the start"

# --- 1. The hot key opens and closes the bar -----------------------------------------------------------------
for round in 1 2 3; do
  open_by_key "round $round"
  e2e_stays 1 e2e_bar_open || e2e_fail "round $round: the bar did not stay open"
  e2e_shot "open_by_key_$round" >/dev/null
  keys win+shift+b
  e2e_wait_for 10 e2e_bar_closed || e2e_fail "round $round: Win+Shift+B again did not close the bar"
done

# --- 2. Escape -------------------------------------------------------------------------------------------------
open_by_key "Escape"
keys escape
e2e_wait_for 10 e2e_bar_closed || e2e_fail "Escape did not close the bar"

# --- 3. Down and Enter open the second tile's folder ----------------------------------------------------------
open_by_key "Down"
keys down
e2e_wait_for 5 mark_on 1 || e2e_fail "Down did not move the focus mark to the second tile"
e2e_shot second_tile_focused >/dev/null
keys return
e2e_wait_for 10 e2e_window_named "^$TILE_FOLDER\$" >/dev/null || e2e_fail "Enter did not open C:\\$TILE_FOLDER"
e2e_wait_for 10 e2e_bar_closed || e2e_fail "the bar did not close after Enter"
e2e_shot tile_opened >/dev/null
# The folder's window stays, on the left of the screen and in the foreground.

# --- 4. Shift+F10 on the Settings charm --------------------------------------------------------------------------
open_by_key "Shift+F10"
keys end
e2e_wait_for 10 e2e_charms_in_place || e2e_fail "End did not bring the charms"
e2e_shot_shows settings_focused 255,255,255 "$MARK_X,$(( SEARCH_Y + 400 ))" ||
  e2e_fail "no focus mark on the Settings charm"
keys shift+f10
e2e_wait_for 10 e2e_settings_ready || e2e_fail "Shift+F10 on the Settings charm did not open the settings window"
e2e_shot settings_by_key >/dev/null

# --- 5. Another program holds Win+Shift+B ------------------------------------------------------------------------
e2e_restart_wine
(cd "$E2E_APPDIR" && "$WINE" "$E2E_BUILD/send_keys.exe" hold win+shift+b 'C:\stop_holding') \
  >"$E2E_OUT/hold.txt" 2>>"$E2E_OUT/keys.log" &
e2e_wait_for 30 grep -q held "$E2E_OUT/hold.txt" || e2e_fail "send_keys could not hold Win+Shift+B"
e2e_mouse_move 640 400
e2e_start_app
e2e_wait_started || e2e_fail "the bar did not come up beside the program holding its keys"
read -r tray_x tray_y <<<"$(e2e_tray_icon_pos)"
e2e_mouse_move "$tray_x" "$tray_y"
# Wine shows the tip below the icon from x = 12: one line of "Open/Restore" is some 70 pixels wide and
# 16 high, the line that tells of the keys makes it wider and taller.
e2e_wait_for 10 e2e_shot_shows taken_tip 255,255,255 230,55 230,78 ||
  e2e_fail "the icon's tip does not tell of the keys another program holds"
e2e_mouse_move 640 400
keys win+shift+b
e2e_stays 2 e2e_bar_closed || e2e_fail "the keys another program holds opened the bar"
e2e_click "$tray_x" "$tray_y"
e2e_wait_for 10 e2e_charms_in_place || e2e_fail "the icon did not open the bar beside the program holding the keys"
touch "$E2E_C/stop_holding"
e2e_pass
