#!/usr/bin/env bash
# Damaged data: every asset missing, cut short at two points (after 16 bytes, and at half
# or 100 bytes before the end, by turns), overwritten with random bytes (seeded, so a
# failure repeats), or lying: small and valid, but with a header that declares a picture
# 30000 pixels a side, gigabytes of WAV data, or an Ogg stream of 255 channels, an absurd
# rate or forty days. Each copy of the data folder gets one damaged file; one run plays a
# short cycle in each copy and must end normally, with a line on stderr naming the file
# where it could not be used. Lying files are played under SDL's dummy video driver, which
# loads no GL stack, so that the peak resident memory is the game's own and must stay
# under MOST_RESIDENT_MIB; they get a run of the game itself too: at the switch to the
# night, which loads most of them, Escape and the window's close must still end it at once.
# Usage: bad_data_test.sh missing|truncated|random|lying
source "$(dirname "$0")/lib.sh"
kind=${1:?missing, truncated, random or lying}
PLAY=${HOSHIMI_PLAY_FOLDERS:?}
# With every file good, 21 cycles under the dummy driver peak at 35 MiB (the night's
# music decoded is 9 MiB of it), the game in an X server at less; a file that took the
# memory would pass this many times over.
MOST_RESIDENT_MIB=64

# The star pictures are read once per run, so each of their copies gets a run of its own.
star_assets=(
    "Graph/Title/星.png"
    "Graph/Title/流れ星.png"
)
scene_assets=(
    "Graph/Title/タイトル仮がめん.png" "Graph/Title/操作説明1.PNG" "Graph/Title/操作説明2.PNG"
    "Sound/SE 決定音.wav" "Music/title_m.ogg"
    "Graph/Back.png" "Graph/Back_2.png" "Graph/Land.png"
    "Graph/Boy_left.png" "Graph/Boy_right.png" "Graph/girl_left.png" "Graph/girl_right.png"
    "Sound/mainbgm.ogg" "SE/seup.wav" "SE/sedown.wav" "SE/sechoice.wav" "SE/seconclude.wav"
    "Graph/Congrats/goodend.png" "Graph/Congrats/badend2.png"
    "Music/goodend_m.ogg" "Music/badend_m.ogg"
)

case "$kind" in
missing) damages=(missing) ;;
truncated) damages=(header middle) ;;
random) damages=(random) ;;
lying) damages=(lying) ;;
*) fail "unknown kind $kind" ;;
esac

# Writes the damaged file in place of the (hard-linked) original.
damage() {
    local file=$1 how=$2 seed=$3 size
    size=$(stat -c %s "$file")
    rm "$file"
    case "$how" in
    missing) ;;
    header) head -c 16 "$DATA/$4" >"$file" ;;
    middle)
        if [ $((seed % 4)) -eq 0 ]; then
            head -c $((size - 100)) "$DATA/$4" >"$file"
        else
            head -c $((size / 2)) "$DATA/$4" >"$file"
        fi
        ;;
    random)
        # A keystream of zeros: random-looking bytes that are the same on every run.
        # openssl ends on the broken pipe once head has enough, hence the || true.
        (openssl enc -aes-128-ctr -nosalt -pass "pass:hoshimi-$seed" -pbkdf2 </dev/zero \
            2>/dev/null || true) | head -c "$size" >"$file"
        [ -s "$file" ] || fail "no random bytes for $4: is openssl installed?"
        ;;
    lying) lie "$DATA/$4" "$file" "$seed" ;;
    esac
}

# Writes a lying copy of a good asset: what it declares depends on its kind, and for Ogg
# files on the seed, so that every lie is told by some file.
lie() {
    local good=$1 lying=$2 seed=$3 how
    case "$good" in
    *.png | *.PNG) how="picture-size 30000 30000" ;;
    *.wav) how="wav-data 4294967280" ;;
    *.ogg)
        case $((seed % 3)) in
        0) how="ogg-samples $((44100 * 86400 * 40))" ;;
        1) how="ogg-channels 255" ;;
        2) how="ogg-rate 2147483647" ;;
        esac
        ;;
    esac
    # shellcheck disable=SC2086 # how holds the field and its values
    "${HOSHIMI_WRITE_LYING:?}" "$good" "$lying" $how || fail "cannot write a lying $good"
}

# Copies of the data folder, each with one asset damaged the way given; prints the copies'
# folders. The seeds follow the assets' order, so a failure repeats.
make_copies() {
    local how=$1 seed=0 asset
    shift
    for asset in "$@"; do
        seed=$((seed + 1))
        [ "$how" = middle ] && seed=$((seed + 1))
        {
            local copy
            copy="$WORK/copies/$(echo "$asset" | tr '/ ' '__')-$how"
            mkdir -p "$(dirname "$copy")"
            cp -al "$DATA" "$copy"
            damage "$copy/$asset" "$how" "$seed" "$asset"
            echo "$copy|$asset|$how"
        }
    done
}

