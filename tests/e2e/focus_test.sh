#!/usr/bin/env bash
# While another window has the focus the game stands still: the picture does not change
# and only silence is written; when the focus comes back it runs and plays on.
source "$(dirname "$0")/lib.sh"

start_x_server
start_game
wait_for_screen title 5
sleep 0.5
expect_audible "the title music"

xmessage -geometry +0+0 "another window" &
other_pid=$!
other=""
for _ in $(seq 50); do
    other=$(xdotool search --class '^xmessage$' 2>/dev/null | tail -n1 || true)
    [ -n "$other" ] && break
    sleep 0.1
done
[ -n "$other" ] || fail "xmessage did not open"
xdotool windowfocus --sync "$other"
sleep 0.3
# Stars flicker several times a second while the title runs.
for i in 1 2 3 4 5; do
    shot "away-$i"
    sleep 0.3
done
for i in 2 3 4 5; do
    changed=$(changed_pixels "$WORK/away-1.miff" "$WORK/away-$i.miff" 0 0 640 480 0)
    [ "$changed" -eq 0 ] || fail "the picture changed without the focus ($changed pixels)"
done
rms=$(recent_audio_rms 1.0)
holds "$rms < 0.001" || fail "sound went on without the focus (RMS $rms)"
note "without the focus: the same picture for 1.5s, silence (RMS $rms)"

xdotool windowfocus --sync "$window"
sleep 0.3
moved=0
for i in 1 2 3 4 5 6; do
    shot "back-$i"
    moved=$((moved + $(changed_pixels "$WORK/away-1.miff" "$WORK/back-$i.miff" 0 0 640 340 0)))
done
[ "$moved" -gt 0 ] || fail "the stars did not move again after the focus came back"
sleep 0.5
expect_audible "the title music, after the focus came back,"
kill "$other_pid" 2>/dev/null || true
quit_with_escape
