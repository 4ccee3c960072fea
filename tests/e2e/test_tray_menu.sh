#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# The notification icon's menu under Wine, in a desktop window so that a click beside the menu reaches Wine
# (its taskbar holds the icon), the items chosen by their keys:
#  1. a right click on the icon shows the system's menu above the icon; Escape dismisses it, and so does a
#     click beside it: the same process runs on with its icon, its bar closed;
#  2. Open (its key O) opens the bar, which stays with the pointer away;
#  3. Settings (S) opens the settings window; a click beside it closes it;
#  4. Quit (Q) ends the program.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin tray_menu

tray_x=0 tray_y=0
menu_shown() { e2e_tray_menu_window "$tray_x" "$tray_y" >/dev/null; }
no_menu() { ! menu_shown; }
right_click_icon() { e2e_tray_menu "${2:-}" || e2e_fail "$1: a right click on the icon showed no menu"; }
same_process() { [[ "$(e2e_app_pids)" == "$running" ]] && e2e_tray_icon_pos >/dev/null; }

e2e_start_app_in_desktop
e2e_wait_started || e2e_fail "the program did not come up"
running="$(e2e_app_pids)"
read -r tray_x tray_y <<<"$(e2e_tray_icon_pos)"

# --- 1. Shown, and dismissed ----------------------------------------------------------------------------------
right_click_icon "first"
e2e_shot menu >/dev/null
e2e_key Escape
e2e_wait_for 10 no_menu || e2e_fail "Escape left the menu"
e2e_stays 2 same_process || e2e_fail "the menu dismissed with Escape did not leave the same process with its icon"
e2e_bar_closed || e2e_fail "the menu dismissed with Escape opened the bar"

right_click_icon "second"
e2e_click 640 400
e2e_wait_for 10 no_menu || e2e_fail "a click beside the menu left it"
e2e_stays 2 same_process || e2e_fail "the menu dismissed by a click did not leave the same process with its icon"
e2e_bar_closed || e2e_fail "the menu dismissed by a click opened the bar"

# --- 2. Open --------------------------------------------------------------------------------------------------
right_click_icon "Open" o
e2e_wait_for 10 e2e_charms_in_place || e2e_fail "Open did not open the bar"
e2e_mouse_move 640 400
e2e_stays 2 e2e_bar_open || e2e_fail "the bar that Open opened did not stay with the pointer away"
e2e_shot opened >/dev/null
# A click beside the open bar closes it, as after the icon's click.
e2e_click 640 400
e2e_wait_for 10 e2e_bar_closed || e2e_fail "the bar that Open opened did not close on a click beside it"

# --- 3. Settings ----------------------------------------------------------------------------------------------
right_click_icon "Settings" s
e2e_wait_for 10 e2e_settings_ready || e2e_fail "Settings did not open the settings window"
e2e_shot settings >/dev/null
e2e_click 300 400
e2e_wait_for 10 e2e_settings_gone || e2e_fail "a click beside the settings window did not close it"

# --- 4. Quit --------------------------------------------------------------------------------------------------
right_click_icon "Quit" q
gone() { [[ -z "$(e2e_app_pids)" ]]; }
e2e_wait_for 20 gone || e2e_fail "Quit did not end the program"
e2e_pass
