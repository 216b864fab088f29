#!/usr/bin/env bash
# The one driver for "every record at every difficulty": runs a command once
# for each game of a set, in parallel, and prints what each run printed in
# record, difficulty, seed order. Fails when any run failed, naming it.
# The command is called as COMMAND ARGS... RECORD DIFFICULTY SEED; it may be a
# shell function the caller exported with `export -f`.
# usage: scripts/each_game.sh [--data DIR] [--records "1 2 3"] [--difficulties "1 2 3"]
#                             [--seeds "1973"] [--jobs J] -- COMMAND [ARGS...]
set -euo pipefail
data=build/data records="" difficulties="1 2 3" seeds=1973
jobs="$(nproc 2>/dev/null || echo 2)"
usage() { echo "usage: $0 [--data DIR] [--records LIST] [--difficulties LIST] [--seeds LIST] [--jobs J] -- COMMAND [ARGS...]" >&2; exit 2; }
while [ $# -gt 0 ]; do
  case "$1" in
    --data) data="$2"; shift 2 ;;
    --records) records="$2"; shift 2 ;;
    --difficulties) difficulties="$2"; shift 2 ;;
    --seeds) seeds="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --) shift; break ;;
    *) usage ;;
  esac
done
[ $# -gt 0 ] || usage
if [ -z "$records" ]; then
  catalogue="$data/BAZE/SCEN/SCENARIO.FLS"
  [ -f "$catalogue" ] || { echo "no catalogue at $catalogue" >&2; exit 1; }
  # A catalogue record is 168 bytes.
  records="$(seq 1 $(( $(stat -c %s "$catalogue") / 168 )))"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for r in $records; do for d in $difficulties; do for s in $seeds; do echo "$r $d $s"; done; done; done >"$work/jobs"

export EACH_GAME_WORK="$work"
one_game() {
  local key="$1.$2.$3" code=0
  shift 3
  "$@" >"$EACH_GAME_WORK/out.$key" 2>"$EACH_GAME_WORK/err.$key" || code=$?
  echo "$code" >"$EACH_GAME_WORK/rc.$key"
}
export -f one_game
# xargs puts each job line "R D S" after COMMAND ARGS...
xargs -P "$jobs" -L 1 bash -c 'n=$#; r=${@:n-2:1} d=${@:n-1:1} s=${@:n:1}; one_game "$r" "$d" "$s" "${@:1:n-3}" "$r" "$d" "$s"' _ "$@" <"$work/jobs" || true

status=0
while read -r r d s; do
  key="$r.$d.$s"
  cat "$work/out.$key"
  code=$(cat "$work/rc.$key" 2>/dev/null || echo "never ran")
  if [ "$code" != 0 ]; then
    status=1
    echo "FAILED: record $r, difficulty $d, seed $s (exit $code): $(head -c 400 "$work/err.$key" 2>/dev/null)" >&2
  fi
done <"$work/jobs"
exit $status
