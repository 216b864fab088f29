#!/usr/bin/env bash
# The long soak: every scenario of the catalogue at every difficulty with many
# seeds, played by keelhaven-tool autoplay. Prints a table of results per
# record and difficulty (W victories of any level, D defeats, A aborted when
# the turn limit came first), the computer's ship-turns spent on the way to a
# zone centre beyond 12 turns (ToZone>12, all runs of the record), and every
# failed run with its seed; fails when any run failed.
# usage: tools/soak.sh [--data DIR] [--tool PATH] [--seeds N] [--first-seed S] [--jobs J] [--records "1 2 3"]
set -euo pipefail
cd "$(dirname "$0")/.."
data=build/data tool=build/keelhaven-tool seeds=20 first=1 jobs="$(nproc 2>/dev/null || echo 2)" records=""
while [ $# -gt 0 ]; do
  case "$1" in
    --data) data="$2"; shift 2 ;;
    --tool) tool="$2"; shift 2 ;;
    --seeds) seeds="$2"; shift 2 ;;
    --first-seed) first="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --records) records="$2"; shift 2 ;;
    *) echo "usage: $0 [--data DIR] [--tool PATH] [--seeds N] [--first-seed S] [--jobs J] [--records LIST]" >&2; exit 2 ;;
  esac
done
[ -x "$tool" ] || { echo "no keelhaven-tool at $tool (build first)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

export tool data work
# Never fails: a failed run is a line of the table, with its exit status.
play() {
  local r="$1" d="$2" s="$3" line code=0
  line=$("$tool" autoplay --data "$data" --record "$r" --difficulty "$d" --seed "$s" --quiet 2>"$work/err.$r.$d.$s") || code=$?
  local result
  result=$(grep -o '"resultCode":[0-9]*' <<<"$line" | tail -1 | cut -d: -f2 || true)
  overrun=$(grep -o '"toZoneOverrun":[0-9]*' <<<"$line" | tail -1 | cut -d: -f2 || true)
  echo "$r $d $s $code ${result:--} ${overrun:-0}"
}
export -f play
start=$(date +%s)
record_args=()
[ -z "$records" ] || record_args=(--records "$records")
scripts/each_game.sh --data "$data" "${record_args[@]}" --difficulties "1 2 3" --seeds "$(seq "$first" $((first + seeds - 1)))" \
  --jobs "$jobs" -- play >"$work/results"
elapsed=$(( $(date +%s) - start ))

awk -v seeds="$seeds" -v elapsed="$elapsed" '
  { key = $1 " " $2; runs[key]++; recs[$1] = 1; late[$1] += $6
    if ($4 != 0) fail[key]++
    else if ($5 == 100) ab[key]++
    else if ($5 >= 1 && $5 <= 3) win[key]++
    else los[key]++ }
  END {
    printf "%-7s %-14s %-14s %-14s %s\n", "record", "CADET W/D/A", "CAPTAIN W/D/A", "ADMIRAL W/D/A", "ToZone>12"
    n = 0; for (r in recs) order[++n] = r + 0
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (order[j] < order[i]) { t = order[i]; order[i] = order[j]; order[j] = t }
    for (i = 1; i <= n; i++) {
      r = order[i]; printf "%-7d", r
      for (d = 1; d <= 3; d++) { k = r " " d; cell = (win[k] + 0) "/" (los[k] + 0) "/" (ab[k] + 0); if (fail[k]) cell = cell " F" fail[k]; printf " %-14s", cell; tw += win[k]; tl += los[k]; ta += ab[k]; tf += fail[k] }
      printf " %d\n", late[r]; tz += late[r]
    }
    printf "total: %d victories, %d defeats, %d aborted, %d failed runs, %d computer ship-turns in state 10 beyond 12 turns, in %d s\n", tw, tl, ta, tf, tz, elapsed
  }' "$work/results"

status=0
while read -r r d s code result overrun; do
  if [ "$code" != 0 ]; then
    status=1
    echo "FAILED: record $r difficulty $d seed $s (exit $code): $(head -c 400 "$work/err.$r.$d.$s")"
  fi
done <"$work/results"
exit $status
