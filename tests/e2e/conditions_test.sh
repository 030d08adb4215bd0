#!/usr/bin/env bash
# The game on a machine that lacks something, or that stops it for a while:
#   nodata  - no data folder at all: a black window, and Escape still ends it with 0;
#   nosound - no sound device: it says so once and plays on silently;
#   nofont  - no font installed: a whole short cycle runs, and the reason is printed;
#   stall   - stopped for three seconds and resumed: no burst of catch-up frames.
# Usage: conditions_test.sh nodata|nosound|nofont|stall
source "$(dirname "$0")/lib.sh"

case "${1:?nodata, nosound, nofont or stall}" in
nodata)
    mkdir "$WORK/empty"
    start_x_server
    GAME_FOLDER="$WORK/empty" start_game
    sleep 1.5
    hold_keys 0.1 Return
    shot empty
    read -r r g b <<<"$(mean_colour "$WORK/empty.miff" 0 0 640 480)"
    [ "$r $g $b" = "0 0 0" ] || fail "the screen is not black without data ($r $g $b)"
    quit_with_escape
    grep -q '^hoshimi: cannot load ./Graph/Title/' "$WORK/game.err" || fail "nothing said about the missing pictures"
    note "no data: a black window, Escape gave 0; first line: $(grep '^hoshimi:' "$WORK/game.err" | head -n1)"
    ;;
nosound)
    start_x_server
    start_game SDL_AUDIODRIVER=nonexistent
    wait_for_screen title 10
    quit_with_escape
    lines=$(grep -c '^hoshimi: no sound device' "$WORK/game.err" || true)
    [ "$lines" -eq 1 ] || fail "the missing sound device was reported $lines times"
    note "no sound device: $(grep '^hoshimi: no sound device' "$WORK/game.err")"
    ;;
nofont)
    mkdir "$WORK/fonts" "$WORK/font-cache"
    cat >"$WORK/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$WORK/fonts</dir>
  <cachedir>$WORK/font-cache</cachedir>
</fontconfig>
CONF
    status=0
    FONTCONFIG_FILE="$WORK/fonts.conf" timeout 300 "${HOSHIMI_PLAY_FOLDERS:?}" "$DATA" \
        >"$WORK/game.out" 2>"$WORK/game.err" || status=$?
    [ "$status" -eq 0 ] || fail "a cycle without fonts ended with $status"
    grep -q '1 of 1 cycles played' "$WORK/game.out" || fail "the cycle was not played through"
    grep -q '^hoshimi: .*font' "$WORK/game.err" || fail "no reason given for the missing fonts"
    note "no font: the cycle ran; $(grep '^hoshimi: .*font' "$WORK/game.err" | sort -u | tr '\n' ' ')"
    ;;
stall)
    start_x_server
    start_game
    wait_for_screen title 10
    # Enter turns to page 1 at once (the title has run for over a second); page 2 and
    # the night each need 61 more frames, over two seconds in all.
    key_down Return
    wait_for_screen instructions1 5
    kill -STOP "$game_pid"
    sleep 3
    kill -CONT "$game_pid"
    resumed_at=$(now)
    # Three seconds would be 180 frames: caught up in a burst, the night would come at once.
    poll_pause=0 wait_for_screen night 20
    key_up Return
    took=$(calc "$screen_seen_at - $resumed_at")
    note "the night came ${took}s after the stall ended"
    holds "$took >= 0.7" || fail "the night came ${took}s after the stall: frames were caught up"
    quit_with_escape
    ;;
*)
    fail "unknown case $1"
    ;;
esac
