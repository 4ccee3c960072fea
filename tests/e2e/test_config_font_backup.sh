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

FILE="$E2E_APPDIR/Tavolin3.txt"
SETTINGS_BLUE=27,88,184   # the default settings colour, 0x00B8581B
BAR_BACK=17,17,17
# The open settings window is 345 pixels wide at the right edge; its top is at y = -1. The option grid lies
# in a frame at (120, screen height - 3615) twips; the tile rows in one at (600, 1320), 840 twips apart.
WINDOW_LEFT=$(( 1280 - 345 ))
opt_x() { echo $(( WINDOW_LEFT + ( 120 + $1 + $2 / 2 ) / 15 )); }   # label left, width
opt_y() { echo $(( ( 12000 - 3615 + $1 + 187 ) / 15 - 1 )); }     # label top
FONT_X=$(opt_x 2520 1935); FONT_Y=$(opt_y 360)
BOX_X=$(( WINDOW_LEFT + ( 120 + 2520 + 60 + 45 ) / 15 ))   # inside the custom-font box, left of its text
CLOCK_X=$(opt_x 2520 1935); CLOCK_Y=$(opt_y 840)
BACKUP_X=$(( WINDOW_LEFT + ( 600 + 3600 + 187 ) / 15 ))
backup_y() { echo $(( ( 1320 + 840 * $1 + 187 ) / 15 - 1 )); }   # row

pixel_of() { e2e_pixel "$1" "${2%,*}" "${2#*,}"; }
shot_pixel() { pixel_of "$(e2e_shot "$1")" "$2"; }
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 | grep .; }
wine_reg() { "$WINE" reg "$@" >/dev/null 2>&1; }
line_of() { sed -n "$1p" "$FILE" | tr -d '\r'; }
file_line_is() { [[ -f "$FILE" && "$(line_of "$1")" == "$2" ]]; }
# A person's click: held longer than one tick of the watchers.
press() {
  e2e_mouse_move "$1" "$2"
  xdotool mousedown "${3:-1}"; sleep 0.25; xdotool mouseup "${3:-1}"; sleep 0.1
}
bar_open() { [[ "$(shot_pixel bar 1227,60)" == "$BAR_BACK" ]]; }
settings_shown() { [[ "$(shot_pixel settings "$(( WINDOW_LEFT + 10 )),400")" == "$SETTINGS_BLUE" ]]; }
# The Linux path of a Windows path on drive C:.
on_c() { local p="${1#C:\\}"; echo "$E2E_C/${p//\\//}"; }
copy_is_file() { [[ -f "$1" ]] && cmp -s "$1" "$FILE"; }
copies_on_c() { find "$E2E_C" -name Tavolin3.txt -not -path "$E2E_APPDIR/Tavolin3.txt" | sort; }

# The settings file the program starts from: five rows, whose folders are the drive root, a folder, a
# relative name, nothing and a missing folder; the right edge, click mode, Webdings.
{
  printf '%s\r\n' Root Backup Relative Empty Missing Six Seven
  # shellcheck disable=SC1003  # the backslashes belong to the folders
  printf '%s\r\n' 'C:\' 'C:\Backup' 'Backup' '' 'C:\Missing' 'C:\' 'C:\'
  for _ in 1 2 3 4 5 6 7; do printf '16777215\r\n'; done
  printf '%s\r\n' 12081179 0
  for _ in 1 2 3 4 5 6 7; do printf '\xCC\r\n'; done
  printf '%s\r\n' 4 1 0 0 0 Webdings 300 0 15759390
} >"$FILE"
mkdir -p "$(on_c 'C:\Backup')" "$E2E_APPDIR/Backup"

wine_reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f
wine_reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x800 /f
wine_reg add 'HKCU\Control Panel\Colors' /v Background /d '0 0 0' /f
"$WINESERVER" -w

e2e_mouse_move 640 400
e2e_start_app
e2e_wait_for 30 window_named 'Wine desktop' >/dev/null || e2e_fail "the program did not come up"
sleep 3   # the start-up screen

# A click on the right edge opens the bar, a right click on its background the settings window.
e2e_mouse_move 1279 400
sleep 0.3
e2e_mouse_down
e2e_wait_for 3 bar_open || e2e_fail "a press on the right edge did not open the bar"
e2e_mouse_up
press 1227 60 3
e2e_wait_for 5 settings_shown || e2e_fail "a right click on the bar did not open the settings window"
sleep 0.5   # the slide-in
e2e_wait_for 3 file_line_is 36 Webdings || e2e_fail "opening the settings window did not save the file"
e2e_shot opened >/dev/null

# --- 1. "Wingdings 2" from the font list ---------------------------------------------------------------------
press "$FONT_X" "$FONT_Y"   # the option shows the list where it stands
sleep 0.3
press "$FONT_X" "$FONT_Y"   # the list drops down
sleep 0.3
e2e_shot font_list >/dev/null
# The entries lie below the closed list, one a line of its font (Segoe UI 9.75 pt, 13 pixels, 16 a line).
ENTRY_H=16
press "$FONT_X" $(( FONT_Y + 13 + ENTRY_H * 2 + ENTRY_H / 2 ))
e2e_wait_for 3 file_line_is 33 2 || e2e_fail "picking Wingdings 2 saved line 33 as '$(line_of 33)'"
[[ "$(line_of 36)" == "Wingdings 2" ]] || e2e_fail "picking Wingdings 2 saved line 36 as '$(line_of 36)'"
e2e_shot wingdings2 >/dev/null

