#!/usr/bin/env bash
# The Windows release under Wine: the game's unit tests cross-built and compared with the
# Linux run, then the zip unpacked into a fresh folder and played in Xvfb (wine_case.sh).
# Run after scripts/package windows. Prints "wine: N passed, M failed" last.
# Usage: tests/windows/wine_test.sh [zip]
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/windows/wine_env.sh

source scripts/lib.sh
native_dir=$build_dir
windows_dir=$windows_build_dir
# The newest zip: ls sorts by time, and the names are the package script's own.
# shellcheck disable=SC2012
zip=${1:-$(ls -t dist/hoshimi-*-windows-x64.zip | head -n1)}
work=$(mktemp -d /tmp/hoshimi-wine.XXXXXX)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

result() {
    if [ "$2" -eq 0 ]; then
        passed=$((passed + 1))
        echo "wine: $1 passed"
    else
        failed=$((failed + 1))
        echo "wine: $1 FAILED"
    fi
}

echo "wine: preparing the prefix $WINEPREFIX"
prepare_wine_prefix

# "Suite.Test" per line, sorted: the order of registration and the parameters' bytes
# differ between the two builds, the names must not.
test_names() {
    tr -d '\r' | awk '/^Running main/ { next } /^[^ ]/ { suite = $1; next } /^  / { print suite $1 }' | sort
}

# The same tests, the same results: the list of tests and every one passing.
unit_tests() {
    cmake --build "$native_dir" -j2 --target game_tests >/dev/null
    cmake --build "$windows_dir" -j2 --target game_tests >/dev/null
    "$native_dir/tests/game/game_tests" --gtest_list_tests | test_names >"$work/linux.list"
    "$WINE" "$windows_dir/tests/game/game_tests.exe" --gtest_list_tests | test_names >"$work/windows.list"
    diff "$work/linux.list" "$work/windows.list" || { echo "wine: the test lists differ"; return 1; }
    "$native_dir/tests/game/game_tests" >"$work/linux.out" 2>&1 || true
    "$WINE" "$windows_dir/tests/game/game_tests.exe" 2>&1 | tr -d '\r' >"$work/windows.out" || true
    local linux windows
    linux=$(grep -E '^\[  (PASSED|FAILED)  \]' "$work/linux.out" | head -n1)
    windows=$(grep -E '^\[  (PASSED|FAILED)  \]' "$work/windows.out" | head -n1)
    echo "wine: unit tests on Linux: $linux; under Wine: $windows"
    [ -n "$windows" ] && [ "$linux" = "$windows" ] && ! grep -q FAILED "$work/windows.out"
}
status=0
unit_tests || status=$?
result unit_tests "$status"

for case in start english night good second nodata truncated folder nosound shortread options \
    narration; do
    rm -rf "$work/game"
    mkdir "$work/game"
    python3 -m zipfile -e "$zip" "$work/game"
    status=0
    HOSHIMI_WINDOWS_DIR=$(ls -d "$work"/game/hoshimi-*) \
        timeout 600 bash tests/windows/wine_case.sh "$case" || status=$?
    result "$case" "$status"
done
# What the zip carries beside the game: the licence of every library hoshimi.exe links or
# the zip holds, and a font that draws every text of the game.
rm -rf "$work/game"
mkdir "$work/game"
python3 -m zipfile -e "$zip" "$work/game"
unpacked=$(ls -d "$work"/game/hoshimi-*)
status=0
/usr/bin/python3 tests/package/licences_check.py "$unpacked" \
    "$windows_dir/shell/CMakeFiles/hoshimi.dir/link.txt" \
    --runtime gcc mingw-w64 hoshimi-gothic-font IPA-font || status=$?
result licences "$status"
status=0
/usr/bin/python3 tests/package/font_coverage.py "$unpacked/fonts/hoshimi-gothic.ttf" || status=$?
result font_coverage "$status"

echo "wine: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
