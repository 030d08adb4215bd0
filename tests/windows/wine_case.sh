#!/usr/bin/env bash
# One check of the unpacked Windows zip under Wine, in an X server of its own, driven by
# xdotool with the helpers of the Linux end-to-end tests. wine_test.sh runs every case.
#   start     - the window "DxLib" at 640x480 with the title drawn; Escape ends with 0
#   english   - an English Windows (LANG under Wine): the title in English
#   night     - Enter into the night: the sky, both figures and the affection label
#   good      - a good night to "Congratulations!"
#   second    - a second copy shows its message box, writes its line, ends with -1
#   nodata    - the exe alone: a black window, a line in the log, Escape still gives 0
#   truncated - a picture cut short: a line in the log, the game runs on
#   folder    - a folder named as the title picture: its line in the log, then the night
#   nosound   - Wine has no sound device: one line in the log, silence, no crash; a log
#               grown past 256 KiB starts afresh
#   shortread - a remembered window whose file reads short: the real reason in the log
#   options   - --version in a console prints the version; --bogus there prints its line
#               and the usage and shows no message box; started as from Explorer, --bogus
#               shows a message box, writes its line and ends with 2
#   narration - --narration: SAPI speaks the lines, or the log says in one line that it
#               cannot; either way the night begins, V switches narration off, and Escape
#               ends with 0
# Usage: wine_case.sh CASE   (HOSHIMI_WINDOWS_DIR: the unpacked zip's folder)
export HOSHIMI_DATA=${HOSHIMI_WINDOWS_DIR:?the unpacked zip}
HOSHIMI_GAME=$(cd "$(dirname "$0")" && pwd)/wine_game.sh
HOSHIMI_SOURCE=$(cd "$(dirname "$0")/../.." && pwd)
export HOSHIMI_GAME HOSHIMI_SOURCE
export HOSHIMI_WINDOWS_EXE=$HOSHIMI_WINDOWS_DIR/hoshimi.exe
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/wine_env.sh"
# Wine draws Direct3D through GL, which Xvfb renders on the CPU and screenshots read as
# black; SDL's own variable asks for the renderer the game falls back to.
export SDL_RENDER_DRIVER=software
log=$HOSHIMI_WINDOWS_DIR/hoshimi.log

# The Windows path Wine gives a file of this machine.
winepath_of() { "$WINE" winepath -w "$1" 2>/dev/null | tr -d '\r'; }

# Waits for the log to hold a line matching the pattern.
expect_log_line() {
    for _ in $(seq 50); do
        grep -q "$1" "$log" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "no line matching '$1' in the log: $(cat "$log" 2>/dev/null)"
}

# Waits for the game's message box (titled hoshimi) and prints its window. Wine names a
# window before it maps it, and focusing an unmapped window is an X error.
wait_for_message_box() {
    local box
    for _ in $(seq 200); do
        box=$(xdotool search --onlyvisible --name '^hoshimi$' 2>/dev/null | head -n1 || true)
        [ -n "$box" ] && { echo "$box"; return 0; }
        sleep 0.1
    done
    return 1
}

# Makes the cases' game a copy of the unpacked zip in $WORK/NAME, to be damaged, with its
# own log.
use_a_copy_of_the_zip() {
    mkdir "$WORK/$1"
    cp -r "$HOSHIMI_WINDOWS_DIR"/. "$WORK/$1/"
    log=$WORK/$1/hoshimi.log
    rm -f "$log"
}

rm -f "$log"
case "${1:?a case}" in
start)
    start_x_server
    start_game
    [ "$(xdotool getwindowname "$window")" = "DxLib" ] || fail "the window is titled '$(xdotool getwindowname "$window")'"
    geometry=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }')
    [ "$geometry" = "640x480" ] || fail "the window is $geometry, not 640x480"
    wait_for_screen title 20
    read -r r g b <<<"$(mean_colour "$WORK/title.miff" 0 0 640 480)"
    [ $((r + g + b)) -gt 60 ] || fail "the screen is black ($r $g $b)"
    note "window DxLib $geometry, the title drawn (mean colour $r $g $b)"
    quit_with_escape
    note "Escape ended the game with 0"
    ;;
english)
    start_x_server
    start_game LANG=en_US.UTF-8
    wait_for_screen title_en 20
    note "an English Windows shows the English title"
    quit_with_escape
    ;;
