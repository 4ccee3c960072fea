#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable.
# shellcheck disable=SC2317
# The program at the display scales 100, 150 and 200 % (LogPixels 96, 144 and 192, each a new Wine session)
# on a 1920 x 1200 screen: the notification icon opens the bar, a right click on its background the settings
# window. At each scale the open bar is 106, 159 and 212 pixels wide, the settings window 345, 517 and 690,
# the clock panel and its text 1, 1.5 and 2 times their size at 100 %, and the charm icons are the strip
# drawn for that scale, shown pixel for pixel.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

export TAV_XVFB_SCREEN=1920x1200x24
W=1920 H=1200
e2e_begin display_scale
STRIPS="$E2E_BUILD/resources"

# px <twips> <dpi>: pixels as the program rounds them, half away from zero.
px() { awk -v t="$1" -v d="$2" 'BEGIN { v = t * d / 1440; printf "%d\n", (v < 0 ? v - 0.5 : v + 0.5) }'; }
# run_from_right <png> <y> <r,g,b>: how many pixels of that colour row y holds from the right edge inwards.
run_from_right() {
  convert "$1" -crop "${W}x1+0+$2" +repage -depth 8 txt:- |
    awk -v c="($3)" -v w="$W" 'NR > 1 { split($1, p, ","); x = p[1] + 0; col[x] = $2 }
      END { n = 0; for (x = w - 1; x >= 0 && col[x] == c; x--) n++; print n }'
}
# first_lit <png> <y>: the leftmost column of row y that is not black.
first_lit() {
  convert "$1" -crop "${W}x1+0+$2" +repage -depth 8 txt:- |
    awk 'NR > 1 && $2 != "(0,0,0)" { split($1, p, ","); print p[1] + 0; exit }'
}
# box <png> <x> <y> <w> <h> [threshold]: "w h x y" of what is not black in that area (with a threshold:
# of what is brighter than it), x and y from the area's corner.
box() {
  local args=()
  [[ -n "${6:-}" ]] && args=(-colorspace gray -threshold "$6")
  convert "$1" -crop "$4x$5+$2+$3" +repage "${args[@]}" -format '%@' info: | tr 'x+' '  '
}

bar_is() { [[ "$(run_from_right "$(e2e_shot "probe_$1")" "$2" "$E2E_BAR_BACK")" == "$3" ]]; }
# search_icon_is_strip <dpi> <x> <y> <w> <h> <percent>: a new screenshot shows the strip drawn for the
# scale, as it is, in that area: the strip's rows 10-59 at 100 %, the Search icon above its caption.
search_icon_is_strip() {
  local top
  top="$(px 150 "$1")"
  e2e_crop "$(e2e_shot "probe_$1")" "$2" $(( $3 + top )) "$4" "$5" "$E2E_OUT/search_$1.png"
  convert "$STRIPS/charms-$6.bmp" -crop "$4x$5+0+$top" +repage -alpha off "$E2E_OUT/search_strip_$1.png"
  e2e_same_picture "$E2E_OUT/search_$1.png" "$E2E_OUT/search_strip_$1.png"
}
settings_at() { [[ "$(first_lit "$(e2e_shot "probe_$1")" "$2")" == "$3" ]]; }
startup_gone() { e2e_shot_shows "probe_$1" 0,0,0 "$(( W / 2 )),$(( H / 2 ))"; }

declare -A panel_w panel_h text_h
for dpi in 96 144 192; do
  "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 ||
    e2e_fail "could not set LogPixels $dpi"
  e2e_restart_wine
  bar_w="$(px 1590 "$dpi")" row="$(px 900 "$dpi")"
  e2e_mouse_move 960 600
  e2e_start_app
  e2e_wait_started || e2e_fail "$dpi dpi: the program did not come up"
  e2e_wait_for 20 startup_gone "$dpi" || e2e_fail "$dpi dpi: the start-up screen stayed"
  read -r x y <<<"$(e2e_tray_icon_pos)"
  e2e_click "$x" "$y"
  e2e_wait_for 10 bar_is "$dpi" "$row" "$bar_w" ||
    e2e_fail "$dpi dpi: the bar is not $bar_w pixels wide: $(run_from_right "$E2E_OUT/probe_$dpi.png" "$row" "$E2E_BAR_BACK")"
  shot="$(e2e_shot "bar_$dpi")"

  # The clock panel in the bottom half of the screen beside the bar, and its text, the time, weekday and date
  # in white.
  read -r pw ph px0 py0 <<<"$(box "$shot" 0 $(( H / 2 )) $(( W - bar_w )) $(( H / 2 )))"
  read -r _ th _ _ <<<"$(box "$shot" "$px0" $(( H / 2 + py0 )) "$pw" "$ph" 50%)"
  panel_w[$dpi]=$pw panel_h[$dpi]=$ph text_h[$dpi]=$th
  echo "$dpi dpi: bar $bar_w, clock panel ${pw}x$ph, its text $th high"

  # The charms page stands in the middle of the screen's height, 190 twips lower, in the window whose top is
  # at -15 twips; the strip is at its top left.
  screen_h_tw=$(( H * 1440 / dpi ))
  strip_top=$(( $(px -15 "$dpi") + $(px $(( screen_h_tw / 2 - 3750 + 190 )) "$dpi") ))
  percent=$(( dpi * 100 / 96 ))
  e2e_wait_for 10 search_icon_is_strip "$dpi" $(( W - bar_w )) "$strip_top" "$bar_w" "$(px 750 "$dpi")" "$percent" ||
    e2e_fail "$dpi dpi: the Search icon is not the $percent % strip drawn as it is"

  e2e_click $(( W - bar_w / 2 )) "$row" 3
  settings_left="$(px $(( W * 1440 / dpi - 5175 )) "$dpi")"
  e2e_wait_for 10 settings_at "$dpi" "$row" "$settings_left" ||
    e2e_fail "$dpi dpi: the settings window does not start at $settings_left: at $(first_lit "$E2E_OUT/probe_$dpi.png" "$row")"
  echo "$dpi dpi: settings window $(( W - settings_left )) pixels wide"
  e2e_shot "settings_$dpi" >/dev/null
  e2e_stop_app
done

# ratio <a> <b> <expected> : a / b lies within 5 % of the expected ratio.
ratio() { awk -v a="$1" -v b="$2" -v r="$3" 'BEGIN { q = a / b; exit !(q > r * 0.95 && q < r * 1.05) }'; }
for dpi in 144 192; do
  scale=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')
  ratio "${panel_w[$dpi]}" "${panel_w[96]}" "$scale" && ratio "${panel_h[$dpi]}" "${panel_h[96]}" "$scale" ||
    e2e_fail "$dpi dpi: the clock panel is ${panel_w[$dpi]}x${panel_h[$dpi]}, not $scale times ${panel_w[96]}x${panel_h[96]}"
  ratio "${text_h[$dpi]}" "${text_h[96]}" "$scale" ||
    e2e_fail "$dpi dpi: the clock's text is ${text_h[$dpi]} pixels high, not $scale times ${text_h[96]}"
done
e2e_pass
