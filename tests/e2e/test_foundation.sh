#!/usr/bin/env bash
# The program starts without a settings file, removing what a save killed half-way left, shows its
# notification icon and keeps its closed bar on the right edge; a right click on the icon restarts it; an old
# settings file in C:\Program Files is copied into the program folder, leaving no temporary file, and its
# left-edge bar is used.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

e2e_begin foundation

# The processes of the program in this test's prefix, whoever started them.
tavolin_pids() {
  local pid
  for pid in $(pgrep -f 'Tavolin\.exe'); do
    # A process of another prefix must not end the loop with a failure, which pipefail would pass on.
    if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; then echo "$pid"; fi
  done | sort
}
icon() { e2e_wait_for 30 e2e_tray_icon_pos || e2e_fail "no notification icon ($1)"; }
dark_bar_at() { # x: the opened bar's background, (17,17,17), shows at row 100
  local shot="$1" x="$2"
  [[ "$(e2e_pixel "$shot" "$x" 100)" == "17,17,17" ]]
}

# 1. No settings file, only the temporary file of a killed save, which the start removes: the icon appears;
# the closed bar is invisible; opened from the icon it is on the right.
printf 'half a fi' >"$E2E_APPDIR/Tavolin3.txt.tmp"
e2e_start_app
read -r ix iy <<<"$(icon "first start")"
[[ ! -e "$E2E_APPDIR/Tavolin3.txt.tmp" ]] || e2e_fail "the start left the temporary file of a killed save"
sleep 1
closed="$(e2e_shot closed)"
[[ "$(e2e_pixel "$closed" 1279 400)" == "0,0,0" ]] || e2e_fail "the closed bar shows on the screen"
e2e_click "$ix" "$iy"
sleep 1
opened="$(e2e_shot opened_right)"
dark_bar_at "$opened" 1250 || e2e_fail "the opened bar is not on the right edge"
[[ "$(e2e_pixel "$opened" 1220 390)" == "30,120,240" ]] || e2e_fail "no Start logo on the right bar"
[[ "$(e2e_pixel "$opened" 60 100)" == "0,0,0" ]] || e2e_fail "something shows at the left edge"
[[ ! -e "$E2E_APPDIR/Tavolin3.txt" ]] || e2e_fail "starting wrote a settings file"

# 2. A right click on the icon restarts the program: another process, and the icon comes back.
before="$(tavolin_pids)"
e2e_click "$ix" "$iy" 3
restarted() { local now; now="$(tavolin_pids)"; [[ -n "$now" && "$now" != "$before" ]] && ! grep -qxF "$(head -1 <<<"$before")" <<<"$now"; }
e2e_wait_for 30 restarted >/dev/null || e2e_fail "no new process after the right click"
icon "after the restart" >/dev/null
e2e_shot restarted >/dev/null
kill $(tavolin_pids) 2>/dev/null || true
all_gone() { [[ -z "$(tavolin_pids)" ]]; }
e2e_wait_for 15 all_gone >/dev/null || e2e_fail "the program did not end"
E2E_APP_PID=""

# 3. Only C:\Program Files\Tavolin3.txt exists: it is copied once, CR LF kept, leaving no temporary file, and
# its left side is used.
old="$E2E_C/Program Files/Tavolin3.txt"
mkdir -p "$(dirname "$old")"
printf '%s\r\n' ana Documents Pictures Music Videos Empty Empty 'C:\users\ana' 'C:\' 'C:\' 'C:\' 'C:\' 'C:\' 'C:\' \
  16777215 16777215 16777215 16777215 16777215 16777215 16777215 12081179 1 \
  $'\xcc' $'\xcc' $'\xcc' $'\xcc' $'\xcc' $'\xcc' $'\xcc' 4 1 0 0 0 Webdings 300 0 15759390 >"$old"
e2e_start_app
read -r ix iy <<<"$(icon "start with the old file")"
e2e_wait_for 10 test -f "$E2E_APPDIR/Tavolin3.txt" >/dev/null || e2e_fail "the old settings file was not copied"
cmp -s "$old" "$E2E_APPDIR/Tavolin3.txt" || e2e_fail "the copy differs from the old file"
[[ -z "$(find "$E2E_APPDIR" -maxdepth 1 -iname '*.tmp')" ]] || e2e_fail "the copy left a temporary file"
e2e_click "$ix" "$iy"
sleep 1
left="$(e2e_shot opened_left)"
dark_bar_at "$left" 60 || e2e_fail "the bar from the copied file is not on the left edge"
[[ "$(e2e_pixel "$left" 46 390)" == "30,120,240" ]] || e2e_fail "no Start logo on the left bar"
[[ "$(e2e_pixel "$left" 1250 100)" == "0,0,0" ]] || e2e_fail "something shows at the right edge"
e2e_pass
