#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# Second starts and restarts of the program under Wine:
#  1. with the bar running, a second start of Tavolin.exe ends at once and opens the bar to stay; a press on
#     Wine's notification-area window, which is no window of the program, closes it again (five times);
#  2. with the start-up screen waiting (no font), a second start ends as fast and brings the screen to the
#     front over another program's window (three times); REINICIAR then restarts into one new process;
#  3. each right click on the notification icon restarts the program into exactly one process with one icon.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin instance

# A second start took 3 s and more when it waited for the running copy; it needs a fraction of a second.
SECOND_START_LIMIT_MS=1500
BAR=1227,60                 # the open bar's background, above both pages
# The 521 x 297 pixel start-up screen centred on the 1280 x 800 display.
WX=379 WY=251
SCREEN_BACK=$(( WX + 20 )),$(( WY + 150 ))
ARROW=$(( WX + 372 )),$(( WY + 256 ))   # the arrow's shaft, over DESCARGAR
REBOOT=$(( WX + 464 )),$(( WY + 280 ))  # the middle of REINICIAR
FONT_FILE="$E2E_APPDIR/Pictaro IT.ttf"

pixel_of() { e2e_pixel "$1" "${2%,*}" "${2#*,}"; }
shot_pixel() { pixel_of "$(e2e_shot "$1")" "$2"; }
bar_open() { [[ "$(shot_pixel bar "$BAR")" == "17,17,17" ]]; }
bar_closed() { [[ "$(shot_pixel bar "$BAR")" == "0,0,0" ]]; }
screen_in_front() {
  local png
  png="$(e2e_shot screen)"
  [[ "$(pixel_of "$png" "$SCREEN_BACK")" == "17,17,17" && "$(pixel_of "$png" "$ARROW")" == "255,255,255" ]]
}
screen_covered() { [[ "$(shot_pixel screen "$SCREEN_BACK")" != "17,17,17" ]]; }
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 | grep .; }
restart_wine() {
  e2e_stop_app
  "$WINESERVER" -k 2>/dev/null || true
  "$WINESERVER" -w 2>/dev/null || true
}
# A person's click: held longer than one tick of the bar's watcher.
press_at() {
  e2e_mouse_move "${1%,*}" "${1#*,}"
  e2e_mouse_down
  sleep 0.25
  e2e_mouse_up
}

# The processes of the program in this test's prefix, whoever started them.
tavolin_pids() {
  local pid
  for pid in $(pgrep -f 'Tavolin\.exe'); do
    if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; then echo "$pid"; fi
  done | sort
}
# Icons shown in Wine's notification-area window: cells holding anything darker than its white.
tray_icon_count() {
  local png count=0 index pos
  png="$(e2e_shot tray)"
  for index in 0 1 2 3 4 5 6 7; do
    pos="$(e2e_tray_icon_pos "$index")" || break
    read -r x y <<<"$pos"
    [[ "$(convert "$png" -crop "12x12+$(( x - 6 ))+$(( y - 6 ))" -alpha off -colorspace gray \
          -format '%[fx:minima<0.5]' info:)" == "1" ]] && count=$(( count + 1 ))
  done
  echo "$count"
}
one_icon() { [[ "$(tray_icon_count)" == "1" ]]; }

# second_start <label>: runs Tavolin.exe again and waits for it to end; fails when it takes too long.
second_start() {
  local start ms code=0
  start=$(date +%s%N)
  (cd "$E2E_APPDIR" && exec "$WINE" "$E2E_APPDIR/Tavolin.exe") >>"$E2E_OUT/second-starts.log" 2>&1 || code=$?
  ms=$(( ($(date +%s%N) - start) / 1000000 ))
  tav_log "second start ($1): ${ms} ms"
  (( code == 0 )) || e2e_fail "the second start ($1) ended with code $code"
  (( ms < SECOND_START_LIMIT_MS )) || e2e_fail "the second start ($1) took $ms ms"
  e2e_app_running || e2e_fail "the running copy ended at the second start ($1)"
}

