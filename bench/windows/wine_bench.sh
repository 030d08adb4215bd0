#!/usr/bin/env bash
# Figures of the Windows build under Wine in Xvfb: paced frame intervals (bench_pacing
# cross-built, 600 frames) and the start-up of the unpacked zip's hoshimi.exe to its first
# presented frame, warm (prefix made, files cached), five runs.
# Usage: bench/windows/wine_bench.sh UNPACKED_ZIP_FOLDER   (after scripts/package windows)
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/windows/wine_env.sh
game_dir=${1:?the unpacked zip folder}
windows_dir=${HOSHIMI_WINDOWS_BUILD_DIR:-build-windows}
work=$(mktemp -d)
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid"; rm -rf "$work"' EXIT

prepare_wine_prefix
cmake --build "$windows_dir" -j2 --target bench_pacing >/dev/null
cp "$windows_dir/bench/pacing/bench_pacing.exe" "$game_dir/"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY

echo "wine-bench: paced frames (SDL_RENDER_DRIVER=${SDL_RENDER_DRIVER:-default})"
"$WINE" "$game_dir/bench_pacing.exe" 600 2>/dev/null | tr -d '\r'

# Start-up: from the launch to the first presented frame (the game's own report, a
# reading of the QueryPerformanceCounter clock, which Wine takes from CLOCK_MONOTONIC).
for run in 1 2 3 4 5; do
    launched=$(python3 -c 'import time; print("%.6f" % time.monotonic())')
    HOSHIMI_REPORT_FIRST_FRAME=1 "$WINE" "$game_dir/hoshimi.exe" 2>"$work/err" &
    pid=$!
    for _ in $(seq 200); do grep -q 'first frame presented' "$work/err" && break; sleep 0.05; done
    first=$(sed -n 's/.*first frame presented at //p' "$work/err" | tr -d '\r')
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    python3 -c "print('wine-bench: start-up to first frame, run $run: %.0f ms' % ((float('$first') - $launched) * 1000))"
done
