#!/usr/bin/env bash
# The ways the game ends apart from Escape (which every other test uses):
#   close    - the window's close request (WM_DELETE_WINDOW) ends it with 0;
#   second   - a second copy started while one runs ends at once with -1, opening no window;
#   nodisplay - without any display it ends with -1 and one line on stderr.
# Usage: exits_test.sh close|second|nodisplay
source "$(dirname "$0")/lib.sh"

case "${1:?close, second or nodisplay}" in
close)
    start_x_server
    start_game
    wait_for_screen title 5
    "${HOSHIMI_CLOSE_REQUEST:?}" "$window"
    wait_for_exit 10
    [ "$exit_status" -eq 0 ] || fail "closing the window ended the game with $exit_status"
    [ -z "$(xdotool search --name '^DxLib$' || true)" ] || fail "the window is still there"
    note "closing the window ended the game with 0"
    ;;
second)
    start_x_server
    start_game
    wait_for_screen title 5
    started=$(now)
    (cd "$DATA" && exec env HOSHIMI_LOCK_FILE="$WORK/lock" SDL_AUDIODRIVER=dummy "$GAME") \
        >"$WORK/second.out" 2>"$WORK/second.err" &
    second_pid=$!
    most_windows=0
    while kill -0 "$second_pid" 2>/dev/null; do
        windows=$(xdotool search --name '^DxLib$' 2>/dev/null | wc -l || true)
        [ "$windows" -gt "$most_windows" ] && most_windows=$windows
        holds "$(now) - $started < 5" || fail "the second copy is still running"
    done
    second_status=0
    wait "$second_pid" || second_status=$?
    took=$(awk "BEGIN { printf \"%.2f\", $(now) - $started }")
    [ "$second_status" -eq 255 ] || fail "the second copy ended with $second_status, not -1 (255)"
    [ "$most_windows" -le 1 ] || fail "the second copy opened a window"
    [ "$(wc -l <"$WORK/second.err")" -eq 1 ] || fail "the second copy said: $(cat "$WORK/second.err")"
    note "the second copy ended with -1 after ${took}s, no window: $(cat "$WORK/second.err")"
    kill -0 "$game_pid" || fail "the first copy ended"
    quit_with_escape
    ;;
nodisplay)
    # A session's runtime folder, as a desktop login has, or Wayland's client library adds
    # a complaint of its own when SDL looks for a Wayland display.
    mkdir -m 700 "$WORK/runtime"
    status=0
    (cd "$DATA" && exec env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$WORK/runtime" \
        SDL_AUDIODRIVER=dummy timeout 20 "$GAME") >"$WORK/game.out" 2>"$WORK/game.err" || status=$?
    [ "$status" -eq 255 ] || fail "without a display the game ended with $status, not -1 (255)"
    [ "$(wc -l <"$WORK/game.err")" -eq 1 ] || fail "without a display it said: $(cat "$WORK/game.err")"
    grep -q '^hoshimi: ' "$WORK/game.err" || fail "the line does not say who speaks: $(cat "$WORK/game.err")"
    note "without a display: -1 and \"$(cat "$WORK/game.err")\""
    ;;
*)
    fail "unknown case $1"
    ;;
esac
