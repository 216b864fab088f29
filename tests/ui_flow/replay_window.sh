#!/bin/sh
# A replay in a real window under Xvfb: closing the window while it plays
# quits at once (no "GAME OVER" box, exit 0); a replay whose state parts from
# its recording tells why in a box, and once that box is closed the program
# exits 1.
#   replay_window.sh GAME TOOL DATA   (run inside xvfb-run)
set -eu
game=$1 tool=$2 data=$(cd "$3" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
mkdir "$tmp/data"
for entry in "$data"/*; do [ "$(basename "$entry")" = SAVE ] || ln -s "$entry" "$tmp/data/"; done
"$tool" autoplay --data "$data" --record 1 --seed 3 --max-turns 2 --replay-out "$tmp/whole.replay" >/dev/null
run() {
  XDG_CONFIG_HOME="$tmp/c" XDG_DATA_HOME="$tmp/d" XDG_STATE_HOME="$tmp/s" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb \
    "$game" --data "$tmp/data" --windowed --no-sound "$@" >"$tmp/log" 2>&1 &
  pid=$!
}
windows() { python3 "$here/x_close.py" --count "$pid" Keelhaven; }
# Closes the game's windows until it exits (a report that is up takes the first close); its status.
close_until_gone() {
  i=0
  while kill -0 "$pid" 2>/dev/null && [ $i -lt 50 ]; do
    [ "$(windows)" = 0 ] || { echo "a box came up on closing"; exit 1; }
    python3 "$here/x_close.py" "$pid" >/dev/null || true
    sleep 0.2
    i=$((i + 1))
  done
  if kill -0 "$pid" 2>/dev/null; then echo "the game did not quit"; cat "$tmp/log" "$tmp/s/keelhaven/keelhaven.log"; exit 1; fi
  status=0
  wait "$pid" || status=$?
  pid=
  return $status
}

# Closed in the middle of playing.
run --replay "$tmp/whole.replay"
i=0
while ! grep -q "replay started" "$tmp/s/keelhaven/keelhaven.log" 2>/dev/null && [ $i -lt 300 ]; do sleep 0.1; i=$((i + 1)); done
sleep 1
kill -0 "$pid" 2>/dev/null && grep -q "replay started" "$tmp/s/keelhaven/keelhaven.log" ||
  { echo "the replay did not start"; cat "$tmp/log"; exit 1; }
close_until_gone || { echo "closing during a replay: exit $?"; cat "$tmp/log" "$tmp/s/keelhaven/keelhaven.log"; exit 1; }

# Parted from its recording in turn 2: the box, then exit 1.
awk '/"turn":2[,}]/ && !done { sub(/"digest":"[0-9a-f]+"/, "\"digest\":\"0000000000000000\""); done=1 } { print }' \
  "$tmp/whole.replay" >"$tmp/parted.replay"
cmp -s "$tmp/whole.replay" "$tmp/parted.replay" && { echo "the fixture was not changed"; exit 1; }
run --replay "$tmp/parted.replay" --speed 4
i=0
while ! grep -q "stops:" "$tmp/log" && [ $i -lt 300 ]; do sleep 0.1; i=$((i + 1)); done
grep -q "stops: Turn 2: the game parts from the recorded one" "$tmp/log" || { echo "no reason given"; cat "$tmp/log"; exit 1; }
sleep 0.5
[ "$(windows)" = 1 ] || { echo "no box tells the reason"; exit 1; }
python3 "$here/x_close.py" "$pid" >/dev/null
i=0
while kill -0 "$pid" 2>/dev/null && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
status=0
wait "$pid" || status=$?
pid=
[ $status = 1 ] || { echo "a parted replay exits $status, not 1"; cat "$tmp/log"; exit 1; }
echo "closing a replay quits at once; a parted replay says why and exits 1"
