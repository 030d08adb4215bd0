# Shared steps of the end-to-end tests, sourced by each of them: a private X server, the
# built game started from its data folder as a player starts it, keys held as a player
# holds them, screenshots, pixel checks and the sound the game wrote to SDL's disk driver.
# CTest passes HOSHIMI_GAME (the executable), HOSHIMI_DATA (its data folder) and
# HOSHIMI_SOURCE (the repository).
set -euo pipefail

GAME=${HOSHIMI_GAME:?the game executable}
DATA=${HOSHIMI_DATA:?the data folder}
SOURCE=${HOSHIMI_SOURCE:?the repository}
WORK=$(mktemp -d /tmp/hoshimi-e2e.XXXXXX)
# Whatever the game remembers between runs stays with the test, not in the player's folder.
export XDG_CONFIG_HOME=$WORK/config
# Raw audio from SDL_AUDIODRIVER=disk: signed 16-bit, stereo, 44100 frames a second.
AUDIO_BYTES_PER_SECOND=176400

xvfb_pid=""
game_pid=""
window=""

cleanup() {
    if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then
        kill -KILL "$game_pid" 2>/dev/null || true
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    if [ -n "${HOSHIMI_E2E_KEEP:-}" ]; then
        echo "e2e: kept $WORK"
    else
        rm -rf "$WORK"
    fi
}
trap cleanup EXIT

note() { echo "e2e: $*"; }

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$WORK/game.err" ]; then
        echo "--- the game's stderr:" >&2
        cat "$WORK/game.err" >&2
    fi
    exit 1
}

now() { date +%s.%N; }

# The value of an arithmetic expression on decimals, to the millisecond (plain awk print
# would round a clock reading to six digits).
calc() { awk "BEGIN { printf \"%.3f\n\", $1 }"; }

# True when the awk expression holds, for comparing decimals.
holds() { awk "BEGIN { exit !($1) }"; }

require_tools() {
    local missing=0
    for tool in Xvfb xdotool xset xmessage import convert compare sox openssl; do
        command -v "$tool" >/dev/null || missing=1
    done
    if [ "$missing" -eq 1 ]; then
        bash "$SOURCE/scripts/setup"
    fi
}

# An X server of our own on the first free display, without auto-repeat. -noreset: the
# server would otherwise reset when xset, its first client, leaves, and refuse a game
# connecting in that moment.
start_x_server() {
    require_tools
    # A test that starts a second server must not read the first one's number while the
    # new server has yet to write its own.
    rm -f "$WORK/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$WORK/display" \
        2>"$WORK/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$WORK/display" ] && break
        sleep 0.1
    done
    [ -s "$WORK/display" ] || fail "Xvfb did not start"
    DISPLAY=":$(head -n1 "$WORK/display")"
    export DISPLAY
    unset WAYLAND_DISPLAY
    xset r off
}

# Options for the game's command line.
GAME_ARGS=()

# Starts the game from its data folder (or $GAME_FOLDER) with sound going to
# $WORK/audio.raw and the options in GAME_ARGS; extra VAR=value arguments change its
# environment. The system's language is Japanese unless an argument says LANG=...
# otherwise, so that the screens are the Japanese pictures. Does not wait for the window.
launch_game() {
    (cd "${GAME_FOLDER:-$DATA}" && exec env -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
        LANG=ja_JP.UTF-8 HOSHIMI_LOCK_FILE="$WORK/lock" SDL_AUDIODRIVER=disk \
        SDL_DISKAUDIOFILE="$WORK/audio.raw" "$@" "$GAME" "${GAME_ARGS[@]}") \
        >"$WORK/game.out" 2>"$WORK/game.err" &
    game_pid=$!
}

# The id of the game's window once it is mapped (focusing it sooner is an X error), or
# nothing after the timeout.
find_window() {
    local timeout=${1:-10}
    for _ in $(seq $((timeout * 10))); do
        if xdotool search --onlyvisible --name '^DxLib$' 2>/dev/null | head -n1; then
            return 0
        fi
        kill -0 "$game_pid" 2>/dev/null || return 0
        sleep 0.1
    done
}

