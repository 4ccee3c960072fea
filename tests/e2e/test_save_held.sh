#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# A save meets a settings file held open for a moment, as a virus scanner, the search indexer or a sync
# client holds a file just written: settings_saver.exe (tests/e2e/tools) opens Tavolin3.txt without sharing,
# waits until a save's temporary file shows beside it (the save is under way and meets the held file) and
# lets the file go 600 ms later. A character typed into a name box of the settings window is saved all the
# same, without a message box, three times over; the save waited for the file (the hold lasted its 600 ms).
# A hold longer than the save's tries (3 s) ends in the usual message, with the file as it was.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin save_held

# The second row's name box (test_config_tiles has the same places).
NAME_X=$(e2e_settings_x $(( 600 + 420 + 1400 )))
NAME_Y=$(e2e_y $(( 1320 + 840 + 182 )))
WRITE_PROTECTED="Unable to save configuration, make sure 'C:\\Tavolin' is not write-protected."

cp -f "$E2E_BUILD/settings_saver.exe" "$E2E_APPDIR/" || e2e_fail "settings_saver.exe is not built"
e2e_write_settings "$E2E_SETTINGS" OpenMode=1 TileName1=Held
no_message() { ! e2e_message_text >/dev/null; }
temporary_files() { compgen -G "$E2E_SETTINGS*.tmp" || true; }

# The helper must run in the program's desktop.
e2e_use_one_desktop
e2e_mouse_move 640 400
e2e_start_app
e2e_wait_started || e2e_fail "the program did not come up"
e2e_open_bar_from_icon
e2e_open_settings
e2e_wait_for 10 e2e_setting_is TileName1 Held || e2e_fail "opening the settings window did not save"
e2e_click "$NAME_X" "$NAME_Y"
e2e_key End

# hold <ms> <name>: holds the file from now until <ms> after the next save's temporary file shows, and types
# one character meanwhile; the helper's output goes to $E2E_OUT/<name>.txt.
hold() {
  local out="$E2E_OUT/$2.txt"
  [[ -z "$(temporary_files)" ]] || e2e_fail "$2: a temporary file lies there before the save: $(temporary_files)"
  (cd "$E2E_APPDIR" && exec "$WINE" settings_saver.exe hold "$1") >"$out" 2>>"$E2E_OUT/helper.log" &
  HOLDER=$!
  e2e_wait_for 20 grep -q held "$out" || e2e_fail "$2: the helper could not hold the settings file"
}

name="Held"
for round in 1 2 3; do
  hold 600 "hold_$round"
  name+="x"
  xdotool type x
  wait "$HOLDER" || e2e_fail "round $round: the helper saw no save while it held the file ($(cat "$E2E_OUT/hold_$round.txt"))"
  held="$(awk '/^released after/ { print $3 }' "$E2E_OUT/hold_$round.txt" | tr -d '\r')"
  (( held >= 600 )) || e2e_fail "round $round: the hold lasted ${held} ms"
  e2e_wait_for 10 e2e_setting_is TileName1 "$name" ||
    e2e_fail "round $round: the save that met the held file did not land: TileName1 is '$(e2e_setting TileName1)'"
  e2e_stays 2 no_message || e2e_fail "round $round: the save showed a message: '$(e2e_message_text)'"
  [[ -z "$(temporary_files)" ]] || e2e_fail "round $round: the save left its temporary file: $(temporary_files)"
  tav_log "round $round: saved after a hold of $held ms"
done
e2e_shot saved_while_held >/dev/null

# Held for longer than the save tries: the message, and the file as it was.
saved="$(sha256sum <"$E2E_SETTINGS")"
hold 3000 hold_long
xdotool type y
text="$(e2e_wait_for 10 e2e_message_text)" || e2e_fail "a save refused for 3 s showed no message"
[[ "$text" == "$WRITE_PROTECTED" ]] || e2e_fail "the long hold's message says '$text'"
e2e_shot message_after_long_hold >/dev/null
wait "$HOLDER" || true
[[ "$(sha256sum <"$E2E_SETTINGS")" == "$saved" ]] || e2e_fail "the save that failed changed the settings file"
[[ -z "$(temporary_files)" ]] || e2e_fail "the failed save left its temporary file: $(temporary_files)"
e2e_key Return
e2e_wait_for 10 no_message || e2e_fail "the message box did not close"
e2e_pass
