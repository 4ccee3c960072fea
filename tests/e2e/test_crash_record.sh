#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# A fault in the running program under Wine, injected by inject_fault.exe (a thread of the program that starts
# where its executable holds no code):
#  1. the process ends at once, with the fault's code, and leaves Tavolin-crash.txt beside the settings file:
#     the fault's code, where it happened as module + offset, the version and the time; nothing else is written;
#  2. the next start says once, in a message box, that Tavolin ended unexpectedly and where the record is, and
#     then comes up; the record says it was told;
#  3. the start after that says nothing.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin crash_record

RECORD="$E2E_APPDIR/Tavolin-crash.txt"
RECORD_WIN='C:\Tavolin\Tavolin-crash.txt'
VERSION="$(sed -n 's/^#define TAVOLIN_VERSION_TEXT "\(.*\)"$/\1/p' "$E2E_BUILD/generated/Version.h")"
[[ -n "$VERSION" ]] || e2e_fail "no version in $E2E_BUILD/generated/Version.h"

program_files() { (cd "$E2E_APPDIR" && ls -A); }
no_message() { ! e2e_message_text >/dev/null; }

e2e_use_one_desktop
e2e_start_app
e2e_wait_started || e2e_fail "the program did not come up"
before="$(program_files)"

# --- 1. The fault and its record ----------------------------------------------------------------------------
started=$(date +%s)
(cd "$E2E_APPDIR" && "$WINE" "$E2E_BUILD/inject_fault.exe") 2>>"$E2E_OUT/helper.log" ||
  e2e_fail "inject_fault.exe could not make the program fault"
e2e_wait_gone || e2e_fail "the program ran on after the fault"
code=0
wait "$E2E_APP_PID" || code=$?
# An access violation, 0xC0000005, as the exit code's low byte.
(( code == 5 )) || e2e_fail "the program ended with code $code, not the fault's"
[[ -f "$RECORD" ]] || e2e_fail "the fault left no record"
cp "$RECORD" "$E2E_OUT/record.txt"
e2e_line_is "$RECORD" 1 "Tavolin ended unexpectedly." || e2e_fail "the record begins '$(e2e_line "$RECORD" 1)'"
e2e_line_is "$RECORD" 2 "Exception: 0xC0000005" || e2e_fail "the record gives '$(e2e_line "$RECORD" 2)' for the fault"
[[ "$(e2e_line "$RECORD" 3)" =~ ^Address:\ Tavolin\.exe\+0x[0-9A-F]{8}$ ]] ||
  e2e_fail "the record gives '$(e2e_line "$RECORD" 3)' for the place"
e2e_line_is "$RECORD" 4 "Version: $VERSION" || e2e_fail "the record gives '$(e2e_line "$RECORD" 4)' for the version"
when="$(e2e_line "$RECORD" 5)"
[[ "$when" =~ ^Time:\ ([0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9]{2}:[0-9]{2}:[0-9]{2})$ ]] ||
  e2e_fail "the record gives '$when' for the time"
at=$(date -d "${BASH_REMATCH[1]}" +%s)
(( at >= started - 1 && at <= $(date +%s) + 1 )) || e2e_fail "the record's time $when is not the fault's"
[[ "$(e2e_line_count "$RECORD")" == 5 ]] || e2e_fail "the record has $(e2e_line_count "$RECORD") lines"
[[ "$(program_files)" == "$(printf '%s\nTavolin-crash.txt' "$before" | sort)" ]] ||
  e2e_fail "the program folder holds $(program_files | paste -sd ' ') after the fault"
e2e_restart_wine

# --- 2. The next start tells once ---------------------------------------------------------------------------
e2e_start_app
text="$(e2e_wait_for 60 e2e_message_text)" || e2e_fail "the next start did not tell of the record"
e2e_shot told >/dev/null
grep -qF "'$RECORD_WIN'" <<<"$text" || e2e_fail "the message does not say where the record is: $text"
[[ "$(e2e_line "$RECORD" 6)" == "Told at the next start: "* ]] || e2e_fail "the record was not marked told"
(cd "$E2E_APPDIR" && "$WINE" "$E2E_BUILD/send_keys.exe" Return) 2>>"$E2E_OUT/helper.log" ||
  e2e_fail "send_keys.exe could not press Return"
e2e_wait_for 10 no_message || e2e_fail "Return did not close the message"
e2e_wait_started || e2e_fail "the program did not come up after the message"
[[ "$(head -c "$(wc -c <"$E2E_OUT/record.txt")" "$RECORD" | md5sum)" == "$(md5sum <"$E2E_OUT/record.txt")" ]] ||
  e2e_fail "the telling changed the record's lines"
[[ "$(program_files)" == "$(printf '%s\nTavolin-crash.txt' "$before" | sort)" ]] ||
  e2e_fail "the program folder holds $(program_files | paste -sd ' ') after the telling"
cp "$RECORD" "$E2E_OUT/record-told.txt"
e2e_restart_wine

# --- 3. The start after says nothing ------------------------------------------------------------------------
e2e_start_app
e2e_wait_started || e2e_fail "the third start did not come up"
e2e_stays 2 no_message || e2e_fail "the third start told of the record again"
cmp -s "$RECORD" "$E2E_OUT/record-told.txt" || e2e_fail "the third start changed the record"

e2e_pass
