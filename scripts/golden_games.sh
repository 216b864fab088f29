#!/usr/bin/env bash
# Writes the golden games file: every record of the catalogue played by
# keelhaven-tool autoplay at each difficulty with the soak's fixed seed, one
# line per game with the digest of the final game state. The soak compares
# every game it plays with this file, so a change that alters any game shows.
# Regenerate after a deliberate change of a rule, and say in the commit which
# rule changed and why.
# usage: scripts/golden_games.sh [--tool PATH] [--data DIR] [--out FILE] [--seed S] [--jobs J]
set -euo pipefail
cd "$(dirname "$0")/.."
tool=build/keelhaven-tool data=build/data out=tests/golden/golden_games.txt seed=1973
jobs="$(nproc 2>/dev/null || echo 2)"
while [ $# -gt 0 ]; do
  case "$1" in
    --tool) tool="$2"; shift 2 ;;
    --data) data="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    *) echo "usage: $0 [--tool PATH] [--data DIR] [--out FILE] [--seed S] [--jobs J]" >&2; exit 64 ;;
  esac
done
catalogue="$data/BAZE/SCEN/SCENARIO.FLS"
[ -x "$tool" ] || { echo "no keelhaven-tool at $tool (build first)" >&2; exit 1; }
[ -f "$catalogue" ] || { echo "no catalogue at $catalogue" >&2; exit 1; }
records=$(( $(stat -c %s "$catalogue") / 168 ))

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export tool data seed
game() {
  local r="$1" d="$2" line
  if ! line=$("$tool" autoplay --data "$data" --record "$r" --difficulty "$d" --seed "$seed" --quiet); then
    echo "FAILED: record $r, difficulty $d, seed $seed" >&2
    return 1
  fi
  "$(dirname "$0")/golden_line.sh" "$r" "$d" "$seed" <<<"$line"
}
export -f game
for ((r = 1; r <= records; r++)); do for d in 1 2 3; do echo "$r $d"; done; done |
  xargs -P "$jobs" -L 1 bash -c 'game "$@"' "$0" >"$work/lines"
{
  echo "# record difficulty seed digest turns score result"
  echo "# Written by scripts/golden_games.sh; every game the soak plays must end with this digest."
  sort -n -k1,1 -k2,2 "$work/lines"
} >"$out"
echo "$(grep -vc '^#' "$out") games written to $out"
