# shellcheck shell=bash
# What bench/run.sh needs to run Windows programs under Wine and to measure them. Source it after
# scripts/lib/common.sh.

# bench_wine_session <work folder>: a Wine prefix and HOME kept in the work folder, the fonts in the
# prefix, a private Xvfb screen as DISPLAY with the pointer in its middle, and a wineserver of the
# session's own, started here so that its pid is known (BENCH_WINESERVER_PID). bench_end_session stops the
# prefix's Wine processes and the screen.
bench_wine_session() {
  mkdir -p "$1/home"
  export HOME="$1/home"
  tav_wine_env "$1/prefix"
  tav_make_prefix
  tav_copy_fonts
  tav_start_xvfb
  export DISPLAY="$TAV_XVFB_DISPLAY"
  xdotool mousemove 640 400
  bench_start_wineserver
}

# A wineserver in the foreground of a background job, kept alive without clients (-p), so that its CPU
# time can be read from its own pid.
bench_start_wineserver() {
  "$WINESERVER" -f -p >/dev/null 2>&1 &
  BENCH_WINESERVER_PID=$!
}

# Ends every Wine process of the prefix, the wineserver with them.
bench_stop_wine() {
  if [[ -n "${WINESERVER:-}" && -d "${WINEPREFIX:-}" ]]; then "$WINESERVER" -k 2>/dev/null || true; fi
  if [[ -n "${BENCH_WINESERVER_PID:-}" ]]; then wait "$BENCH_WINESERVER_PID" 2>/dev/null || true; fi
  BENCH_WINESERVER_PID=""
}

bench_end_session() {
  bench_stop_wine
  tav_stop_xvfb
}

# bench_install <exe> <folder>: a fresh folder holding that program of the windows build: Tavolin.exe with
# the symbol font built beside it, any other exe alone.
bench_install() {
  rm -rf "$2"
  if [[ "$1" == Tavolin.exe ]]; then
    tav_install_app "$WINDOWS" "$2"
  else
    mkdir -p "$2" && cp -f "$WINDOWS/$1" "$2/"
  fi
}

# bench_cpu_ns <pid...>: the time on a CPU of all the processes' threads together, in nanoseconds (the
# threads' schedstat, finer than the clock ticks of /proc/<pid>/stat). A process that has ended adds 0.
bench_cpu_ns() {
  local total=0 pid t run rest
  for pid in "$@"; do
    for t in /proc/"$pid"/task/*/schedstat; do
      [[ -r "$t" ]] || continue
      read -r run rest <"$t" 2>/dev/null || continue
      total=$(( total + run ))
    done
  done
  echo "$total"
}

# bench_peak_kib <pid>: the process's peak resident memory (VmHWM).
bench_peak_kib() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

# bench_wakeups <pid>: how often the process's threads have gone to sleep and been woken, all together
# (voluntary context switches): a timer that fires wakes its thread once.
bench_wakeups() {
  local total=0 t n
  for t in /proc/"$1"/task/*/status; do
    n="$(awk '/^voluntary_ctxt_switches:/ { print $2 }' "$t" 2>/dev/null)" || continue
    total=$(( total + ${n:-0} ))
  done
  echo "$total"
}
