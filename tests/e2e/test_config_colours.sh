#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# The colour bar of the settings window under Wine, inside a Wine desktop window:
#  1. the first tile's glyph box opens the colour bar over its row with the palette and the marker in the
#     glyph's colour; palette colour 10 goes to the marker only; "Only" colours that glyph, closes the bar and
#     saves the colour in line 15 while the other tiles keep theirs;
#  2. after the window closes, the reloaded bar draws the first tile's glyph in that colour and the second's
#     not;
#  3. opened again, "+" opens the RGB editor on the red field; typing with Enter between the fields gives
#     0, 100, 0, and "Fond" repaints the window and its accent line and saves the colour in line 22;
#  4. palette colour 9 with "Start" saves the Windows logo's colour in line 39 and, after the window closes,
#     the Start charm draws its logo in it.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin config_colours

FILE="$E2E_APPDIR/Tavolin3.txt"
BAR_BACK=17,17,17
SETTINGS_BLUE=27,88,184   # the default settings colour, 0x00B8581B
ORANGE=230,109,26          # palette colour 10, 0x001A6DE6
ORANGE_VALUE=1732070
WHITE_VALUE=16777215
GREEN=0,100,0
GREEN_VALUE=25600
# The settings window opens on the right edge, 345 pixels wide with its top at y = -1; its points in
# screen pixels, from twips of the window: the first row's frame at (600, 1320).
LEFT=$(( 1280 - 345 ))
at_x() { echo $(( LEFT + $1 / 15 )); }
at_y() { echo $(( $1 / 15 - 1 )); }
GLYPH_X=$(at_x $(( 600 + 10 + 172 )));          GLYPH_Y=$(at_y $(( 1320 + 10 + 172 )))
SWATCH10_X=$(at_x $(( 600 + 360 + 1800 + 187 ))); SWATCH10_Y=$(at_y $(( 1320 + 97 )))
SWATCH9_X=$(at_x $(( 600 + 360 + 1440 + 187 )));  SWATCH9_Y=$(at_y $(( 1320 + 195 + 97 )))
GREEN9_VALUE=$(( 22 + 156 * 256 + 43 * 65536 ))   # palette colour 9, (22, 156, 43)
MARKER_X=$(at_x $(( 360 + 127 )));               MARKER_Y=$(at_y $(( 1320 + 367 )))
BUTTON_Y=$(at_y $(( 1320 + 360 + 187 )))
ONLY_X=$(at_x $(( 600 + 360 + 457 )))
PLUS_X=$(at_x $(( 600 + 187 )))
FOND_X=$(at_x $(( 600 + 3060 + 457 )))
START_X=$(at_x $(( 600 + 2160 + 457 )))
BACKGROUND_X=$(( LEFT + 10 ))
# The accent line above the options: 3615 twips above the screen's bottom, in the frame at x 120.
LINE1_X=$(at_x $(( 120 + 2000 )));               LINE1_Y=$(at_y $(( 12000 - 3615 )))
# The first row's glyph box, and on the bar the first two tiles, 100 pixels each from y 162.
GLYPH_BOX=22x22+$(( LEFT + 41 ))+88
TILE0=100x98+1178+163
TILE1=100x98+1178+263
START_CHARM=100x98+1178+363   # the third charm of the charms page

line_of() { sed -n "$1p" "$FILE" | tr -d '\r'; }
file_line_is() { [[ -f "$FILE" && "$(line_of "$1")" == "$2" ]]; }
pixel_is() { [[ "$(e2e_pixel "$(e2e_shot "$1")" "$2" "$3")" == "$4" ]]; }
# count_of <png> <geometry> <fx condition>: how many pixels of that part of the picture meet the condition.
# Glyphs are drawn smoothed into the dark boxes, so their edges are mixtures: test for the hue, not the value.
count_of() {
  convert "$1" -crop "$2" +repage -alpha off -fx "($3) ? 1 : 0" -format '%[fx:int(mean*w*h+0.5)]' info:
}
ORANGE_HUE='r - b > 0.25 && r - g > 0.15'
GREEN_HUE='g - r > 0.2 && g - b > 0.2'
BLUE_HUE='b - r > 0.3 && b - g > 0.1'
LIGHT_GREY='min(r, min(g, b)) > 0.5 && max(r, max(g, b)) - min(r, min(g, b)) < 0.05'
bar_open() { pixel_is bar 1227 60 "$BAR_BACK"; }
settings_shown() { pixel_is settings "$BACKGROUND_X" 400 "$1"; }
settings_gone() { ! settings_shown "$1"; }