# Starts the game and waits for its window, which then holds the keyboard focus;
# window_shown_at is when it appeared.
start_game() {
    launch_game "$@"
    window=$(find_window 10)
    # shellcheck disable=SC2034 # read by the tests
    window_shown_at=$(now)
    [ -n "$window" ] || fail "no window appeared"
    xdotool windowfocus --sync "$window"
}

key_down() { xdotool keydown "$@"; }
key_up() { xdotool keyup "$@"; }

# Presses keys, holds them for the seconds given (at least four frames), releases them.
hold_keys() {
    local seconds=$1
    shift
    holds "$seconds >= 0.07" || fail "a key must be held for at least four frames"
    xdotool keydown "$@"
    sleep "$seconds"
    xdotool keyup "$@"
}

# A screenshot of the window in $WORK/<name>.miff (ImageMagick's own format: no
# compression, so a shot takes a few frames rather than half a second).
shot() { import -window "$window" "$WORK/$1.miff"; }

# Waits for the game to end and sets exit_status; fails if it is still running.
wait_for_exit() {
    local timeout=${1:-10}
    for _ in $(seq $((timeout * 10))); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$game_pid" 2>/dev/null && fail "the game is still running after ${timeout}s"
    exit_status=0
    wait "$game_pid" || exit_status=$?
    game_pid=""
}

# Escape ends the game with 0.
quit_with_escape() {
    hold_keys 0.1 Escape
    wait_for_exit 10
    [ "$exit_status" -eq 0 ] || fail "Escape ended the game with $exit_status, not 0"
}

# How many pixels of the area (x y w h) differ between two pictures beyond the fuzz.
changed_pixels() {
    local fuzz=${7:-10}
    compare -metric AE -fuzz "$fuzz%" -extract "$5x$6+$3+$4" "$1" "$2" null: 2>&1 |
        awk '{ printf "%d\n", $1 }' || true
}

# How many pixels of the area (x y w h) lie within the fuzz of the colour.
colour_pixels() {
    local picture=$1 colour=$6 fuzz=${7:-12}
    convert "$picture" -crop "$4x$5+$2+$3" +repage -alpha off -alpha set -fuzz "$fuzz%" \
        -transparent "$colour" -alpha extract -format '%[fx:int((1-mean)*w*h+0.5)]' info:
}

# The mean colour of an area as "r g b", each 0 to 255.
mean_colour() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -alpha off \
        -format '%[fx:int(255*mean.r+0.5)] %[fx:int(255*mean.g+0.5)] %[fx:int(255*mean.b+0.5)]' info:
}

# The expected screen of the night's first seconds: the night sky and the ground.
night_background() {
    convert "$DATA/Graph/Back.png" -background black -flatten "$DATA/Graph/Land.png" \
        -composite -alpha off "$WORK/night-background.png"
    echo "$WORK/night-background.png"
}

# Where each screen's picture is compared: away from the particles and the texts.
declare -A SCREEN_AREAS=(
    [title]="Graph/Title/タイトル仮がめん.png 0 380 640 100"
    [instructions1]="Graph/Title/操作説明1.PNG 0 0 640 480"
    [instructions2]="Graph/Title/操作説明2.PNG 0 0 640 480"
    [night]="Graph/Back.png 0 0 640 300"
    [good]="Graph/Congrats/goodend.png 0 160 640 230"
    [bad]="Graph/Congrats/badend2.png 0 160 640 230"
    # In English: the title's name and line under it, which the stars cross but hardly
    # cover, and the two pages whole.
    [title_en]="locale/en/Graph/Title/タイトル仮がめん.png 0 40 640 200"
    [instructions1_en]="locale/en/Graph/Title/操作説明1.PNG 0 0 640 480"
    [instructions2_en]="locale/en/Graph/Title/操作説明2.PNG 0 0 640 480"
    [title_ja]="Graph/Title/タイトル仮がめん.png 0 40 640 200"
)

# True when the screenshot shows the screen named.
screen_is() {
    local name=$1 shot=$2 picture x y w h
    read -r picture x y w h <<<"${SCREEN_AREAS[$name]}"
    [ "$(changed_pixels "$shot" "$DATA/$picture" "$x" "$y" "$w" "$h" 12)" -lt $((w * h / 50)) ]
}

