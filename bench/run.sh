#!/usr/bin/env bash
# Every performance figure of Tavolin in one run, each beside its yardstick measured in the same run:
#
#   bash bench/run.sh
#
# Builds the windows preset and the bench preset (the native benchmarks for release), then measures:
# - under Wine, Tavolin.exe and bench_yardstick.exe (a window whose 100 ms timer reads the pointer and
#   the left button as the bar's edge watcher does) side by side, each in a session of its own (its own
#   Wine prefix, wineserver and Xvfb screen), so that the CPU time of the process, its wineserver and its
#   X server together belongs to that program alone: idle CPU with the bar closed, CPU with the bar
#   opened to stay by the notification icon and left still, peak memory, and the time from the start to
#   being ready (Tavolin: the bar and its icon in place and the start-up screen gone, less the screen's
#   designed 20 ticks of 10 ms; the yardstick: its window made);
# - bench_config.exe: the right click on the bar to the settings window's first frame, beside a plain
#   window with the same child windows made and drawn in the same process; and the right click to the
#   window at rest, beside a plain copy of it at rest doing the same opening with its child windows moved
#   at every step;
# - bench_latency.exe: Win+Shift+B and a click on the edge, each to the bar's first pixel and to the bar
#   at rest, watched on the screen every millisecond, beside bench_bar_yardstick.exe (a bare layered
#   window that opens alike), each in a Wine desktop session of its own (BENCH_LATENCY_ROUNDS, 10);
# - bench_settings: a settings load and save beside reading and writing the same bytes alone (the saved
#   file, and one run on to 10 000 lines; the default texts, and 14 texts of 1 MiB), bench_watcher: the
#   closed bar's tick, and bench_readers: a paint of the settings window with no screen reader and with
#   one, and a mouse move over it;
# - the size of Tavolin.exe beside the yardstick's, linked the same way.
# It prints figures and asserts nothing. BENCH_IDLE_SECONDS (60) and BENCH_STILL_SECONDS (20) set the
# measuring times, BENCH_STARTS (5) the timed starts; the work folders are kept in build/bench-run.
set -euo pipefail
# shellcheck source=../scripts/lib/common.sh
source "$(dirname "$0")/../scripts/lib/common.sh"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
# The notification icon's place and a person's click, as the end-to-end tests find and make them.
# shellcheck source=../tests/e2e/lib.sh
source "$TAV_ROOT/tests/e2e/lib.sh"
# shellcheck source=latency.sh
source "$(dirname "$0")/latency.sh"

IDLE_SECONDS="${BENCH_IDLE_SECONDS:-60}"
STILL_SECONDS="${BENCH_STILL_SECONDS:-20}"
STARTS="${BENCH_STARTS:-5}"
SETTLE=5
OPEN_WAIT=3  # the tray click and the slide-in, before the open bar is measured
ANIMATION_MS=200
WINDOWS="$TAV_ROOT/build/windows"
NATIVE="$TAV_ROOT/build/bench/bench"
WORK="$TAV_ROOT/build/bench-run"
SYNC="$WORK/sync"

"$TAV_ROOT/scripts/deps"
rm -rf "$SYNC"
mkdir -p "$SYNC"
export TAVOLIN_JOBS="${TAVOLIN_JOBS:-4}"
tav_log "== Building the windows and bench presets"
if ! { tav_build_preset windows && tav_build_preset bench; } >"$WORK/build.log" 2>&1; then
  tail -n 40 "$WORK/build.log"
  tav_log "build failed; see $WORK/build.log"
  exit 1
fi


# --- The native benchmarks, first, while nothing else of this run is busy ---------------------------
tav_log "== Native benchmarks"
# Saves wait for the disk, which other work on the machine shares: each benchmark is repeated, the
# repetitions of all of them interleaved, and the median kept.
for name in settings watcher readers; do
  "$NATIVE/bench_$name" --benchmark_min_time=0.2 --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_format=json 2>/dev/null >"$WORK/$name.json"
done
# bench_value <file> <benchmark> <field>: the median's real_time (in the benchmark's unit) or a counter.
bench_value() {
  python3 -c 'import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
print("%.4g" % next(r[sys.argv[3]] for r in runs if r["name"] == sys.argv[2] + "_median"))' "$@"
}

# --- The two Wine sessions, side by side ---------------------------------------------------------------
# barrier <phase>: waits until both sessions have reached the phase; fails when one of them has failed.
barrier() {
  local waited=0
  touch "$SYNC/$1.$NAME"
  while (( $(compgen -G "$SYNC/$1.*" | wc -l) < 2 )); do
    [[ ! -e "$SYNC/failed" ]] || return 1
    (( waited++ < 3000 )) || { tav_log "$NAME: the other session never reached $1"; return 1; }
    sleep 0.1
  done
}

