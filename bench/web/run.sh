#!/usr/bin/env bash
# The browser version's figures next to the native game's: frames per second over 10 s in
# headless Chromium, CPU per frame, and the time from the page's start to its first frame.
# Usage: bench/web/run.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/../.."

source scripts/lib.sh
seconds=${1:-10}

bash scripts/package web >/dev/null
version=$(hoshimi_version)
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
echo "bench-web: native (floor: 60 frames/s; SDL's choice of renderer)"
bash bench/web/native_cpu.sh "$build_dir/hoshimi" "$build_dir/data" "$seconds"
echo "bench-web: headless Chromium (floor: 60 frames/s, the display's rate)"
node bench/web/frames.mjs "dist/hoshimi-$version-web" "$build_dir/data" "$seconds"
