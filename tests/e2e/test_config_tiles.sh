#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# The tile editor of the settings window under Wine, inside a Wine desktop window (English):
#  1. a name typed into the second row's name box is saved at once, and after the window closes the
#     reloaded bar shows it on the second tile; the first glyph box shows its tip while the pointer rests on it;
#  2. files dragged from another program are pressed beside the window and released over it: that does
#     not close the window; a folder dropped on the third row's folder box (posted as the shell posts it,
#     by the helper tiles_helper.exe) gives the row its folder and name, saved;
#  3. text outside the ANSI code page is taken without a message: a name pasted from the clipboard, and a
#     glyph typed into the second glyph box, also a character beyond the BMP (its two WM_CHAR halves, posted
#     by the helper); the boxes keep it and it is saved, the file then UTF-8 with its byte-order mark;
#  4. ticking the check boxes of rows 4 and 5 swaps the two rows half a second later in the file;
#  5. "&" typed into the first glyph box is saved as "&&"; Ctrl+Z and Ctrl+J there store nothing;
#  6. the glyph list ends where the power buttons begin; a double click in it puts its character on the
#     clipboard; while another program holds the clipboard open a double click changes nothing and the
#     window goes on;
#  7. over a settings file that cannot be written, the load's message box comes once the settings window is
#     there, owned by it: a click on the window meanwhile raises no second box; each failed save of a typed
#     name gives one box, and after it the keys go to the name box again.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin config_tiles

HELPER="$E2E_BUILD/tiles_helper.exe"
[[ -f "$HELPER" ]] || e2e_fail "tiles_helper.exe is not built"
# The settings window's tile rows lie in the frame at (600, 1320) twips, 840 twips apart.
row_y() { e2e_y $(( 1320 + 840 * $1 + $2 )); }    # row, twips down from the row's top
GLYPH_X=$(e2e_settings_x $(( 600 + 10 + 172 )))
NAME_X=$(e2e_settings_x $(( 600 + 420 + 1400 )))
FOLDER_X=$(e2e_settings_x $(( 600 + 70 + 1945 )))
CHECK_X=$(e2e_settings_x $(( 600 + 3330 + 127 )))
name_y() { row_y "$1" 182; }
folder_y() { row_y "$1" 542; }
check_y() { row_y "$1" 187; }
# The glyph list at (120 + 480, screen height - 3615 + 360) twips: five columns of 795 twips, filled from
# the top down; Wine's Webdings at 27.75 pt gives entries 31 pixels high. It ends 60 twips above the power
# buttons' frame (975 twips above the window's bottom), its scroll bar in the system's grey along its bottom.
LIST_X=$(e2e_settings_x $(( 600 + 397 )))
list_y() { echo $(( $(e2e_y $(( E2E_SCREEN_H_TWIPS - 3615 + 360 ))) + 31 * $1 + 15 )); }
ICONS_X=$(e2e_option_x 480 1935) ICONS_Y=$(e2e_option_y 360)
POWER_TOP_Y=$(e2e_y $(( E2E_SCREEN_H_TWIPS - 975 )))
list_shown() { e2e_shot_shows glyph_list 245,245,245 "$(e2e_settings_x 2580),$(( POWER_TOP_Y - 8 ))"; }
# On the open bar's tiles page (four elements: five tiles), tile i's caption lies 940 twips into its 1500-twip
# cell (960 for tile 1), the page 2440 twips down the window.
caption_y() { e2e_y $(( 2440 + 1500 * $1 + 940 + ( $1 == 1 ? 20 : 0 ) )); }

helper() { (cd "$E2E_APPDIR" && "$WINE" "$HELPER" "$@") 2>>"$E2E_OUT/helper.log"; }
clipboard_is() { [[ "$(helper text | tr -d '\r')" == "$1" ]]; }
no_message() { ! e2e_message_text >/dev/null; }
# stays_without_message <what>: no message box shows for a second.
stays_without_message() { e2e_stays 1 no_message || e2e_fail "$1 showed a message: '$(e2e_message_text)'"; }
setting_changed() { [[ "$(e2e_setting "$1")" != "$2" ]]; }

