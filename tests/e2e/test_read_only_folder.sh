#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# Tavolin unpacked into a folder the user may not write, as under Program Files: Wine and its server run as a
# root without the right to override permissions, and C:\Tavolin holds no settings file and takes none. The
# settings window opens and takes typed keys with no message; the settings go to the user's own folder
# (C:\users\root\AppData\Roaming\Tavolin), the program folder stays as it was, and after a restart of the
# program in a new Wine session the window shows the change.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin read_only_folder

USER_FILE="$E2E_C/users/root/AppData/Roaming/Tavolin/Tavolin3.txt"
# The second row's name box (test_config_tiles has the same places).
NAME_X=$(e2e_settings_x $(( 600 + 420 + 1400 )))
NAME_Y=$(e2e_y $(( 1320 + 840 + 182 )))
no_message() { ! e2e_message_text >/dev/null; }
helper() { "$WINE" "$E2E_BUILD/tiles_helper.exe" "$@" 2>>"$E2E_OUT/helper.log"; }
# The second name box's text as UTF-16 code units in hex.
name_box() { helper box "$NAME_X" "$NAME_Y" | tr -d '\r'; }
program_folder() { ls -A "$E2E_APPDIR"; }

e2e_use_one_desktop
[[ ! -e "$E2E_SETTINGS" ]] || e2e_fail "the program folder holds a settings file before the first start"
before="$(program_folder)"
chmod 555 "$E2E_APPDIR"

# start_restricted: the program, and the Wine server it starts, as a user whom the folder's permissions bind.
start_restricted() {
  "$WINESERVER" -k 2>/dev/null || true
  "$WINESERVER" -w 2>/dev/null || true
  (cd "$E2E_APPDIR" && exec setpriv --bounding-set -dac_override,-dac_read_search --inh-caps=-all \
    "$WINE" "$E2E_APPDIR/Tavolin.exe") >>"$E2E_OUT/app.log" 2>&1 &
  E2E_APP_PID=$!
  E2E_APP_DESKTOP=""
  e2e_mouse_move 640 400
  e2e_wait_started || e2e_fail "the program did not come up in the read-only folder"
  e2e_open_bar_from_icon
  e2e_open_settings
}

start_restricted
e2e_wait_for 10 test -f "$USER_FILE" || e2e_fail "opening the settings window saved nothing in the user's folder"
e2e_stays 2 no_message || e2e_fail "opening the settings window showed a message: '$(e2e_message_text)'"
e2e_shot opened >/dev/null
[[ "$(e2e_line "$USER_FILE" 2)" == "Documents" ]] || e2e_fail "the user's file holds '$(e2e_line "$USER_FILE" 2)' as the second name"

e2e_click "$NAME_X" "$NAME_Y"
e2e_key End
xdotool type abc
# "Documents" and then "abc".
typed="0044 006F 0063 0075 006D 0065 006E 0074 0073 0061 0062 0063"
name_typed() { [[ "$(name_box)" == "$typed" ]]; }
e2e_wait_for 10 name_typed || e2e_fail "the keys did not all reach the name box: $(name_box)"
e2e_wait_for 10 e2e_line_is "$USER_FILE" 2 Documentsabc ||
  e2e_fail "the typed name was not saved in the user's folder: '$(e2e_line "$USER_FILE" 2)'"
e2e_stays 2 no_message || e2e_fail "a typed key showed a message: '$(e2e_message_text)'"
e2e_shot typed >/dev/null
[[ "$(program_folder)" == "$before" ]] || e2e_fail "the program folder changed: $(program_folder | tr '\n' ' ')"
e2e_close_settings

# A new Wine session, as after signing in again: the program reads the user's file.
e2e_stop_app
start_restricted
e2e_wait_for 10 name_typed || e2e_fail "after the restart the name box shows $(name_box), not the typed name"
e2e_stays 2 no_message || e2e_fail "the second start showed a message: '$(e2e_message_text)'"
e2e_shot after_restart >/dev/null
[[ "$(program_folder)" == "$before" ]] || e2e_fail "the program folder changed: $(program_folder | tr '\n' ' ')"
e2e_app_running || e2e_fail "the program ended"
chmod 755 "$E2E_APPDIR"
e2e_pass
