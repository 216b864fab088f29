#!/bin/sh
# keelhaven-tool chart draws a recorded game headless: a PNG and an SVG, the
# numbers as CSV (one row per turn and the start), and usage errors refused.
#   tool_chart.sh TOOL DATA
set -eu
tool=$1 data=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$tool" autoplay --data "$data" --record 1 --seed 3 --replay-out "$tmp/game.replay" >/dev/null
"$tool" chart --data "$data" "$tmp/game.replay" --out "$tmp/chart.png"
"$tool" chart --data "$data" "$tmp/game.replay" --out "$tmp/chart.svg"
head -c 8 "$tmp/chart.png" | od -An -c | grep -q "P   N   G" || { echo "not a PNG"; exit 1; }
grep -q "<svg" "$tmp/chart.svg" || { echo "not an SVG"; exit 1; }
"$tool" chart --data "$data" "$tmp/game.replay" --csv >"$tmp/chart.csv"
head -1 "$tmp/chart.csv" | grep -q "^mission,turn,player_units" || { echo "no CSV header"; cat "$tmp/chart.csv"; exit 1; }
[ "$(wc -l <"$tmp/chart.csv")" -ge 3 ] || { echo "too few rows"; exit 1; }
status=0
"$tool" chart --data "$data" "$tmp/game.replay" 2>/dev/null || status=$?
[ $status = 2 ] || { echo "no output named: exit $status"; exit 1; }
status=0
"$tool" chart --data "$data" "$tmp/game.replay" --out "$tmp/chart.bmp" 2>/dev/null || status=$?
[ $status = 1 ] || { echo "a .bmp chart: exit $status"; exit 1; }
echo "chart: png, svg and csv"
