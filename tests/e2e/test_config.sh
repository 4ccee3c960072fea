#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# The settings window under Wine, inside a Wine desktop window so that a click beside it reaches the
# system's button state, as on Windows:
#  1. English: a click on the right edge opens the bar, a right click on its background opens the settings
#     window at that edge in the settings colour, which writes the settings file; a right press on its
#     background shows the About box, and a click on that box does not close the window; text typed into the first
#     tile's name box is saved with the next change; clicking the clock format, the open mode, the number of
#     elements, the opening speed, the start with Windows (which makes and removes the shortcut in the Startup
#     folder) and the side writes each new value and changes its caption; a
#     left click beside the window closes it, and the reloaded bar opens on the left edge, where the settings
#     window then opens too;
#  2. Spanish (a private es_ES locale): the window opens on the left edge, the side goes back to the right,
#     and after closing it the bar and the settings window open on the right;
#  3. a file with colours of 1000000 (in range) and 99999999999 (beyond it, in the window's and the logo's
#     lines): opening the window, switching the clock and closing it leaves every line as expected, the
#     colours beyond the range saved as the window's and the logo's own.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin config

FILE="$E2E_APPDIR/Tavolin3.txt"
SETTINGS_BLUE=27,88,184   # the default settings colour, 0x00B8581B
BAR_BACK=17,17,17
# The open settings window is 345 pixels wide; its top is at y = -1. Points in it, from its own left edge:
# the option labels lie in the frame at (120, screen height - 3615) twips, 375 twips high.
WINDOW_W=345
opt_x() { echo $(( $1 + ( 120 + $2 + $3 / 2 ) / 15 )); }          # window left, label left, width
opt_y() { echo $(( ( 12000 - 3615 + $1 + 187 ) / 15 - 1 )); }     # label top
BACKGROUND_DX=10            # a point of the window's own background, 10 pixels in from its left
CLOCK_DX=$(( $(opt_x 0 2520 1935) )); CLOCK_Y=$(opt_y 840)
MODE_DX=$(( $(opt_x 0 480 1935) ));   MODE_Y=$(opt_y 840)
PLUS_DX=$(( $(opt_x 0 2040 375) ));   PLUS_Y=$(opt_y 1320)
SIDE_DX=$(( $(opt_x 0 2520 1935) ));  SIDE_Y=$(opt_y 1320)
SPEED_UP_DX=$(( $(opt_x 0 2040 375) )); SPEED_Y=$(opt_y 1800)
STARTUP_DX=$(( $(opt_x 0 2520 1935) )); STARTUP_Y=$(opt_y 1800)
NAME_DX=$(( ( 600 + 420 + 200 ) / 15 )); NAME_Y=$(( ( 1320 + 10 + 172 ) / 15 - 1 ))   # the first tile's name box
WIN_USER="$(id -un)"   # Wine's Windows user is the Linux user, the first tile's default name
# The user's Startup folder, "StartUp" in Wine's spelling: found without regard to case.
PROGRAMS_MENU="$E2E_C/users/$WIN_USER/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
shortcut() { find "$PROGRAMS_MENU" -maxdepth 2 -ipath '*/startup/tavolin.lnk' 2>/dev/null | grep .; }

pixel_of() { e2e_pixel "$1" "${2%,*}" "${2#*,}"; }
shot_pixel() { pixel_of "$(e2e_shot "$1")" "$2"; }
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 | grep .; }
wine_reg() { "$WINE" reg "$@" >/dev/null 2>&1; }
line_of() { sed -n "$1p" "$FILE" | tr -d '\r'; }
file_line_is() { [[ -f "$FILE" && "$(line_of "$1")" == "$2" ]]; }
lines_of_file() { tr -cd '\n' <"$FILE" | wc -c; }
# A person's click: held longer than one tick of the watchers.
press() {
  e2e_mouse_move "$1" "$2"
  xdotool mousedown "${3:-1}"; sleep 0.25; xdotool mouseup "${3:-1}"; sleep 0.1
}
crop() { convert "$1" -crop "$4x$5+$2+$3" +repage -alpha off "$6"; }
same_picture() { [[ "$(compare -metric AE "$1" "$2" null: 2>&1)" == "0" ]]; }
restart_wine() {
  e2e_stop_app
  "$WINESERVER" -k 2>/dev/null || true
  "$WINESERVER" -w 2>/dev/null || true
}