# Opens the bar with a press on the right edge; with "tiles", a background click then shows the tiles (seen
# at the third, whose glyph no step changes).
open_bar() {
  e2e_open_bar_from_edge
  if [[ "${1:-}" == tiles ]]; then
    e2e_click "$(e2e_bar_x)" "$E2E_BAR_BACKGROUND_Y"
    e2e_wait_for 10 e2e_tiles_in_place 5 2 || e2e_fail "a background click did not show the tiles"
  fi
}
# The caption of tile $1 on the open bar's tiles page, cropped from screenshot $2 into $3.
tile_caption() { e2e_crop "$(e2e_shot "$2")" 1174 "$(caption_y "$1")" 106 25 "$3"; }

# The helper must run in the program's desktop.
e2e_use_one_desktop
mkdir -p "$E2E_C/Dropped/Music"

e2e_mouse_move 640 400
e2e_start_app
e2e_wait_started || e2e_fail "the program did not come up"

# --- 1. A typed name is saved and shown on the bar ------------------------------------------------------------
open_bar tiles
tile_caption 1 tiles_before "$E2E_OUT/caption1_before.png"
e2e_open_settings
e2e_wait_for 10 test -f "$E2E_SETTINGS" || e2e_fail "opening the settings window wrote no settings file"
old_name1="$(e2e_setting TileName1)"
e2e_click "$NAME_X" "$(name_y 1)"
e2e_key Home shift+End
xdotool type --delay 80 "Fotos"
e2e_wait_for 10 e2e_setting_is TileName1 "Fotos" ||
  e2e_fail "the typed name was not saved: TileName1 is '$(e2e_setting TileName1)' (was '$old_name1')"
e2e_shot typed_name >/dev/null
# The tip control is made when the pointer first comes over the box; it shows below the pointer, white under Wine.
e2e_mouse_move "$GLYPH_X" "$(name_y 0)"
xdotool mousemove_relative 1 0
# Most of a strip across the tip's text is the tip's white, whatever letters the language gives it; the
# folder box's white text there without a tip is far less.
tip_shown() {
  local white
  white="$(convert "$(e2e_shot glyph_tip)" -crop "40x12+$(( GLYPH_X + 13 ))+$(( $(name_y 0) + 22 ))" +repage \
    -alpha off -fx "r == 1 && g == 1 && b == 1 ? 1 : 0" -format '%[fx:mean]' info:)"
  awk -v w="$white" 'BEGIN { exit !(w >= 0.6) }'
}
e2e_wait_for 10 tip_shown || e2e_fail "no tip showed while the pointer rested on the first glyph box"

# --- 2. A drag from another program does not close the window; a dropped folder fills the row -------------
for attempt in 1 2 3; do
  e2e_mouse_move 640 400
  e2e_mouse_down
  sleep 0.25   # a tick sees the press beside the window
  e2e_mouse_move "$NAME_X" 400
  sleep 0.25   # and the button still down over it
  e2e_mouse_up
  e2e_stays 1 e2e_settings_shown || e2e_fail "a press beside the window released over it closed the window (attempt $attempt)"
done
class="$(helper drop "$FOLDER_X" "$(folder_y 2)" 'C:\Dropped\Music' | tr -d '\r')" ||
  e2e_fail "the helper could not post the drop"
[[ "$class" == Edit ]] || e2e_fail "the drop point is on a '$class', not on the folder box"
e2e_wait_for 10 e2e_setting_is TileFolder2 'C:\Dropped\Music' ||
  e2e_fail "the dropped folder was not saved: TileFolder2 is '$(e2e_setting TileFolder2)'"
[[ "$(e2e_setting TileName2)" == Music ]] || e2e_fail "the dropped folder did not name the row: TileName2 is '$(e2e_setting TileName2)'"
e2e_shot dropped >/dev/null

# --- 3. Text outside the ANSI code page is taken ------------------------------------------------------------
box_is() { [[ "$(helper box "$1" "$2" | tr -d '\r')" == "$3" ]]; }
# A settings file that starts with the UTF-8 byte-order mark must hold the text itself; an ANSI one cannot.
saved_as() {
  if [[ "$(head -c 3 "$E2E_SETTINGS" | od -An -tx1 | tr -d ' ')" == efbbbf ]]; then
    [[ "$(e2e_setting "$1")" == "$2" ]] || e2e_fail "$1 in the UTF-8 file is '$(e2e_setting "$1")', not '$2'"
  else
    e2e_fail "the settings file holding $1 is not UTF-8 with its byte-order mark"
  fi
}
old_name3="$(e2e_setting TileName3)"
helper clip '\u03A9mega \u0416' &
clip_pid=$!
e2e_wait_for 20 clipboard_is "03A9 006D 0065 0067 0061 0020 0416" || e2e_fail "the helper did not put the text on the clipboard"
e2e_click "$NAME_X" "$(name_y 3)"
e2e_key Home shift+End ctrl+v
e2e_wait_for 10 setting_changed TileName3 "$old_name3" ||
  e2e_fail "the pasted name was not saved: TileName3 is '$(e2e_setting TileName3)'"
