#!/usr/bin/env bash
# The SDL layer holds SDL only: the system's and the browser's own headers are included
# in the folders of platform/system's services (platform/posix, platform/windows,
# platform/web), and the page's contract with the game (EM_JS, EM_ASM, exported functions)
# sits in platform/web alone. Each check is first tried on lines it must catch.
set -euo pipefail
source_dir=${HOSHIMI_SOURCE:?}

# Headers of a system or of the browser, as an #include names them.
system_header='#[[:space:]]*include[[:space:]]*[<"](emscripten([/.][^>"]*)?|windows\.h|iconv\.h|fontconfig/[^>"]*|fcntl\.h)[>"]'
# What only the page's side of the game may write: the page's code inlined, the functions
# the page calls, the page's Module object.
page_contract='\<(EM_JS|EM_ASYNC_JS|EM_ASM[A-Z_]*|EMSCRIPTEN_KEEPALIVE)\>|\<Module(\.|\[)|#[[:space:]]*include[[:space:]]*[<"]emscripten'

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Lines each pattern must catch, and lines it must let be; grep's options as the check
# below uses them.
expect_pattern() {
  local name=$1 options=$2 pattern=$3 expected=$4
  shift 4
  local line
  for line in "$@"; do
    if grep -q "$options" "$pattern" <<<"$line"; then
      [ "$expected" = caught ] || fail "the $name check catches a line it should let be: $line"
    else
      [ "$expected" = let ] || fail "the $name check misses: $line"
    fi
  done
}
expect_pattern "system header" -iE "$system_header" caught \
  '#include <emscripten.h>' '#include <emscripten/html5.h>' '#  include <Windows.h>' \
  '#include <iconv.h>' '#include <fontconfig/fontconfig.h>' '#include "fcntl.h"'
expect_pattern "system header" -iE "$system_header" let \
  '#include <SDL.h>' '#include "platform/system/messages.h"' '// fcntl.h is POSIX'
expect_pattern "page contract" -E "$page_contract" caught \
  'EM_JS(int, Hidden, (), { return 1; });' 'EM_ASYNC_JS(double, Wait, (double due), {' \
  'EM_ASM({ console.log(1); });' 'EM_ASM_INT({ return 1; })' \
  'EMSCRIPTEN_KEEPALIVE int hoshimi_start() {' '#include <emscripten.h>' \
  '    Module["hoshimiGameFrames"] += 1;' '    const canvas = Module.canvas;'
expect_pattern "page contract" -E "$page_contract" let \
  'int PageIsHidden();' '// the page itself counts frames' 'ModuleCount(1);' \
  '// an ES module.'

# Every file under platform/sdl, whatever its suffix.
found=$(grep -rniE "$system_header" "$source_dir/platform/sdl" || true)
[ -z "$found" ] || fail "platform/sdl includes a system's or the browser's header:
$found"

# The game's own folders; tests and tools never run in a page but through the game.
game_folders=()
for folder in shell screens game common platform testing bench; do
  [ -d "$source_dir/$folder" ] && game_folders+=("$source_dir/$folder")
done
found=$(grep -rnE "$page_contract" "${game_folders[@]}" --include='*.h' --include='*.cpp' \
  --include='*.c' --include='*.cc' --include='*.js' | grep -v "^$source_dir/platform/web/" || true)
[ -z "$found" ] || fail "the page's contract outside platform/web:
$found"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "platform/sdl holds SDL only; the page's contract is in platform/web"
