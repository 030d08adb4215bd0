#!/usr/bin/env bash
# A data folder in which every picture and sound is a name that is no regular file, of one
# kind: a named pipe, a socket, a folder, a link to /dev/zero or /dev/random, or a link to
# a named pipe. The game must say so of each, play the title and, Enter held, the night,
# whose affection label the system's font still draws on a black screen; then Escape, or
# closing the window, must end it at once. The peak resident memory is recorded and
# bounded as in the lying files' run. In English the title's pictures are first sought
# under locale/en/, whose copies are such names too.
# Usage: non_files_test.sh pipe|socket|folder|zero|random|pipe_link escape|close [ja|en]
source "$(dirname "$0")/lib.sh"
kind=${1:?pipe, socket, folder, zero, random or pipe_link}
ending=${2:-escape}
language=${3:-ja}
# As in bad_data_test.sh: the game with every file good stays far below.
MOST_RESIDENT_MIB=64

copy=$WORK/data
mkdir -p "$copy"
cp -a "$DATA"/. "$copy/"

# Puts a name of the kind in place of the file.
replace() {
    local file=$1
    rm "$file"
    case "$kind" in
    pipe) mkfifo "$file" ;;
    # Debian's own Python: the first python3 on PATH may be another build.
    socket) /usr/bin/python3 -c 'import os, socket, sys
os.chdir(os.path.dirname(sys.argv[1]))
socket.socket(socket.AF_UNIX).bind(os.path.basename(sys.argv[1]))' "$file" ;;
    folder) mkdir "$file" ;;
    zero) ln -s /dev/zero "$file" ;;
    random) ln -s /dev/random "$file" ;;
    pipe_link)
        mkfifo "$file.pipe"
        ln -s "$(basename "$file").pipe" "$file"
        ;;
    *) fail "unknown kind $kind" ;;
    esac
}

case "$language" in
ja) system_language=ja_JP.UTF-8 ;;
en) system_language=en_US.UTF-8 ;;
*) fail "unknown language $language" ;;
esac

assets=0
# The copies the game shown in this language seeks first, named as the game names them.
locale_names=()
while IFS= read -r -d '' file; do
    replace "$file"
    assets=$((assets + 1))
    case "$file" in
    "$copy/locale/$language/"*) locale_names+=("${file#"$copy/"}") ;;
    esac
done < <(find "$copy/Graph" "$copy/Music" "$copy/Sound" "$copy/SE" "$copy/locale" -type f \
    \( -iname '*.png' -o -name '*.wav' -o -name '*.ogg' \) -print0)
[ "$assets" -gt 20 ] || fail "only $assets pictures and sounds were replaced"

# The label's white pixels at (500, 450) on the black night.
label_pixels() { colour_pixels "$1" 500 450 140 24 white 12; }

[ "$language" = ja ] || [ ${#locale_names[@]} -gt 0 ] ||
    fail "no picture under locale/$language was replaced"

start_x_server
GAME_FOLDER=$copy start_game LANG="$system_language"
started_at=$(now)
key_down Return
deadline=$(calc "$(now) + 20")
while :; do
    shot poll
    [ "$(label_pixels "$WORK/poll.miff")" -gt 40 ] && break
    holds "$(now) < $deadline" || fail "the night's label did not appear within 20s"
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before the night"
    sleep 0.2
done
key_up Return
note "$kind: the night came $(calc "$(now) - $started_at")s after the start"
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
answered=$(calc "$(now) - $ended_at")

# Every name the title and the night read is named once, with what it is.
case "$kind" in
pipe | pipe_link) said="a named pipe" ;;
socket) said="a socket" ;;
folder) said="a folder" ;;
zero | random) said="a device" ;;
esac
for asset in "Graph/Title/タイトル仮がめん.png" "Graph/Title/星.png" "Music/title_m.ogg" \
    "Sound/SE 決定音.wav" "Graph/Back.png" "Graph/Land.png" "Graph/Boy_left.png" \
    "Sound/mainbgm.ogg" "SE/seup.wav" ${locale_names[@]+"${locale_names[@]}"}; do
    lines=$(grep -cF "cannot load ./$asset: $said, not a regular file" "$WORK/game.err" || true)
    [ "$lines" -eq 1 ] || fail "$asset was named $lines times, not once as $said"
done
# The game's own lines only: SDL's disk driver says its own.
grep '^hoshimi: ' "$WORK/game.err" >"$WORK/said" || true
others=$(grep -vc ', not a regular file$' "$WORK/said" || true)
[ "$others" -eq 0 ] || fail "lines of another kind: $(grep -v ', not a regular file$' "$WORK/said")"
note "$kind in $language: $(wc -l <"$WORK/said") names turned away, $ending answered in ${answered}s," \
    "peak resident memory $((peak / 1024)) MiB"
