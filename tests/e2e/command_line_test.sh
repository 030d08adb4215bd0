#!/usr/bin/env bash
# The game's options, with no display at all: --help and --version answer without
# opening a window, and an unknown option is refused with the usage and status 2.
source "$(dirname "$0")/lib.sh"

expected_version=${HOSHIMI_VERSION:?the project version}
mkdir -m 700 "$WORK/runtime"

# Runs the game without any display; sets status, and its output in $WORK/out and $WORK/err.
run_without_display() {
    status=0
    (cd "$DATA" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
        XDG_RUNTIME_DIR="$WORK/runtime" HOSHIMI_LOCK_FILE="$WORK/lock" SDL_AUDIODRIVER=dummy \
        timeout 20 "$GAME" "$@") >"$WORK/out" 2>"$WORK/err" || status=$?
}

# Each case: the words, the status, what stdout and stderr must hold ("-" for nothing).
# want_out and want_err are read by name, as ${!want}.
# shellcheck disable=SC2034
while IFS='|' read -r words want_status want_out want_err; do
    read -r -a argv <<<"$words"
    run_without_display "${argv[@]}"
    [ "$status" -eq "$want_status" ] || fail "'$words' ended with $status, not $want_status: $(cat "$WORK/err")"
    for stream in out err; do
        want=want_$stream
        if [ "${!want}" = "-" ]; then
            [ ! -s "$WORK/$stream" ] || fail "'$words' wrote to std$stream: $(cat "$WORK/$stream")"
        else
            grep -qF -- "${!want}" "$WORK/$stream" ||
                fail "'$words' did not write '${!want}' to std$stream: $(cat "$WORK/$stream")"
        fi
    done
    note "'$words': status $status"
done <<CASES
--help|0|Usage: hoshimi|-
-h|0|--fullscreen|-
--version|0|hoshimi $expected_version|-
--fullscreen --help|0|--windowed|-
--bogus|2|-|unknown option '--bogus'
--bogus|2|-|Usage: hoshimi
windowed|2|-|unknown option 'windowed'
--help|0|--language LANG|-
--language xx|2|-|unknown language 'xx': choose en or ja
--language=english|2|-|Usage: hoshimi
--language|2|-|--language needs a language
--language --fullscreen|2|-|--language needs a language: en or ja
--language --fullscreen|2|-|Usage: hoshimi
--language=|2|-|--language needs a language: en or ja
CASES

run_without_display --version
[ "$(cat "$WORK/out")" = "hoshimi $expected_version" ] || fail "--version printed '$(cat "$WORK/out")'"
[ ! -e "$WORK/lock" ] || fail "--version took the single-instance lock"
[ ! -e "$XDG_CONFIG_HOME" ] || fail "--version wrote into the config folder"
note "--version printed exactly 'hoshimi $expected_version' and touched nothing"
