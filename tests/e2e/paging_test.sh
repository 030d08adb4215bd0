#!/usr/bin/env bash
# Enter held from the start turns the title's pages once a second and begins the night:
# the night sky, both of them, the label "(まだまだ)" and the night's music.
source "$(dirname "$0")/lib.sh"

start_x_server
start_game
key_down Return
# Shots as fast as they come, judged afterwards; now and then one is checked for the night.
declare -a taken_at
count=0
while true; do
    count=$((count + 1))
    taken_at[count]=$(now)
    shot "page-$count"
    if [ $((count % 8)) -eq 0 ] && screen_is night "$WORK/page-$count.miff"; then
        break
    fi
    holds "$(now) - $window_shown_at < 30" || fail "the night did not begin within 30s"
done
sleep 1.5
key_up Return
expect_audible "the night's music"

title=$(first_shot_ranked page 0 1 "$count")
instructions1=$(first_shot_ranked page 1 "$title" "$count")
instructions2=$(first_shot_ranked page 2 "$instructions1" "$count")
night=$(first_shot_ranked page 3 "$instructions2" "$count")
for shown in "$title:title" "$instructions1:instructions1" "$instructions2:instructions2" "$night:night"; do
    screen_is "${shown#*:}" "$WORK/page-${shown%%:*}.miff" || fail "picture ${shown%%:*} is not the ${shown#*:} screen"
done

# The pages turn 61 frames apart, just over a second; a shot comes every few frames. A
# loaded machine draws fewer frames a second, so only the lower bounds are tight.
seconds_between() { awk "BEGIN { printf \"%.2f\", ${taken_at[$2]} - ${taken_at[$1]} }"; }
first_page=$(seconds_between "$title" "$instructions1")
second_page=$(seconds_between "$instructions1" "$instructions2")
night_begins=$(seconds_between "$instructions2" "$night")
note "$count shots; title to page 1: ${first_page}s, to page 2: ${second_page}s, to the night: ${night_begins}s"
holds "$first_page >= 0.8 && $first_page <= 4" || fail "page 1 came after ${first_page}s, not about 1.03s"
holds "$second_page >= 0.8 && $second_page <= 4" || fail "page 2 came ${second_page}s after page 1, not about 1.02s"
holds "$night_begins >= 0.8 && $night_begins <= 5" || fail "the night came ${night_begins}s after page 2, not about 1.02s"

expect_night_begun "$WORK/page-$night.miff"
quit_with_escape
