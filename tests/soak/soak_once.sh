#!/usr/bin/env bash
# Plays every scenario of the catalogue once at one difficulty with a fixed
# seed, then replays the replay file each game wrote, and fails on any run
# that breaks an invariant, does not end, crashes, ends with another digest of
# the game state than the golden games file holds for it, or whose replay
# ends otherwise. The number of records comes from the catalogue itself.
# usage: soak_once.sh TOOL DATA DIFFICULTY SEED GOLDEN
set -u
tool="$1" data="$2" difficulty="$3" seed="$4" golden="$5"
here="$(cd "$(dirname "$0")" && pwd)"
golden_line="$here/../../scripts/golden_line.sh"
catalogue="$data/BAZE/SCEN/SCENARIO.FLS"
[ -f "$catalogue" ] || { echo "no catalogue at $catalogue" >&2; exit 1; }
[ -f "$golden" ] || { echo "no golden games file at $golden" >&2; exit 1; }
records=$(( $(stat -c %s "$catalogue") / 168 ))
[ "$records" -gt 0 ] || { echo "the catalogue holds no record" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
scripts_line() { "$golden_line" "$r" "$difficulty" "$seed" <<<"$1"; }
status=0
for ((r = 1; r <= records; r++)); do
  replay="$work/$r.replay"
  if ! line=$("$tool" autoplay --data "$data" --record "$r" --difficulty "$difficulty" --seed "$seed" --quiet --replay-out "$replay"); then
    echo "FAILED: record $r, difficulty $difficulty, seed $seed" >&2
    echo "$line" >&2
    status=1
    continue
  fi
  got=$("$golden_line" "$r" "$difficulty" "$seed" <<<"$line")
  want=$(awk -v r="$r" -v d="$difficulty" -v s="$seed" '$1 == r && $2 == d && $3 == s' "$golden")
  read -r _ _ _ digest turns score result <<<"$got"
  printf 'record %2d: %-16s in %s turns, digest %s\n' "$r" "$result" "$turns" "$digest"
  if ! again=$("$tool" replay --data "$data" "$replay" --quiet); then
    echo "REPLAY FAILED: record $r, difficulty $difficulty, seed $seed" >&2
    echo "$again" >&2
    status=1
  elif [ "$(scripts_line "$again")" != "$got" ]; then
    echo "REPLAY: record $r, difficulty $difficulty, seed $seed replays to another end" >&2
    echo "  played:   $got" >&2
    echo "  replayed: $(scripts_line "$again")" >&2
    status=1
  fi
  if [ -z "$want" ]; then
    echo "GOLDEN: record $r, difficulty $difficulty, seed $seed is not in $golden (run scripts/golden_games.sh)" >&2
    status=1
  elif [ "$want" != "$got" ]; then
    read -r _ _ _ wantDigest _ <<<"$want"
    echo "GOLDEN: record $r, difficulty $difficulty, seed $seed ends with digest $digest, the golden file has $wantDigest" >&2
    echo "  golden: $want" >&2
    echo "  now:    $got" >&2
    status=1
  fi
done
echo "$records records at difficulty $difficulty, seed $seed"
exit $status