# The edge: "right" or "left". The bar's and the settings window's columns on it.
edge_x() { [[ "$1" == right ]] && echo 1279 || echo 0; }
bar_x() { [[ "$1" == right ]] && echo 1227 || echo 53; }
window_left() { [[ "$1" == right ]] && echo $(( 1280 - WINDOW_W )) || echo 0; }
bar_open() { [[ "$(shot_pixel bar "$(bar_x "$1"),60")" == "$BAR_BACK" ]]; }
settings_shown() { [[ "$(shot_pixel settings "$(( $(window_left "$1") + BACKGROUND_DX )),400")" == "$SETTINGS_BLUE" ]]; }
settings_gone() { [[ "$(shot_pixel settings "$(( $(window_left "$1") + BACKGROUND_DX )),400")" != "$SETTINGS_BLUE" ]]; }

# Opens the bar with a click on the edge and the settings window with a right click on the bar's background.
open_settings() {
  local edge="$1"
  e2e_mouse_move "$(edge_x "$edge")" 400
  sleep 0.3
  e2e_mouse_down
  e2e_wait_for 3 bar_open "$edge" || e2e_fail "a press on the $edge edge did not open the bar"
  e2e_mouse_up
  press "$(bar_x "$edge")" 60 3
  e2e_wait_for 5 settings_shown "$edge" || e2e_fail "a right click on the bar did not open the settings window on the $edge"
  sleep 0.5   # the slide-in
}

# Clicks an option and waits for its line of the file to hold the value; the caption (around x, or around
# the sixth argument for a "+" beside its value) must change.
click_option() {
  local name="$1" x="$2" y="$3" line="$4" value="$5" cx="${6:-$2}" before after
  before="$E2E_OUT/${name}_before.png" after="$E2E_OUT/${name}_after.png"
  crop "$(e2e_shot "${name}_0")" $(( cx - 60 )) $(( y - 10 )) 120 20 "$before"
  press "$x" "$y"
  e2e_wait_for 3 file_line_is "$line" "$value" || e2e_fail "$name: line $line is '$(line_of "$line")', not '$value'"
  e2e_mouse_move "$x" 300
  sleep 0.2
  crop "$(e2e_shot "${name}_1")" $(( cx - 60 )) $(( y - 10 )) 120 20 "$after"
  ! same_picture "$before" "$after" || e2e_fail "$name: the caption did not change"
}

close_settings() {
  press 640 400
  e2e_wait_for 5 settings_gone "$1" || e2e_fail "a click beside the settings window did not close it"
}

start_program() {
  e2e_mouse_move 640 400
  e2e_start_app
  e2e_wait_for 30 window_named 'Wine desktop' >/dev/null || e2e_fail "the program did not come up"
  # Inside the desktop window the program's windows are no X windows: give the start-up screen its time.
  sleep 3
}

wine_reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f
wine_reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x800 /f
wine_reg add 'HKCU\Control Panel\Colors' /v Background /d '0 0 0' /f
"$WINESERVER" -w

# --- 1. English, from the right edge to the left -----------------------------------------------------------
start_program
open_settings right
e2e_shot right_english >/dev/null
e2e_wait_for 3 test -f "$FILE" || e2e_fail "opening the settings window wrote no settings file"
(( $(lines_of_file) == 39 )) || e2e_fail "the settings file has $(lines_of_file) lines, not 39"
[[ "$(line_of 34)" == 0 && "$(line_of 32)" == 1 && "$(line_of 31)" == 4 ]] || e2e_fail "unexpected first settings"

left=$(window_left right)
# The name box is the system's edit control: a click puts the caret in it and the keys type there.
press $(( left + NAME_DX )) "$NAME_Y"
e2e_key End
xdotool type --delay 50 "Zq"
sleep 0.3
click_option clock $(( left + CLOCK_DX )) "$CLOCK_Y" 34 1
click_option mode $(( left + MODE_DX )) "$MODE_Y" 32 0
click_option count $(( left + PLUS_DX )) "$PLUS_Y" 31 5 $(( left + MODE_DX ))
click_option speed $(( left + SPEED_UP_DX )) "$SPEED_Y" 37 400 $(( left + MODE_DX ))
click_option startup $(( left + STARTUP_DX )) "$STARTUP_Y" 38 1
link="$(shortcut)" || e2e_fail "switching the start with Windows on made no shortcut in the Startup folder"
grep -qai 'Tavolin.exe' "$link" || e2e_fail "the shortcut does not name Tavolin.exe"
click_option startup_off $(( left + STARTUP_DX )) "$STARTUP_Y" 38 0
! shortcut >/dev/null || e2e_fail "switching the start with Windows off left the shortcut"
click_option side $(( left + SIDE_DX )) "$SIDE_Y" 23 1
(( $(lines_of_file) == 39 )) || e2e_fail "the saved file has $(lines_of_file) lines"

