#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable.
# shellcheck disable=SC2317
# The notification icon when the notification area is not ready, as at sign-in when Tavolin starts with
# Windows: busy_tray.exe stands in front of Wine's notification area and refuses every icon. The program
# comes up without its icon and keeps asking; once the notification area takes icons, with no
# "TaskbarCreated" to say so, the icon comes and a left click on it opens the bar.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin tray_icon

STOP="$E2E_C/stop.txt"
BUSY_LOG="$E2E_OUT/busy_tray.log"
"$WINE" "$E2E_BUILD/busy_tray.exe" 'C:\stop.txt' >"$BUSY_LOG" 2>&1 &
busy_pid=$!
refusing() { grep -q '^refusing' "$BUSY_LOG"; }
refused_adds() { grep -c '^refused add' "$BUSY_LOG" || true; }
e2e_wait_for 30 refusing || e2e_fail "busy_tray.exe did not start"

no_icon() { ! e2e_tray_icon_pos >/dev/null; }
asked_twice() { (( $(refused_adds) >= 2 )); }
e2e_mouse_move 640 400
e2e_start_app
e2e_wait_for 60 asked_twice || e2e_fail "the program did not ask again for its icon ($(refused_adds) refused)"
e2e_app_running || e2e_fail "the program ended while its icon was refused"
no_icon || e2e_fail "an icon showed while the notification area refused it"
e2e_shot refused >/dev/null

echo stop >"$STOP"
wait "$busy_pid" || e2e_fail "busy_tray.exe failed"
e2e_wait_started 30 || e2e_fail "the icon did not come once the notification area took icons"
asked="$(refused_adds)"
read -r x y <<<"$(e2e_tray_icon_pos)"
e2e_click "$x" "$y"
e2e_wait_for 10 e2e_charms_in_place || e2e_fail "the icon added late did not open the bar"
e2e_stays 2 e2e_tray_icon_pos >/dev/null || e2e_fail "the icon did not stay"
[[ "$(refused_adds)" == "$asked" ]] || e2e_fail "the program asked again with its icon shown"

e2e_pass
