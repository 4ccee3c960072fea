#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# The tile editor of the settings window under Wine, inside a Wine desktop window (English):
#  1. a name typed into the second row's name box is saved at once, and after the window closes the
#     reloaded bar shows it on the second tile;
#  2. files dragged from another program are pressed beside the window and released over it: that does
#     not close the window; a folder dropped on the third row's folder box (posted as the shell posts it,
#     by the helper tiles_helper.exe) gives the row its folder and name, saved;
#  3. text outside the ANSI code page is taken without a message: a name pasted from the clipboard, and a
#     glyph typed into the second glyph box, also a character beyond the BMP (its two WM_CHAR halves, posted
#     by the helper); the boxes keep it and it is saved (as UTF-8 once the file holds such text);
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

FILE="$E2E_APPDIR/Tavolin3.txt"
HELPER="$E2E_BUILD/tiles_helper.exe"
[[ -f "$HELPER" ]] || e2e_fail "tiles_helper.exe is not built"
SETTINGS_BLUE=27,88,184
BAR_BACK=17,17,17
# The settings window on the right edge is the rightmost 345 pixel columns, its top at y = -1; the rows
# lie in the frame at (600, 1320) twips, 840 twips apart.
LEFT=$(( 1280 - 345 ))
row_y() { echo $(( ( 1320 + 840 * $1 + $2 ) / 15 - 1 )); }    # row, twips down from the row's top
GLYPH_X=$(( LEFT + ( 600 + 10 + 172 ) / 15 ))
NAME_X=$(( LEFT + ( 600 + 420 + 1400 ) / 15 ))
FOLDER_X=$(( LEFT + ( 600 + 70 + 1945 ) / 15 ))
CHECK_X=$(( LEFT + ( 600 + 3330 + 127 ) / 15 ))
name_y() { row_y "$1" 182; }
folder_y() { row_y "$1" 542; }
check_y() { row_y "$1" 187; }
# The open bar's column; its tiles page (four elements: five tiles) starts 2440 twips down, tile i's caption
# 940 twips into its 1500-twip cell (960 for tile 1).
BAR_X=1227
# The glyph list at (120 + 480, screen height - 3615 + 360) twips: five columns of 795 twips, filled from
# the top down; Wine's Webdings at 27.75 pt gives entries 31 pixels high.
LIST_X=$(( LEFT + ( 600 + 397 ) / 15 ))
list_y() { echo $(( ( 12000 - 3615 + 360 ) / 15 - 1 + 31 * $1 + 15 )); }
ICONS_X=$(( LEFT + ( 120 + 480 + 967 ) / 15 )) ICONS_Y=$(( ( 12000 - 3615 + 360 + 187 ) / 15 - 1 ))
caption_y() { echo $(( ( 2440 + 1500 * $1 + 940 + ( $1 == 1 ? 20 : 0 ) ) / 15 - 1 )); }

line_of() { e2e_line "$FILE" "$1"; }
file_line_is() { [[ -f "$FILE" && "$(line_of "$1")" == "$2" ]]; }
crop() { convert "$1" -crop "$4x$5+$2+$3" +repage -alpha off "$6"; }
same_picture() { [[ "$(compare -metric AE "$1" "$2" null: 2>&1)" == "0" ]]; }
helper() { (cd "$E2E_APPDIR" && "$WINE" "$HELPER" "$@") 2>>"$E2E_OUT/helper.log"; }
bar_open() { [[ "$(e2e_shot_pixel bar "$BAR_X,60")" == "$BAR_BACK" ]]; }
settings_shown() { [[ "$(e2e_shot_pixel settings "$(( LEFT + 10 )),400")" == "$SETTINGS_BLUE" ]]; }
settings_gone() { [[ "$(e2e_shot_pixel settings "$(( LEFT + 10 )),400")" != "$SETTINGS_BLUE" ]]; }
# Holds while the state lasts for the whole time given (whole seconds).
stays() {
  local end=$(( $(date +%s%N) + $1 * 1000000000 ))
  shift
  while (( $(date +%s%N) < end )); do "$@" || return 1; sleep 0.2; done
}
message_text() { helper dialog Tavolin | tr -d '\r' | grep .; }
no_box() { ! message_text >/dev/null; }
line_changed() { [[ "$(line_of "$1")" != "$2" ]]; }