# measure <phase> <seconds>: CPU time of the program, its wineserver and its X server over that long.
measure() {
  local a0 w0 x0 s0
  a0=$(bench_cpu_ns "$PID"); w0=$(bench_cpu_ns "$BENCH_WINESERVER_PID"); x0=$(bench_cpu_ns "$TAV_XVFB_PID")
  s0=$(bench_wakeups "$PID")
  sleep "$2"
  kill -0 "$PID" 2>/dev/null || { tav_log "$NAME ended during $1"; return 1; }
  printf '%s_process %s\n%s_wineserver %s\n%s_xvfb %s\n%s_wakeups %s\n' \
    "$1" $(( $(bench_cpu_ns "$PID") - a0 )) "$1" $(( $(bench_cpu_ns "$BENCH_WINESERVER_PID") - w0 )) \
    "$1" $(( $(bench_cpu_ns "$TAV_XVFB_PID") - x0 )) "$1" $(( $(bench_wakeups "$PID") - s0 )) >>"$OUT"
}

# session <name> <exe> <title> [<title gone when ready>]: one program's figures, into $WORK/<name>/figures.
session() {
  NAME="$1"
  local exe="$2" title="$3" gone="${4:-}" dir pos open
  OUT="$WORK/$NAME/figures"
  PID=""
  # A failure ends this session and tells the other one not to wait for it.
  trap 'rc=$?; kill "$PID" 2>/dev/null || true; bench_end_session; (( rc == 0 )) || touch "$SYNC/failed"' EXIT
  bench_wine_session "$WORK/$NAME"
  : >"$OUT"
  dir="$WINEPREFIX/drive_c/$NAME"
  bench_install "$exe" "$dir"
  cp -f "$WINDOWS/bench_start.exe" "$dir/"

  # One untimed start to warm the caches, then the timed ones; each in a session whose Wine processes
  # are already up, as a start after logging on finds them. No settings file is written: Tavolin writes
  # one only when a setting is saved.
  "$WINE" "$dir/bench_start.exe" 1 "C:\\$NAME\\$exe" "$title" ${gone:+"$gone"} >/dev/null
  "$WINE" "$dir/bench_start.exe" "$STARTS" "C:\\$NAME\\$exe" "$title" ${gone:+"$gone"} >"$WORK/$NAME/start.txt"
  printf 'start_ms %s\n' "$(sed -n 's/.*median \([0-9.]*\) ms.*/\1/p' "$WORK/$NAME/start.txt")" >>"$OUT"
  # Where the start-up screen's part begins: the start to its window.
  if [[ -n "$gone" ]]; then
    "$WINE" "$dir/bench_start.exe" "$STARTS" "C:\\$NAME\\$exe" "$gone" >"$WORK/$NAME/screen.txt"
  fi
  # The timed processes were ended from outside; a new session leaves no trace of them.
  bench_stop_wine
  bench_start_wineserver

  (cd "$dir" && exec "$WINE" "$dir/$exe") >"$WORK/$NAME/program.log" 2>&1 &
  PID=$!
  sleep "$SETTLE"
  barrier idle
  measure idle "$IDLE_SECONDS"

  barrier open
  if [[ "$exe" == Tavolin.exe ]]; then
    pos="$(e2e_wait_for 10 e2e_tray_icon_pos)" || { tav_log "no notification icon"; return 1; }
    # shellcheck disable=SC2086
    e2e_click $pos
    xdotool mousemove 640 400
    sleep "$(awk -v w="$OPEN_WAIT" 'BEGIN { print w - 0.45 }')"
    if xdotool search --onlyvisible --name '^Tavolin$' >/dev/null; then open=yes; else open=no; fi
    printf 'bar_open %s\n' "$open" >>"$OUT"
  else
    sleep "$OPEN_WAIT"
  fi
  measure still "$STILL_SECONDS"
  printf 'peak_kib %s\n' "$(bench_peak_kib "$PID")" >>"$OUT"
}

tav_log "== Tavolin.exe and the yardstick under Wine, side by side (about $(( IDLE_SECONDS + STILL_SECONDS + 40 )) s)"
( session tavolin Tavolin.exe Tavolin "Tavolin - Start" ) >"$WORK/tavolin.log" 2>&1 &
tavolin_job=$!
( session yardstick bench_yardstick.exe "Tavolin yardstick" ) >"$WORK/yardstick.log" 2>&1 &
yardstick_job=$!
ok=1
wait "$tavolin_job" || ok=""
wait "$yardstick_job" || ok=""
[[ -n "$ok" ]] || { tail -n 20 "$WORK"/tavolin.log "$WORK"/yardstick.log; tav_log "a Wine session failed"; exit 1; }

