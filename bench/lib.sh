# shellcheck shell=bash
# What the benchmarks that run Windows programs under Wine share. Source it after scripts/lib/common.sh.

# bench_wine_session <work folder>: a Wine prefix and HOME kept in the work folder, the
# fonts in the prefix, a private Xvfb screen as DISPLAY with the pointer in its middle. bench_end_session stops
# the prefix's Wine processes and the screen.
bench_wine_session() {
  mkdir -p "$1/home"
  export HOME="$1/home"
  tav_wine_env "$1/prefix"
  tav_make_prefix
  tav_copy_fonts
  tav_start_xvfb
  export DISPLAY="$TAV_XVFB_DISPLAY"
  xdotool mousemove 640 400
}

bench_end_session() {
  if [[ -n "${WINESERVER:-}" && -d "${WINEPREFIX:-}" ]]; then "$WINESERVER" -k 2>/dev/null || true; fi
  tav_stop_xvfb
}
