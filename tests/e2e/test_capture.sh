#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable.
# shellcheck disable=SC2317
# Share clicks in a row: each closes the bar and saves a PNG of the whole screen, without the bar or the clock
# panel in it, under the next name of the series "Snapvel.png", "Snapvel (2).png", ... in the user's Pictures
# folder, and leaves that picture on the clipboard as a bitmap (CF_DIB).
#
# It runs inside a Wine desktop window: there, as on Windows, the screen under a hidden window is drawn again
# by another process a moment later, so a screenshot taken at once would still show the bar and the panel.
#
# The clipboard is read by clipboard_dib.exe (tests/e2e/tools), a Win32 helper run in the same Wine session,
# which writes the clipboard's CF_DIB as a BMP file: what a program pasting the picture would get. (Wine also
# offers it to X programs: `xclip -selection clipboard -t TARGETS -o` lists image/bmp and PIXMAP.)
set -euo pipefail
source "$(dirname "$0")/lib.sh"

shots=6

e2e_begin capture
e2e_mouse_move 640 400
e2e_start_app_in_desktop
e2e_wait_started || e2e_fail "no notification icon in the taskbar"
read -r ix iy <<<"$(e2e_tray_icon_pos)"

# Wherever this prefix keeps the user's Pictures (a folder of the prefix or a link into HOME).
shot_file() { find -L "$E2E_C/users" "$HOME" -name "$1" -path '*Pictures*' -print -quit 2>/dev/null | grep .; }
shot_name() { if (( $1 == 1 )); then echo "Snapvel.png"; else echo "Snapvel ($1).png"; fi; }
# dark <png> <geometry>: every pixel of that part of the picture is black.
dark() { [[ "$(convert "$1" -crop "$2" +repage -colorspace gray -format '%[fx:maxima]' info:)" == 0 ]]; }

share() {
  e2e_mouse_move 640 400
  e2e_wait_for 10 e2e_bar_closed || e2e_fail "the bar is not closed before screenshot $1"
  e2e_click "$ix" "$iy"                      # the icon opens the bar to stay
  e2e_wait_for 10 e2e_charms_in_place || e2e_fail "the bar did not open for screenshot $1"
  # The Share charm is the second 100-px cell of the charms.
  e2e_click "$(e2e_bar_x)" 300
}

for (( n = 1; n <= shots; n++ )); do
  name="$(shot_name "$n")"
  share "$n"
  png="$(e2e_wait_for 20 shot_file "$name")" || e2e_fail "Share click $n wrote no $name"
  cp "$png" "$E2E_OUT/$name"
  read -r format size <<<"$(identify -format '%m %wx%h\n' "$png" | head -1)"
  [[ "$format" == "PNG" ]] || e2e_fail "$name holds $format data"
  [[ "$size" == "1280x800" ]] || e2e_fail "$name is $size, not the screen's 1280x800"
  # What stays on the screen is in the picture: the desktop's taskbar.
  dark "$png" 1280x20+0+780 && e2e_fail "$name does not show the taskbar"
  # The open bar covers the right 106 px above the taskbar; the clock panel stands at 49,613 (513x138).
  dark "$png" 106x780+1174+0 || e2e_fail "the bar is in $name"
  dark "$png" 513x138+49+613 || e2e_fail "the clock panel is in $name"
done

pictures="$(dirname "$png")"
listed="$(find -L "$pictures/" -maxdepth 1 -type f -printf '%f\n' | sort)"
expected="$(for (( n = 1; n <= shots; n++ )); do shot_name "$n"; done | sort)"
[[ "$listed" == "$expected" ]] || e2e_fail "the Pictures folder holds $(tr '\n' '|' <<<"$listed"), not the series"

formats="$("$WINE" "$E2E_BUILD/clipboard_dib.exe" 'C:\clipboard.bmp' 2>>"$E2E_OUT/clipboard.log" | tr -d '\r')" ||
  e2e_fail "the clipboard holds no bitmap (formats: $formats)"
echo "clipboard formats: $formats" >>"$E2E_OUT/clipboard.log"
cp "$E2E_C/clipboard.bmp" "$E2E_OUT/clipboard.bmp"
[[ "$(identify -format '%wx%h' "$E2E_OUT/clipboard.bmp")" == "1280x800" ]] || e2e_fail "the clipboard bitmap is not the screen's size"
differ="$(compare -metric AE "$E2E_OUT/clipboard.bmp" "$png" null: 2>&1)" || true
[[ "$differ" == 0 ]] || e2e_fail "the clipboard bitmap differs from $(basename "$png") in $differ pixels"
e2e_pass