# Opens the bar with a press on the right edge; with "tiles", a background click then shows the tiles.
open_bar() {
  e2e_mouse_move 1279 400
  sleep 0.3
  e2e_mouse_down
  e2e_wait_for 3 bar_open || e2e_fail "a press on the edge did not open the bar"
  e2e_mouse_up
  if [[ "${1:-}" == tiles ]]; then
    e2e_click "$BAR_X" 60
    sleep 0.5
  fi
}
open_settings() {
  e2e_click "$BAR_X" 60 3
  e2e_wait_for 5 settings_shown || e2e_fail "a right click on the bar did not open the settings window"
  sleep 0.5   # the slide-in
}
close_settings() {
  e2e_click 640 400
  e2e_wait_for 5 settings_gone || e2e_fail "a click beside the settings window did not close it"
}
# The caption of tile $1 on the open bar's tiles page, cropped from screenshot $2 into $3.
tile_caption() { crop "$(e2e_shot "$2")" 1174 "$(caption_y "$1")" 106 25 "$3"; }

# The helper must run in the program's desktop.
e2e_use_one_desktop
mkdir -p "$E2E_C/Dropped/Music"

e2e_mouse_move 640 400
e2e_start_app
e2e_wait_for 30 e2e_window_named 'Wine desktop' >/dev/null || e2e_fail "the program did not come up"
sleep 3

# --- 1. A typed name is saved and shown on the bar ------------------------------------------------------------
open_bar tiles
tile_caption 1 tiles_before "$E2E_OUT/caption1_before.png"
open_settings
e2e_wait_for 3 test -f "$FILE" || e2e_fail "opening the settings window wrote no settings file"
old_name1="$(line_of 2)"
e2e_click "$NAME_X" "$(name_y 1)"
e2e_key Home shift+End
xdotool type --delay 80 "Fotos"
e2e_wait_for 3 file_line_is 2 "Fotos" || e2e_fail "the typed name was not saved: line 2 is '$(line_of 2)' (was '$old_name1')"
e2e_shot typed_name >/dev/null

# --- 2. A drag from another program does not close the window; a dropped folder fills the row -------------
for attempt in 1 2 3; do
  e2e_mouse_move 640 400
  e2e_mouse_down
  sleep 0.25
  e2e_mouse_move "$NAME_X" 400
  sleep 0.25
  e2e_mouse_up
  stays 1 settings_shown || e2e_fail "a press beside the window released over it closed the window (attempt $attempt)"
done
class="$(helper drop "$FOLDER_X" "$(folder_y 2)" 'C:\Dropped\Music' | tr -d '\r')" ||
  e2e_fail "the helper could not post the drop"
[[ "$class" == Edit ]] || e2e_fail "the drop point is on a '$class', not on the folder box"
e2e_wait_for 3 file_line_is 10 'C:\Dropped\Music' || e2e_fail "the dropped folder was not saved: line 10 is '$(line_of 10)'"
[[ "$(line_of 3)" == Music ]] || e2e_fail "the dropped folder did not name the row: line 3 is '$(line_of 3)'"
e2e_shot dropped >/dev/null

# --- 3. Text outside the ANSI code page is taken ------------------------------------------------------------
box_is() { [[ "$(helper box "$1" "$2" | tr -d '\r')" == "$3" ]]; }
# A settings file that starts with the UTF-8 byte-order mark must hold the text itself; an ANSI one cannot.
saved_as() {
  if [[ "$(head -c 3 "$FILE" | od -An -tx1 | tr -d ' ')" == efbbbf ]]; then
    [[ "$(line_of "$1")" == "$2" ]] || e2e_fail "line $1 of the UTF-8 file is '$(line_of "$1")', not '$2'"
  fi
}
no_message() { stays 1 no_box || e2e_fail "$1 showed a message: '$(message_text)'"; }
old_name3="$(line_of 4)"
helper clip '\u03A9mega \u0416' &
clip_pid=$!
sleep 2
e2e_click "$NAME_X" "$(name_y 3)"
e2e_key Home shift+End ctrl+v
e2e_wait_for 5 line_changed 4 "$old_name3" || e2e_fail "the pasted name was not saved: line 4 is '$(line_of 4)'"
no_message "the pasted name"
kill "$clip_pid" 2>/dev/null || true
wait "$clip_pid" 2>/dev/null || true
box_is "$NAME_X" "$(name_y 3)" "03A9 006D 0065 0067 0061 0020 0416" ||
  e2e_fail "the name box does not hold the pasted name: $(helper box "$NAME_X" "$(name_y 3)")"
