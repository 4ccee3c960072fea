#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# Second starts and restarts of the program under Wine:
#  1. with the bar running, a second start of Tavolin.exe ends at once and opens the bar to stay; a press on
#     Wine's notification-area window, which is no window of the program, closes it again (five times);
#  2. with the start-up screen waiting (no font), a second start ends as fast and brings the screen to the
#     front over another program's window (three times); RESTART then restarts into one new process;
#  3. each Restart in the notification icon's menu restarts the program into exactly one process with one icon.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin instance

# A second start took 3 s longer than a start of a program that does nothing when it waited for the running
# copy; it needs no more than such a start, measured beside it on the machine as loaded as it is.
SECOND_START_MARGIN_MS=1500
SCREEN_BACK=$(( E2E_STARTUP_X + 20 )),$(( E2E_STARTUP_Y + 150 ))
ARROW=$(( E2E_STARTUP_X + 372 )),$(( E2E_STARTUP_Y + 256 ))  # the arrow's shaft, over DOWNLOAD
REBOOT_X=$(( E2E_STARTUP_X + 464 )) REBOOT_Y=$(( E2E_STARTUP_Y + 280 ))  # the middle of RESTART
FONT_FILE="$E2E_APPDIR/Pictaro IT.ttf"

screen_in_front() { [[ "$(e2e_shot_pixel screen "$SCREEN_BACK" "$ARROW" | paste -sd ' ')" == "17,17,17 255,255,255" ]]; }
screen_covered() { ! e2e_startup_screen_shown screen; }
one_process() { [[ $(e2e_app_pids | wc -l) == 1 ]]; }
one_icon() { [[ "$(e2e_tray_icon_count)" == "1" ]]; }
one_process_one_icon() { one_process && one_icon; }

# The time in ms a command takes.
ms_of() {
  local start code=0
  start=$(date +%s%N)
  "$@" || code=$?
  echo $(( ($(date +%s%N) - start) / 1000000 ))
  return "$code"
}
# A start of a Windows program that does nothing: tiles_helper.exe without arguments prints its usage and ends.
idle_start() { "$WINE" "$E2E_BUILD/tiles_helper.exe" >/dev/null 2>&1 || true; }
started_again() { (cd "$E2E_APPDIR" && exec "$WINE" "$E2E_APPDIR/Tavolin.exe") >>"$E2E_OUT/second-starts.log" 2>&1; }

# second_start <label>: runs Tavolin.exe again and waits for it to end; fails when it takes longer than the
# slower of two starts of a program that does nothing, one before and one after, and the margin.
second_start() {
  local before after ms code=0
  before="$(ms_of idle_start)"
  ms="$(ms_of started_again)" || code=$?
  after="$(ms_of idle_start)"
  (( after > before )) && before=$after
  tav_log "second start ($1): ${ms} ms, a start of a program that does nothing ${before} ms"
  (( code == 0 )) || e2e_fail "the second start ($1) ended with code $code"
  (( ms < before + SECOND_START_MARGIN_MS )) || e2e_fail "the second start ($1) took $ms ms, a program that does nothing $before ms"
  e2e_app_running || e2e_fail "the running copy ended at the second start ($1)"
}

# --- 1. A second start while the bar runs ------------------------------------------------------------------
e2e_mouse_move 640 400
e2e_start_app
e2e_wait_started || e2e_fail "the bar did not come up"
e2e_wait_for 10 e2e_bar_closed || e2e_fail "the bar is not closed after the start"
# An empty cell of Wine's notification area: no window of the program.
pos="$(e2e_tray_icon_pos 7)" || e2e_fail "Wine's notification-area window has no eighth cell"
read -r away_x away_y <<<"$pos"
for round in 1 2 3 4 5; do
  second_start "bar, round $round"
  e2e_wait_for 10 e2e_bar_open || e2e_fail "the second start did not open the bar (round $round)"
  e2e_mouse_move 640 400
  e2e_stays 0.5 e2e_bar_open || e2e_fail "the bar opened by a second start did not stay open (round $round)"
  one_process || e2e_fail "not one process after the second start (round $round)"
  e2e_click "$away_x" "$away_y"
  e2e_wait_for 10 e2e_bar_closed || e2e_fail "a press far from the bar did not close it (round $round)"
