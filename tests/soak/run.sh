#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# The soak: one run of Tavolin.exe under Wine, inside a Wine desktop window (so that a press anywhere reaches
# the program's button state), opened and closed over and over by every way there is, and then checked:
#
#   click mode      the edge click (every other one held until the bar is open), the notification icon's
#                   left click, with a "TaskbarCreated" broadcast every few icon cycles (a restart of the
#                   notification area, sent by tests/e2e/tools/taskbar_created.exe);
#   settings        the settings window opened from the bar's background and closed by a click beside it,
#                   with one option clicked in each (a save); the last one switches to move-cursor mode;
#   move-cursor     the rest on the top corner and the drag out of the edge.
#
# Every cycle checks that the bar opened, that it closed again and that no other window came up (a release
# over the bar that clicked a charm would open one). At the end: the same process is alive, there is exactly
# one notification icon, the settings file is whole and equal to the one the last save wrote, and the
# process's GDI and USER objects and its memory are where they were after the warm-up. The objects are read
# by tests/e2e/tools/gui_objects.exe: GetGuiResources (0 under Wine, which does not count them), the GDI
# objects and windows the Win32 layer's wrappers hold, and the process's windows as the tool finds them.
#
#   bash tests/soak/run.sh                  300 cycles of each bar gesture, 50 settings windows, 50 restarts
#   SOAK_CYCLES=20 SOAK_SETTINGS=10 SOAK_RESTARTS=5 bash tests/soak/run.sh
#
# The figures go to build/e2e/<name>/figures.txt (name: SOAK_NAME, "soak" unless told); the last line
# printed is the table. tests/e2e/test_soak_short.sh runs a few cycles of each from scripts/test.
set -euo pipefail
# shellcheck source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

CYCLES="${SOAK_CYCLES:-300}"       # of each bar gesture
SETTINGS="${SOAK_SETTINGS:-50}"    # settings windows, one save each
RESTARTS="${SOAK_RESTARTS:-50}"    # "TaskbarCreated" broadcasts, spread over the icon cycles
# Growth of the process's resident memory from the warm-up to the end that still counts as flat.
MEMORY_SLACK_KB="${SOAK_MEMORY_SLACK_KB:-2048}"
(( CYCLES >= 2 && SETTINGS >= 2 && RESTARTS >= 1 && RESTARTS <= CYCLES )) ||
  { echo "need SOAK_CYCLES >= 2, SOAK_SETTINGS >= 2, 1 <= SOAK_RESTARTS <= SOAK_CYCLES" >&2; exit 2; }

e2e_begin "${SOAK_NAME:-soak}"

FIGURES="$E2E_OUT/figures.txt"
EDGE_Y=400             # over the Start charm once the bar is open: a click there would open "Programs"
BAR_X="$(e2e_bar_x)"
AWAY_X=640 AWAY_Y=400  # beyond the bar and beside the settings window
DRAG_X=1219            # 60 px in from the edge: the drag distance is 50
CLOCK_X=$(e2e_option_x 2520 1935) MODE_X=$(e2e_option_x 480 1935) OPTION_Y=$(e2e_option_y 840)

