#!/usr/bin/env bash
# The one table of exit statuses, row by row, for both programs (the manual
# pages and README list the same table):
#   0 success, 1 any other failure (a replay that parts from its recording),
#   2 a usage error, 3 a data file or the data folder cannot be read,
#   4 a stalled autoplay (no progress for --stall-seconds),
#   5 a refused file: a damaged saved game, replay or score table, a replay of
#   a scenario the catalogue lacks or names otherwise.
# (5 for a broken invariant under `replay --check` needs a rules fault: the
# mission tests break one by hand and the tool's word-to-status table is
# tested in test_cli.)
# usage: exit_statuses.sh GAME TOOL DATA DAMAGED_SAV DAMAGED_SCORES
set -u
game="$1" tool="$2" data="$3" damaged_sav="$4" damaged_scores="$5"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
expect() {
  local want="$1" what="$2"
  shift 2
  XDG_CONFIG_HOME="$work/c" XDG_DATA_HOME="$work/d" XDG_STATE_HOME="$work/s" QT_QPA_PLATFORM=offscreen \
    SDL_AUDIODRIVER=dummy KEELHAVEN_PAUSE_SPEED=1000 timeout 120 "$@" >"$work/out" 2>&1
  local code=$?
  if [ "$code" != "$want" ]; then
    echo "FAILED: $what exits $code, not $want: $(tail -c 400 "$work/out")" >&2
    failed=1
  fi
}

# A short recorded game, one whose second turn parts from its recording, one
# of a record the catalogue lacks, one whose title differs, and a damaged one.
"$tool" autoplay --data "$data" --record 1 --seed 3 --max-turns 2 --replay-out "$work/good.replay" --quiet >/dev/null
# Turn 2's digest with its first digit changed (0 for any other, 1 for a 0).
sed -E '/"turn":2\}/{s/"digest":"0/"digest":"X/; s/"digest":"[1-9a-f]/"digest":"0/; s/"digest":"X/"digest":"1/}' \
  "$work/good.replay" >"$work/parts.replay"
cmp -s "$work/good.replay" "$work/parts.replay" && { echo "FAILED: no turn 2 digest to change" >&2; exit 1; }
sed '1s/"record":1,/"record":250,/' "$work/good.replay" >"$work/lacking.replay"
sed '1s/"title":"[^"]*"/"title":"NO SUCH SEA"/' "$work/good.replay" >"$work/othertitle.replay"
echo "not a replay" >"$work/damaged.replay"
ln -s /dev/zero "$work/zero.replay"

expect 0 "keelhaven --version" "$game" --version
expect 1 "keelhaven --replay of a game that parts from it" "$game" --data "$data" --windowed --no-sound --replay "$work/parts.replay"
expect 2 "keelhaven with an unknown option" "$game" --frobnicate
expect 2 "keelhaven --speed 0.0001" "$game" --speed 0.0001
expect 2 "keelhaven --speed 5" "$game" --speed 5
expect 3 "keelhaven without its data folder" "$game" --data "$work/no-such-folder"
expect 5 "keelhaven --replay of a damaged file" "$game" --data "$data" --windowed --no-sound --replay "$work/damaged.replay"
expect 5 "keelhaven --replay of a link to /dev/zero" "$game" --data "$data" --windowed --no-sound --replay "$work/zero.replay"
expect 5 "keelhaven --replay of a record the catalogue lacks" "$game" --data "$data" --windowed --no-sound --replay "$work/lacking.replay"
expect 5 "keelhaven --replay of another title" "$game" --data "$data" --windowed --no-sound --replay "$work/othertitle.replay"

expect 0 "keelhaven-tool replay" "$tool" replay --data "$data" --quiet "$work/good.replay"
expect 1 "keelhaven-tool replay of a game that parts from it" "$tool" replay --data "$data" --quiet "$work/parts.replay"
expect 2 "keelhaven-tool with an unknown command" "$tool" frobnicate
expect 3 "keelhaven-tool map of a missing map file" "$tool" map --data "$data" --map 9999
expect 5 "keelhaven-tool save-info of a damaged saved game" "$tool" save-info --data "$data" "$damaged_sav"
expect 5 "keelhaven-tool scores of a damaged table" "$tool" scores --data "$damaged_scores" --table 2
expect 5 "keelhaven-tool replay of a damaged file" "$tool" replay --data "$data" "$work/damaged.replay"
expect 5 "keelhaven-tool replay of a record the catalogue lacks" "$tool" replay --data "$data" --quiet "$work/lacking.replay"
expect 5 "keelhaven-tool replay of another title" "$tool" replay --data "$data" --quiet "$work/othertitle.replay"
# A stall: autoplay writing its turns into a pipe that is full and never read
# is stuck inside one action; the watchdog ends it with 4. The campaign's
# turns are more than one stdio buffer, so the game blocks before it ends.
XDG_CONFIG_HOME="$work/c" XDG_DATA_HOME="$work/d" XDG_STATE_HOME="$work/s" \
  "$tool" autoplay --data "$data" --record 47 --seed 3 >"$work/campaign.out"
[ "$(wc -c <"$work/campaign.out")" -gt 8192 ] || { echo "FAILED: the campaign prints too little to block" >&2; exit 1; }
mkfifo "$work/full"
exec 3<>"$work/full"
timeout 1 cat /dev/zero >&3
XDG_CONFIG_HOME="$work/c" XDG_DATA_HOME="$work/d" XDG_STATE_HOME="$work/s" \
  timeout 120 "$tool" autoplay --data "$data" --record 47 --seed 3 --stall-seconds 1 >&3 2>"$work/out"
code=$?
exec 3>&-
if [ "$code" != 4 ] || ! grep -q "made no progress for 1 s" "$work/out"; then
  echo "FAILED: keelhaven-tool autoplay into a full pipe exits $code, not 4: $(tail -c 400 "$work/out")" >&2
  failed=1
fi


[ "$failed" = 0 ] && echo "every status as the table says"
exit $failed
