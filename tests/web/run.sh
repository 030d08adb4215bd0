#!/usr/bin/env bash
# The browser version's tests: the game's unit tests built with Emscripten and run under
# Node, checked against the native run; then the packaged page through Node's own test
# runner: its folder (package.test.mjs), and the page played in Debian's headless Chromium
# at a desk (play.test.mjs), on a phone (phone.test.mjs), at lower animation-frame rates
# and while the game starts (pacing.test.mjs), in trouble (trouble.test.mjs), in each language (language.test.mjs),
# told aloud (narration.test.mjs), with the night's files slow to come
# (two_downloads.test.mjs), its poster while the game downloads (poster.test.mjs), the
# renderer it chooses (renderer.test.mjs) and the pictures it decodes for the game
# (decoded_pictures.test.mjs).
set -euo pipefail
cd "$(dirname "$0")/../.."

source scripts/lib.sh

install_missing chromium
# Node's own npm counts as much as Debian's package, which conflicts with the nodejs the
# machine may already have.
command -v npm >/dev/null || install_missing npm

# A file that an earlier build left in the build's page folder (a module since renamed, a
# language's poster since dropped) must not ship with the page.
leftover="$web_build_dir/page/left-by-an-earlier-build.js"
mkdir -p "$web_build_dir/page"
touch "$leftover"
trap 'rm -f "$leftover"' EXIT
bash scripts/package web
version=$(hoshimi_version)
page="$PWD/dist/hoshimi-$version-web"
if [ -e "$page/page/$(basename "$leftover")" ]; then
  echo "web-tests: the page's folder carries a file its build did not make" >&2
  exit 1
fi
rm -f "$leftover"

echo "web-tests: the game's unit tests under Node"
cmake --build "$build_dir" -j2 --target game_tests >/dev/null
node --no-experimental-fetch "$web_build_dir/tests/game/game_tests.js" --gtest_brief=1 |
  tee "$web_build_dir/game_tests.out"
# The same tests, and every one passed, as on this machine. Parameters are shown as raw
# bytes, which differ with the pointer size, so only the names are compared.
test_names() { "$@" --gtest_list_tests | grep -v '^Running main' | sed 's/  # GetParam.*//'; }
diff <(test_names "$build_dir/tests/game/game_tests") \
  <(test_names node --no-experimental-fetch "$web_build_dir/tests/game/game_tests.js") ||
  { echo "web-tests: the browser build lists other tests than the native one" >&2; exit 1; }
native=$("$build_dir/tests/game/game_tests" --gtest_brief=1 | sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\.$/\1/p')
web=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\.$/\1/p' "$web_build_dir/game_tests.out")
echo "web-tests: $web of the game's tests passed under Node, $native natively"
[ -n "$web" ] && [ "$web" = "$native" ] || exit 1

echo "web-tests: installing the test's npm packages"
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
echo "web-tests: the page in headless Chromium"
HOSHIMI_WEB_PAGE="$page" HOSHIMI_DATA="$PWD/$build_dir/data" HOSHIMI_WEB_BUILD="$PWD/$web_build_dir" \
  node --test --test-concurrency=1 --test-reporter=tap tests/web/package.test.mjs tests/web/play.test.mjs \
  tests/web/phone.test.mjs tests/web/pacing.test.mjs tests/web/trouble.test.mjs \
  tests/web/language.test.mjs tests/web/narration.test.mjs tests/web/two_downloads.test.mjs \
  tests/web/poster.test.mjs tests/web/renderer.test.mjs tests/web/decoded_pictures.test.mjs