stays_without_message "the pasted name"
kill "$clip_pid" 2>/dev/null || true
wait "$clip_pid" 2>/dev/null || true
box_is "$NAME_X" "$(name_y 3)" "03A9 006D 0065 0067 0061 0020 0416" ||
  e2e_fail "the name box does not hold the pasted name: $(helper box "$NAME_X" "$(name_y 3)")"
saved_as TileName3 "Ωmega Ж"
e2e_shot pasted_name >/dev/null
# The glyph boxes take any character, in the symbol font too. A click arms them; it opens the colour bar,
# which a second click closes.
e2e_click "$GLYPH_X" "$(name_y 1)"
e2e_click "$GLYPH_X" "$(name_y 1)"
old_glyph1="$(e2e_setting TileGlyph1)"
for units in 4E2D "D83D DE00"; do
  # shellcheck disable=SC2086
  helper type "$GLYPH_X" "$(name_y 1)" $units || e2e_fail "the helper could not type into the glyph box"
  e2e_wait_for 10 box_is "$GLYPH_X" "$(name_y 1)" "$units" ||
    e2e_fail "the glyph box does not hold $units: $(helper box "$GLYPH_X" "$(name_y 1)")"
  stays_without_message "the typed glyph $units"
done
e2e_wait_for 10 setting_changed TileGlyph1 "$old_glyph1" ||
  e2e_fail "the typed glyph was not saved: TileGlyph1 is '$(e2e_setting TileGlyph1)'"
saved_as TileGlyph1 "😀"
(( $(e2e_line_count "$E2E_SETTINGS") == 39 )) || e2e_fail "the settings file does not have 39 lines"
e2e_shot typed_glyphs >/dev/null
e2e_settings_shown || e2e_fail "the settings window closed"

# --- 4. Two ticked rows swap -------------------------------------------------------------------------------
declare -A before
for name in TileName3 TileName4 TileFolder3 TileFolder4 TileColor3 TileColor4 TileGlyph3 TileGlyph4; do
  before[$name]="$(e2e_setting "$name")"
done
e2e_click "$CHECK_X" "$(check_y 3)"
e2e_click "$CHECK_X" "$(check_y 4)"
e2e_shot ticked >/dev/null
e2e_wait_for 10 e2e_setting_is TileName3 "${before[TileName4]}" ||
  e2e_fail "the rows did not swap: TileName3 is '$(e2e_setting TileName3)'"
for setting in TileName TileFolder TileColor TileGlyph; do
  a="${setting}3" b="${setting}4"
  [[ "$(e2e_setting "$a")" == "${before[$b]}" && "$(e2e_setting "$b")" == "${before[$a]}" ]] ||
    e2e_fail "$a and $b were not swapped: '$(e2e_setting "$a")', '$(e2e_setting "$b")'"
done
e2e_shot swapped >/dev/null

# --- 5. Glyph keys ------------------------------------------------------------------------------------------
e2e_click "$GLYPH_X" "$(name_y 0)"
xdotool type "&"
e2e_wait_for 10 e2e_setting_is TileGlyph0 "&&" || e2e_fail "a typed & was not saved as &&: TileGlyph0 is '$(e2e_setting TileGlyph0)'"
for key in ctrl+z ctrl+j; do
  e2e_key "$key"
  e2e_stays 0.5 e2e_setting_is TileGlyph0 "&&" || e2e_fail "$key stored '$(e2e_setting TileGlyph0)' as the glyph"
done
(( $(e2e_line_count "$E2E_SETTINGS") == 39 )) || e2e_fail "the settings file does not have 39 lines"
e2e_shot glyph_keys >/dev/null