night)
    start_x_server
    start_game
    key_down Return
    wait_for_screen night 20
    key_up Return
    expect_night_begun "$WORK/night.miff"
    quit_with_escape
    ;;
good)
    rm -rf "$WORK"
    exec bash "$HOSHIMI_SOURCE/tests/e2e/night_test.sh" good
    ;;
second)
    start_x_server
    start_game
    wait_for_screen title 20
    (cd "$WORK" && exec "$HOSHIMI_GAME") >"$WORK/second.out" 2>"$WORK/second.err" &
    second_pid=$!
    box=$(wait_for_message_box) || fail "the second copy showed no message box"
    [ "$(xdotool search --name '^DxLib$' | wc -l)" -eq 1 ] || fail "the second copy opened a window"
    xdotool windowfocus --sync "$box"
    xdotool key Return
    second_status=0
    for _ in $(seq 100); do kill -0 "$second_pid" 2>/dev/null || break; sleep 0.1; done
    wait "$second_pid" || second_status=$?
    [ "$second_status" -eq 255 ] || fail "the second copy ended with $second_status, not -1 (255)"
    expect_log_line '^hoshimi: another copy is already running$'
    tr -d '\r' <"$WORK/second.err" | grep -q '^hoshimi: another copy is already running$' ||
        fail "nothing on stderr: $(cat "$WORK/second.err")"
    note "the second copy: a message box, -1, \"$(grep another "$log")\""
    kill -0 "$game_pid" || fail "the first copy ended"
    xdotool windowfocus --sync "$window"
    quit_with_escape
    ;;
nodata)
    mkdir "$WORK/alone"
    cp "$HOSHIMI_WINDOWS_DIR"/*.exe "$HOSHIMI_WINDOWS_DIR"/*.dll "$WORK/alone/"
    log=$WORK/alone/hoshimi.log
    start_x_server
    HOSHIMI_WINDOWS_EXE=$WORK/alone/hoshimi.exe start_game
    sleep 1.5
    shot empty
    read -r r g b <<<"$(mean_colour "$WORK/empty.miff" 0 0 640 480)"
    [ "$r $g $b" = "0 0 0" ] || fail "the screen is not black without data ($r $g $b)"
    quit_with_escape
    expect_log_line '^hoshimi: cannot load ./Graph/Title/'
    note "no data: a black window, Escape gave 0; $(head -n1 "$log")"
    ;;
truncated)
    use_a_copy_of_the_zip cut
    title="$WORK/cut/Graph/Title/タイトル仮がめん.png"
    head -c "$(($(stat -c %s "$title") / 2))" "$title" >"$WORK/half" && mv "$WORK/half" "$title"
    start_x_server
    HOSHIMI_WINDOWS_EXE=$WORK/cut/hoshimi.exe start_game
    sleep 2
    kill -0 "$game_pid" || fail "the game ended"
    quit_with_escape
    expect_log_line '^hoshimi: cannot load ./Graph/Title/タイトル仮がめん.png'
    note "a picture cut short: Escape gave 0; $(grep 'cannot load' "$log" | head -n1)"
    ;;
folder)
    use_a_copy_of_the_zip folder
    title="$WORK/folder/Graph/Title/タイトル仮がめん.png"
    rm "$title" && mkdir "$title"
    start_x_server
    HOSHIMI_WINDOWS_EXE=$WORK/folder/hoshimi.exe start_game
    expect_log_line '^hoshimi: cannot load ./Graph/Title/タイトル仮がめん.png: a folder, not a regular file'
    key_down Return
    wait_for_screen night 20
    key_up Return
    quit_with_escape
    note "a folder for a picture: $(grep 'cannot load' "$log" | head -n1); the night came, Escape gave 0"
    ;;
nosound)
    # Many runs' lines, 300 KiB of them: this run's must start the log afresh.
    # yes ends on the pipe that head closes, which is no failure here.
    { yes 'hoshimi: a line of an earlier run' || true; } | head -c 307200 >"$log"
    start_x_server
    start_game SDL_AUDIODRIVER=
    wait_for_screen title 20
    quit_with_escape
    lines=$(grep -c '^hoshimi: no sound device' "$log" || true)
    [ "$lines" -eq 1 ] || fail "the missing sound device was logged $lines times"
    ! grep -q 'an earlier run' "$log" || fail "the 300 KiB log was not started afresh ($(stat -c %s "$log") bytes)"
    note "no sound device: $(grep 'no sound device' "$log"); the long log started afresh"
    ;;
narration)
    start_x_server
    GAME_ARGS=(--narration)
    start_game
    wait_for_screen title 20
    key_down Return
    wait_for_screen night 30
    key_up Return
    expect_night_begun "$WORK/night.miff"
    xdotool key v
    sleep 1
    quit_with_escape
    lines=$(grep -c '^hoshimi: narration: ' "$log" || true)
    [ "$lines" -le 1 ] || fail "narration's trouble was logged $lines times"
    if [ "$lines" -eq 1 ]; then
        note "SAPI under Wine: $(grep '^hoshimi: narration: ' "$log")"
    else
        note "SAPI under Wine took every line"
    fi
    remembered=$(find "$WINEPREFIX"/drive_c/users -path '*/AppData/Local/hoshimi/window' | head -n1)
    [ -n "$remembered" ] || fail "the settings file was not written"
    grep -qx 'narration=off' "$remembered" || fail "V was not remembered: $(cat "$remembered")"
    ;;
