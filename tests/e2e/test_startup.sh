#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# The start-up screen under Wine, twice: with "Pictaro IT.ttf" beside the exe it shows, then the bar takes
# over and the screen is gone; with the file removed (and the font not installed) the screen stays with its
# Spanish information line and the arrow, and its "x" ends the process.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin startup

FONT_FILE="$E2E_APPDIR/Pictaro IT.ttf"
[[ -f "$FONT_FILE" ]] || e2e_fail "the build put no \"Pictaro IT.ttf\" beside Tavolin.exe"
if compgen -G "$E2E_C/windows/Fonts/*ictaro*" >/dev/null; then e2e_fail "Pictaro IT is installed in the prefix"; fi

# The 521 x 297 pixel screen centred on the 1280 x 800 display.
WX=379 WY=251
BACK=$(( WX + 20 )),$(( WY + 150 ))
PROGRESS=$(( WX + 260 )),$(( WY + 295 ))
ARROW=$(( WX + 372 )),$(( WY + 256 ))  # the arrow's shaft, over DESCARGAR
CLOSE=$(( WX + 504 )),$(( WY + 16 ))
DOWNLOAD=$(( WX + 372 )),$(( WY + 280 ))
DOWNLOAD_INSIDE=$(( WX + 372 )),$(( WY + 273 ))  # inside the button, above its text
REBOOT_EDGE=$(( WX + 424 )),$(( WY + 280 ))      # the left edge of REINICIAR's outline
INVERTED=238,238,238                             # the window's 17,17,17 inverted

startup_window() { xdotool search --onlyvisible --name '^Tavolin - Inicio$' 2>/dev/null | head -n 1; }
startup_window_exists() { [[ -n "$(startup_window)" ]]; }
startup_window_gone() { ! startup_window_exists; }
pixel_of() { e2e_pixel "$1" "${2%,*}" "${2#*,}"; }
shot_pixel() { pixel_of "$(e2e_shot "$1")" "$2"; }

# --- With the font file beside the exe -------------------------------------------------------------------
e2e_start_app
# The screen lives for about a quarter of a second: photograph it until a shot shows it drawn.
seen="" caught=""
deadline=$(( $(date +%s) + 30 ))
while (( $(date +%s) < deadline )); do
  if startup_window_exists; then
    seen=1
    if [[ "$(shot_pixel with-font-startup "$BACK")" == "17,17,17" ]]; then caught=1; break; fi
  elif [[ -n "$seen" ]]; then
    break
  fi
  e2e_app_running || e2e_fail "Tavolin.exe ended at start-up"
  sleep 0.01
done
[[ -n "$seen" ]] || e2e_fail "the start-up screen never showed"
[[ -n "$caught" ]] || e2e_fail "the start-up screen was gone before a screenshot showed it"

e2e_wait_for 20 e2e_tray_icon_pos >/dev/null || e2e_fail "the bar did not come up (no notification-area icon)"
e2e_wait_for 10 startup_window_gone || e2e_fail "the start-up screen stayed after the bar came up"
sleep 0.5
e2e_app_running || e2e_fail "Tavolin.exe ended after opening the bar"
pixel="$(shot_pixel with-font-bar "$BACK")"
[[ "$pixel" == "0,0,0" ]] || e2e_fail "the start-up screen is still drawn ($pixel at $BACK)"

e2e_stop_app
"$WINESERVER" -k 2>/dev/null || true
"$WINESERVER" -w 2>/dev/null || true

# --- Without it ----------------------------------------------------------------------------------------
rm -f "$FONT_FILE"
e2e_start_app
e2e_wait_for 20 startup_window_exists || e2e_fail "the start-up screen did not show without the font"
arrow_white() { [[ "$(shot_pixel without-font "$ARROW")" == "255,255,255" ]]; }
e2e_wait_for 10 arrow_white || e2e_fail "no arrow over DESCARGAR without the font"
sleep 2
e2e_app_running || e2e_fail "Tavolin.exe ended without the font"
startup_window_exists || e2e_fail "the start-up screen went away without the font"
png="$(e2e_shot without-font-waiting)"
[[ "$(pixel_of "$png" "$BACK")" == "17,17,17" ]] || e2e_fail "the start-up screen is not drawn"
[[ "$(pixel_of "$png" "$PROGRESS")" == "120,120,120" ]] || e2e_fail "the progress line is not full"
[[ "$(pixel_of "$png" "$ARROW")" == "255,255,255" ]] || e2e_fail "the arrow left DESCARGAR"
[[ "$(pixel_of "$png" "$REBOOT_EDGE")" == "$INVERTED" ]] || e2e_fail "the button outline does not invert what it covers"
# The information line holds white text; the same row of the window above it holds none.
white_in_row() { convert "$png" -crop "$3x1+$1+$2" -alpha off -fill black +opaque white -format '%[fx:mean>0]' info:; }
[[ "$(white_in_row $(( WX + 8 )) $(( WY + 280 )) 500)" == "1" ]] || e2e_fail "the information line shows no text"
[[ "$(white_in_row $(( WX + 8 )) $(( WY + 230 )) 500)" == "0" ]] || e2e_fail "stray white above the line"
e2e_wait_for 5 e2e_tray_icon_pos >/dev/null && e2e_fail "the bar came up although the font is missing"

# Held down, DESCARGAR shows inverted and the arrow over it hides; released off the button it comes back
# without a click.
e2e_mouse_move "${DOWNLOAD%,*}" "${DOWNLOAD#*,}"
e2e_mouse_down
sleep 0.3
png="$(e2e_shot without-font-held)"
[[ "$(pixel_of "$png" "$ARROW")" != "255,255,255" ]] || e2e_fail "the arrow stayed while DESCARGAR was held"
[[ "$(pixel_of "$png" "$DOWNLOAD_INSIDE")" == "$INVERTED" ]] || e2e_fail "DESCARGAR does not show inverted while held"
e2e_mouse_move $(( WX + 100 )) $(( WY + 100 ))
e2e_mouse_up
sleep 0.3
png="$(e2e_shot without-font-released)"
[[ "$(pixel_of "$png" "$ARROW")" == "255,255,255" ]] || e2e_fail "the arrow did not come back after DESCARGAR was released"
[[ "$(pixel_of "$png" "$DOWNLOAD_INSIDE")" == "17,17,17" ]] || e2e_fail "DESCARGAR stayed inverted after the release"

e2e_click "${CLOSE%,*}" "${CLOSE#*,}"
e2e_wait_gone 10 || e2e_fail "\"x\" did not end the process"

e2e_pass
