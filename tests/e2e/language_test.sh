#!/usr/bin/env bash
# The language the game opens in, seen on screen.
#   english - an English system and no choice: the title and both pages in English
#   choice  - --language overrides the system's language and is kept for the next run
#   system  - the system's language read as gettext programs read it: LC_ALL over LANG,
#             LANGUAGE first, and LANGUAGE ignored in the C locale
source "$(dirname "$0")/lib.sh"

settings=$XDG_CONFIG_HOME/hoshimi/window

# Starts the game in the environment given, waits for the title in the language
# (en or ja) and quits; GAME_ARGS are the options.
title_in() {
    local language=$1
    shift
    start_game "$@"
    wait_for_screen "title_$language" 15
    note "the title in $language with ${GAME_ARGS[*]:-no option} and $*"
    quit_with_escape
}

start_x_server
case "${1:?a case}" in
english)
    start_game LANG=en_US.UTF-8
    wait_for_screen title_en 15
    key_down Return
    wait_for_screen instructions1_en 10
    wait_for_screen instructions2_en 10
    wait_for_screen night 10
    key_up Return
    note "an English system: the title and both instruction pages in English"
    label=$(new_white_pixels "$WORK/night.miff" 500 450 140 24)
    [ "$label" -gt 40 ] || fail "no mood label at (500, 450): $label white pixels"
    quit_with_escape
    [ ! -e "$settings" ] || ! grep -q '^language=' "$settings" ||
        fail "the system's language was kept as a choice: $(cat "$settings")"
    ;;
choice)
    GAME_ARGS=(--language en)
    title_in en LANG=ja_JP.UTF-8
    grep -qx 'language=en' "$settings" || fail "the choice was not kept: $(cat "$settings")"
    GAME_ARGS=()
    title_in en LANG=ja_JP.UTF-8
    GAME_ARGS=(--language=ja)
    title_in ja LANG=en_US.UTF-8
    GAME_ARGS=()
    title_in ja LANG=en_US.UTF-8
    grep -qx 'language=ja' "$settings" || fail "the second choice was not kept: $(cat "$settings")"
    ;;
system)
    title_in ja LC_ALL=ja_JP.UTF-8 LANG=en_US.UTF-8
    title_in ja LANGUAGE=ja LANG=en_US.UTF-8
    title_in en LANGUAGE=ja LANG=C
    ;;
*)
    fail "no case $1"
    ;;
esac