e2e_mouse_move 640 400
e2e_start_app_in_desktop
e2e_wait_for 30 e2e_tray_icon_pos >/dev/null || e2e_fail "no notification icon"
sleep 3   # the start-up screen

# --- 1. Palette colour 10, then "Only" -------------------------------------------------------------------
e2e_mouse_move 1279 400
sleep 0.3
e2e_mouse_down
e2e_wait_for 3 bar_open || e2e_fail "a press on the right edge did not open the bar"
e2e_mouse_up
e2e_click 1227 60 3
e2e_wait_for 5 settings_shown "$SETTINGS_BLUE" || e2e_fail "a right click on the bar did not open the settings window"
sleep 0.5   # the slide-in
e2e_wait_for 3 file_line_is 15 "$WHITE_VALUE" || e2e_fail "the first tile's colour is not white at first"
e2e_click "$GLYPH_X" "$GLYPH_Y"
e2e_wait_for 3 pixel_is bar_opened "$SWATCH10_X" "$SWATCH10_Y" "$ORANGE" || e2e_fail "no palette over the first row"
pixel_is marker_white "$MARKER_X" "$MARKER_Y" 255,255,255 || e2e_fail "the marker does not show the glyph's white"
e2e_click "$SWATCH10_X" "$SWATCH10_Y"
e2e_wait_for 3 pixel_is marker_orange "$MARKER_X" "$MARKER_Y" "$ORANGE" || e2e_fail "the marker did not take colour 10"
[[ "$(line_of 15)" == "$WHITE_VALUE" ]] || e2e_fail "choosing a palette colour saved it"
e2e_click "$ONLY_X" "$BUTTON_Y"
e2e_wait_for 3 file_line_is 15 "$ORANGE_VALUE" || e2e_fail "\"Only\" saved line 15 as '$(line_of 15)'"
for line in 16 17 18 19 20 21; do
  [[ "$(line_of "$line")" == "$WHITE_VALUE" ]] || e2e_fail "\"Only\" changed line $line to '$(line_of "$line")'"
done
sleep 0.3
shot="$(e2e_shot applied_only)"
[[ "$(e2e_pixel "$shot" "$SWATCH10_X" "$SWATCH10_Y")" != "$ORANGE" ]] || e2e_fail "\"Only\" did not close the bar"
(( $(count_of "$shot" "$GLYPH_BOX" "$ORANGE_HUE") > 0 )) || e2e_fail "the glyph box does not draw in colour 10"

# --- 2. The reloaded bar ----------------------------------------------------------------------------------
e2e_click 640 400
e2e_wait_for 5 settings_gone "$SETTINGS_BLUE" || e2e_fail "a click beside the settings window did not close it"
sleep 1
# The icon opens the bar to stay; a click on its background shows the tiles.
read -r tray_x tray_y <<<"$(e2e_tray_icon_pos)"
e2e_click "$tray_x" "$tray_y"
e2e_wait_for 3 bar_open || e2e_fail "the icon's left click did not open the bar"
e2e_mouse_move 640 400
sleep 1
e2e_click 1227 60
sleep 0.5
shot="$(e2e_shot bar_orange)"
(( $(count_of "$shot" "$TILE0" "$ORANGE_HUE") > 0 )) || e2e_fail "the first tile's glyph is not drawn in colour 10"
(( $(count_of "$shot" "$TILE1" "$ORANGE_HUE") == 0 )) || e2e_fail "the second tile's glyph took colour 10 too"
(( $(count_of "$shot" "$TILE1" "$LIGHT_GREY") > 0 )) || e2e_fail "the second tile's glyph is not white"