# --- 1. A second start while the bar runs ------------------------------------------------------------------
e2e_mouse_move 640 400
e2e_start_app
e2e_wait_for 30 e2e_tray_icon_pos >/dev/null || e2e_fail "the bar did not come up"
e2e_wait_for 10 bar_closed || e2e_fail "the bar is not closed after the start"
AWAY="$(e2e_tray_icon_pos 7 | tr " " ",")" || e2e_fail "Wine's notification-area window has no eighth cell"  # an empty cell, no window of the program
for round in 1 2 3 4 5; do
  second_start "bar, round $round"
  e2e_wait_for 3 bar_open || e2e_fail "the second start did not open the bar (round $round)"
  e2e_mouse_move 640 400
  sleep 0.5
  bar_open || e2e_fail "the bar opened by a second start did not stay open (round $round)"
  [[ $(tavolin_pids | wc -l) == 1 ]] || e2e_fail "not one process after the second start (round $round)"
  press_at "$AWAY"
  e2e_wait_for 3 bar_closed || e2e_fail "a press far from the bar did not close it (round $round)"
done
restart_wine

# --- 2. A second start while the start-up screen waits -----------------------------------------------------
cp -f "$FONT_FILE" "$E2E_OUT/font.ttf"
rm -f "$FONT_FILE"
e2e_start_app
e2e_wait_for 20 screen_in_front || e2e_fail "the start-up screen did not show without the font"
# Another program's window over the screen: Wine's Notepad, raised above it each round.
("$WINE" notepad.exe >>"$E2E_OUT/notepad.log" 2>&1 &)
notepad="$(e2e_wait_for 20 window_named 'Notepad$')" || e2e_fail "Notepad did not open"
for round in 1 2 3; do
  press_at 100,300  # Notepad takes the focus back
  xdotool windowraise "$notepad"
  e2e_wait_for 5 screen_covered || e2e_fail "Notepad does not cover the start-up screen (round $round)"
  e2e_shot "covered-$round" >/dev/null
  second_start "start-up screen, round $round"
  e2e_wait_for 3 screen_in_front || e2e_fail "the second start did not bring the start-up screen to the front (round $round)"
  e2e_shot "in-front-$round" >/dev/null
done
before="$(tavolin_pids)"
[[ $(wc -l <<<"$before") == 1 ]] || e2e_fail "not one process on the start-up screen"
press_at "$REBOOT"
new_screen_process() { local now; now="$(tavolin_pids)"; [[ -n "$now" && "$now" != "$before" ]]; }
e2e_wait_for 20 new_screen_process || e2e_fail "REINICIAR started no new process in place of the old one"
e2e_wait_for 20 screen_in_front || e2e_fail "no start-up screen after REINICIAR"
sleep 1
[[ $(tavolin_pids | wc -l) == 1 ]] || e2e_fail "not one process after REINICIAR"
restart_wine

# --- 3. The notification icon's restart -------------------------------------------------------------------
cp -f "$E2E_OUT/font.ttf" "$FONT_FILE"
e2e_start_app
e2e_wait_for 30 one_icon || e2e_fail "the bar did not come up with its icon"
for round in 1 2 3; do
  before="$(tavolin_pids)"
  read -r ix iy <<<"$(e2e_tray_icon_pos)"
  start=$(date +%s%N)
  e2e_click "$ix" "$iy" 3
  restarted() { local now; now="$(tavolin_pids)"; [[ -n "$now" ]] && ! grep -qxF "$before" <<<"$now"; }
  e2e_wait_for 20 restarted || e2e_fail "no new process after the right click (round $round)"
  e2e_wait_for 20 one_icon || e2e_fail "not one icon after the restart (round $round)"
  tav_log "restart, round $round: the icon is back after $(( ($(date +%s%N) - start) / 1000000 )) ms"
  sleep 2
  [[ $(tavolin_pids | wc -l) == 1 ]] || e2e_fail "not one process after the restart (round $round)"
  one_icon || e2e_fail "not one icon a while after the restart (round $round)"
  e2e_shot "restarted-$round" >/dev/null
done
# The restarted copy is the running instance: a second start still opens its bar.
# shellcheck disable=SC2034  # the lib's e2e_app_running and e2e_stop_app follow this copy now
E2E_APP_PID="$(tavolin_pids)"
second_start "after the restarts"
e2e_wait_for 3 bar_open || e2e_fail "a second start did not open the restarted copy's bar"

e2e_pass
