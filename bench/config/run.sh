#!/usr/bin/env bash
# Runs bench_config.exe under Wine on a private Xvfb screen and prints its figures: the time from a
# right click on the bar to the settings window's first frame, and the GDI and USER objects after the
# first and the twentieth open-close cycle.
#
#   bash bench/config/run.sh
#
# Needs the windows preset built (bench_config.exe in build/windows).
set -euo pipefail
# shellcheck source=../../scripts/lib/common.sh
source "$(dirname "$0")/../../scripts/lib/common.sh"

BUILD="${CONFIG_BENCH_BUILD:-$TAV_ROOT/build/windows}"
WORK="$TAV_ROOT/build/bench-config"
[[ -f "$BUILD/bench_config.exe" ]] || { tav_log "$BUILD/bench_config.exe not found: build the windows preset first"; exit 1; }

cleanup() {
  if [[ -n "${WINESERVER:-}" && -d "${WINEPREFIX:-}" ]]; then "$WINESERVER" -k 2>/dev/null || true; fi
  tav_stop_xvfb
}
trap cleanup EXIT

mkdir -p "$WORK/home"
export HOME="$WORK/home"
tav_wine_env "$WORK/prefix"
tav_make_prefix
tav_copy_fonts
tav_start_xvfb 160
export DISPLAY="$TAV_XVFB_DISPLAY"
xdotool mousemove 640 400

dir="$WINEPREFIX/drive_c/BenchConfig"
rm -rf "$dir"
mkdir -p "$dir"
cp -f "$BUILD/bench_config.exe" "$dir/"
(cd "$dir" && timeout 120 "$WINE" "$dir/bench_config.exe") >"$WORK/bench_config.log" 2>&1 || {
  tav_log "bench_config.exe failed; see $WORK/bench_config.log"
  exit 1
}
cat "$dir/bench_config.txt"
