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

ORANGE=230,109,26          # palette colour 10, 0x001A6DE6
ORANGE_VALUE=1732070
WHITE_VALUE=16777215
GREEN=0,100,0
GREEN_VALUE=25600
# The settings window's points from twips of the window: the first row's frame at (600, 1320).
x_at() { e2e_settings_x "$1"; }
GLYPH=$(x_at $(( 600 + 10 + 172 ))),$(e2e_y $(( 1320 + 10 + 172 )))
SWATCH10=$(x_at $(( 600 + 360 + 1800 + 187 ))),$(e2e_y $(( 1320 + 97 )))
SWATCH9=$(x_at $(( 600 + 360 + 1440 + 187 ))),$(e2e_y $(( 1320 + 195 + 97 )))
GREEN9_VALUE=$(( 22 + 156 * 256 + 43 * 65536 ))   # palette colour 9, (22, 156, 43)
MARKER=$(x_at $(( 360 + 127 ))),$(e2e_y $(( 1320 + 367 )))
BUTTON_Y=$(e2e_y $(( 1320 + 360 + 187 )))
ONLY=$(x_at $(( 600 + 360 + 457 ))),$BUTTON_Y
PLUS=$(x_at $(( 600 + 187 ))),$BUTTON_Y
FOND=$(x_at $(( 600 + 3060 + 457 ))),$BUTTON_Y
START=$(x_at $(( 600 + 2160 + 457 ))),$BUTTON_Y
# The accent line above the options: 3615 twips above the screen's bottom, in the frame at x 120.
LINE1_X=$(x_at $(( 120 + 2000 ))) LINE1_Y=$(e2e_y $(( E2E_SCREEN_H_TWIPS - 3615 )))
# The first row's glyph box, and on the bar the first two tiles, 100 pixels each from y 162.
GLYPH_BOX=22x22+$(( $(e2e_settings_left) + 41 ))+88
TILE0=100x98+1178+163
TILE1=100x98+1178+263
START_CHARM=100x98+1178+363   # the third charm of the charms page

# click <x,y>: e2e_click at a point.
click() { e2e_click "${1%,*}" "${1#*,}"; }
# count_of <png> <geometry> <fx condition>: how many pixels of that part of the picture meet the condition.
# Glyphs are drawn smoothed into the dark boxes, so their edges are mixtures: test for the hue, not the value.
count_of() {
  convert "$1" -crop "$2" +repage -alpha off -fx "($3) ? 1 : 0" -format '%[fx:int(mean*w*h+0.5)]' info:
}
ORANGE_HUE='r - b > 0.25 && r - g > 0.15'
GREEN_HUE='g - r > 0.2 && g - b > 0.2'
BLUE_HUE='b - r > 0.3 && b - g > 0.1'
LIGHT_GREY='min(r, min(g, b)) > 0.5 && max(r, max(g, b)) - min(r, min(g, b)) < 0.05'
# Opens the bar from the notification icon, shown again once a closed settings window has reloaded the bar.
open_bar_from_icon() {
  local pos
  pos="$(e2e_wait_for 10 e2e_tray_icon_pos)" || e2e_fail "the reloaded bar shows no notification icon"
  click "${pos/ /,}"
  e2e_wait_for 10 e2e_charms_in_place || e2e_fail "the icon's left click did not open the bar"
}

e2e_mouse_move 640 400
e2e_start_app_in_desktop
e2e_wait_started || e2e_fail "no notification icon"

# --- 1. Palette colour 10, then "Only" -------------------------------------------------------------------
e2e_open_bar_from_edge
e2e_open_settings
e2e_wait_for 10 e2e_setting_is TileColor0 "$WHITE_VALUE" || e2e_fail "the first tile's colour is not white at first"
click "$GLYPH"
e2e_wait_for 10 e2e_shot_shows bar_opened "$ORANGE" "$SWATCH10" || e2e_fail "no palette over the first row"
e2e_shot_shows marker_white 255,255,255 "$MARKER" || e2e_fail "the marker does not show the glyph's white"
click "$SWATCH10"
e2e_wait_for 10 e2e_shot_shows marker_orange "$ORANGE" "$MARKER" || e2e_fail "the marker did not take colour 10"
[[ "$(e2e_setting TileColor0)" == "$WHITE_VALUE" ]] || e2e_fail "choosing a palette colour saved it"
click "$ONLY"
e2e_wait_for 10 e2e_setting_is TileColor0 "$ORANGE_VALUE" || e2e_fail "\"Only\" saved line 15 as '$(e2e_setting TileColor0)'"
for tile in 1 2 3 4 5 6; do
  [[ "$(e2e_setting "TileColor$tile")" == "$WHITE_VALUE" ]] ||
    e2e_fail "\"Only\" changed TileColor$tile to '$(e2e_setting "TileColor$tile")'"
