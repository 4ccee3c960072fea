#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# The notification icon's restart under Wine when the new copy may not start:
#  1. with the program in a folder whose path makes the exe's path 267 characters long, beyond the 260 of
#     MAX_PATH, Restart in the icon's menu never leaves the user without Tavolin: either the new copy starts (one new
#     process with one icon), or the running copy stays with its icon and says so (Wine 8 starts no program
#     from beyond MAX_PATH, whatever form its path is given in);
#  2. with the executable gone from its folder the new copy cannot start: the running copy stays, with its one
#     icon, says so in a message box, and its icon still opens the bar; with the executable back, the next
#     Restart restarts it into one process with one icon.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin restart

one_process() { [[ $(e2e_app_pids | wc -l) == 1 ]]; }
one_icon() { [[ "$(e2e_tray_icon_count)" == "1" ]]; }
one_process_one_icon() { one_process && one_icon; }
no_message() { ! e2e_message_text >/dev/null; }
said_cannot_start() {
  local text
  text="$(e2e_message_text)" || return 1
  [[ "$text" == *"could not start again and keeps running."* || "$text" == *"no pudo iniciarse de nuevo y sigue abierto."* ]]
}
# The icon's menu, Restart.
right_click_icon() { e2e_tray_menu r || e2e_fail "a right click on the icon showed no menu"; }
# The program's process is not the one named; prints the one there is.
replaced() { local now; now="$(e2e_app_pids)"; [[ -n "$now" && "$now" != "$1" ]] && echo "$now"; }

# stayed <label> <process>: after a Restart whose new copy did not start, the process runs on with its
# icon once its message has been answered, and the icon opens its bar.
stayed() {
  local ix iy
  e2e_shot "$1" >/dev/null
  [[ "$(e2e_app_pids)" == "$2" ]] || e2e_fail "$1: the restart left $(e2e_app_pids | paste -sd ' ') for $2"
  one_icon || e2e_fail "$1: the restart took the icon away"
  (cd "$E2E_APPDIR" && "$WINE" "$E2E_BUILD/send_keys.exe" Return) 2>>"$E2E_OUT/helper.log" ||
    e2e_fail "send_keys.exe could not press Return"
  e2e_wait_for 10 no_message || e2e_fail "$1: Return did not close the message"
  e2e_stays 1 one_process_one_icon || e2e_fail "$1: the copy did not run on with its icon"
  read -r ix iy <<<"$(e2e_tray_icon_pos)"
  e2e_click "$ix" "$iy"
  e2e_wait_for 10 e2e_bar_open || e2e_fail "$1: the icon did not open the bar"
}

# --- 1. From beyond MAX_PATH ----------------------------------------------------------------------------------
# C:\ + 100 + \ + 100 + \ + 50 + \Tavolin.exe
long_folder="$E2E_C/$(printf 'a%.0s' {1..100})/$(printf 'b%.0s' {1..100})/$(printf 'c%.0s' {1..50})"
mkdir -p "$long_folder"
cp "$E2E_APPDIR/Tavolin.exe" "$E2E_APPDIR/Pictaro IT.ttf" "$long_folder/"
windows_path="C:${long_folder#"$E2E_C"}/Tavolin.exe"
(( ${#windows_path} == 267 )) || e2e_fail "the exe's path is ${#windows_path} characters long"
e2e_mouse_move 640 400
(cd "$long_folder" && exec "$WINE" "$long_folder/Tavolin.exe") >>"$E2E_OUT/app.log" 2>&1 &
E2E_APP_PID=$!
e2e_wait_started || e2e_fail "the program did not come up from beyond MAX_PATH"
running="$(e2e_app_pids)"
right_click_icon
outcome() {
  if replaced "$running" >/dev/null && one_process_one_icon; then echo restarted; return; fi
  said_cannot_start && echo stayed
}
case "$(e2e_wait_for 30 outcome)" in
  restarted) tav_log "from beyond MAX_PATH: restarted"; e2e_stays 2 one_process_one_icon || e2e_fail "not one process with one icon after the restart from beyond MAX_PATH" ;;
  stayed) tav_log "from beyond MAX_PATH: the new copy did not start"; stayed "beyond_max_path" "$running" ;;
  *) e2e_fail "Restart from beyond MAX_PATH left $(e2e_app_pids | paste -sd ' ') for $running and said nothing" ;;
esac
e2e_restart_wine

# --- 2. The executable gone from its folder -------------------------------------------------------------------
e2e_start_app
e2e_wait_started || e2e_fail "the program did not come up"
running="$(e2e_app_pids)"
mv "$E2E_APPDIR/Tavolin.exe" "$E2E_OUT/Tavolin.exe"
right_click_icon
e2e_wait_for 20 said_cannot_start || e2e_fail "a restart whose executable is gone said nothing"
stayed "executable_gone" "$running"
mv "$E2E_OUT/Tavolin.exe" "$E2E_APPDIR/Tavolin.exe"
right_click_icon
e2e_wait_for 30 replaced "$running" >/dev/null || e2e_fail "with the executable back, no new process after Restart"
e2e_wait_for 20 one_process_one_icon || e2e_fail "with the executable back, not one process with one icon"
e2e_stays 2 one_process_one_icon || e2e_fail "with the executable back, not one process with one icon a while after the restart"

e2e_pass
