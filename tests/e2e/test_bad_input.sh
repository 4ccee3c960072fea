#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# Tavolin.exe started on settings files and program folders that no save of its own leaves, one run each
# on the bare screen: a file with a 1 MB line, one with NUL and other binary bytes after every line, one with
# LF line ends only, one of 10 000 lines, a folder named Tavolin3.txt, a read-only settings file, a read-only
# program folder (a read-only mount) and a missing Pictures folder with a Share click. Each time the
# process stays alive, the notification icon's click opens the bar on the side the file asks for, and the
# file (or folder) is as it was. Where the program saves (settings_saver.exe, the program's own writer, see
# tests/e2e/tools), a save that cannot replace the file fails and leaves it as it was; the folder named
# Tavolin3.txt stays a folder. The missing Pictures folder gives the "Error." message and no picture.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin bad_input

FILE="$E2E_SETTINGS"
# The state of the settings file's name: a checksum, "folder" or "missing".
file_state() {
  if [[ -d "$FILE" ]]; then echo folder; elif [[ -f "$FILE" ]]; then sha256sum <"$FILE"; else echo missing; fi
}
save() { (cd "$E2E_APPDIR" && "$WINE" settings_saver.exe "$1"); }

e2e_saver_files
"$WINESERVER" -w
# edit <from> <python expression of `lines`, the file's lines without their CR LF>: writes the result.
edit() {
  python3 - "$E2E_OUT/$1.txt" "$FILE" "$2" <<'EOF'
import sys
lines = open(sys.argv[1], 'rb').read().split(b'\r\n')[:-1]
out = eval(sys.argv[3], {'lines': lines})
open(sys.argv[2], 'wb').write(out)
EOF
}

# run_case <name> <side the bar opens on: right|left> [start command]: starts the program, opens the bar from
# its icon and checks the process and the file.
run_case() {
  local case_name="$1" before
  before="$(file_state)"
  e2e_start_and_open "$@"
  e2e_app_running || e2e_fail "$case_name: the program ended"
  [[ "$(file_state)" == "$before" ]] || e2e_fail "$case_name: the settings file changed"
  tav_log "ok: $case_name"
}

# --- Files the program reads ------------------------------------------------------------------------------
edit a "b'\r\n'.join([b'x' * (1 << 20)] + lines[1:]) + b'\r\n'"
run_case "1 MB line" right
e2e_restart_wine

edit b "b''.join(l + bytes([0, 1, 0x7f, 0xff]) + b'\r\n' if i < 36 else l + b'\r\n' for i, l in enumerate(lines))"
run_case "binary bytes" left
e2e_restart_wine

# A lone LF belongs to its line: the whole file is the first caption, every number 0, so a right bar.
edit b "b'\n'.join(lines) + b'\n'"
run_case "LF line ends" right
e2e_restart_wine

edit b "b'\r\n'.join(lines + [b'one line too many'] * (10000 - len(lines))) + b'\r\n'"
run_case "10 000 lines" left
e2e_restart_wine

# --- Names and rights -------------------------------------------------------------------------------------
rm -f "$FILE"
mkdir "$FILE"
touch "$FILE/kept"
save b && e2e_fail "a save replaced the folder named Tavolin3.txt"
[[ -f "$FILE/kept" ]] || e2e_fail "a save moved the folder named Tavolin3.txt away"
compgen -G "$E2E_APPDIR/*.tmp" >/dev/null && e2e_fail "a failed save left $(ls "$E2E_APPDIR"/*.tmp)"
run_case "a folder named Tavolin3.txt" right
e2e_restart_wine
rm -rf "$FILE"

cp "$E2E_OUT/b.txt" "$FILE"
chmod 444 "$FILE"
save a && e2e_fail "a save replaced the read-only settings file"
cmp -s "$FILE" "$E2E_OUT/b.txt" || e2e_fail "a failed save changed the read-only settings file"
run_case "a read-only settings file" left
e2e_restart_wine
chmod 644 "$FILE"

# A folder on a read-only medium: a private read-only mount of the program folder, which the Wine server
# started inside it sees too.
start_in_read_only_folder() {
  # The inner script expands its own arguments.
  # shellcheck disable=SC2016
  unshare -m --propagation private bash -c '
    mount --bind -o ro "$1" "$1" || exit 90
    cd "$1" && "$WINE" settings_saver.exe a
    echo $? >"$2"
    exec "$WINE" "$1/Tavolin.exe"' _ "$E2E_APPDIR" "$E2E_OUT/read_only_save.txt" >>"$E2E_OUT/app.log" 2>&1 &
  E2E_APP_PID=$!
  E2E_APP_DESKTOP=""
}
run_case "a read-only program folder" left start_in_read_only_folder
# Windows answers a write on a read-only medium with ERROR_WRITE_PROTECT, a plain failure (1); Wine answers it
# with access denied in a folder whose permissions allow the write, which is how security software's refusal
# looks (4).
[[ "$(cat "$E2E_OUT/read_only_save.txt")" == 4 ]] ||
  e2e_fail "a save into the read-only program folder gave $(cat "$E2E_OUT/read_only_save.txt"), not a refusal"
cmp -s "$FILE" "$E2E_OUT/b.txt" || e2e_fail "the settings file in the read-only folder changed"
e2e_restart_wine

# --- A missing Pictures folder ----------------------------------------------------------------------------
pictures="$(find "$E2E_C/users" -maxdepth 2 -name Pictures | head -n 1)"
[[ -n "$pictures" ]] || e2e_fail "the prefix has no Pictures folder to take away"
rm -rf "$pictures"
cp "$E2E_OUT/a.txt" "$FILE"
run_case "a missing Pictures folder" right
e2e_wait_for 10 e2e_charms_in_place || e2e_fail "the charms did not slide in"
e2e_click "$(e2e_bar_x)" 300  # Share, the second charm
message_box() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Tavolin$' 2>/dev/null); do
    xwininfo -id "$id" | grep -q 'Width: 106' || { echo "$id"; return 0; }
  done
  return 1
}
box="$(e2e_wait_for 15 message_box)" || e2e_fail "Share without a Pictures folder showed no message"
e2e_shot error_message >/dev/null
_e2e_geometry "$box"
# A click on the box's text gives it the keyboard, which a loaded machine may not have handed it yet.
e2e_click $(( X + WIDTH / 2 )) $(( Y + HEIGHT / 3 ))
e2e_key Return
e2e_wait_for 10 e2e_no_window_named '^Tavolin$' || e2e_fail "the message did not close"
e2e_app_running || e2e_fail "the program ended after the failed screenshot"
[[ ! -e "$pictures" ]] || e2e_fail "the Share click made the Pictures folder again"
if find -L "$E2E_C" "$HOME" -name 'Snapvel*' 2>/dev/null | grep -q .; then e2e_fail "a screenshot was saved somewhere"; fi
cmp -s "$FILE" "$E2E_OUT/a.txt" || e2e_fail "the settings file changed"
e2e_pass