saved_as 4 "Ωmega Ж"
e2e_shot pasted_name >/dev/null
# The glyph boxes take any character, in the symbol font too. A click arms them; it opens the colour bar,
# which a second click closes.
e2e_click "$GLYPH_X" "$(name_y 1)"
e2e_click "$GLYPH_X" "$(name_y 1)"
sleep 0.3
old_glyph1="$(line_of 25)"
for units in 4E2D "D83D DE00"; do
  # shellcheck disable=SC2086
  helper type "$GLYPH_X" "$(name_y 1)" $units || e2e_fail "the helper could not type into the glyph box"
  e2e_wait_for 3 box_is "$GLYPH_X" "$(name_y 1)" "$units" ||
    e2e_fail "the glyph box does not hold $units: $(helper box "$GLYPH_X" "$(name_y 1)")"
  no_message "the typed glyph $units"
done
e2e_wait_for 3 line_changed 25 "$old_glyph1" || e2e_fail "the typed glyph was not saved: line 25 is '$(line_of 25)'"
saved_as 25 "😀"
(( $(tr -cd '\n' <"$FILE" | wc -c) == 39 )) || e2e_fail "the settings file does not have 39 lines"
e2e_shot typed_glyphs >/dev/null
settings_shown || e2e_fail "the settings window closed"

# --- 4. Two ticked rows swap -------------------------------------------------------------------------------
declare -a before
for line in 4 5 11 12 18 19 27 28; do before[line]="$(line_of "$line")"; done
e2e_click "$CHECK_X" "$(check_y 3)"
e2e_click "$CHECK_X" "$(check_y 4)"
e2e_shot ticked >/dev/null
e2e_wait_for 3 file_line_is 4 "${before[5]}" || e2e_fail "the rows did not swap: line 4 is '$(line_of 4)'"
for pair in "4 5" "11 12" "18 19" "27 28"; do
  read -r a b <<<"$pair"
  [[ "$(line_of "$a")" == "${before[b]}" && "$(line_of "$b")" == "${before[a]}" ]] ||
    e2e_fail "lines $a and $b were not swapped: '$(line_of "$a")', '$(line_of "$b")'"
done
sleep 0.3
e2e_shot swapped >/dev/null

# --- 5. Glyph keys ------------------------------------------------------------------------------------------
e2e_click "$GLYPH_X" "$(name_y 0)"
xdotool type "&"
e2e_wait_for 3 file_line_is 24 "&&" || e2e_fail "a typed & was not saved as &&: line 24 is '$(line_of 24)'"
for key in ctrl+z ctrl+j; do
  e2e_key "$key"
  sleep 0.3
  [[ "$(line_of 24)" == "&&" ]] || e2e_fail "$key stored '$(line_of 24)' as the glyph"
done
(( $(tr -cd '\n' <"$FILE" | wc -c) == 39 )) || e2e_fail "the settings file does not have 39 lines"
e2e_shot glyph_keys >/dev/null