# --- The settings window, alone afterwards -------------------------------------------------------------
tav_log "== The settings window under Wine"
(
  trap bench_end_session EXIT
  bench_wine_session "$WORK/config"
  dir="$WINEPREFIX/drive_c/BenchConfig"
  rm -rf "$dir"
  mkdir -p "$dir"
  cp -f "$WINDOWS/bench_config.exe" "$dir/"
  rm -f "$WORK/config.txt"
  # In a Wine desktop window (as tav_wine_in_desktop makes one), as under a window manager: on the bare
  # screen nothing confirms a window's mapping, and Wine's X11 driver waits 2 s for it at each close of
  # the settings window (it takes the keyboard, so it is a managed window) and, in explorer, at each
  # hiding of its stand-alone notification area when the bar's reload takes the icon away. The desktop's
  # explorer.exe ends a second after the program; the figures' file tells that it finished. A run that
  # does not finish in time leaves its row without figures; the other figures still count.
  if (cd "$dir" && timeout 120 "$WINE" explorer.exe "/desktop=Tavolin,$(tav_screen_size)" "$dir/bench_config.exe") \
    >"$WORK/config.log" 2>&1 && [[ -f "$dir/bench_config.txt" ]]; then
    cp -f "$dir/bench_config.txt" "$WORK/config.txt"
  else
    tav_log "bench_config.exe failed or ran out of its 120 s; see $WORK/config.log"
  fi
)

# --- The bar's latencies, Tavolin and its yardstick side by side ------------------------------------------
tav_log "== The bar's latencies under Wine, side by side"
( latency_session latency-tavolin Tavolin.exe Tavolin "Tavolin - Start" ) >"$WORK/latency-tavolin.log" 2>&1 &
latency_job=$!
( latency_session latency-yardstick bench_bar_yardstick.exe "Tavolin bar yardstick" ) >"$WORK/latency-yardstick.log" 2>&1 &
latency_yardstick_job=$!
wait "$latency_job" || tav_log "the bar's latencies: Tavolin's session failed"
wait "$latency_yardstick_job" || tav_log "the bar's latencies: the yardstick's session failed"

# --- The table -------------------------------------------------------------------------------------------
figure() { awk -v k="$2" '$1 == k { print $2 }' "$WORK/$1/figures"; }
phase_seconds() { if [[ "$1" == idle ]]; then echo "$IDLE_SECONDS"; else echo "$STILL_SECONDS"; fi; }
# CPU of the three processes over a phase, as milliseconds per minute.
per_minute() {
  local sum=0 part
  for part in "${@:3}"; do sum=$(( sum + $(figure "$1" "$2_$part") )); done
  awk -v ns="$sum" -v s="$(phase_seconds "$2")" 'BEGIN { printf "%.1f", ns / 1e6 * 60 / s }'
}
wakeups() {
  awk -v n="$(figure "$1" "$2_wakeups")" -v s="$(phase_seconds "$2")" 'BEGIN { printf "%.1f", n / s }'
}
median_of() {
  if [[ -f "$WORK/config.txt" ]]; then sed -n "s/^$1.*median \([0-9.]*\) ms.*/\1/p" "$WORK/config.txt"; else echo "-"; fi
}
row() {
  awk -v t="$1" -v a="$2" -v b="$3" -v y="$4" \
    'BEGIN { r = (b > 0) ? sprintf("%.2fx", a / b) : "-"; printf "%-58s %10s %10s %7s   %s\n", t, a, b, r, y }'
}
start_t="$(figure tavolin start_ms)"
start_beyond="$(awk -v s="$start_t" -v a="$ANIMATION_MS" 'BEGIN { printf "%.1f", s - a }')"

printf '\nTavolin %s, %s; under %s on Xvfb, %s CPUs.\n' "$(git -C "$TAV_ROOT" describe --always --dirty)" \
  "$(date -u '+%Y-%m-%d %H:%M UTC')" \
  "$("$(tav_wine_bin)" --version 2>/dev/null || echo Wine)" "$(nproc)"
printf 'CPU = the program + its wineserver + its X server (schedstat), each program in a session of its own.\n\n'
printf '%-58s %10s %10s %7s   %s\n' "figure" "Tavolin" "yardstick" "ratio" "yardstick"
row "Idle CPU per minute, bar closed (ms)" "$(per_minute tavolin idle process wineserver xvfb)" \
  "$(per_minute yardstick idle process wineserver xvfb)" "the same reads on a 100 ms timer"
