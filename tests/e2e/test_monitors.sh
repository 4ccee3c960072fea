#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable.
# shellcheck disable=SC2317
# The bar on two monitors (Xorg's dummy driver: the primary 1280 x 800 at 0,0, a second one 1024 x 768 right
# of it), a right bar in move-cursor mode, the pointer resting on corners (no press, so the bare screen will
# do):
#  1. the top-right corner of the primary lies on the edge the two monitors share: the bar stays closed;
#  2. the top-right corner of the second monitor is on an outer edge: the bar opens there, along that
#     monitor's right edge, with the clock panel at that monitor's bottom left and none on the primary;
#  3. the primary's bottom-right corner lies below the second monitor, where its edge is outer again: the
#     bar opens on the primary, its clock panel at the primary's bottom left.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

E2E_TWO_MONITORS=1
e2e_begin monitors

BLACK=0,0,0
# Two points of the open bar's background, 53 and 30 pixels in from the right edge of the monitor at $1.
bar_points() { echo "$(( $1 - 53 )),$E2E_BAR_BACKGROUND_Y $(( $1 - 30 )),100"; }
ON_PRIMARY="$(bar_points 1280)"
ON_SECOND="$(bar_points 2304)"
# A point of the clock panel: 740 twips (49 px) from the monitor's left and bottom edges, the panel 2070
# twips high.
panel_point() { echo "$(( $1 + 49 + 5 )),$(( ($2 * 15 - 2070 - 740 + 7) / 15 + 5 ))"; }
PANEL_PRIMARY="$(panel_point 0 800)"
PANEL_SECOND="$(panel_point 1280 768)"

# shellcheck disable=SC2086  # the points are words
shows() { local name="$1" colour="$2"; shift 2; e2e_shot_shows "$name" "$colour" $*; }
closed() { shows probe "$BLACK" "$ON_PRIMARY" "$ON_SECOND"; }
open_on_second() { shows probe "$E2E_BAR_BACK" "$ON_SECOND" && shows probe "$BLACK" "$ON_PRIMARY"; }
open_on_primary() { shows probe "$E2E_BAR_BACK" "$ON_PRIMARY" && shows probe "$BLACK" "$ON_SECOND"; }

[[ "$(xdpyinfo | awk '$1 == "dimensions:" { print $2 }')" == 2304x800 ]] || e2e_fail "the X screen is not 2304 x 800"
# Wine reports both monitors before the program starts.
cp "$E2E_BUILD/monitors.exe" "$E2E_C/" || e2e_fail "monitors.exe is not built"
both_monitors() {
  "$WINE" 'C:\monitors.exe' 'C:\monitors.txt' >>"$E2E_OUT/tools.log" 2>&1 &&
    [[ "$(tr -d '\r' <"$E2E_C/monitors.txt")" == $'0,0,1280,800 work 0,0,1280,800 primary\n1280,0,1024,768 work 1280,0,1024,768' ]]
}
e2e_wait_for 30 both_monitors || e2e_fail "Wine does not report the two monitors: $(cat "$E2E_C/monitors.txt" 2>/dev/null)"
e2e_write_settings "$E2E_SETTINGS" OpenMode=0
e2e_mouse_move 640 400
e2e_start_app
e2e_wait_started || e2e_fail "the bar did not come up"
e2e_wait_for 10 closed || e2e_fail "the bar is not closed after the start"

# --- 1. The shared edge --------------------------------------------------------------------------------
for round in 1 2 3; do
  e2e_mouse_move 1279 0
  e2e_stays 1.5 closed || e2e_fail "round $round: a rest on the corner of the shared edge opened the bar"
  e2e_mouse_move 1279 400
  e2e_mouse_move 640 400
done
e2e_shot shared_edge >/dev/null

# --- 2. The outer edge of the second monitor -------------------------------------------------------------
for round in 1 2 3; do
  e2e_mouse_move 2303 0
  e2e_wait_for 10 open_on_second || e2e_fail "round $round: a rest on the second monitor's corner did not open the bar there"
  e2e_mouse_move 2250 400
  e2e_wait_for 10 shows probe "$E2E_BAR_BACK" "$PANEL_SECOND" ||
    e2e_fail "round $round: no clock panel at the second monitor's bottom left"
  png="$(e2e_shot "second_open_$round")"
  [[ "$(e2e_pixel "$png" "$PANEL_PRIMARY")" == "$BLACK" ]] || e2e_fail "round $round: a clock panel on the primary"
  e2e_mouse_move 1800 400
  e2e_wait_for 10 closed || e2e_fail "round $round: the bar did not close when the pointer left it"
done

# --- 3. The primary's edge below the second monitor --------------------------------------------------------
e2e_mouse_move 1279 799
e2e_wait_for 10 open_on_primary || e2e_fail "a rest on the primary's bottom-right corner did not open the bar"
e2e_mouse_move 1250 400
e2e_wait_for 10 shows probe "$E2E_BAR_BACK" "$PANEL_PRIMARY" || e2e_fail "no clock panel at the primary's bottom left"
png="$(e2e_shot primary_open)"
[[ "$(e2e_pixel "$png" "$PANEL_SECOND")" == "$BLACK" ]] || e2e_fail "a clock panel on the second monitor"
e2e_mouse_move 640 400
e2e_wait_for 10 closed || e2e_fail "the bar did not close on the primary"

e2e_pass
