#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# Saves killed at random moments: settings_saver.exe (the program's own writer and Win32 file layer, see
# tests/e2e/tools) saves two complete settings files in turn, "a" (a right bar) and "b" (a left bar), each
# with a 256 KB tile folder so that a save takes a while, and is killed with SIGKILL after a random time.
# After every kill Tavolin3.txt is one of the two files, whole; or, when the kill came after the system's
# replace had moved the old file out of the way (Wine's does that before the new file takes its name), there
# is no Tavolin3.txt and the save's temporary file (Tavolin3.txt.<tag>.tmp) is one of the two, whole. Then
# Tavolin.exe starts: it makes the whole one the settings file where there is none, and its bar opens on the
# side of that settings file, never of a temporary one left beside it. A temporary file no write has touched
# for a minute is removed at the start (each check ages what a kill left, as the time between a crash and
# the next start would); a newer one stays, as it may be a save of another session under way.
#
# First the states such a kill leaves are made by hand, since a kill rarely lands between the two moves: no
# settings file with a whole temporary one, and with one cut short; then a fresh one beside the settings file.
#
# KILLS kills (10 in scripts/test, about a minute); the full run is KILLS=50 bash tests/e2e/test_save_kill.sh
# (about four minutes).
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

kills="${KILLS:-10}"

e2e_begin save_kill

FILE="$E2E_SETTINGS"
TEMP="$FILE.e2e-1.tmp"  # as a save would name its temporary file
# The temporary files of saves beside the settings file (also "Tavolin3.txt.tmp", which earlier versions wrote).
temporaries() { compgen -G "$FILE.*tmp" || true; }
age_temporaries() { local f; for f in $(temporaries); do touch -d '2 minutes ago' "$f"; done; }
newest_temporary() {
  local f newest=""
  for f in $(temporaries); do if [[ -z "$newest" || "$f" -nt "$newest" ]]; then newest="$f"; fi; done
  echo "$newest"
}
e2e_saver_files
for f in a b; do
  lines="$(e2e_line_count "$E2E_OUT/$f.txt")"
  [[ "$lines" == 39 ]] || e2e_fail "the file $f has $lines lines"
done
cmp -s "$E2E_OUT/a.txt" "$E2E_OUT/b.txt" && e2e_fail "the two files are the same"

# which_file <path>: a or b when the file is one of the two, whole.
which_file() { for f in a b; do if cmp -s "$1" "$E2E_OUT/$f.txt"; then echo "$f"; return 0; fi; done; return 1; }
# start_and_check <name> <a|b|defaults>: ages what the kill left, starts Tavolin.exe, opens the bar from its
# icon and checks that it opens on that file's side (the defaults: the right), that the settings file is then
# that file (none for the defaults) and that no temporary file is left.
start_and_check() {
  local name="$1" expected="$2" side=right
  if [[ "$expected" == b ]]; then side=left; fi
  age_temporaries
  e2e_start_and_open "$name (the file $expected)" "$side"
  [[ -z "$(temporaries)" ]] || e2e_fail "$name: the program left the temporary file of the killed save: $(temporaries)"
  if [[ "$expected" == defaults ]]; then
    [[ ! -e "$FILE" ]] || e2e_fail "$name: a settings file appeared"
  else
    cmp -s "$FILE" "$E2E_OUT/$expected.txt" || e2e_fail "$name: the settings file is not the file $expected"
  fi
  e2e_restart_wine
}

rm -f "$FILE"
cp "$E2E_OUT/b.txt" "$TEMP"
start_and_check "moved away, whole" b
rm -f "$FILE"
head -c 100000 "$E2E_OUT/b.txt" >"$TEMP"
start_and_check "moved away, cut short" defaults
cp "$E2E_OUT/a.txt" "$FILE"
cp "$E2E_OUT/b.txt" "$TEMP"
e2e_start_and_open "a fresh temporary file beside the file a" right
[[ -f "$TEMP" ]] || e2e_fail "the start removed a temporary file written a moment ago"
cmp -s "$FILE" "$E2E_OUT/a.txt" || e2e_fail "a fresh temporary file beside the settings file changed it"
e2e_restart_wine
start_and_check "the same temporary file, a minute old" a

left_temp=0 moved_away=0
for (( n = 1; n <= kills; n++ )); do
  # The saver needs about half a second to start under Wine; the kill lands somewhere in its loop after that.
  pause="$(awk -v salt="$RANDOM" 'BEGIN { srand(salt); printf "%.3f", 0.7 + rand() * 1.3 }')"
  (cd "$E2E_APPDIR" && exec "$WINE" settings_saver.exe loop) &
  saver=$!
  sleep "$pause"
  kill -9 "$saver"
  wait "$saver" 2>/dev/null || true

  if [[ -f "$FILE" ]]; then
    if ! expected="$(which_file "$FILE")"; then
      cp "$FILE" "$E2E_OUT/damaged_$n.txt"
      e2e_fail "kill $n after ${pause}s: the settings file is neither file, kept as damaged_$n.txt"
    fi
    if [[ -n "$(temporaries)" ]]; then left_temp=$(( left_temp + 1 )); fi
  else
    leftover="$(newest_temporary)"
    [[ -n "$leftover" ]] || e2e_fail "kill $n after ${pause}s: no settings file and no temporary file"
    expected="$(which_file "$leftover")" ||
      e2e_fail "kill $n after ${pause}s: no settings file, and the temporary file is neither file"
    moved_away=$(( moved_away + 1 ))
  fi
  start_and_check "kill_$n" "$expected"
  tav_log "kill $n after ${pause}s: the file $expected, read back whole"
done
tav_log "$kills kills: $left_temp left a temporary file beside the settings file, which the next start removed;" \
  "$moved_away left the new file under the temporary name only, which the next start made the settings file"
e2e_pass
