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
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"

BUILD="${CONFIG_BENCH_BUILD:-$TAV_ROOT/build/windows}"
WORK="$TAV_ROOT/build/bench-config"
[[ -f "$BUILD/bench_config.exe" ]] || { tav_log "$BUILD/bench_config.exe not found: build the windows preset first"; exit 1; }

trap bench_end_session EXIT
bench_wine_session "$WORK"

dir="$WINEPREFIX/drive_c/BenchConfig"
rm -rf "$dir"
mkdir -p "$dir"
cp -f "$BUILD/bench_config.exe" "$dir/"
(cd "$dir" && timeout 120 "$WINE" "$dir/bench_config.exe") >"$WORK/bench_config.log" 2>&1 || {
  tav_log "bench_config.exe failed; see $WORK/bench_config.log"
  exit 1
}
cat "$dir/bench_config.txt"