row "  the process alone (ms)" "$(per_minute tavolin idle process)" "$(per_minute yardstick idle process)" ""
row "  the process's wake-ups per second" "$(wakeups tavolin idle)" "$(wakeups yardstick idle)" ""
row "CPU per minute, bar open and still (ms)" "$(per_minute tavolin still process wineserver xvfb)" \
  "$(per_minute yardstick still process wineserver xvfb)" "the same, in the same $STILL_SECONDS s"
row "  the process alone (ms)" "$(per_minute tavolin still process)" "$(per_minute yardstick still process)" ""
row "  the process's wake-ups per second" "$(wakeups tavolin still)" "$(wakeups yardstick still)" ""
row "Peak memory, VmHWM (KiB)" "$(figure tavolin peak_kib)" "$(figure yardstick peak_kib)" "the same program"
row "Start to ready beyond the ${ANIMATION_MS} ms start-up animation (ms)" "$start_beyond" \
  "$(figure yardstick start_ms)" "its start to its first window"
latency_rows
row "Right click to the settings window's first frame (ms)" "$(median_of 'settings window, right click to first')" \
  "$(median_of 'plain window')" "plain window, same child windows"
row "Right click to the settings window at rest (ms)" "$(median_of 'settings window, right click to at rest')" \
  "$(median_of 'plain copy at rest')" "plain copy, same opening, windows moved"
row "Settings load (us)" "$(bench_value "$WORK/settings.json" BM_LoadSettings/39 real_time)" \
  "$(bench_value "$WORK/settings.json" BM_ReadSameBytes/39 real_time)" "reading the same bytes"
row "  a file of 10 000 lines (us)" "$(bench_value "$WORK/settings.json" BM_LoadSettings/10000 real_time)" \
  "$(bench_value "$WORK/settings.json" BM_ReadSameBytes/10000 real_time)" ""
row "Settings save (us)" "$(bench_value "$WORK/settings.json" BM_SaveSettings/0 real_time)" \
  "$(bench_value "$WORK/settings.json" BM_WriteSameBytes/0 real_time)" "writing the same bytes"
row "  14 tile names and folders of 1 MiB each (us)" \
  "$(bench_value "$WORK/settings.json" BM_SaveSettings/1048576 real_time)" \
  "$(bench_value "$WORK/settings.json" BM_WriteSameBytes/1048576 real_time)" ""
row "Executable size (KiB)" "$(( $(stat -c %s "$WINDOWS/Tavolin.exe") / 1024 ))" \
  "$(( $(stat -c %s "$WINDOWS/bench_yardstick.exe") / 1024 ))" "the yardstick, linked alike"

printf '\nTimed starts, %s each: Tavolin %s; yardstick %s\n' "$STARTS" \
  "$(sed 's/^starts [0-9]*: //' "$WORK/tavolin/start.txt")" "$(sed 's/^starts [0-9]*: //' "$WORK/yardstick/start.txt")"
printf 'Tavolin, start to the start-up screen'"'"'s window: %s\n' \
  "$(sed 's/^starts [0-9]*: //' "$WORK/tavolin/screen.txt")"
printf 'Bar open during the still measurement: %s\n' "$(figure tavolin bar_open)"
watcher() { bench_value "$WORK/watcher.json" "$@"; }
printf 'Native, on the fake platform: the closed bar'"'"'s tick %s ns (%s allocations, %s repaints, %s moves);\n' \
  "$(watcher BM_ClosedWatcherTick/0 real_time)" "$(watcher BM_ClosedWatcherTick/0 allocs)" \
  "$(watcher BM_ClosedWatcherTick/0 repaints)" "$(watcher BM_ClosedWatcherTick/0 moves)"
printf '  100 ms of the open, still bar %s us (%s timer ticks, %s repaints, %s moves, %s allocations)\n' \
  "$(watcher BM_OpenStill100ms real_time)" "$(watcher BM_OpenStill100ms timer_ticks)" \
  "$(watcher BM_OpenStill100ms repaints)" "$(watcher BM_OpenStill100ms moves)" "$(watcher BM_OpenStill100ms allocs)"
readers() { bench_value "$WORK/readers.json" "$@"; }
printf '  a paint of the settings window %s us with no screen reader, %s us once one has asked;\n' \
  "$(readers BM_SettingsPaint/0 real_time)" "$(readers BM_SettingsPaint/1 real_time)"
printf '  a mouse move over the settings window %s us\n' "$(readers BM_SettingsMouseMove real_time)"
[[ -f "$WORK/config.txt" ]] && cat "$WORK/config.txt"
printf '\nThe run took %d s.\n' "$SECONDS"
