#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# The bar while the session is locked, in move-cursor mode: Wine never locks a session, so session_notice.exe
# sends the bar the message the system sends at a lock and at an unlock. Twice over:
#  1. locked, a rest on the top-right corner pixel leaves the bar closed;
#  2. unlocked, the same rest, still going on, opens it; moving the pointer away closes it.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin session_lock

EDGE_X="$(e2e_edge_x)"
notice() { (cd "$E2E_APPDIR" && "$WINE" "$E2E_BUILD/session_notice.exe" "$1") 2>>"$E2E_OUT/tools.log"; }

e2e_write_settings "$E2E_SETTINGS" OpenMode=0
e2e_mouse_move 640 400
e2e_start_app
e2e_wait_started || e2e_fail "the bar did not come up"
e2e_wait_for 10 e2e_bar_closed || e2e_fail "the bar is not closed after the start"

for round in 1 2; do
  notice lock || e2e_fail "round $round: the bar did not take the lock notice"
  e2e_mouse_move "$EDGE_X" 0
  e2e_stays 3 e2e_bar_closed || e2e_fail "round $round: a corner rest opened the bar while locked"
  e2e_shot "locked_$round" >/dev/null
  notice unlock || e2e_fail "round $round: the bar did not take the unlock notice"
  e2e_wait_for 10 e2e_bar_open || e2e_fail "round $round: the rest on the corner did not open the bar after the unlock"
  e2e_shot "unlocked_$round" >/dev/null
  e2e_mouse_move 640 400
  e2e_wait_for 10 e2e_bar_closed || e2e_fail "round $round: the bar did not close when the pointer left it"
done
e2e_pass
