# shellcheck shell=bash
# The bar's latencies for bench/run.sh: Win+Shift+B and a click on the edge, each to the bar's first pixel
# and to the bar at rest, watched on the screen by bench_latency.exe (bench/win32/), beside
# bench_bar_yardstick.exe, a bare layered window opening alike. Source it after bench/lib.sh and
# tests/e2e/lib.sh.

# latency_session <name> <exe> <title> [<title gone when ready>]: in a Wine session of its own, inside one
# Wine desktop window as large as the screen (a press on the bare X screen reaches no Wine program), the
# program started and then watched, BENCH_LATENCY_ROUNDS (10) times each; the figures go to
# $WORK/<name>/latency.txt.
latency_session() {
  local name="$1" exe="$2" title="$3" gone="${4:-}" dir size width height
  trap 'bench_end_session' EXIT
  bench_wine_session "$WORK/$name"
  size="$(tav_screen_size)"
  width="${size%x*}"
  height="${size#*x}"
  "$WINE" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
  "$WINE" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$size" /f >/dev/null 2>&1
  "$WINE" reg add 'HKCU\Control Panel\Colors' /v Background /d '0 0 0' /f >/dev/null 2>&1
  dir="$WINEPREFIX/drive_c/$name"
  bench_install "$exe" "$dir"
  cp -f "$WINDOWS/bench_latency.exe" "$dir/"
  (cd "$dir" && exec "$WINE" "$dir/$exe") >"$WORK/$name/latency-program.log" 2>&1 &
  # The bar's column above the desktop's taskbar: the bar's 106 pixels at 96 DPI.
  local watched=(106 0 106 $(( height - 60 )))
  watched[0]=$(( width - 106 ))
  : >"$WORK/$name/latency.txt"
  local gesture
  for gesture in key edge; do
    "$WINE" "$dir/bench_latency.exe" "${BENCH_LATENCY_ROUNDS:-10}" "$gesture" "${watched[@]}" "$title" ${gone:+"$gone"} \
      >>"$WORK/$name/latency.txt" 2>>"$WORK/$name/latency-program.log" || tav_log "$name: $gesture not measured"
  done
}

# latency_rows: the table's rows, Tavolin beside the yardstick.
latency_rows() {
  local gesture
  for gesture in 'Win+Shift+B' 'edge click'; do
    row "$gesture to the bar's first pixel (ms)" "$(latency_median latency-tavolin "$gesture first pixel")" \
      "$(latency_median latency-yardstick "$gesture first pixel")" "a bare layered window opening alike"
    row "$gesture to the bar at rest (ms)" "$(latency_median latency-tavolin "$gesture at rest")" \
      "$(latency_median latency-yardstick "$gesture at rest")" ""
  done
}

latency_median() {
  local file="$WORK/$1/latency.txt"
  if [[ -f "$file" ]]; then sed -n "s/^$2: median \([0-9.]*\) ms.*/\1/p" "$file"; else echo "-"; fi
}
