#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# A restart from the notification icon inside the Wine desktop window that scripts/run makes
# (tav_wine_in_desktop), after a folder window opened from a tile was closed with Alt+F4: ten seconds on, the
# desktop window is there and so is the new copy, alone; Quit from its icon then ends the copy and the desktop.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin desktop_restart

TILE_FOLDER=DesktopTile   # C:\DesktopTile, the first tile's folder
TILE0_Y=212               # the first tile: rows 162-261

desktop_shown() { e2e_window_named ' - Wine desktop$' >/dev/null; }
replaced() { local now; now="$(e2e_app_pids)"; [[ -n "$now" && "$now" != "$1" && "$(wc -l <<<"$now")" == 1 ]] && echo "$now"; }
still() { desktop_shown && [[ "$(e2e_app_pids)" == "$1" ]]; }
# choose <item> <label>: the icon's menu, then a click on its item, 0 Open to 3 Quit, as a person picks it: after
# the folder window's close the keys that e2e_tray_menu can press do not reach the menu under Wine.
choose() {
  local ix iy w h x y rows
  e2e_tray_menu || e2e_fail "$2: a right click on the icon showed no menu"
  read -r ix iy <<<"$(e2e_tray_icon_pos)"
  IFS='x+' read -r w h x y <<<"$(e2e_tray_menu_window "$ix" "$iy")"
  rows=$(( (h - 6) / 4 ))   # four items inside a frame of 3 pixels
  e2e_click $(( x + w / 2 )) $(( y + 3 + rows * $1 + rows / 2 ))
}
all_gone() { [[ -z "$(e2e_app_pids)" ]] && ! desktop_shown && ! e2e_app_running; }

mkdir -p "$E2E_C/$TILE_FOLDER"
e2e_write_settings "$E2E_SETTINGS" "TileFolder0=C:\\$TILE_FOLDER"
e2e_mouse_move 640 400
e2e_start_app_in_desktop
e2e_wait_started || e2e_fail "the program did not come up"
e2e_wait_for 10 desktop_shown || e2e_fail "no desktop window"
running="$(e2e_app_pids)"

# The tile's folder, from the tiles page of the bar the icon opened.
read -r tray_x tray_y <<<"$(e2e_tray_icon_pos)"
e2e_click "$tray_x" "$tray_y"
e2e_wait_for 10 e2e_charms_in_place || e2e_fail "the icon's click did not open the bar"
e2e_click "$(e2e_bar_x)" "$E2E_BAR_BACKGROUND_Y"
e2e_wait_for 10 e2e_tiles_in_place 5 0 || e2e_fail "the background click did not show the tiles"
e2e_click "$(e2e_bar_x)" "$TILE0_Y"
folder_window="$(e2e_wait_for 20 e2e_window_named "^$TILE_FOLDER\$")" || e2e_fail "the tile did not open C:\\$TILE_FOLDER"
e2e_shot folder_opened >/dev/null
# Alt+F4 goes to the window under the pointer.
_e2e_geometry "$folder_window"
e2e_mouse_move $(( X + WIDTH / 2 )) $(( Y + HEIGHT / 2 ))
e2e_key alt+F4
e2e_wait_for 10 e2e_no_window_named "^$TILE_FOLDER\$" || e2e_fail "Alt+F4 did not close the folder's window"

choose 2 Restart
new_copy="$(e2e_wait_for 30 replaced "$running")" || e2e_fail "Restart started no new copy"
e2e_wait_for 30 e2e_tray_icon_pos >/dev/null || e2e_fail "the new copy shows no icon"
e2e_stays 10 still "$new_copy" ||
  e2e_fail "10 s after the restart: desktop $(desktop_shown && echo shown || echo gone), copies '$(e2e_app_pids | paste -sd ' ')' for $new_copy"
e2e_shot restarted >/dev/null

choose 3 Quit
e2e_wait_for 30 all_gone || e2e_fail "Quit left copies '$(e2e_app_pids | paste -sd ' ')', desktop $(desktop_shown && echo shown || echo gone)"
e2e_pass
