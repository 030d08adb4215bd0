#!/usr/bin/env bash
# ESLint over the page's modules (platform/web/page) and the browser tests and benchmark
# (tests/web, bench/web), with tests/web/eslint.config.mjs; ESLint comes from npm, pinned
# in tests/web/package-lock.json.
set -euo pipefail
cd "$(dirname "$0")/../.."

source scripts/lib.sh

# Node's own npm counts as much as Debian's package, which conflicts with the nodejs the
# machine may already have.
command -v npm >/dev/null || install_missing npm
echo "lint: installing the tests' npm packages"
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
echo "lint: ESLint over platform/web/page, tests/web and bench/web"
tests/web/node_modules/.bin/eslint --config tests/web/eslint.config.mjs --max-warnings 0 \
  platform/web/page tests/web bench/web
echo "lint: clean"
