#!/usr/bin/env bash
# The browser version's figures next to the native game's: the page's size as a host serves
# it, frames per second over 10 s in headless Chromium at a desk and on an emulated phone
# (its CPU as is and slowed 4x), main-thread time per frame, and the time from the page's
# start to its first frame on this machine's loopback; then the first load as a phone player
# meets it, served compressed over slow 4G with the CPU slowed 4x, and Lighthouse's mobile
# audit of it.
# Usage: bench/web/run.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/../.."

source scripts/lib.sh
seconds=${1:-10}

bash scripts/package web >/dev/null
version=$(hoshimi_version)
page="dist/hoshimi-$version-web"
echo "bench-web: the page's folder (limits: 5000000 bytes; 4000000 gzipped for .wasm, .js, .data)"
folder_bytes=$(find "$page" -type f -not -name '*.gz' -not -name '*.br' -printf '%s\n' | awk '{ sum += $1 } END { print sum }')
gzip_bytes=$(for file in hoshimi.wasm hoshimi.js hoshimi.data; do gzip -9 -c "$page/$file" | wc -c; done |
  awk '{ sum += $1 } END { print sum }')
echo "  folder $folder_bytes bytes; .wasm + .js + .data $gzip_bytes bytes gzipped"
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
echo "bench-web: native (floor: 60 frames/s; SDL's choice of renderer)"
bash bench/web/native_cpu.sh "$build_dir/hoshimi" "$build_dir/data" "$seconds"
echo "bench-web: headless Chromium (floor: 60 frames/s, the display's rate)"
node bench/web/frames.mjs "$page" "$build_dir/data" "$seconds"
echo "bench-web: a phone's first load, served compressed over slow 4G (Lighthouse's figures)"
node bench/web/phone_load.mjs "$page"
