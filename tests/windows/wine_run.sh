#!/usr/bin/env bash
# Runs a Windows program under Wine with the tests' prefix: ctest's emulator for the
# cross-built tests.
set -euo pipefail
source "$(dirname "$0")/wine_env.sh"
prepare_wine_prefix
exec "$WINE" "$@"
