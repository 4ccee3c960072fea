#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# The settings window under Wine, inside a Wine desktop window so that a click beside it reaches the
# system's button state, as on Windows:
#  1. English: a click on the right edge opens the bar, a right click on its background opens the settings
#     window at that edge in the settings colour, which writes the settings file; a right press on its
#     background shows the About box, and a click on that box does not close the window; text typed into the first
#     tile's name box is saved; clicking the clock format, the open mode, the number of
#     elements, the opening speed, the start with Windows (which makes and removes the shortcut in the Startup
#     folder) and the side writes each new value and changes its caption; a
#     left click beside the window closes it, and the reloaded bar opens on the left edge, where the settings
#     window then opens too;
#  2. Spanish (a private es_ES locale): the window opens on the left edge, the side goes back to the right,
#     and after closing it the bar and the settings window open on the right;
#  3. a file with colours of 1000000 (in range) and 99999999999 (beyond it, in the window's and the logo's
#     lines): opening the window, switching the clock and closing it leaves every line as expected, the
#     colours beyond the range saved as the window's and the logo's own;
#  4. Windows' list of start-up apps: with the shortcut made and then turned off there (which keeps the
#     shortcut and marks it disabled in the registry), the start with Windows says "No"; switching it on
#     takes the mark away and it says "Yes".
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin config

# The options, from the labels' places in twips (left, width; top).
CLOCK_X=$(e2e_option_x 2520 1935)    CLOCK_Y=$(e2e_option_y 840)
MODE_X=$(e2e_option_x 480 1935)      MODE_Y=$(e2e_option_y 840)
PLUS_X=$(e2e_option_x 2040 375)      PLUS_Y=$(e2e_option_y 1320)
SIDE_X=$(e2e_option_x 2520 1935)     SIDE_Y=$(e2e_option_y 1320)
SPEED_UP_X=$(e2e_option_x 2040 375)  SPEED_Y=$(e2e_option_y 1800)
STARTUP_X=$(e2e_option_x 2520 1935)  STARTUP_Y=$(e2e_option_y 1800)
NAME_X=$(e2e_settings_x $(( 600 + 420 + 200 ))) NAME_Y=$(e2e_y $(( 1320 + 10 + 172 )))   # the first tile's name box
BACKGROUND_X=$(( $(e2e_settings_left) + 10 ))   # a point of the window's own background
# The user's Startup folder, "StartUp" in Wine's spelling: found without regard to case.
PROGRAMS_MENU="$E2E_C/users/$E2E_WIN_USER/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
shortcut() { find "$PROGRAMS_MENU" -maxdepth 2 -ipath '*/startup/tavolin.lnk' 2>/dev/null | grep .; }
lines_of_file() { e2e_line_count "$E2E_SETTINGS"; }

# Opens the bar with a press on the edge and the settings window with a right click on the bar's background.
open_settings() {
  e2e_open_bar_from_edge "$1"
  e2e_open_settings "$1"
}

# click_option <name> <x> <y> <setting> <value> [caption x]: clicks an option and waits for the setting to hold
# the value; the caption (around x, or around the sixth argument for a "+" beside its value) must change. The
# caption is compared once it has come to rest with the pointer away.
click_option() {
  local name="$1" x="$2" y="$3" setting="$4" value="$5" cx="${6:-$2}"
  CAPTION=($(( cx - 60 )) $(( y - 10 )) 120 20) CAPTION_NAME="$name"
  e2e_crop "$(e2e_shot "${name}_0")" "${CAPTION[@]}" "$E2E_OUT/${name}_before.png"
  e2e_click "$x" "$y"
  e2e_wait_for 10 e2e_setting_is "$setting" "$value" ||
    e2e_fail "$name: $setting is '$(e2e_setting "$setting")', not '$value'"
  e2e_mouse_move "$x" 300
  rm -f "$E2E_OUT/${name}_after.png"
  e2e_wait_for 10 caption_at_rest || e2e_fail "$name: the caption did not come to rest"
  ! e2e_same_picture "$E2E_OUT/${name}_before.png" "$E2E_OUT/${name}_after.png" || e2e_fail "$name: the caption did not change"
}
# The caption in a new screenshot is the one in the one before.
caption_at_rest() {
  local previous="$E2E_OUT/${CAPTION_NAME}_after.png" now="$E2E_OUT/${CAPTION_NAME}_now.png"
  e2e_crop "$(e2e_shot "${CAPTION_NAME}_1")" "${CAPTION[@]}" "$now"
  if [[ -f "$previous" ]] && e2e_same_picture "$previous" "$now"; then return 0; fi
  mv -f "$now" "$previous"
  return 1
}

