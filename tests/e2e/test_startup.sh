#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# The start-up screen under Wine, twice: with "Pictaro IT.ttf" beside the exe it shows, then the bar takes
# over and the screen is gone; with the file removed (and the font not installed) the screen stays with its
# information line and the arrow, makes its tip control only when the pointer comes over its "x",
# and its "x" ends the process.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin startup

FONT_FILE="$E2E_APPDIR/Pictaro IT.ttf"
[[ -f "$FONT_FILE" ]] || e2e_fail "the build put no \"Pictaro IT.ttf\" beside Tavolin.exe"
if compgen -G "$E2E_C/windows/Fonts/*ictaro*" >/dev/null; then e2e_fail "Pictaro IT is installed in the prefix"; fi

WX=$E2E_STARTUP_X WY=$E2E_STARTUP_Y
BACK=$(( WX + 20 )),$(( WY + 150 ))
PROGRESS=$(( WX + 260 )),$(( WY + 295 ))
ARROW=$(( WX + 372 )),$(( WY + 256 ))  # the arrow's shaft, over DOWNLOAD
CLOSE=$(( WX + 504 )),$(( WY + 16 ))
DOWNLOAD=$(( WX + 372 )),$(( WY + 280 ))
DOWNLOAD_INSIDE=$(( WX + 372 )),$(( WY + 273 ))  # inside the button, above its text
REBOOT_EDGE=$(( WX + 424 )),$(( WY + 280 ))      # the left edge of RESTART's outline
INVERTED=238,238,238                             # the window's 17,17,17 inverted

startup_window_exists() { e2e_window_named '^Tavolin - Start$' >/dev/null; }
startup_window_gone() { ! startup_window_exists; }
no_icon() { ! e2e_tray_icon_pos >/dev/null; }

# --- With the font file beside the exe -------------------------------------------------------------------
e2e_start_app
# The screen lives for about a quarter of a second: photograph it until a shot shows it drawn.
seen="" caught=""
deadline=$(( $(date +%s) + 60 ))
while (( $(date +%s) < deadline )); do
  if startup_window_exists; then
    seen=1
    if e2e_startup_screen_shown with-font-startup; then caught=1; break; fi
  elif [[ -n "$seen" ]]; then
    break
  fi
  e2e_app_running || e2e_fail "Tavolin.exe ended at start-up"
  sleep 0.01
done
[[ -n "$seen" ]] || e2e_fail "the start-up screen never showed"
[[ -n "$caught" ]] || e2e_fail "the start-up screen was gone before a screenshot showed it"

e2e_wait_for 60 e2e_tray_icon_pos >/dev/null || e2e_fail "the bar did not come up (no notification-area icon)"
e2e_wait_for 10 startup_window_gone || e2e_fail "the start-up screen stayed after the bar came up"
# The X server clears the screen's place a moment after its window has gone.
screen_cleared() { [[ "$(e2e_shot_pixel with-font-bar "$BACK")" == "0,0,0" ]]; }
e2e_wait_for 10 screen_cleared || e2e_fail "the start-up screen is still drawn ($(e2e_shot_pixel with-font-bar "$BACK") at $BACK)"
e2e_app_running || e2e_fail "Tavolin.exe ended after opening the bar"
e2e_restart_wine

# --- Without it ----------------------------------------------------------------------------------------
rm -f "$FONT_FILE"
e2e_start_app
e2e_wait_for 60 startup_window_exists || e2e_fail "the start-up screen did not show without the font"
arrow_white() { [[ "$(e2e_shot_pixel without-font "$ARROW")" == "255,255,255" ]]; }
e2e_wait_for 10 arrow_white || e2e_fail "no arrow over DOWNLOAD without the font"
waiting() { e2e_app_running && startup_window_exists; }
if ! e2e_stays 2 waiting; then
  e2e_app_running || e2e_fail "Tavolin.exe ended without the font"
  e2e_fail "the start-up screen went away without the font"
fi
png="$(e2e_shot without-font-waiting)"
[[ "$(e2e_pixel "$png" "$BACK")" == "17,17,17" ]] || e2e_fail "the start-up screen is not drawn"
[[ "$(e2e_pixel "$png" "$PROGRESS")" == "120,120,120" ]] || e2e_fail "the progress line is not full"
[[ "$(e2e_pixel "$png" "$ARROW")" == "255,255,255" ]] || e2e_fail "the arrow left DOWNLOAD"
[[ "$(e2e_pixel "$png" "$REBOOT_EDGE")" == "$INVERTED" ]] || e2e_fail "the button outline does not invert what it covers"
# The information line holds white text; the same row of the window above it holds none.
white_in_row() { convert "$png" -crop "$3x1+$1+$2" -alpha off -fill black +opaque white -format '%[fx:mean>0]' info:; }
[[ "$(white_in_row $(( WX + 8 )) $(( WY + 280 )) 500)" == "1" ]] || e2e_fail "the information line shows no text"
[[ "$(white_in_row $(( WX + 8 )) $(( WY + 230 )) 500)" == "0" ]] || e2e_fail "stray white above the line"
e2e_stays 5 no_icon || e2e_fail "the bar came up although the font is missing"

# Held down, DOWNLOAD shows inverted and the arrow over it hides; released off the button it comes back
# without a click. button_look: the colours of the arrow and of the button's inside, "arrow inside".
button_look() { e2e_shot_pixel "$1" "$ARROW" "$DOWNLOAD_INSIDE" | paste -sd ' '; }
held_look() { local look; look="$(button_look without-font-held)"; [[ "${look% *}" != 255,255,255 && "${look#* }" == "$INVERTED" ]]; }
released_look() { [[ "$(button_look without-font-released)" == "255,255,255 17,17,17" ]]; }
e2e_mouse_move "${DOWNLOAD%,*}" "${DOWNLOAD#*,}"
e2e_mouse_down
if ! e2e_wait_for 10 held_look; then
  png="$E2E_OUT/without-font-held.png"
  [[ "$(e2e_pixel "$png" "$ARROW")" != "255,255,255" ]] || e2e_fail "the arrow stayed while DOWNLOAD was held"
  e2e_fail "DOWNLOAD does not show inverted while held"
fi
e2e_mouse_move $(( WX + 100 )) $(( WY + 100 ))
e2e_mouse_up
if ! e2e_wait_for 10 released_look; then
  png="$E2E_OUT/without-font-released.png"
  [[ "$(e2e_pixel "$png" "$ARROW")" == "255,255,255" ]] || e2e_fail "the arrow did not come back after DOWNLOAD was released"
  e2e_fail "DOWNLOAD stayed inverted after the release"
fi

# The tip control, and the common controls' library with it, is made only when the pointer first comes over a
# tip: not yet, though the pointer has crossed the screen; once it rests on the "x", it is.
comctl_loaded() { grep -qi 'comctl32' "/proc/$E2E_APP_PID/maps"; }
! comctl_loaded || e2e_fail "the common controls were loaded before the pointer came over a tip"
e2e_mouse_move "${CLOSE%,*}" "${CLOSE#*,}"
e2e_wait_for 10 comctl_loaded || e2e_fail "no tip control was made while the pointer rested on the \"x\""

e2e_click "${CLOSE%,*}" "${CLOSE#*,}"
e2e_wait_gone || e2e_fail "\"x\" did not end the process"

e2e_pass