# --- 6. The glyph list -------------------------------------------------------------------------------------
double_click() { e2e_mouse_move "$1" "$2"; xdotool click --repeat 2 --delay 120 1; }
e2e_click "$ICONS_X" "$ICONS_Y"
e2e_wait_for 10 list_shown || e2e_fail "\"Icons\" did not show the glyph list"
# The list ends above the power buttons: they are whole, their top border apart from its scroll bar.
power_buttons_whole() {
  e2e_shot_shows glyph_list 255,255,255 "$(e2e_settings_x $(( 600 + 900 ))),$POWER_TOP_Y" \
    "$(e2e_settings_x $(( 600 + 2040 + 900 ))),$POWER_TOP_Y" &&
    e2e_shot_shows glyph_list "$E2E_SETTINGS_BLUE" "$(e2e_settings_x $(( 600 + 900 ))),$(( POWER_TOP_Y - 2 ))"
}
e2e_wait_for 10 power_buttons_whole || e2e_fail "the glyph list lies over the power buttons"
for attempt in 1 2 3; do
  double_click "$LIST_X" "$(list_y 0)"
  e2e_wait_for 10 clipboard_is 0021 || e2e_fail "a double click on the first entry did not copy '!': '$(helper text)'"
  helper hold 3000 >"$E2E_OUT/hold.txt" &
  hold_pid=$!
  e2e_wait_for 10 grep -q held "$E2E_OUT/hold.txt" || e2e_fail "the helper could not hold the clipboard"
  double_click "$LIST_X" "$(list_y 1)"
  wait "$hold_pid" || true
  if ! { e2e_app_running && e2e_settings_shown; }; then
    e2e_fail "a copy while the clipboard was held ended the window (attempt $attempt)"
  fi
  ! e2e_message_text >/dev/null || e2e_fail "a copy while the clipboard was held showed a message"
  clipboard_is 0021 || e2e_fail "a copy while the clipboard was held changed it: '$(helper text)'"
  double_click "$LIST_X" "$(list_y 1)"
  e2e_wait_for 10 clipboard_is 0022 || e2e_fail "a double click on the second entry did not copy the quote: '$(helper text)'"
done

e2e_close_settings
open_bar tiles
tile_caption 1 tiles_after "$E2E_OUT/caption1_after.png"
! e2e_same_picture "$E2E_OUT/caption1_before.png" "$E2E_OUT/caption1_after.png" ||
  e2e_fail "the bar does not show the new name of the second tile"

# --- 7. A settings file that cannot be written --------------------------------------------------------------
boxes() { e2e_message_text | wc -l; }
at_most_one_box() { (( $(boxes) <= 1 )); }
# Above where the box stands.
window_there() { e2e_shot_shows box "$E2E_SETTINGS_BLUE" "$(( $(e2e_settings_left) + 10 )),100"; }
CLOCK_X=$(e2e_option_x 2520 1935) CLOCK_Y=$(e2e_option_y 840)
chmod 444 "$E2E_SETTINGS"
saved_before="$(sha256sum <"$E2E_SETTINGS")"
e2e_click "$(e2e_bar_x)" "$E2E_BAR_BACKGROUND_Y" 3
text="$(e2e_wait_for 10 e2e_message_text)" || e2e_fail "opening the settings window over a read-only file showed no message"
[[ "$text" == "Unable to save configuration, make sure 'C:\Tavolin' is not write-protected." ]] ||
  e2e_fail "unexpected message: '$text'"
window_there || e2e_fail "the message came before the settings window"
e2e_shot read_only_open >/dev/null
e2e_click "$CLOCK_X" "$CLOCK_Y"
e2e_stays 1 at_most_one_box || e2e_fail "a click on the window behind the message raised another: $(boxes) boxes"
e2e_key Return
e2e_wait_for 10 no_message || e2e_fail "the message box did not close"
e2e_click "$NAME_X" "$(name_y 2)"
e2e_key End
# The window has told its failed save: the saves of the keys typed now fail alike and say nothing.
xdotool type abc
name_ends_abc() { [[ "$(helper box "$NAME_X" "$(name_y 2)" | tr -d '\r')" == *"0061 0062 0063" ]]; }
e2e_wait_for 10 name_ends_abc ||
  e2e_fail "after the message the keys did not reach the name box: $(helper box "$NAME_X" "$(name_y 2)")"
e2e_stays 2 no_message || e2e_fail "a key's failed save showed a message again"
[[ "$(sha256sum <"$E2E_SETTINGS")" == "$saved_before" ]] || e2e_fail "the read-only settings file changed"
e2e_shot read_only_typed >/dev/null
chmod 644 "$E2E_SETTINGS"
e2e_pass
