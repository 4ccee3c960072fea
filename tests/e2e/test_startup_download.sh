#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# The start-up screen's download from the keyboard under Wine, with the font missing so that the screen waits
# on its information line (the browser the download would open is disabled for the prefix):
#  1. Alt+D, which comes to the window as a system key, does what D does: DOWNLOAD asks whether the network
#     is up and, as Wine says it is, opens the download, and the arrow moves over RESTART;
#  2. with sensapi.dll missing, the network check is not available: D does nothing at all, no message about
#     the connection and the arrow stays over DOWNLOAD.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin startup_download

WX=$E2E_STARTUP_X WY=$E2E_STARTUP_Y
OVER_DOWNLOAD=$(( WX + 372 )),$(( WY + 256 ))  # the arrow's shaft over DOWNLOAD
OVER_RESTART=$(( WX + 468 )),$(( WY + 256 ))   # and over RESTART, once the download has started
rm -f "$E2E_APPDIR/Pictaro IT.ttf"
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winebrowser.exe=d"

arrow_at() { [[ "$(e2e_shot_pixel arrow "$1")" == 255,255,255 ]]; }
arrow_over_download() { arrow_at "$OVER_DOWNLOAD" && ! arrow_at "$OVER_RESTART"; }
arrow_over_restart() { arrow_at "$OVER_RESTART" && ! arrow_at "$OVER_DOWNLOAD"; }
no_message() { ! e2e_message_text >/dev/null; }
send_keys() { (cd "$E2E_APPDIR" && "$WINE" "$E2E_BUILD/send_keys.exe" "$@") 2>>"$E2E_OUT/helper.log" || e2e_fail "send_keys.exe $* failed"; }
# The screen waits on its information line, with the keyboard.
start_waiting() {
  e2e_start_app
  e2e_wait_for 60 arrow_over_download || e2e_fail "$1: the start-up screen did not wait with the arrow over DOWNLOAD"
}

# --- 1. Alt+D ---------------------------------------------------------------------------------------------
start_waiting "Alt+D"
send_keys alt+d
if ! e2e_wait_for 10 arrow_over_restart; then
  text="$(e2e_message_text)" && e2e_fail "Alt+D told: $text"
  e2e_fail "Alt+D did not start the download"
fi
e2e_shot alt_d >/dev/null
no_message || e2e_fail "Alt+D showed a message: $(e2e_message_text)"
e2e_restart_wine

# --- 2. No sensapi.dll ----------------------------------------------------------------------------------------
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;sensapi=d"
start_waiting "no sensapi.dll"
send_keys d
# Nothing changes: watched for as long as Alt+D took to act, many times over.
e2e_stays 3 no_message || e2e_fail "without sensapi.dll, D told: $(e2e_message_text)"
arrow_over_download || e2e_fail "without sensapi.dll, D moved the arrow"
e2e_shot no_sensapi >/dev/null
e2e_app_running || e2e_fail "without sensapi.dll, D ended the program"

e2e_pass
