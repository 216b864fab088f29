#!/bin/sh
# Replays that survive a kill, and playback that writes nothing of the player's:
# the game killed in its first turn leaves a replay that plays to where it
# stopped (no final line: ended early); then a whole recorded mission played
# in the window (--replay) leaves the autosaves, the resume mark, the saves,
# the score tables and the settings exactly as they were.
#   replay_untouched.sh GAME TOOL DATA
set -eu
game=$1 tool=$2 data=$(cd "$3" && pwd)
tmp=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
# The data folder by links, its SAVE and score tables copied, so the game writes into the copy only.
mkdir "$tmp/data"
for entry in "$data"/*; do
  case "$(basename "$entry")" in
    SAVE) ;;
    BAZE) mkdir "$tmp/data/BAZE"; for b in "$entry"/*; do cp -r "$b" "$tmp/data/BAZE/"; done ;;
    *) ln -s "$entry" "$tmp/data/" ;;
  esac
done
run() {
  XDG_CONFIG_HOME="$tmp/c" XDG_DATA_HOME="$tmp/d" XDG_STATE_HOME="$tmp/s" QT_QPA_PLATFORM=offscreen \
    SDL_AUDIODRIVER=dummy "$game" --data "$tmp/data" --windowed --no-sound "$@" >"$tmp/log" 2>&1 &
  pid=$!
}
stop() {
  kill -9 "$pid" 2>/dev/null || { echo "the game ended by itself:"; cat "$tmp/log"; exit 1; }
  wait "$pid" 2>/dev/null || true
  pid=
}

# Killed in its first turn.
run --record 1 --seed 5
# The autosave, the resume mark and the replay's first lines, however slowly a
# loaded machine gets there.
started() {
  [ -s "$tmp/data/SAVE/autosave.sav" ] && [ -e "$tmp/data/SAVE/autosave.run" ] &&
    ls "$tmp"/d/keelhaven/replays/*.replay >/dev/null 2>&1
}
i=0
while ! started && [ $i -lt 300 ]; do sleep 0.1; i=$((i + 1)); done
sleep 0.5
stop
set -- "$tmp"/d/keelhaven/replays/*.replay
[ -s "$1" ] || { echo "the killed game left no replay"; cat "$tmp/log"; exit 1; }
if grep -q '"final"' "$1"; then echo "a killed game's replay has a final line"; exit 1; fi
"$tool" replay --data "$tmp/data" --quiet "$1" >"$tmp/played" || { echo "the killed game's replay does not play"; cat "$tmp/played"; exit 1; }
grep -q '"endedEarly":true' "$tmp/played" || { echo "not marked as ended early"; cat "$tmp/played"; exit 1; }
test -e "$tmp/data/SAVE/autosave.run" || { echo "no resume mark"; exit 1; }

# A whole mission, played in the window.
"$tool" autoplay --data "$data" --record 1 --seed 3 --max-turns 2 --replay-out "$tmp/whole.replay" >/dev/null
sums() { (cd "$tmp" && find data/SAVE data/BAZE c d -type f 2>/dev/null | sort | xargs md5sum); }
sums >"$tmp/before"
# Its pauses all but skipped (the player may set 1 to 4 only).
export KEELHAVEN_PAUSE_SPEED=1000
run --replay "$tmp/whole.replay"
i=0
while ! grep -q "replay ended" "$tmp/s/keelhaven/keelhaven.log" 2>/dev/null && [ $i -lt 600 ]; do sleep 0.1; i=$((i + 1)); done
grep -q "replay ended: played" "$tmp/s/keelhaven/keelhaven.log" || { echo "the replay did not play to its end"; cat "$tmp/log"; exit 1; }
sleep 0.5
stop
sums >"$tmp/after"
diff "$tmp/before" "$tmp/after" || { echo "playback changed the player's files"; exit 1; }
test -e "$tmp/data/SAVE/autosave.run" || { echo "playback removed the resume mark"; exit 1; }
echo "a killed game's replay plays; playback leaves every file as it was"
