#!/usr/bin/env bash
# A click on the Share charm closes the bar and saves a PNG of the whole screen, without the bar or the
# clock panel in it, as "Snapvel.png" in the user's Pictures folder; the next click saves "Snapvel (2).png".
set -euo pipefail
source "$(dirname "$0")/lib.sh"

e2e_begin capture
e2e_start_app
read -r ix iy <<<"$(e2e_wait_for 30 e2e_tray_icon_pos)" || e2e_fail "no notification icon"

# Wherever this prefix keeps the user's Pictures (a folder of the prefix or a link into HOME).
shot_file() { find -L "$E2E_C/users" "$HOME" -name "$1" -path '*Pictures*' -print -quit 2>/dev/null | grep .; }
bar_open() { [[ "$(e2e_pixel "$(e2e_shot open)" 1250 100)" == "17,17,17" ]]; }

share() {
  e2e_click "$ix" "$iy"                      # the icon opens the bar to stay
  e2e_wait_for 10 bar_open || e2e_fail "the bar did not open"
  # The bar is 106 px wide at the right edge; the Share charm is the second 100-px cell of the charms.
  e2e_click 1227 300
}

share
png="$(e2e_wait_for 20 shot_file Snapvel.png)" || e2e_fail "no Snapvel.png in the Pictures folder"
sleep 0.5
read -r format size <<<"$(identify -format '%m %wx%h\n' "$png" | head -1)"
[[ "$format" == "PNG" ]] || e2e_fail "Snapvel.png holds $format data"
[[ "$size" == "1280x800" ]] || e2e_fail "the screenshot is $size, not the screen's 1280x800"
cp "$png" "$E2E_OUT/Snapvel.png"
# What stays on the screen is in the picture: Wine's notification area near the top-left corner.
[[ "$(e2e_pixel "$png" 100 32)" != "0,0,0" ]] || e2e_fail "the screenshot does not show the screen"
[[ "$(e2e_pixel "$png" 1250 100)" == "0,0,0" ]] || e2e_fail "the bar is in the screenshot"
[[ "$(e2e_pixel "$png" 1227 300)" == "0,0,0" ]] || e2e_fail "the Share charm is in the screenshot"
# The clock panel stands 740 twips (49 px) from the bottom-left corner while the bar is open.
for xy in "80 700" "150 720" "250 690"; do
  read -r x y <<<"$xy"
  [[ "$(e2e_pixel "$png" "$x" "$y")" == "0,0,0" ]] || e2e_fail "the clock panel is in the screenshot at $x,$y"
done

share
second="$(e2e_wait_for 20 shot_file 'Snapvel (2).png')" || e2e_fail "the second click wrote no Snapvel (2).png"
cp "$second" "$E2E_OUT/Snapvel (2).png"
e2e_pass
