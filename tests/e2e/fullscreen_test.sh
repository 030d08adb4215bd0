#!/usr/bin/env bash
# Full screen fills the display, on a bare X server as under a window manager, and the
# window's mode and size are remembered from one run to the next.
#   bare    - no window manager: the game places its window itself.
#   openbox - under openbox, which answers the full-screen request.
# Usage: fullscreen_test.sh bare|openbox
source "$(dirname "$0")/lib.sh"

mode=${1:?bare or openbox}
display_width=1024
display_height=768
title="$DATA/Graph/Title/タイトル仮がめん.png"
remembered="$XDG_CONFIG_HOME/hoshimi/window"

start_x_server
case "$mode" in
bare) ;;
openbox)
    command -v openbox >/dev/null || bash "$SOURCE/scripts/setup"
    openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
    openbox_pid=$!
    trap 'kill "$openbox_pid" 2>/dev/null || true; cleanup' EXIT
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not start"
    note "openbox runs"
    ;;
*) fail "unknown mode $mode" ;;
esac

# The game window's size and place on the screen as WxH+X+Y.
geometry() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { printf "%sx%s+%s+%s\n", w, h, x, y }'
}

# Waits up to three seconds for the window to take the geometry (a pattern), or fails.
expect_geometry() {
    local wanted=$1 what=$2 seen
    for _ in $(seq 30); do
        seen=$(geometry)
        # shellcheck disable=SC2053
        [[ $seen == $wanted ]] && { note "$what: $seen"; return 0; }
        sleep 0.1
    done
    fail "$what: the window is $seen, not $wanted"
}

# The whole screen shows the title picture, grown to the display: the band below the
# stars, and the picture's bottom-right corner too, which a cut-off picture lacks. Waits
# up to ten seconds for it.
expect_title_fills_the_screen() {
    convert "$title" -resize "${display_width}x${display_height}!" "$WORK/title-grown.miff"
    local band corner
    for _ in $(seq 20); do
        import -window root "$WORK/screen.miff"
        band=$(changed_pixels "$WORK/screen.miff" "$WORK/title-grown.miff" 0 608 1024 160 15)
        corner=$(changed_pixels "$WORK/screen.miff" "$WORK/title-grown.miff" 824 648 200 120 15)
        if [ "$band" -lt $((1024 * 160 / 50)) ] && [ "$corner" -lt $((200 * 120 / 50)) ]; then
            note "the title fills the screen ($band and $corner pixels differ)"
            return 0
        fi
        sleep 0.5
    done
    fail "the title does not fill the screen: $band pixels of the bottom band and $corner of the corner differ"
}

remembered_says() { grep -qx "$1" "$remembered" || fail "the remembered window lacks '$1': $(cat "$remembered" 2>/dev/null)"; }

# A first run in a window; F11 fills the display, F11 again brings the window back.
start_game
wait_for_screen title 10
expect_geometry "640x480+*" "windowed"
hold_keys 0.1 F11
expect_geometry "${display_width}x${display_height}+0+0" "after F11"
expect_title_fills_the_screen
hold_keys 0.1 F11
expect_geometry "640x480+*" "after F11 again"
hold_keys 0.1 F11
expect_geometry "${display_width}x${display_height}+0+0" "full screen once more"
quit_with_escape
remembered_says "fullscreen=yes"
remembered_says "width=640"
note "the exit remembered full screen over a 640x480 window"

# The next run starts as the last one ended, full screen; --windowed overrides that once.
start_game
expect_geometry "${display_width}x${display_height}+0+0" "the next run"
expect_title_fills_the_screen
quit_with_escape

GAME_ARGS=(--windowed)
start_game
expect_geometry "640x480+*" "with --windowed"
quit_with_escape
remembered_says "fullscreen=no"

# start_game reads GAME_ARGS in a subshell, where shellcheck loses sight of it.
# shellcheck disable=SC2034
GAME_ARGS=(--fullscreen)
start_game
expect_geometry "${display_width}x${display_height}+0+0" "with --fullscreen"
quit_with_escape
