#!/usr/bin/env bash
# shellcheck disable=SC2317
# The settings window from the keyboard under Wine, the keys pressed with SendInput by send_keys.exe
# (tests/e2e/tools) inside the same Wine desktop:
#  1. after a click into the first tile's name box, End and "x" type there; Tab goes on to the row's check
#     box, its backup button and its folder box, where Shift+T replaces the selected folder: the file holds
#     the name with "x" and the folder "T", and no "T" in the name;
#  2. Shift+Tab puts the focus mark on the row's backup button; Escape, with no pop-up open, closes the
#     window as a click beside it does, and the bar comes back;
#  3. Escape with the icon list open closes the list and leaves the window open.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin config_keys

KEYS="$E2E_BUILD/send_keys.exe"
[[ -f "$KEYS" ]] || e2e_fail "send_keys.exe is not built"
NAME_X=$(e2e_settings_x $(( 600 + 420 + 200 ))) NAME_Y=$(e2e_y $(( 1320 + 10 + 172 )))   # the first tile's name box
ICONS_X=$(e2e_option_x 480 1935) ICONS_Y=$(e2e_option_y 360)
# The icon list covers the option grid: the grid's "Opening mode" field shows whether it is open.
MODE_X=$(e2e_option_x 480 1935) MODE_Y=$(e2e_option_y 840)
mode_field() { e2e_crop "$(e2e_shot "$1")" $(( MODE_X - 60 )) $(( MODE_Y - 10 )) 120 20 "$E2E_OUT/$1_mode.png"; }
send_keys() { (cd "$E2E_APPDIR" && "$WINE" "$KEYS" "$@") 2>>"$E2E_OUT/helper.log" || e2e_fail "send_keys.exe $* failed"; }

e2e_use_one_desktop
e2e_mouse_move 640 400
e2e_start_app
e2e_wait_started || e2e_fail "the program did not come up"
e2e_open_bar_from_edge right
e2e_open_settings right
e2e_wait_for 10 test -f "$E2E_SETTINGS" || e2e_fail "opening the settings window wrote no settings file"
folder="$(e2e_setting TileFolder0)"
[[ -n "$folder" && "$folder" != T ]] || e2e_fail "unexpected first folder '$folder'"

# --- 1. Tab leaves the name box ------------------------------------------------------------------------------
e2e_click "$NAME_X" "$NAME_Y"
send_keys End x Tab Tab Tab shift+T
e2e_wait_for 10 e2e_setting_is TileFolder0 T ||
  e2e_fail "Shift+T after three Tabs did not replace the first folder: '$(e2e_setting TileFolder0)'"
[[ "$(e2e_setting TileName0)" == "${E2E_WIN_USER}x" ]] ||
  e2e_fail "the first name is '$(e2e_setting TileName0)', not '${E2E_WIN_USER}x'"
e2e_shot after_tabs >/dev/null

# --- 3. Escape closes the icon list first ----------------------------------------------------------------------
mode_field before_icons
e2e_click "$ICONS_X" "$ICONS_Y"
list_shown() { mode_field icons_open; ! e2e_same_picture "$E2E_OUT/before_icons_mode.png" "$E2E_OUT/icons_open_mode.png"; }
list_gone() { mode_field icons_closed; e2e_same_picture "$E2E_OUT/before_icons_mode.png" "$E2E_OUT/icons_closed_mode.png"; }
e2e_wait_for 10 list_shown || e2e_fail "a click on Icons showed no icon list"
send_keys Escape
e2e_wait_for 10 list_gone || e2e_fail "Escape did not close the icon list"
e2e_stays 1 e2e_settings_shown right || e2e_fail "Escape with the icon list open closed the window"

# --- 2. Escape closes the window, here from the first row's backup button with its focus mark ------------------
R_X=$(e2e_settings_x $(( 600 + 3600 ))) R_Y=$(e2e_y 1320)
backup_button() { e2e_crop "$(e2e_shot "$1")" "$R_X" "$R_Y" 25 25 "$E2E_OUT/$1_r.png"; }
backup_button before_mark
send_keys shift+Tab
marked() { backup_button marked; ! e2e_same_picture "$E2E_OUT/before_mark_r.png" "$E2E_OUT/marked_r.png"; }
e2e_wait_for 10 marked || e2e_fail "Shift+Tab from the folder box put no focus mark on the backup button"
send_keys Escape
e2e_wait_for 10 e2e_settings_gone right || e2e_fail "Escape did not close the settings window"
e2e_open_bar_from_edge right
e2e_shot bar_again >/dev/null
[[ "$(e2e_setting TileFolder0)" == T ]] || e2e_fail "the reloaded bar lost the folder"

e2e_pass