# --- 2. "Other...": an unknown name warns, "Webdings" applies ----------------------------------------------------
press "$FONT_X" "$FONT_Y"
sleep 0.3
press "$FONT_X" $(( FONT_Y + 13 + ENTRY_H * 4 + ENTRY_H / 2 ))
e2e_wait_for 3 file_line_is 33 4 || e2e_fail "picking Other... saved line 33 as '$(line_of 33)'"
[[ "$(line_of 36)" == "Wingdings 2" ]] || e2e_fail "Other... alone changed the name to '$(line_of 36)'"
# The custom-font box in the list's place: its edit field in the window colour, where the list is white.
box_shown() { [[ "$(shot_pixel custom_box "$BOX_X,$FONT_Y")" == "$SETTINGS_BLUE" ]]; }
e2e_wait_for 3 box_shown || e2e_fail "the custom-font box is not shown"
before_warning="$(md5sum <"$FILE")"
# The box has the focus with its text selected: typing replaces it.
e2e_mouse_move "$FONT_X" "$FONT_Y"
xdotool type --delay 50 "Nonesuch Font"
e2e_key Return
sleep 1
e2e_shot warning >/dev/null
[[ "$(md5sum <"$FILE")" == "$before_warning" ]] || e2e_fail "an unknown font changed the settings file"
e2e_key Return   # OK closes the warning
sleep 0.5
# Back in the box: select its text and type an installed font.
press "$FONT_X" "$FONT_Y"
e2e_key ctrl+a
xdotool type --delay 50 "Webdings"
e2e_key Return
e2e_wait_for 3 file_line_is 36 Webdings || e2e_fail "typing Webdings saved line 36 as '$(line_of 36)'"
[[ "$(line_of 33)" == 4 ]] || e2e_fail "typing Webdings saved line 33 as '$(line_of 33)'"
sleep 0.3
e2e_shot webdings_typed >/dev/null
settings_shown || e2e_fail "the settings window closed during the font choice"

# --- 3. The backup buttons -------------------------------------------------------------------------------------
# Empty, relative and missing folders: nothing; the copies after them show that those presses were handled.
for row in 3 2 4; do press "$BACKUP_X" "$(backup_y "$row")"; done
press "$BACKUP_X" "$(backup_y 0)"
e2e_wait_for 3 copy_is_file "$E2E_C/Tavolin3.txt" || e2e_fail "no copy of the settings file in C:\\"
press "$BACKUP_X" "$(backup_y 1)"
BACKUP="$(on_c 'C:\Backup\Tavolin3.txt')"
e2e_wait_for 3 copy_is_file "$BACKUP" || e2e_fail "no copy of the settings file in C:\\Backup"
[[ "$(copies_on_c)" == "$(printf '%s\n' "$E2E_C/Tavolin3.txt" "$BACKUP" | sort)" ]] ||
  e2e_fail "copies elsewhere: $(copies_on_c | tr '\n' ' ')"
[[ ! -e "$(on_c 'C:\Missing')" ]] || e2e_fail "the missing folder was made"
[[ -z "$(find "$E2E_C" -name 'Tavolin3.txt.tmp')" ]] || e2e_fail "a temporary file was left"
e2e_shot backups >/dev/null

# While held, the button shows its white back colour.
r_corner="$(( BACKUP_X - 8 )),$(( $(backup_y 0) + 7 ))"
e2e_mouse_move "$BACKUP_X" "$(backup_y 0)"
xdotool mousedown 1
pressed_look() { [[ "$(shot_pixel r_pressed "$r_corner")" == 255,255,255 ]]; }
e2e_wait_for 2 pressed_look || { xdotool mouseup 1; e2e_fail "a held R button does not look pressed"; }
xdotool mouseup 1
released_look() { [[ "$(shot_pixel r_released "$r_corner")" == "$SETTINGS_BLUE" ]]; }
e2e_wait_for 2 released_look || e2e_fail "a released R button still looks pressed"

# Another change, then the same button again: the copy follows the file.
first_copy="$(md5sum <"$BACKUP")"
press "$CLOCK_X" "$CLOCK_Y"
e2e_wait_for 3 file_line_is 34 1 || e2e_fail "the clock format was not saved"
press "$BACKUP_X" "$(backup_y 1)"
e2e_wait_for 3 copy_is_file "$BACKUP" || e2e_fail "the second press did not replace the copy"
[[ "$(md5sum <"$BACKUP")" != "$first_copy" ]] || e2e_fail "the copy did not change"
settings_shown || e2e_fail "a backup button closed the settings window"
e2e_shot replaced >/dev/null

e2e_pass