done
# The palette closes and the glyph box takes the colour.
only_applied() {
  local shot
  shot="$(e2e_shot applied_only)"
  [[ "$(e2e_pixel "$shot" "$SWATCH10")" != "$ORANGE" ]] && (( $(count_of "$shot" "$GLYPH_BOX" "$ORANGE_HUE") > 0 ))
}
if ! e2e_wait_for 10 only_applied; then
  [[ "$(e2e_pixel "$E2E_OUT/applied_only.png" "$SWATCH10")" != "$ORANGE" ]] || e2e_fail "\"Only\" did not close the bar"
  e2e_fail "the glyph box does not draw in colour 10"
fi

# --- 2. The reloaded bar ----------------------------------------------------------------------------------
e2e_close_settings
# The icon opens the bar to stay; a click on its background shows the tiles.
open_bar_from_icon
e2e_mouse_move 640 400
e2e_click "$(e2e_bar_x)" "$E2E_BAR_BACKGROUND_Y"
first_tile_orange() { (( $(count_of "$(e2e_shot bar_orange)" "$TILE0" "$ORANGE_HUE") > 0 )); }
e2e_wait_for 10 first_tile_orange || e2e_fail "the first tile's glyph is not drawn in colour 10"
shot="$E2E_OUT/bar_orange.png"
(( $(count_of "$shot" "$TILE1" "$ORANGE_HUE") == 0 )) || e2e_fail "the second tile's glyph took colour 10 too"
(( $(count_of "$shot" "$TILE1" "$LIGHT_GREY") > 0 )) || e2e_fail "the second tile's glyph is not white"

# --- 3. The RGB editor, Enter between its fields, "Fond" --------------------------------------------------
e2e_open_settings
click "$GLYPH"
e2e_wait_for 10 e2e_shot_shows marker_row "$ORANGE" "$MARKER" || e2e_fail "the marker does not show the row's colour"
click "$PLUS"
# The editor's fields take the palette's place, in the window's colour.
e2e_wait_for 10 e2e_shot_shows editor_open "$E2E_SETTINGS_BLUE" "$SWATCH10" || e2e_fail "\"+\" did not open the editor"
# The caret stands after the red field's "230"; Enter selects the next field's whole text.
e2e_key BackSpace BackSpace BackSpace
xdotool type --delay 50 0
e2e_key Return
xdotool type --delay 50 100
e2e_key Return
xdotool type --delay 50 0
e2e_wait_for 10 e2e_shot_shows marker_green "$GREEN" "$MARKER" || e2e_fail "the typed colour is not in the marker"
click "$FOND"
e2e_wait_for 10 e2e_setting_is ConfigBackColor "$GREEN_VALUE" ||
  e2e_fail "\"Fond\" saved line 22 as '$(e2e_setting ConfigBackColor)'"
e2e_wait_for 10 e2e_settings_shown right "$GREEN" || e2e_fail "the window was not repainted in the new colour"
shot="$(e2e_shot fond)"
# The accent line is the colour moved by 30 in each part: (30, 130, 30).
line_seen=""
for y in $(( LINE1_Y - 1 )) "$LINE1_Y" $(( LINE1_Y + 1 )); do
  [[ "$(e2e_pixel "$shot" "$LINE1_X,$y")" == 30,130,30 ]] && line_seen=1
done
[[ -n "$line_seen" ]] || e2e_fail "the line above the options is not (30, 130, 30)"
[[ "$(e2e_setting TileColor0)" == "$ORANGE_VALUE" ]] || e2e_fail "\"Fond\" changed the first tile's colour"
(( $(count_of "$shot" "$GLYPH_BOX" "$ORANGE_HUE") > 0 )) || e2e_fail "the glyph box lost its colour"

# --- 4. Palette colour 9 for the Windows logo -------------------------------------------------------------
click "$GLYPH"
e2e_wait_for 10 e2e_shot_shows palette_again "$ORANGE" "$SWATCH10" || e2e_fail "the bar did not open again"
click "$SWATCH9"
click "$START"
e2e_wait_for 10 e2e_setting_is LogoColor "$GREEN9_VALUE" || e2e_fail "\"Start\" saved line 39 as '$(e2e_setting LogoColor)'"
[[ "$(e2e_setting TileColor0)" == "$ORANGE_VALUE" && "$(e2e_setting ConfigBackColor)" == "$GREEN_VALUE" ]] ||
  e2e_fail "\"Start\" changed more"
e2e_close_settings right "$GREEN"
open_bar_from_icon
shot="$(e2e_shot bar_logo)"
(( $(count_of "$shot" "$START_CHARM" "$GREEN_HUE") > 0 )) || e2e_fail "the Start charm's logo is not green"
(( $(count_of "$shot" "$START_CHARM" "$BLUE_HUE") == 0 )) || e2e_fail "the Start charm's logo is still blue"

e2e_pass
