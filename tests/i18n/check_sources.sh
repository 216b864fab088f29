#!/bin/sh
# Fails when a text the window shows is missing from the translation sources:
# lupdate runs over copies of translations/*.ts, and any text it had to add
# (unfinished) or that the sources hold without a translation is named.
set -e
root=$1
lupdate=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
for ts in "$root"/translations/keelhaven_*.ts; do
  copy="$tmp/$(basename "$ts")"
  cp "$ts" "$copy"
  (cd "$root" && "$lupdate" -silent -locations none -no-obsolete -tr-function-alias QT_TR_NOOP+=RULES_TEXT \
     src/ui src/game/text_catalogue.cpp -ts "$copy") 2>/dev/null
  missing=$(grep -B2 'type="unfinished"' "$copy" | sed -n 's|.*<source>\(.*\)</source>.*|\1|p')
  if [ -n "$missing" ]; then
    echo "$(basename "$ts"): texts without a translation:"
    echo "$missing" | sed 's/^/  /'
    status=1
  fi
  # Text::tr() and the catalogue give the only two contexts; another one means
  # lupdate took a text for a class's own tr(), which the window never asks for.
  others=$(sed -n 's|.*<name>\(.*\)</name>.*|\1|p' "$copy" | grep -v -x -e Text -e game || true)
  if [ -n "$others" ]; then
    echo "$(basename "$ts"): texts in contexts the window does not use: $others (use Text::tr)"
    status=1
  fi
  if ! cmp -s "$ts" "$copy"; then
    echo "$(basename "$ts") is not up to date with the sources; run scripts/update_translations.sh"
    diff "$ts" "$copy" | head -20
    status=1
  fi
done
exit $status
