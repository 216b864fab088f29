#!/usr/bin/env bash
# Two builds side by side on the headless paths: a 32-turn autoplayed
# mission and the 216-game soak (every record at every
# difficulty, one seed, keelhaven-tool autoplay, one game at a time), in
# interleaved rounds so both builds see the same machine load.
# usage: scripts/bench_turn_loop.sh BEFORE_BUILD AFTER_BUILD [ROUNDS, default 3]
set -euo pipefail
cd "$(dirname "$0")/.."
before="$1" after="$2" rounds="${3:-3}"
for b in "$before" "$after"; do
  [ -x "$b/keelhaven-tool" ] || { echo "build keelhaven-tool and its data in $b first" >&2; exit 1; }
done
soak() {
  local build="$1" records start end
  records=$(( $(stat -c %s "$build/data/BAZE/SCEN/SCENARIO.FLS") / 168 ))
  start=$(date +%s%N)
  for r in $(seq 1 "$records"); do for d in 1 2 3; do
    "$build/keelhaven-tool" autoplay --data "$build/data" --record "$r" --difficulty "$d" --seed 1973 --quiet >/dev/null
  done; done
  end=$(date +%s%N)
  echo $(( (end - start) / 1000000 ))
}
# Record 68 played by the scripted player until the turn limit of 32 ends it
# from the headquarters; the mean of ten runs.
mission() {
  local start end
  start=$(date +%s%N)
  for k in $(seq 1 10); do
    "$1/keelhaven-tool" autoplay --data "$1/data" --record 68 --seed 1 --max-turns 32 --quiet >/dev/null
  done
  end=$(date +%s%N)
  echo $(( (end - start) / 10000000 ))
}
printf "%-6s %22s %22s %16s %16s\n" round "mission before (ms)" "mission after (ms)" "soak before (s)" "soak after (s)"
for i in $(seq 1 "$rounds"); do
  mb=$(mission "$before"); ma=$(mission "$after")
  sb=$(soak "$before"); sa=$(soak "$after")
  printf "%-6s %22s %22s %16.1f %16.1f\n" "$i" "$mb" "$ma" "$(bc -l <<<"$sb/1000")" "$(bc -l <<<"$sa/1000")"
done