# A right press on the window's background shows the About box (Wine's own, which centres on the window).
# A click on the box, beside the window's column, does not close the settings window.
about_shown() { [[ "$(shot_pixel about "$ABOUT_X,$ABOUT_Y")" != "0,0,0" ]]; }
about_gone() { ! about_shown; }
ABOUT_X=900 ABOUT_Y=200
press $(( left + BACKGROUND_DX )) 400 3
e2e_wait_for 5 about_shown || e2e_fail "a right press on the background showed no About box"
e2e_shot about_box >/dev/null
press "$ABOUT_X" "$ABOUT_Y"
e2e_key Return
e2e_wait_for 5 about_gone || e2e_fail "the About box did not close"
sleep 0.5
settings_shown right || e2e_fail "the click on the About box closed the settings window"
[[ "$(line_of 1)" == "${WIN_USER}Zq" ]] || e2e_fail "the typed name was not saved: '$(line_of 1)'"
close_settings right

# The reloaded bar lives on the left edge now, in move-cursor mode: a drag out of the edge opens it there.
e2e_mouse_move 0 400
sleep 0.3
e2e_mouse_down
e2e_mouse_move 60 400
e2e_wait_for 3 bar_open left || e2e_fail "the reloaded bar did not open on the left edge"
e2e_mouse_up
e2e_shot left_bar >/dev/null
press 53 60 3
e2e_wait_for 5 settings_shown left || e2e_fail "the settings window did not open on the left"
sleep 0.5
e2e_shot left_english >/dev/null
[[ "$(line_of 32)" == 0 ]] || e2e_fail "the reload lost the open mode"
click_option mode_back "$(( MODE_DX ))" "$MODE_Y" 32 1
close_settings left
restart_wine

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
crop "$E2E_OUT/left_english.png" 30 10 200 50 "$E2E_OUT/title_english.png"
crop "$E2E_OUT/left_spanish.png" 30 10 200 50 "$E2E_OUT/title_spanish.png"
! same_picture "$E2E_OUT/title_english.png" "$E2E_OUT/title_spanish.png" || e2e_fail "the title is not in Spanish"
click_option side_back "$(( SIDE_DX ))" "$SIDE_Y" 23 0
close_settings left
open_settings right
e2e_shot right_spanish >/dev/null
close_settings right
restart_wine

# --- 3. Colours in and beyond their range --------------------------------------------------------------------
file_lines() {
  local root="C:\\" colours=(16777215 1000000 16777215 16777215 16777215 16777215 16777215)
  printf '%s\r\n' Alpha Documents Pictures Music Videos Empty Empty "$root" "$root" "$root" "$root" "$root" "$root" \
    "$root" "${colours[@]}" "$1" 0 J J J J J J J 4 1 0 "$2" 0 Webdings 300 0 "$3"
}
file_lines 99999999999 0 99999999999 >"$FILE"
expected="$E2E_OUT/expected.txt"
file_lines 12081179 1 15759390 >"$expected"
start_program
open_settings right
e2e_shot colours >/dev/null
e2e_wait_for 3 file_line_is 22 12081179 || e2e_fail "opening the window did not save the window's colour: '$(line_of 22)'"
left=$(window_left right)
click_option colours_clock $(( left + CLOCK_DX )) "$CLOCK_Y" 34 1
close_settings right
# The reloaded bar, which has read the file again, opens; it never writes the file.
e2e_mouse_move "$(edge_x right)" 400
e2e_mouse_down
e2e_wait_for 3 bar_open right || e2e_fail "the reloaded bar did not open"
e2e_mouse_up
e2e_shot colours_bar >/dev/null
diff "$expected" "$FILE" >"$E2E_OUT/colours.diff" ||
  e2e_fail "the saved file differs from the expected one: $(tr '\r\n' '  ' <"$E2E_OUT/colours.diff")"

e2e_pass
