#!/usr/bin/env bash
# Builds side by side on the headless paths: a 32-turn autoplayed mission
# (record 68, seed 1, ended by the turn limit from the headquarters; the mean
# of ten runs) and the 216-game soak (every record at every difficulty, seed
# 1973, keelhaven-tool autoplay, one game at a time), in interleaved rounds so
# every build sees the same machine load.
# usage: scripts/bench_turn_loop.sh ROUNDS BUILD...
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 2 ] || { echo "usage: $0 ROUNDS BUILD..." >&2; exit 2; }
rounds="$1"
shift
for b in "$@"; do
  [ -x "$b/keelhaven-tool" ] || { echo "build keelhaven-tool and its data in $b first" >&2; exit 1; }
done
now() { date +%s%N; }
mission() {
  local start
  start=$(now)
  for k in $(seq 1 10); do
    "$1/keelhaven-tool" autoplay --data "$1/data" --record 68 --seed 1 --max-turns 32 --quiet >/dev/null
  done
  echo $(( ($(now) - start) / 10000000 ))
}
soak() {
  local records start
  records=$(( $(stat -c %s "$1/data/BAZE/SCEN/SCENARIO.FLS") / 168 ))
  start=$(now)
  for r in $(seq 1 "$records"); do for d in 1 2 3; do
    "$1/keelhaven-tool" autoplay --data "$1/data" --record "$r" --difficulty "$d" --seed 1973 --quiet >/dev/null
  done; done
  echo $(( ($(now) - start) / 1000000 ))
}
for i in $(seq 1 "$rounds"); do
  for b in "$@"; do
    printf "round %s  %-28s  32-turn mission %5s ms  216-game soak %6s ms\n" "$i" "$b" "$(mission "$b")" "$(soak "$b")"
  done
done
