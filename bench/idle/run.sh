#!/usr/bin/env bash
# Idle cost of Tavolin.exe beside minimal Win32 programs, all under Wine on one private Xvfb screen
# for the same minute: bench_idle_minimal (one window, one 100 ms timer that does nothing),
# bench_idle_poll (the same timer reading the pointer and the left button, as the bar's edge watcher
# must), and bench_idle_pointer and bench_idle_buttons (only the pointer read, only the two button
# samples). Figures per process: CPU time from /proc/<pid>/stat (utime + stime, all threads), CPU time
# from the threads' schedstat (nanoseconds, finer), and the peak resident memory (VmHWM). Tavolin's
# bar stays closed: the pointer rests mid-screen.
#
#   bash bench/idle/run.sh                 # 60 s
#   IDLE_SECONDS=20 bash bench/idle/run.sh
#
# Needs the windows preset built (Tavolin.exe and the bench_idle_*.exe programs in build/windows).
set -euo pipefail
# shellcheck source=../../scripts/lib/common.sh
source "$(dirname "$0")/../../scripts/lib/common.sh"
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"

SECONDS_IDLE="${IDLE_SECONDS:-60}"
SETTLE=5
BUILD="${IDLE_BUILD:-$TAV_ROOT/build/windows}"
WORK="$TAV_ROOT/build/bench-idle"
PROGRAMS=(Tavolin bench_idle_minimal bench_idle_poll bench_idle_pointer bench_idle_buttons)
PIDS=()

for name in "${PROGRAMS[@]}"; do
  [[ -f "$BUILD/$name.exe" ]] || { tav_log "$BUILD/$name.exe not found: build the windows preset first"; exit 1; }
done

cleanup() {
  local pid
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  bench_end_session
}
trap cleanup EXIT

bench_wine_session "$WORK"

# Each program in a folder of its own; Tavolin without a settings file, as on a first start.
for name in "${PROGRAMS[@]}"; do
  dir="$WINEPREFIX/drive_c/$name"
  rm -rf "$dir"
  if [[ "$name" == Tavolin ]]; then tav_install_app "$BUILD" "$dir"; else mkdir -p "$dir" && cp -f "$BUILD/$name.exe" "$dir/"; fi
  (cd "$dir" && exec "$WINE" "$dir/$name.exe") >"$WORK/$name.log" 2>&1 &
  PIDS+=($!)
done

# utime + stime of the whole process, in milliseconds.
cpu_ms() {
  local stat fields
  stat="$(cat "/proc/$1/stat")"
  read -r -a fields <<<"${stat##*) }"  # after the command name, which may hold spaces
  echo $(( (fields[11] + fields[12]) * 1000 / $(getconf CLK_TCK) ))
}
# Time on a CPU of all the process's threads, in nanoseconds.
cpu_ns() {
  local total=0 t run rest
  for t in /proc/"$1"/task/*/schedstat; do
    read -r run rest <"$t" || continue
    total=$(( total + run ))
  done
  echo "$total"
}
peak_kib() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }
all_alive() {
  local pid
  for pid in "${PIDS[@]}"; do kill -0 "$pid" 2>/dev/null || { tav_log "a program ended early; see $WORK/*.log"; return 1; }; done
}
ms() { awk -v n="$1" 'BEGIN { printf "%.1f", n / 1e6 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2fx", a / b; else print "-" }'; }

sleep "$SETTLE"
all_alive
for i in "${!PIDS[@]}"; do
  grep -q "${PROGRAMS[$i]}.exe" "/proc/${PIDS[$i]}/cmdline" ||
    tav_log "note: pid ${PIDS[$i]} runs $(tr '\0' ' ' <"/proc/${PIDS[$i]}/cmdline")"
done
declare -a ms0 ns0 dms dns start peak
for i in "${!PIDS[@]}"; do ms0[i]=$(cpu_ms "${PIDS[$i]}"); ns0[i]=$(cpu_ns "${PIDS[$i]}"); done
tav_log "measuring for $SECONDS_IDLE s (pids ${PIDS[*]}, display $DISPLAY)"
sleep "$SECONDS_IDLE"
all_alive
for i in "${!PIDS[@]}"; do
  dms[i]=$(( $(cpu_ms "${PIDS[$i]}") - ms0[i] ))
  dns[i]=$(( $(cpu_ns "${PIDS[$i]}") - ns0[i] ))
  start[i]=$(cpu_ms "${PIDS[$i]}")
  peak[i]=$(peak_kib "${PIDS[$i]}")
done

printf '\nIdle for %d s after %d s of start-up, side by side under Wine on Xvfb; Tavolin'"'"'s bar closed.\n' \
  "$SECONDS_IDLE" "$SETTLE"
printf 'poll = pointer read and two button samples per tick; pointer and buttons = each half alone.\n'
printf 'Ratios are to minimal.\n\n'
printf '%-30s %10s %10s %10s %10s %10s   %s\n' "" "Tavolin" "minimal" "poll" "pointer" "buttons" \
  "Tavolin / poll / pointer / buttons"
row() {
  local title="$1"; shift
  local -a v=("$@")
  printf '%-30s %10s %10s %10s %10s %10s   %s / %s / %s / %s\n' "$title" "${v[@]}" \
    "$(ratio "${v[0]}" "${v[1]}")" "$(ratio "${v[2]}" "${v[1]}")" "$(ratio "${v[3]}" "${v[1]}")" \
    "$(ratio "${v[4]}" "${v[1]}")"
}
nsms=(); for n in "${dns[@]}"; do nsms+=("$(ms "$n")"); done
row "CPU time, utime+stime (ms)" "${dms[@]}"
row "CPU time, schedstat (ms)" "${nsms[@]}"
row "CPU time since start (ms)" "${start[@]}"
row "Peak memory, VmHWM (KiB)" "${peak[@]}"
