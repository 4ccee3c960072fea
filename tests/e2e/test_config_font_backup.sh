#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# The icon font and the backup buttons of the settings window under Wine, inside a Wine desktop window:
#  1. "Wingdings 2" picked from the font list is saved as lines 33 and 36 of the settings file at once;
#  2. "Other..." with a name no installed font has shows the warning and saves nothing; "Webdings" typed and
#     Enter saves index 4 and the name;
#  3. the "R" buttons of rows with an empty, a relative and a missing folder write nothing; those of rows
#     with "C:\" and "C:\Backup" write a copy byte for byte equal to the settings file; after another change
#     a second press replaces the copy; a held button shows its white back colour.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin config_font_backup

FILE="$E2E_SETTINGS"
# The option grid's labels and the tile rows, in a frame at (600, 1320) twips, 840 twips apart.
FONT_X=$(e2e_option_x 2520 1935) FONT_Y=$(e2e_option_y 360)
BOX_X=$(e2e_settings_x $(( 120 + 2520 + 60 + 45 )))   # inside the custom-font box, left of its text
CLOCK_X=$(e2e_option_x 2520 1935) CLOCK_Y=$(e2e_option_y 840)
BACKUP_X=$(e2e_settings_x $(( 600 + 3600 + 187 )))
backup_y() { e2e_y $(( 1320 + 840 * $1 + 187 )); }   # row

# The Linux path of a Windows path on drive C:.
on_c() { local p="${1#C:\\}"; echo "$E2E_C/${p//\\//}"; }
copy_is_file() { [[ -f "$1" ]] && cmp -s "$1" "$FILE"; }
copies_on_c() { find "$E2E_C" -name Tavolin3.txt -not -path "$FILE" | sort; }
# The list takes the option's place, from its left edge, in a frame of the system's grey; it drops down below
# the option, one entry a line of its font (Segoe UI 9.75 pt, 13 pixels, 16 a line), in a frame of another.
LIST_LEFT=$(e2e_settings_x $(( 120 + 2520 )))
ENTRY_H=16
entry_y() { echo $(( FONT_Y + 13 + ENTRY_H * $1 + ENTRY_H / 2 )); }
list_in_place() { e2e_shot_shows font_list 174,174,174 "$LIST_LEFT,$FONT_Y"; }
list_dropped() { e2e_shot_shows font_list 158,158,158 "$LIST_LEFT,$(entry_y 2)"; }
no_message() { ! e2e_message_text >/dev/null; }

# The settings file the program starts from: five rows, whose folders are the drive root, a folder, a
# relative name, nothing and a missing folder; the right edge, click mode, Webdings.
# shellcheck disable=SC1003  # the backslashes belong to the folders
e2e_write_settings "$FILE" TileName0=Root TileName1=Backup TileName2=Relative TileName3=Empty TileName4=Missing \
  TileName5=Six TileName6=Seven 'TileFolder0=C:\' 'TileFolder1=C:\Backup' TileFolder2=Backup TileFolder3= \
  'TileFolder4=C:\Missing' 'TileFolder5=C:\' 'TileFolder6=C:\'
mkdir -p "$(on_c 'C:\Backup')" "$E2E_APPDIR/Backup"

e2e_use_one_desktop
e2e_mouse_move 640 400
e2e_start_app
e2e_wait_started || e2e_fail "the program did not come up"

# A click on the right edge opens the bar, a right click on its background the settings window.
e2e_open_bar_from_edge
e2e_open_settings
e2e_wait_for 10 e2e_setting_is IconFontName Webdings || e2e_fail "opening the settings window did not save the file"
e2e_shot opened >/dev/null

# --- 1. "Wingdings 2" from the font list ---------------------------------------------------------------------
e2e_click "$FONT_X" "$FONT_Y"
e2e_wait_for 10 list_in_place || e2e_fail "the font option did not show the list where it stands"
e2e_click "$FONT_X" "$FONT_Y"
e2e_wait_for 10 list_dropped || e2e_fail "the font list did not drop down"
e2e_click "$FONT_X" "$(entry_y 2)"
e2e_wait_for 10 e2e_setting_is IconFontIndex 2 || e2e_fail "picking Wingdings 2 saved line 33 as '$(e2e_setting IconFontIndex)'"
[[ "$(e2e_setting IconFontName)" == "Wingdings 2" ]] || e2e_fail "picking Wingdings 2 saved line 36 as '$(e2e_setting IconFontName)'"
e2e_shot wingdings2 >/dev/null

