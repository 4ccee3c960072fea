#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# The bar under Wine, in four runs of the program:
#  1. click mode (the default on Windows 10), inside a Wine desktop window so that a press anywhere on the
#     screen reaches the system's button state, as on Windows; five times over: a click on the right edge,
#     held as a person holds it, opens the bar, the release over it leaves it open and runs no charm, moving
#     away closes it;
#  2. click mode on the bare screen: the notification icon's left click opens the bar to stay, with the clock
#     panel at the bottom left; a background click switches to the tiles and a tile click opens its folder;
#     holding the button on the background for a second ends the program and takes the icon away;
#  3. a settings file that chooses move-cursor mode: a rest on the top-right corner pixel opens the bar and
#     moving the pointer away closes it.
#  4. a settings file with seven tiles in click mode on the bare screen: started with the pointer resting on
#     the bar's column, the bar stays closed; the tiles page shows all seven tiles; tiles whose folders do not
#     exist (one as long as the shell takes, 259 characters) and one whose folder line is 100 000 characters
#     long say in a box that the folder cannot be found, then close the bar, open nothing and leave the
#     program running.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin bar

# The screen is 1280 x 800; the open bar is the rightmost 106 pixel columns, its window's top at y = -1.
EDGE_X="$(e2e_edge_x)"
BAR_X="$(e2e_bar_x)"
TILE0_Y=212            # the first tile or the Search charm: rows 162-261
PANEL_X=49 PANEL_Y=613 # the clock panel's top left: 740 twips from the left and from the bottom
TILE_FOLDER=BarTile    # C:\BarTile, the first tile's folder in the settings file of run 2

tray_icon_gone() { ! e2e_tray_icon_pos >/dev/null; }
# The brightest channel value in a w x h area at x,y of a screenshot, 0-255.
brightest() { convert "$1" -crop "$4x$5+$2+$3" -alpha off -colorspace gray -format '%[fx:int(255*maxima)]' info:; }
# start_bar <how>: e2e_start_app or e2e_start_app_in_desktop, with the pointer away from the bar.
start_bar() {
  e2e_mouse_move 640 400
  "$1"
  e2e_wait_started || e2e_fail "the bar did not come up"
  e2e_wait_for 10 e2e_bar_closed || e2e_fail "the bar is not closed after the start"
}

# --- 1. A click on the edge, inside a desktop window ------------------------------------------------------
start_bar e2e_start_app_in_desktop
for round in 1 2 3 4 5; do
  e2e_rest_on_edge
  e2e_click "$EDGE_X" 400
  e2e_wait_for 10 e2e_bar_open || e2e_fail "round $round: a click on the edge did not open the bar"
  e2e_stays 1 e2e_bar_open || e2e_fail "round $round: the bar did not stay open after the release over it"
  e2e_shot "edge_click_$round" >/dev/null
  e2e_no_window_named '^Programs$' || e2e_fail "round $round: the release over the bar ran the Start charm"
  e2e_mouse_move 640 400
  e2e_wait_for 10 e2e_bar_closed || e2e_fail "round $round: the bar did not close when the pointer left it"
done
e2e_restart_wine

# --- 2. The notification icon, the clock panel, a tile, hold-to-quit --------------------------------------
mkdir -p "$E2E_C/$TILE_FOLDER"
e2e_write_settings "$E2E_SETTINGS" "TileFolder0=C:\\$TILE_FOLDER"
start_bar e2e_start_app

read -r tray_x tray_y <<<"$(e2e_tray_icon_pos)"
e2e_click "$tray_x" "$tray_y"
e2e_wait_for 10 e2e_charms_in_place || e2e_fail "the icon's left click did not open the bar"
e2e_mouse_move 640 400
e2e_stays 2 e2e_bar_open || e2e_fail "the bar opened by the icon did not stay open with the pointer away"
png="$(e2e_shot open_by_icon)"
[[ "$(e2e_pixel "$png" "$(( PANEL_X + 5 )),$(( PANEL_Y + 5 ))")" == "$E2E_BAR_BACK" ]] ||
  e2e_fail "no clock panel at the bottom left"
