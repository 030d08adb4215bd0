#!/usr/bin/env bash
# A whole night played as a player who knows the game plays it, watching only what is on
# screen: whether a conversation's text is showing.
#   good: the replies that please her, then walking left to meet her;
#   bad: walking right until he has strayed too far.
# Either way the ending shows, and Enter goes back to the title.
# Usage: night_test.sh good|bad
source "$(dirname "$0")/lib.sh"
plan=${1:?good or bad}

start_x_server
start_game
# Enter pages the title and then confirms every reply on the first frame of its choice,
# which cuts each conversation short by three seconds.
key_down Return
wait_for_screen night 10
night_began_at=$screen_seen_at
expect_night_begun "$WORK/night.miff"

# A conversation's lines are white at (175, 400), over the dark ground.
conversation_showing() {
    sleep 0.2
    shot talk
    [ "$(colour_pixels "$WORK/talk.miff" 175 400 465 40 white 10)" -gt 30 ]
}

# Waits for the next conversation to begin, runs the command given (if any), and waits for
# the conversation to end (at most a minute each).
conversations_seen=0
sit_through_conversation() {
    local deadline
    deadline=$(calc "$(now) + 60")
    until conversation_showing; do
        holds "$(now) < $deadline" || fail "conversation $((conversations_seen + 1)) did not begin"
    done
    "$@"
    while conversation_showing; do
        holds "$(now) < $deadline + 60" || fail "conversation $((conversations_seen + 1)) did not end"
    done
    conversations_seen=$((conversations_seen + 1))
    note "conversation $conversations_seen over after $(calc "$(now) - $night_began_at")s"
}

if [ "$plan" = good ]; then
    # Left is held all night: it walks him towards her and, alone, picks "かっこつける"
    # (+1) in the second conversation; Up, which wins over Left, picks "理性的に返す" (+1)
    # in the first and the third. The arrow for each conversation is set in the ten
    # seconds between them. From level 5 he reaches her shortly after the third; Enter is
    # let go once the third has begun, or a late screenshot would leave it held into the
    # ending, which it leaves at once.
    key_down Left Up
    sit_through_conversation
    key_up Up
    sit_through_conversation
    key_down Up
    sit_through_conversation key_up Return
    key_up Up
    wait_for_screen good 30
    key_up Left
    text_area="200 400 240 24"
    text="Congratulations!"
    music="the good ending's music"
else
    # Right walks him away from her, six pixels a step; he is past x 430 just after the
    # second conversation, which the right arrow answers with "ボケる".
    key_down Right
    sit_through_conversation
    key_up Return
    wait_for_screen bad 60
    key_up Right
    text_area="470 400 135 24"
    text="Too bad..."
    music="the bad ending's music"
fi
ending_seen_at=$screen_seen_at
note "the $plan ending after $(calc "$ending_seen_at - $night_began_at")s of night"

read -r x y w h <<<"$text_area"
white=$(($(colour_pixels "$WORK/$plan.miff" "$x" "$y" "$w" "$h" white 10) -
    $(colour_pixels "$DATA/Graph/Congrats/$([ "$plan" = good ] && echo goodend || echo badend2).png" "$x" "$y" "$w" "$h" white 10)))
[ "$white" -gt 60 ] || fail "no white \"$text\" at y 400 ($white pixels)"
note "\"$text\" drawn in white ($white pixels)"
sleep 0.5
expect_audible "$music"

# The ending takes Enter from its 121st frame on; a player holds it until the title shows.
until_seconds=$(calc "$ending_seen_at + 2.1 - $(now)")
holds "$until_seconds > 0" && sleep "$until_seconds"
key_down Return
wait_for_screen title 20
key_up Return
note "Enter went back to the title"
quit_with_escape