shortread)
    # A file of the kernel's says 4096 bytes and holds a few dozen: a read that succeeds
    # short, as of a file cut while the game reads it.
    short=/sys/kernel/mm/transparent_hugepage/enabled
    [ -r "$short" ] || { note "no $short here: nothing to read short"; exit 0; }
    local_folders=("$WINEPREFIX"/drive_c/users/*/AppData/Local)
    remembered=${local_folders[0]}/hoshimi
    mkdir -p "$remembered"
    ln -sf "$short" "$remembered/window"
    start_x_server
    start_game
    quit_with_escape
    rm -f "$remembered/window"
    expect_log_line 'window, which will be replaced: file shrank while being read$'
    note "a short read: $(grep 'which will be replaced' "$log")"
    ;;
options)
    # Every run on the X server's display, where a message box would show.
    start_x_server
    # A console of its own for the command prompt, as a terminal gives a player; what it
    # shows goes to the file given.
    in_console() {
        local out=$1
        shift
        script -qec "$WINE cmd /c $(printf %q "$(winepath_of "$HOSHIMI_WINDOWS_EXE")") $*" \
            /dev/null </dev/null | tr -d '\r' >"$out" || true
        # Wine's console draws through the terminal: a space may come as a cursor move and
        # each character between hide and show codes, so the screen's text is what counts.
        sed -i -e 's/\x1b\[1C/ /g' -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' "$out"
    }
    in_console "$WORK/version.out" --version
    grep -q 'hoshimi 1\.0' "$WORK/version.out" || fail "--version printed: $(cat -v "$WORK/version.out")"
    note "--version in a console: $(grep -o 'hoshimi 1\.0' "$WORK/version.out")"
    # Refused in a console: the line and the usage there, and no box to click away.
    in_console "$WORK/console_bogus.out" --bogus &
    console_pid=$!
    expect_log_line "^hoshimi: unknown option '--bogus'"
    for _ in $(seq 30); do
        box=$(xdotool search --onlyvisible --name '^hoshimi$' 2>/dev/null | head -n1 || true)
        [ -z "$box" ] || fail "--bogus in a console also showed a message box"
        sleep 0.1
    done
    wait "$console_pid"
    grep -q "unknown option '--bogus'" "$WORK/console_bogus.out" ||
        fail "--bogus in a console printed: $(cat -v "$WORK/console_bogus.out")"
    grep -q 'Usage: hoshimi' "$WORK/console_bogus.out" ||
        fail "--bogus in a console printed no usage: $(cat -v "$WORK/console_bogus.out")"
    note "--bogus in a console: its line and the usage there, no message box"
    rm -f "$log"
    # Started as Explorer starts a program (start.exe's ShellExecute): no console and
    # nothing redirected, so a message box.
    "$WINE" start /wait /unix "$HOSHIMI_WINDOWS_EXE" --bogus </dev/null >"$WORK/bogus.out" \
        2>"$WORK/bogus.err" &
    bogus_pid=$!
    box=$(wait_for_message_box) || fail "--bogus showed no message box"
    xdotool windowfocus --sync "$box"
    xdotool key Return
    bogus_status=0
    wait "$bogus_pid" || bogus_status=$?
    [ "$bogus_status" -eq 2 ] || fail "--bogus ended with $bogus_status, not 2"
    expect_log_line "^hoshimi: unknown option '--bogus'"
    note "--bogus: a message box, 2, \"$(grep unknown "$log")\""
    ;;
*)
    fail "unknown case $1"
    ;;
esac