start_program() {
  e2e_mouse_move 640 400
  e2e_start_app
  e2e_wait_started || e2e_fail "the program did not come up"
}

e2e_use_one_desktop

# --- 1. English, from the right edge to the left -----------------------------------------------------------
start_program
open_settings right
e2e_shot right_english >/dev/null
e2e_wait_for 10 test -f "$E2E_SETTINGS" || e2e_fail "opening the settings window wrote no settings file"
(( $(lines_of_file) == 39 )) || e2e_fail "the settings file has $(lines_of_file) lines, not 39"
[[ "$(e2e_setting ClockFormat)" == 0 && "$(e2e_setting OpenMode)" == 1 && "$(e2e_setting ElementCount)" == 4 ]] ||
  e2e_fail "unexpected first settings"

# The name box is the system's edit control: a click puts the caret in it and the keys type there.
e2e_click "$NAME_X" "$NAME_Y"
e2e_key End
xdotool type --delay 50 "Zq"
e2e_wait_for 10 e2e_setting_is TileName0 "${E2E_WIN_USER}Zq" ||
  e2e_fail "the typed name was not saved: '$(e2e_setting TileName0)'"
click_option clock "$CLOCK_X" "$CLOCK_Y" ClockFormat 1
click_option mode "$MODE_X" "$MODE_Y" OpenMode 0
click_option count "$PLUS_X" "$PLUS_Y" ElementCount 5 "$MODE_X"
click_option speed "$SPEED_UP_X" "$SPEED_Y" OpenSpeed 400 "$MODE_X"
click_option startup "$STARTUP_X" "$STARTUP_Y" StartWithWindows 1
link="$(shortcut)" || e2e_fail "switching the start with Windows on made no shortcut in the Startup folder"
grep -qai 'Tavolin.exe' "$link" || e2e_fail "the shortcut does not name Tavolin.exe"
click_option startup_off "$STARTUP_X" "$STARTUP_Y" StartWithWindows 0
! shortcut >/dev/null || e2e_fail "switching the start with Windows off left the shortcut"
click_option side "$SIDE_X" "$SIDE_Y" BarSide 1
(( $(lines_of_file) == 39 )) || e2e_fail "the saved file has $(lines_of_file) lines"

# A right press on the window's background shows the About box (Wine's own, which centres on the window).
# A click on the box, beside the window's column, does not close the settings window.
ABOUT_X=900 ABOUT_Y=200
about_shown() { [[ "$(e2e_shot_pixel about "$ABOUT_X,$ABOUT_Y")" != "0,0,0" ]]; }
about_gone() { ! about_shown; }
e2e_click "$BACKGROUND_X" 400 3
e2e_wait_for 10 about_shown || e2e_fail "a right press on the background showed no About box"
e2e_shot about_box >/dev/null
e2e_click "$ABOUT_X" "$ABOUT_Y"
e2e_key Return
e2e_wait_for 10 about_gone || e2e_fail "the About box did not close"
e2e_stays 1 e2e_settings_shown right || e2e_fail "the click on the About box closed the settings window"
[[ "$(e2e_setting TileName0)" == "${E2E_WIN_USER}Zq" ]] || e2e_fail "the typed name was lost: '$(e2e_setting TileName0)'"
e2e_close_settings right

# The reloaded bar lives on the left edge now, in move-cursor mode: a drag out of the edge opens it there.
e2e_rest_on_edge left
e2e_mouse_down
e2e_mouse_move 60 400
e2e_wait_for 10 e2e_bar_open left || e2e_fail "the reloaded bar did not open on the left edge"
e2e_mouse_up
e2e_wait_for 10 e2e_charms_in_place left || e2e_fail "the charms did not slide in on the left"
e2e_shot left_bar >/dev/null
e2e_open_settings left
e2e_shot left_english >/dev/null
[[ "$(e2e_setting OpenMode)" == 0 ]] || e2e_fail "the reload lost the open mode"
click_option mode_back "$(e2e_option_x 480 1935 left)" "$MODE_Y" OpenMode 1
e2e_close_settings left
e2e_restart_wine

# --- 2. Spanish, from the left edge to the right -----------------------------------------------------------
mkdir -p "$E2E_TMP/locale"
localedef -i es_ES -f UTF-8 "$E2E_TMP/locale/es_ES.UTF-8" >/dev/null 2>&1 || true
[[ -d "$E2E_TMP/locale/es_ES.UTF-8" ]] || e2e_fail "could not make the es_ES locale"
export LOCPATH="$E2E_TMP/locale"
# The locale is for Wine; the shell itself, which does not read LOCPATH at this point, would warn.
{ export LC_ALL=es_ES.UTF-8; } 2>/dev/null
start_program
open_settings left
e2e_shot left_spanish >/dev/null
e2e_crop "$E2E_OUT/left_english.png" 30 10 200 50 "$E2E_OUT/title_english.png"
e2e_crop "$E2E_OUT/left_spanish.png" 30 10 200 50 "$E2E_OUT/title_spanish.png"
! e2e_same_picture "$E2E_OUT/title_english.png" "$E2E_OUT/title_spanish.png" || e2e_fail "the title is not in Spanish"
click_option side_back "$(e2e_option_x 2520 1935 left)" "$SIDE_Y" BarSide 0
e2e_close_settings left
open_settings right
e2e_shot right_spanish >/dev/null
e2e_close_settings right
e2e_restart_wine

