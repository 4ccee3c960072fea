#!/usr/bin/env bash
# A screen reader's view of the bar: uia_tree.exe walks the open bar's UI Automation tree from another
# process with the node functions of uiautomationcore.dll and finds every shown tile and the five charms
# as buttons, by name and automation id, in navigation order; the tile the count hides is not there.
# Twice: the second walk meets the providers the first one made.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin screen_reader

e2e_write_settings "$E2E_SETTINGS" ElementCount=2 TileName0=Alpha TileName1='R&&D' TileName2=Gamma TileName3=Hidden
e2e_start_app
e2e_wait_started || e2e_fail "the program did not come up"
e2e_open_bar_from_icon

expected_children() {
  local names=("$@")
  printf '%s\n' "Alpha|50000|tile0|1" "R&D|50000|tile1|1" "Gamma|50000|tile2|1" \
    "${names[0]}|50000|search|1" "${names[1]}|50000|share|1" "${names[2]}|50000|start|1" \
    "${names[3]}|50000|devices|1" "${names[4]}|50000|settings|1"
}

for round in 1 2; do
  e2e_uia_walk || e2e_fail "round $round: uia_tree.exe could not walk the bar's tree ($(tail -n 3 "$E2E_OUT/uia_tree.log"))"
  cp "$E2E_C/tree.txt" "$E2E_OUT/tree_$round.txt"
  children="$(tail -n +2 "$E2E_C/tree.txt")"
  # The test's system is English, so is every name.
  [[ "$children" == "$(expected_children Search Share Start Devices Settings)" ]] ||
    e2e_fail "round $round: the tree's buttons are not the shown tiles and the charms: $(tr '\n' ';' <"$E2E_C/tree.txt")"
  ! grep -q Hidden "$E2E_C/tree.txt" || e2e_fail "round $round: the hidden tile is in the tree"
done
e2e_app_running || e2e_fail "the program ended while a client walked its tree"
e2e_pass
