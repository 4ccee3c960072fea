#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# Two copies saving into one folder, as two sessions or two users running one shared copy do (the
# single-instance mutex is per session): Tavolin.exe runs in this test's Wine session with its settings
# window open, and a second Wine session (a prefix and Wine server of its own, whose C:\Tavolin is this
# folder) saves the settings file 300 times, one every 20 ms or so, with settings_saver.exe (the program's
# own writer and Win32 file layer, tests/e2e/tools), while 40 characters are typed into a name box of the
# settings window here, each one a save. No save of either fails: no message box here, and the saver counts
# no failure. The settings file is never missing for longer than a moment (Wine's replace moves the old file
# aside for an instant before the new one takes its name), and once the saves end it is there, whole; a name
# typed after the saver has ended is saved.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin two_sessions

NAME_X=$(e2e_settings_x $(( 600 + 420 + 1400 )))
NAME_Y=$(e2e_y $(( 1320 + 840 + 182 )))
# Wine's replace puts the old file aside for an instant before the new one takes its name; on a loaded
# machine that instant has stretched to most of a second. A save that fails once the file is aside leaves it
# missing until a later save.
LONGEST_ABSENCE_MS=2000

cp -f "$E2E_BUILD/settings_saver.exe" "$E2E_APPDIR/" || e2e_fail "settings_saver.exe is not built"
e2e_write_settings "$E2E_SETTINGS" OpenMode=1 TileName1=Shared
no_message() { ! e2e_message_text >/dev/null; }

# The second session.
SECOND="$E2E_TMP/second-prefix"
cp -a --reflink=auto "$E2E_TEMPLATE" "$SECOND"
rm -rf "$SECOND/drive_c/Tavolin"
ln -s "$E2E_APPDIR" "$SECOND/drive_c/Tavolin"
end_second_session() { WINEPREFIX="$SECOND" "$WINESERVER" -k 2>/dev/null || true; }
# The lib's clean-up reads the test's exit status.
trap 'status=$?; end_second_session; set +e; (exit "$status"); _e2e_cleanup' EXIT

e2e_use_one_desktop
e2e_mouse_move 640 400
e2e_start_app
e2e_wait_started || e2e_fail "the program did not come up"
e2e_open_bar_from_icon
e2e_open_settings
e2e_wait_for 10 e2e_setting_is TileName1 Shared || e2e_fail "opening the settings window did not save"
e2e_click "$NAME_X" "$NAME_Y"

# Watches the settings file every millisecond until the stop file exists, and writes the longest time it
# was missing, in milliseconds.
python3 - "$E2E_SETTINGS" "$E2E_OUT/stop" "$E2E_OUT/absence.txt" <<'EOF' &
import os, sys, time
path, stop, out = sys.argv[1:]
longest, since = 0.0, None
while not os.path.exists(stop):
    now = time.monotonic()
    if os.path.exists(path):
        if since is not None:
            longest, since = max(longest, now - since), None
    elif since is None:
        since = now
    time.sleep(0.001)
if since is not None:
    longest = max(longest, time.monotonic() - since)
open(out, 'w').write('%d\n' % round(longest * 1000))
EOF
WATCHER=$!

(cd "$E2E_APPDIR" && WINEPREFIX="$SECOND" exec "$WINE" settings_saver.exe many 300) >"$E2E_OUT/saver.txt" 2>&1 &
SAVER=$!
e2e_wait_for 30 compgen -G "$E2E_SETTINGS*.tmp" >/dev/null || e2e_fail "the second session did not start saving"

# A name box holds 12 characters: each burst replaces the name, one save a character.
for burst in 1 2 3 4; do
  e2e_key Home shift+End
  xdotool type --delay 100 "abcdefghij"
  no_message || e2e_fail "burst $burst: a save here failed: '$(e2e_message_text)'"
  kill -0 "$SAVER" 2>/dev/null || e2e_fail "the second session's saves ended before the typing did"
done
saver_status=0
wait "$SAVER" || saver_status=$?
touch "$E2E_OUT/stop"
wait "$WATCHER" || e2e_fail "the watcher of the settings file failed"
(( saver_status == 0 )) || e2e_fail "saves of the second session failed: $(tr -d '\r' <"$E2E_OUT/saver.txt")"
e2e_stays 2 no_message || e2e_fail "a save here failed: '$(e2e_message_text)'"
absence="$(cat "$E2E_OUT/absence.txt")"
(( absence < LONGEST_ABSENCE_MS )) || e2e_fail "the settings file was missing for $absence ms"
[[ "$(e2e_line_count "$E2E_SETTINGS")" == 39 ]] || e2e_fail "the settings file is not whole at the end"
e2e_stays 2 test -f "$E2E_SETTINGS" || e2e_fail "the settings file went missing after the last saves"

e2e_key Home shift+End
xdotool type --delay 100 Last
e2e_wait_for 10 e2e_setting_is TileName1 Last ||
  e2e_fail "the name typed last was not saved: TileName1 is '$(e2e_setting TileName1)'"
e2e_stays 1 no_message || e2e_fail "the last save failed: '$(e2e_message_text)'"
tav_log "300 saves of the other session and 44 here; the file was missing for $absence ms at most"
e2e_pass
