#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# A start of Tavolin.exe that meets another instance under Wine, which instance_holder.exe stands in for:
#  1. one whose mutex this process may not open, as one started as administrator, with a window that takes the
#     open request: the start hands over to it and ends, with no window or icon of its own;
#  2. one that holds the mutex with a window that takes no request, as an instance that is ending (a restart's
#     old copy slow to end on a loaded machine), and lets it go after 2 s: the start waits for it and then
#     comes up (it ended at once, leaving no process at all, when a window merely stood);
#  3. one that holds the mutex with such a window and never lets it go: after a few seconds the start comes up
#     all the same.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin instance_handover

HOLDER="$E2E_BUILD/instance_holder.exe"
REQUESTS="$E2E_C/requests.txt"
STOP="$E2E_C/stop.txt"
[[ -f "$HOLDER" ]] || e2e_fail "instance_holder.exe is not built"

# hold <mode> <arguments...>: starts the stand-in and waits until it holds the mutex.
hold() {
  (cd "$E2E_C" && exec "$WINE" "$HOLDER" "$@") >"$E2E_OUT/holder.log" 2>&1 &
  HOLDER_PID=$!
  e2e_wait_for 30 grep -q '^held' "$E2E_OUT/holder.log" || e2e_fail "$1: the stand-in did not take the mutex"
}
no_program() { [[ -z "$(e2e_app_pids)" ]]; }
stand_in_ended() { ! kill -0 "$HOLDER_PID" 2>/dev/null; }

# --- 1. An instance this process may not open, which answers -------------------------------------------------
hold elevated 'C:\requests.txt' 'C:\stop.txt'
e2e_start_app
e2e_wait_gone || e2e_fail "a start beside an instance started as administrator did not end"
code=0
wait "$E2E_APP_PID" || code=$?
(( code == 0 )) || e2e_fail "the start that handed over ended with code $code"
[[ "$(cat "$REQUESTS" 2>/dev/null)" == request ]] || e2e_fail "the instance heard $(wc -l <"$REQUESTS" 2>/dev/null || echo no) requests"
e2e_no_window_named '^Tavolin' || e2e_fail "the start that handed over left a window"
[[ "$(e2e_tray_icon_count)" == 0 ]] || e2e_fail "the start that handed over left an icon"
touch "$STOP"
e2e_wait_for 20 stand_in_ended || e2e_fail "the stand-in did not end"
rm -f "$STOP"
e2e_restart_wine

# --- 2. An instance that is ending ----------------------------------------------------------------------------
hold ending 2000
e2e_start_app
e2e_wait_started || e2e_fail "a start beside an instance that was ending did not come up"
stand_in_ended || e2e_fail "the start came up while the other instance still held the mutex"
e2e_stays 2 e2e_app_running || e2e_fail "the start that waited for the ending instance did not stay"
e2e_restart_wine

# --- 3. An instance that neither answers nor ends -------------------------------------------------------------
hold ending 'C:\stop.txt'
start=$(date +%s%N)
e2e_start_app
e2e_wait_started || e2e_fail "a start beside an instance that never answered did not come up"
tav_log "the start beside an instance that never answered came up after $(( ($(date +%s%N) - start) / 1000000 )) ms"
e2e_stays 2 e2e_app_running || e2e_fail "the start beside an instance that never answered did not stay"
touch "$STOP"

e2e_pass
