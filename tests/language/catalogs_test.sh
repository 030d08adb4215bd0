#!/usr/bin/env bash
# Every catalog passes msgfmt's checks, translates every text of the template and holds
# no text the template lacks: a language that is shipped is shipped whole.
set -euo pipefail
source_dir=${HOSHIMI_SOURCE:?}
template=$source_dir/po/hoshimi.pot
expected=$(grep -c '^msgid ' "$template")
expected=$((expected - 1)) # the header

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

catalogs=("$source_dir"/po/*.po)
[ -e "${catalogs[0]}" ] || fail "no catalog in $source_dir/po"
for catalog in "${catalogs[@]}"; do
  name=$(basename "$catalog")
  if ! statistics=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$catalog" 2>&1); then
    fail "$name: msgfmt --check refuses it: $statistics"
    continue
  fi
  echo "$name: $statistics"
  [ "$statistics" = "$expected translated messages." ] ||
    fail "$name: expected all $expected messages translated, none fuzzy"
  LC_ALL=C msgcmp "$catalog" "$template" || fail "$name: lacks a text of the template"
  LC_ALL=C msgcmp --use-untranslated "$template" "$catalog" ||
    fail "$name: holds a text the template does not"
done

if [ "$failures" -ne 0 ]; then
  echo "catalogs: $failures failures"
  exit 1
fi
echo "catalogs: ${#catalogs[@]} checked, $expected texts each"
