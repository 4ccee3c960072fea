#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# The tiles of a settings file with seven of them, in click mode on the bare screen:
#  - started with the pointer resting on the bar's column, the bar stays closed until it is asked for;
#  - the notification icon opens it and the tiles page shows all seven tiles on the 800-pixel screen;
#  - tiles whose folders do not exist (one of them as long as the shell takes, 259 characters) and a tile
#    whose folder line is 100 000 characters long all close the bar, open nothing and leave the program
#    running, which the icon then opens again.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin tiles

# The screen is 1280 x 800; the open bar is the rightmost 106 pixel columns, its window's top at y = -1.
BAR_LEFT=1174
BAR_X=1227               # the middle of the bar's column
REST_X=1229              # 50 px in from the right edge: on the bar's column, not beyond it
BACKGROUND_Y=30          # above the tiles page
TILES_TOP=62             # seven tiles of 100 px: 940 twips from the window's top at -15 twips
BAR_BACK=17,17,17
WIN_USER="$(id -un)"     # Wine's Windows user is the Linux user

tile_y() { echo $(( TILES_TOP + 100 * $1 + 50 )); }
shot_pixel() { e2e_pixel "$(e2e_shot "$1")" "${2%,*}" "${2#*,}"; }
bar_open() { [[ "$(shot_pixel bar "$BAR_X,$BACKGROUND_Y")" == "$BAR_BACK" ]]; }
bar_closed() { [[ "$(shot_pixel bar "$BAR_X,$BACKGROUND_Y")" == "0,0,0" ]]; }
# Holds while the state lasts for the whole time given (whole seconds).
stays() {
  local end=$(( $(date +%s%N) + $1 * 1000000000 ))
  while (( $(date +%s%N) < end )); do "$2" || return 1; sleep 0.2; done
}
# The brightest channel value in a w x h area at x,y of a screenshot, 0-255.
brightest() { convert "$1" -crop "$4x$5+$2+$3" -alpha off -colorspace gray -format '%[fx:int(255*maxima)]' info:; }
# The titles of the windows on the screen but the bar's, one a line, sorted.
other_windows() { e2e_windows_of_app | sed -n 's/^0x[0-9a-f]* "\([^"]*\)".*/\1/p' | grep -vx 'Tavolin' | sort; }

# Line 8 of the settings file is the first tile's folder: a path of nested folders, 100 000 characters.
# shellcheck disable=SC2046
printf -v nested "Folder%05d\\\\" $(seq 1 9091)
long_folder="C:\\${nested:0:99997}"
(( ${#long_folder} == 100000 )) || e2e_fail "the long folder is ${#long_folder} characters"
# The third tile's folder, missing too, is as long as the shell takes: 259 characters and the NUL.
printf -v longest 'C:\\Longest%0249d' 0
(( ${#longest} == 259 )) || e2e_fail "the longest folder is ${#longest} characters"
printf '%s\r\n' Long Missing Longest Pictures Videos Six Seven "$long_folder" 'C:\Missing' "$longest" \
  "C:\\users\\$WIN_USER\\Pictures" "C:\\users\\$WIN_USER\\Videos" "C:\\" "C:\\" \
  16777215 16777215 16777215 16777215 16777215 16777215 16777215 12081179 0 \
  $'\xcc' $'\xcc' $'\xcc' $'\xcc' $'\xcc' $'\xcc' $'\xcc' 6 1 0 0 0 Webdings 300 0 15759390 >"$E2E_APPDIR/Tavolin3.txt"
(( $(tr -cd '\n' <"$E2E_APPDIR/Tavolin3.txt" | wc -c) == 39 )) || e2e_fail "the settings file is not 39 lines"
(( $(sed -n 8p "$E2E_APPDIR/Tavolin3.txt" | tr -d '\r' | wc -c) == 100001 )) || e2e_fail "line 8 is not the long folder"

# --- The start, with the pointer resting on the bar's column --------------------------------------------
# Wine puts the pointer in the middle of the screen as it starts: it is put back until the bar's load has
# added its icon.
rest_on_column() { xdotool mousemove "$REST_X" 400; e2e_tray_icon_pos; }
e2e_start_app
read -r tray_x tray_y <<<"$(e2e_wait_for 30 rest_on_column)" || e2e_fail "no notification icon"
stays 3 bar_closed || e2e_fail "the bar opened by itself with the pointer resting on its column"
closed_windows="$(other_windows)"

# --- Seven tiles --------------------------------------------------------------------------------------------
# The icon opens the bar to stay; the page a background click chose lasts as long as the program.
open_bar() {
  e2e_click "$tray_x" "$tray_y"
  e2e_wait_for 3 bar_open || e2e_fail "the icon's left click did not open the bar"
  e2e_mouse_move "$BAR_X" "$BACKGROUND_Y"
}
# Every tile's 100-px cell holds its glyph; the charms page covers only the first five cells.
seven_tiles() {
  local png tile
  png="$(e2e_shot page)"
  for tile in 0 1 2 3 4 5 6; do
    (( $(brightest "$png" "$BAR_LEFT" "$(( TILES_TOP + 100 * tile + 10 ))" 106 80) > 200 )) || return 1
  done
}
open_bar
e2e_click "$BAR_X" "$BACKGROUND_Y"
e2e_wait_for 3 seven_tiles || e2e_fail "the tiles page does not show seven tiles"
e2e_shot seven_tiles >/dev/null

# --- Folders that cannot be opened: missing ones, and one longer than the shell takes ----------------------
# A click on the tile closes the bar, shows no window and leaves the program running.
click_tile() {
  e2e_click "$BAR_X" "$(tile_y "$1")"
  e2e_wait_for 3 bar_closed || e2e_fail "the bar did not close after the click on tile $1 ($2)"
  e2e_mouse_move 640 400
  sleep 3
  e2e_app_running || e2e_fail "the program ended after the click on tile $1 ($2)"
  [[ "$(other_windows)" == "$closed_windows" ]] || e2e_fail "tile $1 ($2) showed a window: $(other_windows)"
}
reopen_tiles() {
  open_bar
  e2e_wait_for 3 seven_tiles || e2e_fail "the tiles page is not shown again"
}
click_tile 1 "missing"
reopen_tiles
click_tile 2 "missing, 259 characters"
e2e_shot missing_folders >/dev/null
for round in 1 2 3; do
  reopen_tiles
  click_tile 0 "100 000 characters, round $round"
done
e2e_shot long_folder >/dev/null

e2e_click "$tray_x" "$tray_y"
e2e_wait_for 3 bar_open || e2e_fail "the icon did not open the bar after the long folder"
e2e_pass