# The X windows on the screen: with the bar closed, only the desktop's own.
shown_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | sort | tr '\n' ' '; }
resting() { [[ "$(shown_windows)" == "$RESTING_WINDOWS" ]]; }
one_icon() { e2e_tray_icon_pos 0 >/dev/null && ! e2e_tray_icon_pos 1 >/dev/null; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# A tool from tests/e2e/tools run in the program's desktop (only there does it find the program's windows);
# it answers through a file, since a program started into a desktop is not waited for.
run_tool() {
  local tool="$1" answer="$E2E_C/$2"
  rm -f "$answer"
  tav_wine_in_desktop "$SIZE" "C:\\$tool.exe" "C:\\$2" >>"$E2E_OUT/tools.log" 2>&1
  e2e_wait_for 60 test -s "$answer" || e2e_fail "$tool.exe gave no answer"
}

# sample <label>: one row of figures, the bar closed and the settings window shut.
sample() {
  local row
  run_tool gui_objects objects.txt
  row="$(tr -d '\r' <"$E2E_C/objects.txt") rss_kb=$(rss_kb "$PID")"
  printf '%-22s %s\n' "$1" "$row" | tee -a "$FIGURES"
  LAST_ROW="$row"
}
field() { sed -n "s/.*\\b$1=\\([0-9-]*\\).*/\\1/p" <<<"$2"; }

# Every cycle ends here: the bar closed, no window but the desktop's, the program still the same process.
settled() {
  e2e_wait_for 10 e2e_bar_closed || e2e_fail "$1: the bar did not close"
  e2e_wait_for 10 resting || e2e_fail "$1: a window came up: $(e2e_windows_of_app | tr '\n' '|')"
  [[ "$(e2e_app_pids)" == "$PID" ]] || e2e_fail "$1: the program is not the one process it was"
}

edge_click() {
  e2e_rest_on_edge right "$EDGE_Y"
  xdotool mousedown 1
  # A person's click, or a press held until the bar is there and released over it.
  if (( $1 % 2 )); then sleep 0.25; else e2e_wait_for 10 e2e_bar_open || e2e_fail "edge click $1: the bar did not open"; fi
  xdotool mouseup 1
  e2e_wait_for 10 e2e_bar_open || e2e_fail "edge click $1: the bar did not open"
  # A click that went through to a charm would close the bar.
  e2e_stays 0.5 e2e_bar_open || e2e_fail "edge click $1: the bar closed again under the pointer"
  e2e_mouse_move "$AWAY_X" "$AWAY_Y"
  settled "edge click $1"
}

# The icon opens the bar to stay; a press beyond it closes it.
icon_click() {
  e2e_click "$TRAY_X" "$TRAY_Y"
  e2e_wait_for 10 e2e_bar_open || e2e_fail "icon click $1: the bar did not open"
  e2e_click "$AWAY_X" "$AWAY_Y"
  settled "icon click $1"
}

taskbar_created() {
  run_tool taskbar_created sent.txt
  e2e_wait_for 10 one_icon || e2e_fail "restart $1 of the notification area: not exactly one icon"
}

corner_rest() {
  e2e_mouse_move "$(e2e_edge_x)" 0
  e2e_wait_for 10 e2e_bar_open || e2e_fail "corner rest $1: the bar did not open"
  e2e_mouse_move "$AWAY_X" "$AWAY_Y"
  settled "corner rest $1"
}

# Out of the edge with the button held; the bar stays open until a press beyond it.
edge_drag() {
  e2e_rest_on_edge right "$EDGE_Y"
  xdotool mousedown 1
  sleep 0.25                 # a tick sees the button down on the edge
  e2e_mouse_move "$DRAG_X" "$EDGE_Y"
  e2e_wait_for 10 e2e_bar_open || e2e_fail "drag $1: the bar did not open"
  e2e_mouse_up
  e2e_stays 0.5 e2e_bar_open || e2e_fail "drag $1: the bar closed again under the pointer"
  e2e_click "$AWAY_X" "$AWAY_Y"
  settled "drag $1"
}

# settings_cycle <n> <option x> <line>: the icon opens the bar, a right click on its background the settings
# window (its load writes the file); the option's click turns the line's 0 or 1 over and is saved; a click
# beside the window closes it and reloads the bar.
settings_cycle() {
  local value
  e2e_click "$TRAY_X" "$TRAY_Y"
  e2e_wait_for 10 e2e_charms_in_place || e2e_fail "settings $1: the bar did not open"
  e2e_click "$BAR_X" "$E2E_BAR_BACKGROUND_Y" 3
  e2e_wait_for 10 e2e_settings_ready || e2e_fail "settings $1: the settings window did not open"
  value="$(e2e_setting "$3")"
  [[ "$value" == [01] ]] || e2e_fail "settings $1: $3 in the file written by the load is '$value'"
  value=$(( 1 - value ))
  e2e_click "$2" "$OPTION_Y"
  e2e_wait_for 10 e2e_setting_is "$3" "$value" || e2e_fail "settings $1: $3 is '$(e2e_setting "$3")', not '$value'"
  cp -f "$E2E_SETTINGS" "$E2E_OUT/last_saved.txt"
  e2e_click "$AWAY_X" "$AWAY_Y"
  e2e_wait_for 10 e2e_settings_gone || e2e_fail "settings $1: a click beside the window did not close it"
  e2e_wait_for 10 one_icon || e2e_fail "settings $1: the reloaded bar has not exactly one icon"
  settled "settings $1"
}
clock_cycle() { settings_cycle "$1" "$CLOCK_X" ClockFormat; }

# --- Start and warm-up --------------------------------------------------------------------------------------
SIZE="$(tav_screen_size)" || e2e_fail "could not read the screen size"
cp -f "$E2E_BUILD/gui_objects.exe" "$E2E_BUILD/taskbar_created.exe" "$E2E_C/" ||
  e2e_fail "the tools are not built (gui_objects.exe, taskbar_created.exe in $E2E_BUILD)"
: >"$FIGURES"
e2e_mouse_move "$AWAY_X" "$AWAY_Y"
e2e_start_app_in_desktop
e2e_wait_started || e2e_fail "no notification icon"
read -r TRAY_X TRAY_Y <<<"$(e2e_tray_icon_pos)"
PID="$(e2e_wait_for 10 e2e_app_pids)" || e2e_fail "no Tavolin.exe process"
e2e_wait_for 10 e2e_bar_closed || e2e_fail "the bar is not closed after the start"
RESTING_WINDOWS="$(shown_windows)"
started=$SECONDS

# The first openings load what stays loaded (fonts, pictures); the figures count from after them.
edge_click 1
icon_click 1
clock_cycle 1
sample "warm-up"
base="$LAST_ROW"

# --- Click mode ---------------------------------------------------------------------------------------------
for (( n = 2; n <= CYCLES; n++ )); do
  edge_click "$n"
  if (( n % 50 == 0 )); then sample "edge clicks $n"; fi
done
# The restarts spread evenly over the icon cycles, each followed by at least one.
restarts=0
for (( n = 2; n <= CYCLES; n++ )); do
  while (( restarts < n * RESTARTS / CYCLES )); do
    restarts=$(( restarts + 1 ))
    taskbar_created "$restarts"
  done
  icon_click "$n"
  if (( n % 50 == 0 )); then sample "icon clicks $n"; fi
done
(( restarts == RESTARTS )) || e2e_fail "only $restarts restarts of the notification area"
sample "click mode done"

# --- The settings window; the last one switches to move-cursor mode -----------------------------------------
for (( n = 2; n < SETTINGS; n++ )); do
  clock_cycle "$n"
  if (( n % 10 == 0 )); then sample "settings $n"; fi
done
settings_cycle "$SETTINGS" "$MODE_X" OpenMode
sample "settings done"

# --- Move-cursor mode ---------------------------------------------------------------------------------------
for (( n = 1; n <= CYCLES; n++ )); do
  corner_rest "$n"
  if (( n % 50 == 0 )); then sample "corner rests $n"; fi
done
for (( n = 1; n <= CYCLES; n++ )); do
  edge_drag "$n"
  if (( n % 50 == 0 )); then sample "drags $n"; fi
done
sample "end"
end="$LAST_ROW"

# --- The end state ------------------------------------------------------------------------------------------
[[ "$(e2e_app_pids)" == "$PID" ]] || e2e_fail "the program is not the process that started"
e2e_wait_for 10 one_icon || e2e_fail "not exactly one notification icon at the end"
lines="$(e2e_line_count "$E2E_SETTINGS")"
(( lines == 39 )) || e2e_fail "the settings file has $lines lines, not 39"
cmp -s "$E2E_SETTINGS" "$E2E_OUT/last_saved.txt" || e2e_fail "the settings file is not the one the last save wrote"
[[ "$(e2e_setting OpenMode)" == 0 ]] || e2e_fail "the settings file does not hold move-cursor mode"
for name in gdi user owned_gdi owned_windows windows; do
  [[ "$(field "$name" "$end")" == "$(field "$name" "$base")" ]] ||
    e2e_fail "$name went from $(field "$name" "$base") to $(field "$name" "$end")"
done
growth=$(( $(field rss_kb "$end") - $(field rss_kb "$base") ))
(( growth <= MEMORY_SLACK_KB )) || e2e_fail "resident memory grew by $growth kB"
{
  echo "cycles: $(( CYCLES * 4 )) bar openings ($CYCLES per gesture), $SETTINGS settings windows, $RESTARTS restarts" \
       "of the notification area, in $(( SECONDS - started )) s"
  echo "resident memory from the warm-up to the end: $growth kB"
} | tee -a "$FIGURES"
e2e_pass