# --- 2. "Other...": an unknown name warns, "Webdings" applies ----------------------------------------------------
e2e_click "$FONT_X" "$FONT_Y"
e2e_wait_for 10 list_dropped || e2e_fail "the font list did not drop down again"
e2e_click "$FONT_X" "$(entry_y 4)"
e2e_wait_for 10 e2e_setting_is IconFontIndex 4 || e2e_fail "picking Other... saved line 33 as '$(e2e_setting IconFontIndex)'"
[[ "$(e2e_setting IconFontName)" == "Wingdings 2" ]] || e2e_fail "Other... alone changed the name to '$(e2e_setting IconFontName)'"
# The custom-font box in the list's place: its edit field in the window colour, where the list is white.
box_shown() { e2e_shot_shows custom_box "$E2E_SETTINGS_BLUE" "$BOX_X,$FONT_Y"; }
e2e_wait_for 10 box_shown || e2e_fail "the custom-font box is not shown"
before_warning="$(md5sum <"$FILE")"
# The box has the focus with its text selected: typing replaces it.
e2e_mouse_move "$FONT_X" "$FONT_Y"
xdotool type --delay 50 "Nonesuch Font"
e2e_key Return
e2e_wait_for 10 e2e_message_text >/dev/null || e2e_fail "an unknown font showed no warning"
e2e_shot warning >/dev/null
[[ "$(md5sum <"$FILE")" == "$before_warning" ]] || e2e_fail "an unknown font changed the settings file"
e2e_key Return   # OK closes the warning
e2e_wait_for 10 no_message || e2e_fail "the warning did not close"
# Back in the box: select its text and type an installed font.
e2e_click "$FONT_X" "$FONT_Y"
e2e_key ctrl+a
xdotool type --delay 50 "Webdings"
e2e_key Return
e2e_wait_for 10 e2e_setting_is IconFontName Webdings || e2e_fail "typing Webdings saved line 36 as '$(e2e_setting IconFontName)'"
[[ "$(e2e_setting IconFontIndex)" == 4 ]] || e2e_fail "typing Webdings saved line 33 as '$(e2e_setting IconFontIndex)'"
e2e_shot webdings_typed >/dev/null
e2e_stays 0.5 e2e_settings_shown || e2e_fail "the settings window closed during the font choice"

# --- 3. The backup buttons -------------------------------------------------------------------------------------
# Empty, relative and missing folders: nothing; the copies after them show that those presses were handled.
for row in 3 2 4; do e2e_click "$BACKUP_X" "$(backup_y "$row")"; done
e2e_click "$BACKUP_X" "$(backup_y 0)"
e2e_wait_for 10 copy_is_file "$E2E_C/Tavolin3.txt" || e2e_fail "no copy of the settings file in C:\\"
e2e_click "$BACKUP_X" "$(backup_y 1)"
BACKUP="$(on_c 'C:\Backup\Tavolin3.txt')"
e2e_wait_for 10 copy_is_file "$BACKUP" || e2e_fail "no copy of the settings file in C:\\Backup"
[[ "$(copies_on_c)" == "$(printf '%s\n' "$E2E_C/Tavolin3.txt" "$BACKUP" | sort)" ]] ||
  e2e_fail "copies elsewhere: $(copies_on_c | tr '\n' ' ')"
[[ ! -e "$(on_c 'C:\Missing')" ]] || e2e_fail "the missing folder was made"
[[ -z "$(find "$E2E_C" -name 'Tavolin3.txt.tmp')" ]] || e2e_fail "a temporary file was left"
e2e_shot backups >/dev/null

# While held, the button shows its white back colour.
r_corner="$(( BACKUP_X - 8 )),$(( $(backup_y 0) + 7 ))"
e2e_mouse_move "$BACKUP_X" "$(backup_y 0)"
xdotool mousedown 1
pressed_look() { e2e_shot_shows r_pressed 255,255,255 "$r_corner"; }
e2e_wait_for 10 pressed_look || { xdotool mouseup 1; e2e_fail "a held R button does not look pressed"; }
xdotool mouseup 1
released_look() { e2e_shot_shows r_released "$E2E_SETTINGS_BLUE" "$r_corner"; }
e2e_wait_for 10 released_look || e2e_fail "a released R button still looks pressed"

# Another change, then the same button again: the copy follows the file.
first_copy="$(md5sum <"$BACKUP")"
e2e_click "$CLOCK_X" "$CLOCK_Y"
e2e_wait_for 10 e2e_setting_is ClockFormat 1 || e2e_fail "the clock format was not saved"
e2e_click "$BACKUP_X" "$(backup_y 1)"
e2e_wait_for 10 copy_is_file "$BACKUP" || e2e_fail "the second press did not replace the copy"
[[ "$(md5sum <"$BACKUP")" != "$first_copy" ]] || e2e_fail "the copy did not change"
e2e_settings_shown || e2e_fail "a backup button closed the settings window"
e2e_shot replaced >/dev/null

e2e_pass