(( $(brightest "$png" "$PANEL_X" "$PANEL_Y" 150 138) > 200 )) || e2e_fail "the clock panel shows no time"
(( $(brightest "$png" 1174 162 106 500) > 200 )) || e2e_fail "the bar shows no charms"

e2e_click "$BAR_X" "$E2E_BAR_BACKGROUND_Y"
e2e_wait_for 10 e2e_tiles_in_place 5 0 1 2 3 4 || e2e_fail "the background click did not show the five tiles"
e2e_stays 1 e2e_bar_open || e2e_fail "the background click closed the bar"
e2e_shot tiles >/dev/null
e2e_click "$BAR_X" "$TILE0_Y"
e2e_wait_for 10 e2e_window_named "^$TILE_FOLDER\$" >/dev/null || e2e_fail "the first tile did not open C:\\$TILE_FOLDER"
e2e_wait_for 10 e2e_bar_closed || e2e_fail "the bar did not close after the tile click"
e2e_shot tile_opened >/dev/null
# The folder's window covers the notification area: close it (keys go to the window under the pointer).
folder_window="$(e2e_window_named "^$TILE_FOLDER\$")"
eval "$(xdotool getwindowgeometry --shell "$folder_window" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
e2e_mouse_move $(( X + WIDTH / 2 )) $(( Y + HEIGHT / 2 ))
e2e_key alt+F4
e2e_wait_for 10 e2e_no_window_named "^$TILE_FOLDER\$" || e2e_fail "the folder's window did not close"

# The page a background click chose stays: the bar opens on its tiles.
e2e_click "$tray_x" "$tray_y"
e2e_wait_for 10 e2e_tiles_in_place 5 0 1 2 3 4 || e2e_fail "the icon did not open the bar again"
e2e_mouse_move "$BAR_X" "$E2E_BAR_BACKGROUND_Y"
e2e_mouse_down
e2e_wait_gone || e2e_fail "holding the button on the background did not end the program"
e2e_mouse_up
e2e_wait_for 10 tray_icon_gone || e2e_fail "the notification icon stayed after the program ended"
e2e_restart_wine

# --- 3. Move-cursor mode from the settings file ------------------------------------------------------------
e2e_write_settings "$E2E_SETTINGS" OpenMode=0
start_bar e2e_start_app
e2e_mouse_move "$EDGE_X" 0
e2e_wait_for 10 e2e_bar_open || e2e_fail "a rest on the top-right corner did not open the bar"
e2e_shot corner_open >/dev/null
e2e_mouse_move "$EDGE_X" 400
e2e_stays 1 e2e_bar_open || e2e_fail "the bar closed with the pointer on it"
e2e_mouse_move 640 400
e2e_wait_for 10 e2e_bar_closed || e2e_fail "the bar did not close when the pointer left it"
e2e_mouse_move "$EDGE_X" 400
e2e_stays 1 e2e_bar_closed || e2e_fail "a rest on the edge off the corners opened the bar"

# --- 4. Seven tiles, folders that cannot be opened ----------------------------------------------------------
e2e_restart_wine
REST_X=1229            # 50 px in from the right edge: on the bar's column, not beyond it
TILES_TOP=62           # seven tiles of 100 px: 940 twips from the window's top at -15 twips
tile_y() { echo $(( TILES_TOP + 100 * $1 + 50 )); }
# The titles of the windows on the screen but the bar's, one a line, sorted.
other_windows() { e2e_windows_of_app | sed -n 's/^0x[0-9a-f]* "\([^"]*\)".*/\1/p' | grep -vx 'Tavolin' | sort; }

