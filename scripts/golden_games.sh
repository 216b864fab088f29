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
    *) echo "usage: $0 [--tool PATH] [--data DIR] [--out FILE] [--seed S] [--jobs J]" >&2; exit 2 ;;
  esac
done
[ -x "$tool" ] || { echo "no keelhaven-tool at $tool (build first)" >&2; exit 1; }

golden_line="$PWD/scripts/golden_line.sh"
export tool data golden_line
game() {
  local line
  line=$("$tool" autoplay --data "$data" --record "$1" --difficulty "$2" --seed "$3" --quiet) || return 1
  "$golden_line" "$1" "$2" "$3" <<<"$line"
}
export -f game
lines=$(scripts/each_game.sh --data "$data" --difficulties "1 2 3" --seeds "$seed" --jobs "$jobs" -- game)
{
  echo "# record difficulty seed digest turns score result"
  echo "# Written by scripts/golden_games.sh; every game the soak plays must end with this digest."
  echo "$lines"
} >"$out"
echo "$(grep -vc '^#' "$out") games written to $out"
