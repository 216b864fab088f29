#!/bin/sh
# The game killed during its first turn: the autosave it wrote at the turn's
# start is whole and loads, and the mark that offers RESUME LAST GAME stays.
#   autosave_kill.sh GAME TOOL DATA
set -eu
game=$1 tool=$2 data=$3
tmp=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
# The data folder by links, so the game writes its SAVE folder into the copy only.
mkdir "$tmp/data"
for entry in "$data"/*; do
  [ "$(basename "$entry")" = SAVE ] || ln -s "$entry" "$tmp/data/"
done
XDG_CONFIG_HOME="$tmp/c" XDG_DATA_HOME="$tmp/d" XDG_STATE_HOME="$tmp/s" QT_QPA_PLATFORM=offscreen \
  SDL_AUDIODRIVER=dummy "$game" --data "$tmp/data" --record 1 --seed 5 --windowed --no-sound >"$tmp/log" 2>&1 &
pid=$!
i=0
# Both the autosave and the mark, however slow a loaded machine starts the game.
while { [ ! -s "$tmp/data/SAVE/autosave.sav" ] || [ ! -e "$tmp/data/SAVE/autosave.run" ]; } && [ $i -lt 300 ]; do
  sleep 0.1
  i=$((i + 1))
done
sleep 0.2
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
pid=
test -s "$tmp/data/SAVE/autosave.sav" || { echo "no autosave written"; cat "$tmp/log"; exit 1; }
test -e "$tmp/data/SAVE/autosave.run" || { echo "no resume mark"; exit 1; }
"$tool" save-info --data "$tmp/data" "$tmp/data/SAVE/autosave.sav" >/dev/null
# A clean settings folder: the one-off options wrote nothing there.
if [ -e "$tmp/c/keelhaven/keelhaven.ini" ]; then echo "the one-off options were written"; exit 1; fi
echo "autosave of a killed game loads"