# --- 3. The RGB editor, Enter between its fields, "Fond" --------------------------------------------------
e2e_click 1227 60 3
e2e_wait_for 5 settings_shown "$SETTINGS_BLUE" || e2e_fail "a right click on the bar did not open the settings window"
sleep 0.5
e2e_click "$GLYPH_X" "$GLYPH_Y"
e2e_wait_for 3 pixel_is marker_row "$MARKER_X" "$MARKER_Y" "$ORANGE" || e2e_fail "the marker does not show the row's colour"
e2e_click "$PLUS_X" "$BUTTON_Y"
sleep 0.3
e2e_shot editor_open >/dev/null
# The caret stands after the red field's "230"; Enter selects the next field's whole text.
e2e_key BackSpace BackSpace BackSpace
xdotool type --delay 50 0
e2e_key Return
xdotool type --delay 50 100
e2e_key Return
xdotool type --delay 50 0
e2e_wait_for 3 pixel_is marker_green "$MARKER_X" "$MARKER_Y" "$GREEN" || e2e_fail "the typed colour is not in the marker"
e2e_click "$FOND_X" "$BUTTON_Y"
e2e_wait_for 3 file_line_is 22 "$GREEN_VALUE" || e2e_fail "\"Fond\" saved line 22 as '$(line_of 22)'"
e2e_wait_for 3 settings_shown "$GREEN" || e2e_fail "the window was not repainted in the new colour"
shot="$(e2e_shot fond)"
# The accent line is the colour moved by 30 in each part: (30, 130, 30).
line_seen=""
for y in $(( LINE1_Y - 1 )) "$LINE1_Y" $(( LINE1_Y + 1 )); do
  [[ "$(e2e_pixel "$shot" "$LINE1_X" "$y")" == 30,130,30 ]] && line_seen=1
done
[[ -n "$line_seen" ]] || e2e_fail "the line above the options is not (30, 130, 30)"
[[ "$(line_of 15)" == "$ORANGE_VALUE" ]] || e2e_fail "\"Fond\" changed the first tile's colour"
(( $(count_of "$shot" "$GLYPH_BOX" "$ORANGE_HUE") > 0 )) || e2e_fail "the glyph box lost its colour"

# --- 4. Palette colour 9 for the Windows logo -------------------------------------------------------------
e2e_click "$GLYPH_X" "$GLYPH_Y"
e2e_wait_for 3 pixel_is palette_again "$SWATCH10_X" "$SWATCH10_Y" "$ORANGE" || e2e_fail "the bar did not open again"
e2e_click "$SWATCH9_X" "$SWATCH9_Y"
e2e_click "$START_X" "$BUTTON_Y"
e2e_wait_for 3 file_line_is 39 "$GREEN9_VALUE" || e2e_fail "\"Start\" saved line 39 as '$(line_of 39)'"
[[ "$(line_of 15)" == "$ORANGE_VALUE" && "$(line_of 22)" == "$GREEN_VALUE" ]] || e2e_fail "\"Start\" changed more"
e2e_click 640 400
e2e_wait_for 5 settings_gone "$GREEN" || e2e_fail "the green settings window did not close"
sleep 1
e2e_click "$tray_x" "$tray_y"
e2e_wait_for 3 bar_open || e2e_fail "the icon's left click did not open the bar again"
sleep 0.5
shot="$(e2e_shot bar_logo)"
(( $(count_of "$shot" "$START_CHARM" "$GREEN_HUE") > 0 )) || e2e_fail "the Start charm's logo is not green"
(( $(count_of "$shot" "$START_CHARM" "$BLUE_HUE") == 0 )) || e2e_fail "the Start charm's logo is still blue"

e2e_pass
