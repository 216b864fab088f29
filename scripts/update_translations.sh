#!/bin/sh
# Brings translations/*.ts up to date with the texts in the sources: the
# window's tr() texts and the rules' text catalogue. New texts come in
# unfinished, for the translator to fill in; the test translation_sources
# fails until they are.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
cd "$root"
for ts in translations/keelhaven_*.ts; do
  "$lupdate" -silent -locations none -no-obsolete -tr-function-alias QT_TR_NOOP+=RULES_TEXT \
    src/ui src/game/text_catalogue.cpp -ts "$ts"
done
