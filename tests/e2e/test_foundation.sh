#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable.
# shellcheck disable=SC2317
# The program starts without a settings file, removing what a save killed half-way left, shows its
# notification icon and keeps its closed bar on the right edge; Restart in the icon's menu restarts it; an old
# settings file in C:\Program Files is copied into the program folder, leaving no temporary file, and its
# left-edge bar is used.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

e2e_begin foundation

LOGO=30,120,240  # the Windows logo of the Start charm
icon() { e2e_wait_for 60 e2e_tray_icon_pos >/dev/null || e2e_fail "no notification icon ($1)"; }

# 1. No settings file, only the temporary file of a save killed a while ago (as an earlier version named it),
# which the start removes: the icon appears; the closed bar is invisible; opened from the icon it is on the
# right.
printf 'half a fi' >"$E2E_APPDIR/Tavolin3.txt.tmp"
touch -d '2 minutes ago' "$E2E_APPDIR/Tavolin3.txt.tmp"
e2e_start_app
icon "first start"
read -r ix iy <<<"$(e2e_tray_icon_pos)"
[[ ! -e "$E2E_APPDIR/Tavolin3.txt.tmp" ]] || e2e_fail "the start left the temporary file of a killed save"
e2e_wait_started || e2e_fail "the start-up screen stayed"
[[ "$(e2e_shot_pixel closed 1279,400)" == "0,0,0" ]] || e2e_fail "the closed bar shows on the screen"
e2e_click "$ix" "$iy"
e2e_wait_for 10 e2e_charms_in_place || e2e_fail "the icon did not open the bar"
# The icon's tip, which the pointer left on the icon would show, lies over the bare left edge.
e2e_mouse_move 640 400
on_right_alone() { [[ "$(e2e_bar_side opened_right)" == right ]]; }
e2e_wait_for 10 on_right_alone || e2e_fail "the opened bar is not on the right edge alone"
[[ "$(e2e_pixel "$E2E_OUT/opened_right.png" 1220,390)" == "$LOGO" ]] || e2e_fail "no Start logo on the right bar"
[[ ! -e "$E2E_APPDIR/Tavolin3.txt" ]] || e2e_fail "starting wrote a settings file"

# 2. Restart in the icon's menu restarts the program: another process, and the icon comes back.
before="$(e2e_app_pids)"
e2e_tray_menu r || e2e_fail "a right click on the icon showed no menu"
restarted() { local now; now="$(e2e_app_pids)"; [[ -n "$now" && "$now" != "$before" ]] && ! grep -qxF "$(head -1 <<<"$before")" <<<"$now"; }
e2e_wait_for 30 restarted >/dev/null || e2e_fail "no new process after Restart"
icon "after the restart"
e2e_shot restarted >/dev/null
# shellcheck disable=SC2046  # one word a process
kill $(e2e_app_pids) 2>/dev/null || true
all_gone() { [[ -z "$(e2e_app_pids)" ]]; }
e2e_wait_for 30 all_gone >/dev/null || e2e_fail "the program did not end"
E2E_APP_PID=""

# 3. Only C:\Program Files\Tavolin3.txt exists: it is copied once, CR LF kept, leaving no temporary file, and
# its left side is used.
old="$E2E_C/Program Files/Tavolin3.txt"
mkdir -p "$(dirname "$old")"
e2e_write_settings "$old" BarSide=1
e2e_start_app
icon "start with the old file"
read -r ix iy <<<"$(e2e_tray_icon_pos)"
e2e_wait_for 10 test -f "$E2E_SETTINGS" >/dev/null || e2e_fail "the old settings file was not copied"
cmp -s "$old" "$E2E_SETTINGS" || e2e_fail "the copy differs from the old file"
[[ -z "$(find "$E2E_APPDIR" -maxdepth 1 -iname '*.tmp')" ]] || e2e_fail "the copy left a temporary file"
e2e_click "$ix" "$iy"
e2e_wait_for 10 e2e_charms_in_place left || e2e_fail "the icon did not open the bar from the copied file on the left"
[[ "$(e2e_bar_side opened_left)" == left ]] || e2e_fail "the bar from the copied file is not on the left edge alone"
[[ "$(e2e_pixel "$E2E_OUT/opened_left.png" 46,390)" == "$LOGO" ]] || e2e_fail "no Start logo on the left bar"
e2e_pass
