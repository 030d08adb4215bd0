#!/usr/bin/env bash
# The game as a player first sees it: its window, the title picture, the stars and the
# title music; Escape ends it with 0.
source "$(dirname "$0")/lib.sh"

start_x_server
start_game

[ "$(xdotool getwindowname "$window")" = "DxLib" ] || fail "the window is titled '$(xdotool getwindowname "$window")'"
geometry=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }')
[ "$geometry" = "640x480" ] || fail "the window is $geometry, not 640x480"
note "window DxLib, $geometry"

title="$DATA/Graph/Title/タイトル仮がめん.png"
wait_for_screen title 10
title_seen_at=$screen_seen_at
# Pictures first, judged afterwards, so that many fit in the second after the title showed;
# at least three, so that a loaded machine whose one picture takes a second still sees
# stars come.
shots=0
while [ "$shots" -lt 3 ] || holds "$(now) - $title_seen_at < 1.0"; do
    shots=$((shots + 1))
    shot "start-$shots"
done
star_pixels=0
for i in $(seq "$shots"); do
    changed=$(changed_pixels "$WORK/start-$i.miff" "$title" 0 0 640 340 12)
    star_pixels=$((star_pixels + changed))
done
[ "$star_pixels" -gt 10 ] || fail "no stars over the title picture in the top band in $shots pictures"
note "$star_pixels pixels of stars in the top band, over $shots pictures"

# Below the stars' band the screen is the title picture itself, and it is not black.
below=$(changed_pixels "$WORK/title.miff" "$title" 0 380 640 100 12)
[ "$below" -lt 100 ] || fail "the title picture is not on screen ($below pixels differ)"
read -r r g b <<<"$(mean_colour "$WORK/title.miff" 0 0 640 480)"
[ $((r + g + b)) -gt 60 ] || fail "the screen is black ($r $g $b)"
note "title picture on screen (mean colour $r $g $b)"

sleep 0.5
expect_audible "the title music"
quit_with_escape
note "Escape ended the game with 0"
