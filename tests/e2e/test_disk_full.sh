#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# Saves into a full program folder: a private mount of a small file system over C:\Tavolin, holding what the
# folder holds and then filled up. The settings file there is short (the file b with its long tile folder cut
# to "C:\"), and settings_saver.exe (the program's own writer and Win32 file layer, see tests/e2e/tools) saves
# the 256 KB file a over it:
#  - no free space and no free file entries: the save fails as a full disk and the short file stays whole;
#  - no free space, but free file entries: the same;
#  - a folder that refuses new files for want of rights (a root without the right to override permissions):
#    the file is written in place; with no free space that write stops half-way, the old bytes are put back
#    and the save fails as a full disk; with free space it saves;
#  - Tavolin.exe in the full folder: opening the settings window saves, and the message says the disk is full;
#    the short file stays whole.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin disk_full

FILE="$E2E_APPDIR/Tavolin3.txt"
read -r ICON_X ICON_Y <<<"13 32"  # the first icon of Wine's own notification area

e2e_saver_files
python3 - "$E2E_OUT/b.txt" "$E2E_OUT/short.txt" <<'EOF'
import sys
lines = open(sys.argv[1], 'rb').read().split(b'\r\n')[:-1]
lines[13] = b'C:\\'
open(sys.argv[2], 'wb').write(b''.join(l + b'\r\n' for l in lines))
EOF
cp "$E2E_OUT/short.txt" "$FILE"
"$WINESERVER" -w

# The start of a script run in a private mount namespace with the program folder ($1) and how to fill it ($2):
# the folder becomes a small file system with the folder's files, filled up as told (full: no free space and
# no free file entries; entries: no free space; rights_full: no free space, and no new file for want of rights;
# rights: that alone). The Wine server started in the namespace sees that folder too.
# The inner scripts expand their own arguments.
# shellcheck disable=SC2016
FILL_FOLDER='
  app="$1" how="$2"; shift 2
  stash="$(mktemp -d)"; cp -a "$app/." "$stash/"
  mount -t tmpfs -o size=4m,nr_inodes=64 tmpfs "$app" || exit 90
  cp -a "$stash/." "$app/"; rm -rf "$stash"
  [[ "$how" == rights ]] || head -c 8m /dev/zero >"$app/filler" 2>/dev/null || true
  if [[ "$how" == full ]]; then i=0; while touch "$app/entry$i" 2>/dev/null; do i=$(( i + 1 )); done; fi
  run=("$@")
  if [[ "$how" == rights* ]]; then
    chmod 555 "$app"
    run=(setpriv --bounding-set -dac_override,-dac_read_search "$@")
  fi
  cd "$app"'

# save_case <how> <exit status of settings_saver.exe a> <the file it leaves: a.txt or short.txt>: saves the
# file a into the folder filled as told; keeps the settings file as $E2E_OUT/<how>.txt and the folder's file
# names as <how>.names.
save_case() {
  local status=0
  e2e_restart_wine
  # shellcheck disable=SC2016
  unshare -m --propagation private bash -c "$FILL_FOLDER"'
    "${run[@]}" && status=0 || status=$?
    "$WINESERVER" -k 2>/dev/null || true
    cp Tavolin3.txt "$E2E_OUT/$how.txt"; ls >"$E2E_OUT/$how.names"
    exit "$status"' _ "$E2E_APPDIR" "$1" "$WINE" settings_saver.exe a >>"$E2E_OUT/app.log" 2>&1 || status=$?
  (( status != 90 )) || e2e_fail "$1: could not mount the small file system"
  cmp -s "$E2E_OUT/$1.txt" "$E2E_OUT/$3" ||
    e2e_fail "$1: the settings file is $(wc -c <"$E2E_OUT/$1.txt") bytes, not the $(wc -c <"$E2E_OUT/$3") of $3"
  ! grep -q '\.tmp$' "$E2E_OUT/$1.names" || e2e_fail "$1: the save left its temporary file"
  [[ "$status" == "$2" ]] || e2e_fail "$1: the save gave exit status $status, not $2"
  tav_log "ok: $1"
}
save_case full 3 short.txt
save_case entries 3 short.txt
save_case rights_full 3 short.txt
save_case rights 0 a.txt

# Tavolin.exe itself in the full folder, running on while the test looks at it from outside.
e2e_restart_wine
# shellcheck disable=SC2016
unshare -m --propagation private bash -c "$FILL_FOLDER"'
  exec "${run[@]}"' _ "$E2E_APPDIR" full "$WINE" "$E2E_APPDIR/Tavolin.exe" >>"$E2E_OUT/app.log" 2>&1 &
E2E_APP_PID=$!
E2E_APP_DESKTOP=""
in_namespace() { cat "/proc/$E2E_APP_PID/root$1"; }

bar_on() { [[ "$(e2e_bar_side "$1")" == "$2" ]]; }
e2e_wait_for 30 e2e_tray_icon_pos >/dev/null || e2e_fail "the program did not come up in the full folder"
e2e_click "$ICON_X" "$ICON_Y"
e2e_wait_for 10 bar_on bar left || e2e_fail "the bar did not open on the left, as the short file asks"
e2e_click 53 60 3  # the bar's background
message() { "$WINE" "$E2E_BUILD/tiles_helper.exe" dialog Tavolin | tr -d '\r' | grep .; }
text="$(e2e_wait_for 15 message)" || e2e_fail "the failed save showed no message"
e2e_shot disk_full_message >/dev/null
expected="Unable to save configuration, the disk of 'C:\\Tavolin' is full."
grep -qxF "$expected" <<<"$text" || e2e_fail "the message says '$text', not '$expected'"
cmp -s <(in_namespace "$FILE") "$E2E_OUT/short.txt" || e2e_fail "the settings file in the full folder changed"
e2e_app_running || e2e_fail "the program ended"
e2e_pass
