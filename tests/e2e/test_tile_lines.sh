#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable.
# shellcheck disable=SC2317
# A tile opens what its line names, nothing else. Programs are planted where a line that names nothing would
# reach one: C:\probe\Gone.exe beside the folder C:\probe\Gone that has gone, C:\probe\Tool.exe for the line
# C:\probe\Tool without its extension, and Documents.exe in C:\Downloads, the folder Tavolin is started from,
# for the relative line "Documents". A click on each of those tiles says in a box that the folder cannot be
# found, runs none of the programs, and closes the bar once the box is closed; the fourth tile's folder is
# there and opens.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin tile_lines

BAR_X="$(e2e_bar_x)"
TILES_TOP=212          # four tiles of 100 px around the screen's middle
tile_y() { echo $(( TILES_TOP + 100 * $1 + 50 )); }

mkdir -p "$E2E_C/probe/There" "$E2E_C/Downloads"
for planted in probe/Gone.exe probe/Tool.exe Downloads/Documents.exe; do
  cp "$E2E_BUILD/planted.exe" "$E2E_C/$planted"
done
ran() { (cd "$E2E_C" && ls probe/*.ran Downloads/*.ran 2>/dev/null) | tr '\n' ' '; }
ran_none() { [[ -z "$(ran)" ]]; }
e2e_write_settings "$E2E_SETTINGS" ElementCount=3 TileName0=Gone TileName1=Tool TileName2=Documents \
  TileName3=There 'TileFolder0=C:\probe\Gone' 'TileFolder1=C:\probe\Tool' 'TileFolder2=Documents' \
  'TileFolder3=C:\probe\There'

# Started from another folder than its own, as a command prompt or a download folder starts it.
e2e_mouse_move 640 400
(cd "$E2E_C/Downloads" && exec "$WINE" "$E2E_APPDIR/Tavolin.exe") >>"$E2E_OUT/app.log" 2>&1 &
E2E_APP_PID=$!
e2e_wait_started || e2e_fail "the program did not come up"
read -r tray_x tray_y <<<"$(e2e_tray_icon_pos)"

open_tiles() {
  e2e_click "$tray_x" "$tray_y"
  e2e_wait_for 10 e2e_charms_in_place || e2e_wait_for 10 e2e_tiles_in_place 4 0 1 2 3 ||
    e2e_fail "the icon did not open the bar"
  if ! e2e_tiles_in_place 4 0 1 2 3; then
    e2e_click "$BAR_X" "$E2E_BAR_BACKGROUND_Y"
    e2e_wait_for 10 e2e_tiles_in_place 4 0 1 2 3 || e2e_fail "the tiles page does not show four tiles"
  fi
}
no_message() { ! e2e_message_text >/dev/null; }

for tile in 0 1 2; do
  line="$(e2e_setting "TileFolder$tile")"
  open_tiles
  e2e_click "$BAR_X" "$(tile_y "$tile")"
  text="$(e2e_wait_for 20 e2e_message_text)" || e2e_fail "the tile '$line' showed no message; ran: $(ran)"
  [[ "$text" == "The folder '$line' cannot be found." ]] || e2e_fail "the tile '$line' said '$text'"
  e2e_shot "told_$tile" >/dev/null
  e2e_stays 2 ran_none || e2e_fail "the tile '$line' ran $(ran)"
  e2e_key Return
  e2e_wait_for 10 no_message || e2e_fail "the message of the tile '$line' did not close"
  e2e_wait_for 10 e2e_bar_closed || e2e_fail "the bar did not close after the tile '$line'"
  e2e_app_running || e2e_fail "the program ended after the tile '$line'"
done

# A folder that is there opens, without a box.
open_tiles
e2e_click "$BAR_X" "$(tile_y 3)"
e2e_wait_for 20 e2e_window_named '^There$' >/dev/null || e2e_fail "the tile 'C:\\probe\\There' did not open its folder"
no_message || e2e_fail "the folder that is there showed a message: '$(e2e_message_text)'"
e2e_wait_for 10 e2e_bar_closed || e2e_fail "the bar did not close after the folder opened"
ran_none || e2e_fail "a planted program ran: $(ran)"
e2e_pass
