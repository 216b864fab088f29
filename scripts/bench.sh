#!/usr/bin/env bash
# Builds the benchmarks and runs them all: the rules core on the shipped data
# (bench/core_bench), the map view on the offscreen platform (bench/view_bench)
# and a timed autoplay of whole missions from the command line.
# usage: scripts/bench.sh [build folder, default build] [extra Google Benchmark options]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
shift || true
jobs="$(nproc 2>/dev/null || echo 2)"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets="core_bench keelhaven-tool keelhaven_data"
grep -q '^build bench/view_bench:' "$build/build.ninja" 2>/dev/null && targets="$targets view_bench"
cmake --build "$build" -j "$jobs" --target $targets

echo "== rules core (targets: enemy phase of 100 computer units on 96 x 96 under 2 ms, autoplayed mission well under 1 s)"
"$build/bench/core_bench" "$@"
if [ -x "$build/bench/view_bench" ]; then
  echo "== map view (offscreen)"
  QT_QPA_PLATFORM=offscreen "$build/bench/view_bench" "$@"
fi

echo "== keelhaven-tool autoplay, whole missions (invariants checked after every action)"
records=$(( $(stat -c %s "$build/data/BAZE/SCEN/SCENARIO.FLS") / 168 ))
for r in $(seq 1 "$records"); do
  start=$(date +%s%N)
  line=$("$build/keelhaven-tool" autoplay --data "$build/data" --record "$r" --seed 1 --quiet)
  end=$(date +%s%N)
  turns=$(grep -o '"turns":[0-9]*' <<<"$line" | tail -1 | cut -d: -f2)
  echo "$r $(( (end - start) / 1000000 )) $turns"
done | sort -k2 -n -r | awk '{ n++; total += $2; if (n <= 5) printf "record %2d: %4d ms for %s turns\n", $1, $2, $3 }
  END { printf "%d missions, %d ms in all, %.0f ms on average\n", n, total, total / n }'

echo "== keelhaven-tool setup with 50 MB name files (each file read once per setup)"
names="$(mktemp -d)"
trap 'rm -rf "$names"' EXIT
cp -r "$build/data" "$names/data"
for f in "$names"/data/BAZE/IME/*; do
  python3 - "$f" <<'PY'
import sys
path = sys.argv[1]
data = open(path, 'rb').read()
line = b'9999' + b'Filler Name     ' * 5 + b'\r\n'
open(path, 'wb').write(data + line * ((50 * 1024 * 1024 - len(data)) // len(line)))
PY
done
start=$(date +%s%N)
"$build/keelhaven-tool" setup --data "$names/data" --record 1 --seed 1 >/dev/null
end=$(date +%s%N)
echo "setup of record 1: $(( (end - start) / 1000000 )) ms"