# --- 3. Text beyond the code page, colours beyond their range ------------------------------------------------
# utf8_settings <file> [Name=value...]: a settings file saved by hand as UTF-8 with its byte-order mark, the
# first tile named "Ωmega".
utf8_settings() {
  local file="$1"
  shift
  e2e_write_settings "$file.lines" TileName0=Ωmega TileGlyph{0..6}=Ì "$@"
  { printf '\xef\xbb\xbf'; cat "$file.lines"; } >"$file"
  rm -f "$file.lines"
}
utf8_settings "$E2E_SETTINGS" TileColor1=1000000 ConfigBackColor=99999999999 LogoColor=99999999999
expected="$E2E_OUT/expected.txt"
utf8_settings "$expected" TileColor1=1000000 ConfigBackColor=12081179 LogoColor=15759390 ClockFormat=1
start_program
open_settings right
e2e_shot colours >/dev/null
e2e_wait_for 3 e2e_setting_is ConfigBackColor 12081179 ||
  e2e_fail "opening the window did not save the window's colour: '$(e2e_setting ConfigBackColor)'"
click_option colours_clock "$CLOCK_X" "$CLOCK_Y" ClockFormat 1
e2e_close_settings right
# The reloaded bar, which has read the file again, opens; it never writes the file.
e2e_open_bar_from_edge right
e2e_shot colours_bar >/dev/null
cmp -s "$expected" "$E2E_SETTINGS" ||
  e2e_fail "the saved file differs from the expected one: $(diff <(tr -d '\r' <"$expected") <(tr -d '\r' <"$E2E_SETTINGS") | tr '\n' ' ')"
e2e_restart_wine

# --- 4. Windows' list of start-up apps ---------------------------------------------------------------------
# Settings > Apps > Startup and Task Manager keep a value for each shortcut of the Startup folder: its first
# byte odd while the app is turned off there, then the time it was turned off.
APPROVED='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\StartupApproved\StartupFolder'
approval() {
  "$WINE" reg query "$APPROVED" /v Tavolin.lnk 2>/dev/null | tr -d '\r' | awk '$1 == "Tavolin.lnk" { print $3 }'
}
enabled_again() { [[ "$(approval)" == 02* ]]; }
# startup_caption <name>: the start with Windows caption at rest, as $E2E_OUT/<name>_after.png.
startup_caption() {
  CAPTION=($(( STARTUP_X - 60 )) $(( STARTUP_Y - 10 )) 120 20) CAPTION_NAME="$1"
  e2e_mouse_move "$STARTUP_X" 300
  rm -f "$E2E_OUT/$1_after.png"
  e2e_wait_for 10 caption_at_rest || e2e_fail "$1: the caption did not come to rest"
}
e2e_write_settings "$E2E_SETTINGS"
start_program
open_settings right
startup_caption apps_no
click_option apps_on "$STARTUP_X" "$STARTUP_Y" StartWithWindows 1
shortcut >/dev/null || e2e_fail "switching the start with Windows on made no shortcut"
e2e_close_settings right
"$WINE" reg add "$APPROVED" /v Tavolin.lnk /t REG_BINARY /d 0300000080B3D1A3C04AD901 /f >/dev/null 2>&1 ||
  e2e_fail "could not turn the shortcut off in the registry"
open_settings right
startup_caption apps_turned_off
e2e_same_picture "$E2E_OUT/apps_turned_off_after.png" "$E2E_OUT/apps_no_after.png" ||
  e2e_fail "a shortcut turned off in Windows' list of start-up apps does not show \"No\""
e2e_click "$STARTUP_X" "$STARTUP_Y"
e2e_wait_for 10 enabled_again || e2e_fail "switching the start with Windows on left the mark '$(approval)'"
shortcut >/dev/null || e2e_fail "switching the start with Windows on again left no shortcut"
startup_caption apps_on_again
e2e_same_picture "$E2E_OUT/apps_on_again_after.png" "$E2E_OUT/apps_on_after.png" ||
  e2e_fail "the start with Windows does not show \"Yes\" once switched on again"
e2e_close_settings right

e2e_pass