# Plays one cycle in each copy and checks every cycle's messages.
play_copies() {
    local run=$1
    shift
    local folders=() entry
    for entry in "$@"; do
        folders+=("${entry%%|*}")
    done
    local status=0
    local driver=offscreen
    [ "$kind" = lying ] && driver=dummy
    # On a Japanese system, so that the damaged Japanese pictures are the ones shown.
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=ja_JP.UTF-8 SDL_VIDEODRIVER=$driver \
        timeout 600 "$PLAY" "${folders[@]}" >"$WORK/$run.out" 2>"$WORK/$run.err" ||
        status=$?
    if [ "$status" -ne 0 ] || grep -q 'Sanitizer\|runtime error' "$WORK/$run.err"; then
        cat "$WORK/$run.err" >&2
        fail "the run over $run ended with $status"
    fi
    grep -q "$# of $# cycles played" "$WORK/$run.out" || fail "not every cycle was played: $(cat "$WORK/$run.out")"
    local peak
    peak=$(sed -n 's/^play_data_folders: peak resident memory \([0-9]*\) KiB$/\1/p' "$WORK/$run.out")
    [ -n "$peak" ] || fail "the run over $run did not say its peak resident memory"
    [ "$kind" != lying ] || [ "$peak" -lt $((MOST_RESIDENT_MIB * 1024)) ] ||
        fail "the run over $run peaked at $((peak / 1024)) MiB of resident memory"
    most_resident=$((peak > most_resident ? peak : most_resident))
    local cycle=0
    for entry in "$@"; do
        cycle=$((cycle + 1))
        IFS='|' read -r _ asset how <<<"$entry"
        # The messages of this cycle: from its marker to the next.
        awk -v start="play_data_folders: cycle $cycle in " -v next_="play_data_folders: cycle $((cycle + 1)) in " \
            'index($0, next_) == 1 { inside = 0 } inside { print } index($0, start) == 1 { inside = 1 }' \
            "$WORK/$run.err" >"$WORK/cycle.err"
        if grep -qF "./$asset" "$WORK/cycle.err"; then
            reported=$((reported + 1))
            echo "  $asset ($how): $(grep -F "./$asset" "$WORK/cycle.err" | head -n1)"
        else
            fail "no line names $asset ($how): $(cat "$WORK/cycle.err")"
        fi
    done
}

# The game itself, from a copy of the data folder whose files loaded at the switch to the
# night lie (the night's first sky and the ground stay good, to tell the night on
# screen), and ending it there by Escape or by closing the window.
night_of_lies() {
    local ending=$1 copy="$WORK/copies/night-of-lies" asset seed=0
    rm -rf "$copy"
    mkdir -p "$WORK/copies"
    cp -al "$DATA" "$copy"
    for asset in "Graph/Back_2.png" "Graph/Boy_left.png" "Graph/girl_right.png" \
        "Sound/mainbgm.ogg" "SE/seup.wav" "Music/title_m.ogg"; do
        rm "$copy/$asset"
        lie "$DATA/$asset" "$copy/$asset" "$seed"
        seed=$((seed + 1))
    done
    start_x_server
    GAME_FOLDER=$copy start_game
    key_down Return
    wait_for_screen night 10
    key_up Return
    local peak ended_at
    peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$game_pid/status")
    [ "$peak" -lt $((MOST_RESIDENT_MIB * 1024)) ] ||
        fail "the game peaked at $((peak / 1024)) MiB of resident memory"
    ended_at=$(now)
    if [ "$ending" = escape ]; then
        hold_keys 0.1 Escape
    else
        "${HOSHIMI_CLOSE_REQUEST:?}" "$window"
    fi
    wait_for_exit 2
    [ "$exit_status" -eq 0 ] || fail "$ending at the night ended the game with $exit_status"
    [ "$(grep -c 'declares' "$WORK/game.err")" -eq 6 ] ||
        fail "not one line for each lying file: $(cat "$WORK/game.err")"
    note "night of lying files: $ending answered in $(calc "$(now) - $ended_at")s, peak $((peak / 1024)) MiB"
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
}

# The layer names a file that fails only once per run, so a run never sees one path twice.
reported=0
played=0
most_resident=0
for how in "${damages[@]}"; do
    mapfile -t scene_copies < <(make_copies "$how" "${scene_assets[@]}")
    play_copies "scenes-$how" "${scene_copies[@]}"
    mapfile -t star_copies < <(make_copies "$how" "${star_assets[@]}")
    for entry in "${star_copies[@]}"; do
        play_copies "stars-$how-$(basename "${entry%%|*}")" "$entry"
    done
    played=$((played + ${#scene_copies[@]} + ${#star_copies[@]}))
done
note "$kind: $played damaged copies played through, $reported reported by name, peak resident memory $((most_resident / 1024)) MiB"
if [ "$kind" = lying ]; then
    night_of_lies escape
    night_of_lies close
fi