# Which screen a screenshot shows: title, instructions1, instructions2, night, good, bad
# or unknown.
screen_of() {
    local name
    for name in instructions1 instructions2 good bad night title; do
        if screen_is "$name" "$1"; then
            echo "$name"
            return
        fi
    done
    echo unknown
}

# Waits until the game shows the screen named, polling screenshots; fails after the
# timeout. screen_seen_at is the time of the screenshot that showed it.
wait_for_screen() {
    local wanted=$1 timeout=$2 deadline
    deadline=$(calc "$(now) + $timeout")
    while holds "$(now) < $deadline"; do
        local taken_at
        taken_at=$(now)
        shot poll
        if screen_is "$wanted" "$WORK/poll.miff"; then
            # shellcheck disable=SC2034 # read by the tests
            screen_seen_at=$taken_at
            cp "$WORK/poll.miff" "$WORK/$wanted.miff"
            return 0
        fi
        # The shots cost the machine; the game needs it more.
        sleep "${poll_pause:-0.1}"
    done
    fail "the $wanted screen did not appear within ${timeout}s (last: $(screen_of "$WORK/poll.miff"))"
}

audio_seconds() {
    local bytes
    bytes=$(stat -c %s "$WORK/audio.raw" 2>/dev/null || echo 0)
    calc "$bytes / $AUDIO_BYTES_PER_SECOND"
}

# The RMS amplitude (0 to 1) of the sound written from second start on for the seconds given.
audio_rms() {
    sox -t raw -r 44100 -e signed -b 16 -c 2 "$WORK/audio.raw" -n trim "$1" "$2" stat 2>&1 |
        awk '/RMS +amplitude/ { print $3 }'
}

# The RMS amplitude of the last seconds written.
recent_audio_rms() {
    local seconds=$1 written
    written=$(audio_seconds)
    holds "$written > $seconds" || fail "only ${written}s of sound were written"
    audio_rms "$(calc "$written - $seconds")" "$seconds"
}

expect_audible() {
    local rms
    rms=$(recent_audio_rms 0.5)
    holds "$rms > 0.01" || fail "$1 is not audible: RMS $rms in the last half second"
    note "$1 audible (RMS $rms)"
}

# The order in which Enter held from the start shows the screens.
rank_of() {
    local rank=3 name
    for name in night instructions2 instructions1 title; do
        if screen_is "$name" "$1"; then
            echo "$rank"
            return
        fi
        rank=$((rank - 1))
    done
    echo -1
}

# The first of the shots <prefix>-<low> ... <prefix>-<high> whose rank is at least the one
# given, by bisection: the screens only ever move forward. high + 1 if none.
first_shot_ranked() {
    local prefix=$1 wanted=$2 low=$3 high=$4
    local end=$((high + 1))
    while [ "$low" -lt "$end" ]; do
        local middle=$(((low + end) / 2))
        if [ "$(rank_of "$WORK/$prefix-$middle.miff")" -ge "$wanted" ]; then
            end=$middle
        else
            low=$((middle + 1))
        fi
    done
    echo "$low"
}

# Near-white pixels of an area that the night's background does not have there.
new_white_pixels() {
    local background
    background=$(night_background)
    echo $(($(colour_pixels "$1" "$2" "$3" "$4" "$5" white 12) - $(colour_pixels "$background" "$2" "$3" "$4" "$5" white 12)))
}

# The night's first picture: the sky, the boy at x 345 and the girl at x 265, both at
# y 325, and the affection label "(まだまだ)" in white at (500, 450).
expect_night_begun() {
    local picture=$1 background boy girl label
    background=$(night_background)
    [ "$(screen_of "$picture")" = night ] || fail "the night sky is not on screen"
    boy=$(changed_pixels "$picture" "$background" 345 325 32 32 12)
    girl=$(changed_pixels "$picture" "$background" 265 325 32 32 12)
    [ "$boy" -gt 40 ] || fail "the boy is not at (345, 325): $boy pixels"
    [ "$girl" -gt 40 ] || fail "the girl is not at (265, 325): $girl pixels"
    label=$(new_white_pixels "$picture" 500 450 140 24)
    [ "$label" -gt 40 ] || fail "no affection label at (500, 450): $label white pixels"
    note "night sky, the boy ($boy pixels), the girl ($girl pixels), the label ($label white pixels)"
}
