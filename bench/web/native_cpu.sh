#!/usr/bin/env bash
# The native game's CPU per frame on the title and in the night, for comparison with the
# browser: the game runs in an X server of its own for a warm-up and then `seconds`, and its
# CPU time comes from /proc. Beside it, the X server's: it puts the native game's frames on
# the screen, work that a browser's main thread does for the page itself.
# Usage: native_cpu.sh GAME DATA_FOLDER [seconds]
set -euo pipefail
game=$(realpath "$1")
data=$2
seconds=${3:-10}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
x_server=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
ticks_per_second=$(getconf CLK_TCK)

(cd "$data" && exec env HOSHIMI_LOCK_FILE="$work/lock" SDL_AUDIODRIVER=dummy "$game") 2>"$work/err" &
pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^DxLib$' 2>/dev/null | head -n1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "native_cpu: no window" >&2; cat "$work/err" >&2; exit 1; }
xdotool windowfocus --sync "$window"

measure() {
  sleep 2
  local before after x_before x_after
  before=$(cpu_ticks "$pid")
  x_before=$(cpu_ticks "$x_server")
  sleep "$seconds"
  after=$(cpu_ticks "$pid")
  x_after=$(cpu_ticks "$x_server")
  awk -v ticks=$((after - before)) -v x_ticks=$((x_after - x_before)) -v hz="$ticks_per_second" \
    -v s="$seconds" -v what="$1" 'BEGIN {
      per_frame = 1000 / hz / (60 * s)
      printf "  %-8s native, paced at 60 frames/s: %.2f ms of CPU per frame (the X server showing it: %.2f ms more)\n",
        what, ticks * per_frame, x_ticks * per_frame
    }'
}
measure title
xdotool keydown Return
sleep 4
xdotool keyup Return
measure night
kill "$pid"
