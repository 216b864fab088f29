#!/usr/bin/env bash
# Plays every scenario of the catalogue once at one difficulty with a fixed
# seed, then replays the replay file each game wrote, and fails on any run
# that breaks an invariant, does not end, crashes, ends with another digest of
# the game state than the golden games file holds for it, or whose replay
# ends otherwise. The number of records comes from the catalogue itself.
# usage: soak_once.sh TOOL DATA DIFFICULTY SEED GOLDEN [JOBS]
set -u
tool="$1" data="$2" difficulty="$3" seed="$4" golden="$5" jobs="${6:-2}"
here="$(cd "$(dirname "$0")" && pwd)"
[ -f "$golden" ] || { echo "no golden games file at $golden" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
golden_line="$here/../../scripts/golden_line.sh"
export tool data golden golden_line work

# One game: what it printed goes to stdout, so a failure shows it whole.
check_game() {
  local r="$1" difficulty="$2" seed="$3" replay="$work/$1.$2.$3.replay" line got want again status=0
  if ! line=$("$tool" autoplay --data "$data" --record "$r" --difficulty "$difficulty" --seed "$seed" --quiet --replay-out "$replay"); then
    echo "FAILED: record $r, difficulty $difficulty, seed $seed"
    echo "$line"
    return 1
  fi
  got=$("$golden_line" "$r" "$difficulty" "$seed" <<<"$line")
  want=$(awk -v r="$r" -v d="$difficulty" -v s="$seed" '$1 == r && $2 == d && $3 == s' "$golden")
  read -r _ _ _ digest turns score result <<<"$got"
  printf 'record %2d: %-16s in %s turns, digest %s\n' "$r" "$result" "$turns" "$digest"
  if ! again=$("$tool" replay --data "$data" "$replay" --quiet); then
    echo "REPLAY FAILED: record $r, difficulty $difficulty, seed $seed"
    echo "$again"
    status=1
  elif [ "$("$golden_line" "$r" "$difficulty" "$seed" <<<"$again")" != "$got" ]; then
    echo "REPLAY: record $r, difficulty $difficulty, seed $seed replays to another end"
    echo "  played:   $got"
    echo "  replayed: $("$golden_line" "$r" "$difficulty" "$seed" <<<"$again")"
    status=1
  fi
  if [ -z "$want" ]; then
    echo "GOLDEN: record $r, difficulty $difficulty, seed $seed is not in $golden (run scripts/golden_games.sh)"
    status=1
  elif [ "$want" != "$got" ]; then
    read -r _ _ _ wantDigest _ <<<"$want"
    echo "GOLDEN: record $r, difficulty $difficulty, seed $seed ends with digest $digest, the golden file has $wantDigest"
    echo "  golden: $want"
    echo "  now:    $got"
    status=1
  fi
  return $status
}
export -f check_game
"$here/../../scripts/each_game.sh" --data "$data" --difficulties "$difficulty" --seeds "$seed" --jobs "$jobs" -- check_game
status=$?
echo "every record at difficulty $difficulty, seed $seed"
exit $status