# The first tile's folder is a path of nested folders, 100 000 characters; the second's is missing, the
# third's missing too and 259 characters long, the longest the shell takes with its NUL.
# shellcheck disable=SC2046
printf -v nested "Folder%05d\\\\" $(seq 1 9091)
long_folder="C:\\${nested:0:99997}"
(( ${#long_folder} == 100000 )) || e2e_fail "the long folder is ${#long_folder} characters"
printf -v longest 'C:\\Longest%0249d' 0
(( ${#longest} == 259 )) || e2e_fail "the longest folder is ${#longest} characters"
e2e_write_settings "$E2E_SETTINGS" ElementCount=6 TileName0=Long TileName1=Missing TileName2=Longest \
  "TileFolder0=$long_folder" 'TileFolder1=C:\Missing' "TileFolder2=$longest"
(( $(e2e_setting TileFolder0 | wc -c) == 100001 )) || e2e_fail "line 8 is not the long folder"

# Wine puts the pointer in the middle of the screen as it starts: it is put back until the bar's load has
# added its icon.
rest_on_column() { xdotool mousemove "$REST_X" 400; e2e_tray_icon_pos; }
e2e_start_app
pos="$(e2e_wait_for 60 rest_on_column)" || e2e_fail "no notification icon"
read -r tray_x tray_y <<<"$pos"
e2e_stays 3 e2e_bar_closed || e2e_fail "the bar opened by itself with the pointer resting on its column"
closed_windows="$(other_windows)"

# The icon opens the bar to stay; the page a background click chose lasts as long as the program.
open_bar() {
  e2e_click "$tray_x" "$tray_y"
  e2e_wait_for 10 e2e_bar_open || e2e_fail "the icon's left click did not open the bar"
  e2e_mouse_move "$BAR_X" "$E2E_BAR_BACKGROUND_Y"
}
open_bar
e2e_wait_for 10 e2e_charms_in_place || e2e_fail "the charms did not slide in"
e2e_click "$BAR_X" "$E2E_BAR_BACKGROUND_Y"
# Every tile's 100-px cell holds its glyph; the charms page covers only the first five cells.
e2e_wait_for 10 e2e_tiles_in_place 7 0 1 2 3 4 5 6 || e2e_fail "the tiles page does not show seven tiles"
e2e_shot seven_tiles >/dev/null

# A click on the tile says that its folder cannot be found; once the box is closed the bar closes, no
# window is left and the program runs on.
nothing_new() { e2e_app_running && [[ "$(other_windows)" == "$closed_windows" ]]; }
no_message() { ! e2e_message_text >/dev/null; }
click_tile() {
  local expected="The folder '$3' cannot be found." text
  e2e_click "$BAR_X" "$(tile_y "$1")"
  text="$(e2e_wait_for 20 e2e_message_text)" || e2e_fail "the click on tile $1 ($2) showed no message"
  # The helper reads at most 1023 characters of a box's text.
  [[ "${text:0:1000}" == "${expected:0:1000}" ]] || e2e_fail "tile $1 ($2) said '${text:0:100}...'"
  e2e_key Return
  e2e_wait_for 10 no_message || e2e_fail "the message of tile $1 ($2) did not close"
  e2e_wait_for 10 e2e_bar_closed || e2e_fail "the bar did not close after the click on tile $1 ($2)"
  e2e_mouse_move 640 400
  if ! e2e_stays 3 nothing_new; then
    e2e_app_running || e2e_fail "the program ended after the click on tile $1 ($2)"
    e2e_fail "tile $1 ($2) showed a window: $(other_windows)"
  fi
}
reopen_tiles() {
  open_bar
  e2e_wait_for 10 e2e_tiles_in_place 7 0 1 2 3 4 5 6 || e2e_fail "the tiles page is not shown again"
}
click_tile 1 "missing" 'C:\Missing'
reopen_tiles
click_tile 2 "missing, 259 characters" "$longest"
e2e_shot missing_folders >/dev/null
for round in 1 2 3; do
  reopen_tiles
  click_tile 0 "100 000 characters, round $round" "$long_folder"
done
e2e_shot long_folder >/dev/null
e2e_click "$tray_x" "$tray_y"
e2e_wait_for 10 e2e_bar_open || e2e_fail "the icon did not open the bar after the long folder"

e2e_pass
