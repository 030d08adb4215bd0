#!/usr/bin/env bash
# The unpacked Windows game as tests/e2e/lib.sh starts a game: run from the working folder
# it is given, here under Wine, with the options given. HOSHIMI_WINDOWS_EXE is the exe.
set -euo pipefail
source "$(dirname "$0")/wine_env.sh"
exec "$WINE" "${HOSHIMI_WINDOWS_EXE:?the unpacked hoshimi.exe}" "$@"
