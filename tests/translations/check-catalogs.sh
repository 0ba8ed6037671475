#!/usr/bin/env bash
# Usage: check-catalogs.sh <lupdate> <source root>
# Refreshes a copy of every catalog in translations/ from today's sources, as the
# update_translations target would, and fails on any text without a finished
# translation: a new or changed text in the code or a form, or an entry a translator
# has left unfinished. The catalogs themselves are not touched.
set -euo pipefail
lupdate=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for ts in "$root"/translations/*.ts; do
  name=$(basename "$ts")
  if [[ $name == exchange_* ]]; then
    mapfile -t sources < <(find "$root/src/exchange" -name '*.cpp' -o -name '*.h' -o -name '*.ui')
  else
    mapfile -t sources < <(find "$root/src" \( -name '*.cpp' -o -name '*.h' -o -name '*.ui' \) \
      -not -path '*/exchange/*' -not -path '*/bench/*')
  fi
  cp "$ts" "$work/$name"
  "$lupdate" -silent -I "$root/src" -locations none -no-obsolete "${sources[@]}" -ts "$work/$name" 2>/dev/null
  # Each message's context and source, printed when its translation is unfinished.
  unfinished=$(awk '
    /<name>/ { sub(/.*<name>/, ""); sub(/<\/name>.*/, ""); context = $0 }
    /<source>/ { line = $0; sub(/.*<source>/, "", line); sub(/<\/source>.*/, "", line); source = line }
    /type="unfinished"/ { print "  " context ": " source }
  ' "$work/$name")
  if [[ -n $unfinished ]]; then
    echo "translations/$name: texts without a finished translation (run the update_translations" \
         "target, translate them in Qt Linguist, see translations/README.md):"
    echo "$unfinished"
    status=1
  else
    echo "translations/$name: complete"
  fi
done
exit $status