done
e2e_restart_wine

# --- 2. A second start while the start-up screen waits -----------------------------------------------------
cp -f "$FONT_FILE" "$E2E_OUT/font.ttf"
rm -f "$FONT_FILE"
e2e_start_app
e2e_wait_for 60 screen_in_front || e2e_fail "the start-up screen did not show without the font"
# Another program's window over the screen: Wine's Notepad, raised above it each round.
("$WINE" notepad.exe >>"$E2E_OUT/notepad.log" 2>&1 &)
notepad="$(e2e_wait_for 60 e2e_window_named 'Notepad$')" || e2e_fail "Notepad did not open"
for round in 1 2 3; do
  e2e_click 100 300  # Notepad takes the focus back
  xdotool windowraise "$notepad"
  e2e_wait_for 10 screen_covered || e2e_fail "Notepad does not cover the start-up screen (round $round)"
  e2e_shot "covered-$round" >/dev/null
  second_start "start-up screen, round $round"
  e2e_wait_for 10 screen_in_front || e2e_fail "the second start did not bring the start-up screen to the front (round $round)"
  e2e_shot "in-front-$round" >/dev/null
done
before="$(e2e_app_pids)"
[[ $(wc -l <<<"$before") == 1 ]] || e2e_fail "not one process on the start-up screen"
start=$(date +%s%N)
e2e_click "$REBOOT_X" "$REBOOT_Y"
# The old process ends, a few seconds after it has started the new one on a busy machine.
replaced() { local now; now="$(e2e_app_pids)"; [[ $(wc -l <<<"$now") == 1 && -n "$now" && "$now" != "$before" ]]; }
e2e_wait_for 30 replaced || e2e_fail "RESTART left not one new process in place of the old one: $(e2e_app_pids | paste -sd ' ')"
tav_log "RESTART: one new process in place of the old one after $(( ($(date +%s%N) - start) / 1000000 )) ms"
e2e_wait_for 20 screen_in_front || e2e_fail "no start-up screen after RESTART"
e2e_stays 1 one_process || e2e_fail "not one process after RESTART"
e2e_restart_wine

# --- 3. The notification icon's restart -------------------------------------------------------------------
cp -f "$E2E_OUT/font.ttf" "$FONT_FILE"
e2e_start_app
e2e_wait_for 60 one_icon || e2e_fail "the bar did not come up with its icon"
for round in 1 2 3; do
  before="$(e2e_app_pids)"
  start=$(date +%s%N)
  e2e_tray_menu r || e2e_fail "a right click on the icon showed no menu (round $round)"
  restarted() { local now; now="$(e2e_app_pids)"; [[ -n "$now" ]] && ! grep -qxF "$before" <<<"$now"; }
  e2e_wait_for 30 restarted || e2e_fail "no new process after Restart (round $round)"
  e2e_wait_for 20 one_icon || e2e_fail "not one icon after the restart (round $round)"
  tav_log "restart, round $round: the icon is back after $(( ($(date +%s%N) - start) / 1000000 )) ms"
  e2e_wait_for 20 one_process || e2e_fail "not one process after the restart (round $round): $(e2e_app_pids | paste -sd ' ')"
  e2e_stays 2 one_process_one_icon || e2e_fail "not one process with one icon a while after the restart (round $round)"
  e2e_shot "restarted-$round" >/dev/null
done
# The restarted copy is the running instance: a second start still opens its bar.
# shellcheck disable=SC2034  # the lib's e2e_app_running and e2e_stop_app follow this copy now
E2E_APP_PID="$(e2e_app_pids)"
second_start "after the restarts"
e2e_wait_for 10 e2e_bar_open || e2e_fail "a second start did not open the restarted copy's bar"

e2e_pass