# --- 6. The glyph list -------------------------------------------------------------------------------------
clipboard_is() { [[ "$(helper text | tr -d '\r')" == "$1" ]]; }
double_click() { e2e_mouse_move "$1" "$2"; xdotool click --repeat 2 --delay 120 1; sleep 0.3; }
e2e_click "$ICONS_X" "$ICONS_Y"
sleep 0.5
list_shot="$(e2e_shot glyph_list)"
# The power buttons' frame lies above the list: the list ends where they begin, their top border shows.
for button_x in $(( LEFT + ( 600 + 900 ) / 15 )) $(( LEFT + ( 600 + 2040 + 900 ) / 15 )); do
  [[ "$(e2e_pixel "$list_shot" "$button_x" $(( ( 12000 - 975 ) / 15 - 1 )))" == 255,255,255 ]] ||
    e2e_fail "the glyph list lies over the power buttons at x $button_x"
done
for attempt in 1 2 3; do
  double_click "$LIST_X" "$(list_y 0)"
  e2e_wait_for 3 clipboard_is 0021 || e2e_fail "a double click on the first entry did not copy '!': '$(helper text)'"
  helper hold 3000 >"$E2E_OUT/hold.txt" &
  hold_pid=$!
  e2e_wait_for 3 grep -q held "$E2E_OUT/hold.txt" || e2e_fail "the helper could not hold the clipboard"
  double_click "$LIST_X" "$(list_y 1)"
  wait "$hold_pid" || true
  if ! { e2e_app_running && settings_shown; }; then
    e2e_fail "a copy while the clipboard was held ended the window (attempt $attempt)"
  fi
  ! message_text >/dev/null || e2e_fail "a copy while the clipboard was held showed a message"
  clipboard_is 0021 || e2e_fail "a copy while the clipboard was held changed it: '$(helper text)'"
  double_click "$LIST_X" "$(list_y 1)"
  e2e_wait_for 3 clipboard_is 0022 || e2e_fail "a double click on the second entry did not copy the quote: '$(helper text)'"
done

close_settings
open_bar tiles
tile_caption 1 tiles_after "$E2E_OUT/caption1_after.png"
! same_picture "$E2E_OUT/caption1_before.png" "$E2E_OUT/caption1_after.png" ||
  e2e_fail "the bar does not show the new name of the second tile"

# --- 7. A settings file that cannot be written --------------------------------------------------------------
boxes() { message_text | wc -l; }
# Above where the box stands.
window_there() { [[ "$(e2e_shot_pixel box "$(( LEFT + 10 )),100")" == "$SETTINGS_BLUE" ]]; }
CLOCK_X=$(( LEFT + ( 120 + 2520 + 967 ) / 15 )) CLOCK_Y=$(( ( 12000 - 3615 + 840 + 187 ) / 15 - 1 ))
chmod 444 "$FILE"
saved_before="$(sha256sum <"$FILE")"
e2e_click "$BAR_X" 60 3
text="$(e2e_wait_for 5 message_text)" || e2e_fail "opening the settings window over a read-only file showed no message"
[[ "$text" == "Unable to save configuration, make sure 'C:\Tavolin' is not write-protected." ]] ||
  e2e_fail "unexpected message: '$text'"
window_there || e2e_fail "the message came before the settings window"
e2e_shot read_only_open >/dev/null
e2e_click "$CLOCK_X" "$CLOCK_Y"
sleep 0.5
(( $(boxes) == 1 )) || e2e_fail "a click on the window behind the message raised another: $(boxes) boxes"
e2e_key Return
e2e_wait_for 3 no_box || e2e_fail "the message box did not close"
e2e_click "$NAME_X" "$(name_y 2)"
e2e_key End
for typed in a b; do
  xdotool type "$typed"
  e2e_wait_for 3 message_text >/dev/null || e2e_fail "the failed save of '$typed' showed no message"
  (( $(boxes) == 1 )) || e2e_fail "one failed save gave $(boxes) boxes"
  e2e_key Return
  e2e_wait_for 3 no_box || e2e_fail "the message box did not close"
done
[[ "$(helper box "$NAME_X" "$(name_y 2)" | tr -d '\r')" == *"0061 0062" ]] ||
  e2e_fail "after the message the keys did not reach the name box: $(helper box "$NAME_X" "$(name_y 2)")"
[[ "$(sha256sum <"$FILE")" == "$saved_before" ]] || e2e_fail "the read-only settings file changed"
e2e_shot read_only_typed >/dev/null
chmod 644 "$FILE"
e2e_pass
