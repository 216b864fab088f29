#!/usr/bin/env bash
# Plays every shipped record in watch mode (the scripted player clicking in
# the real window, offscreen, at the fastest speed) and compares each final
# digest with keelhaven-tool autoplay for the same record, difficulty and
# seed. Fails on any exit but 0 or any digest that differs.
# usage: scripts/watch_all.sh [--build DIR] [--difficulty D] [--seed S] [--jobs J] [RECORD...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build difficulty=1 seed=1
jobs="$(nproc 2>/dev/null || echo 2)"
records=()
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --difficulty) difficulty="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    -*) echo "usage: $0 [--build DIR] [--difficulty D] [--seed S] [--jobs J] [RECORD...]" >&2; exit 2 ;;
    *) records+=("$1"); shift ;;
  esac
done
tool="$build/keelhaven-tool" game="$build/keelhaven" data="$build/data"
[ -x "$tool" ] && [ -x "$game" ] || { echo "watch_all: build first (no $tool or $game)" >&2; exit 1; }
# Every record of the catalogue, the campaigns among them.
if [ ${#records[@]} -eq 0 ]; then
  mapfile -t records < <("$tool" scenarios --data "$data" | grep -oE '"number":[0-9]+' | grep -oE '[0-9]+')
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export tool game data difficulty seed scratch
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" XDG_STATE_HOME="$scratch/state"

one() {
  local r="$1" out="$scratch/$1" want got rc=0
  want=$("$tool" autoplay --data "$data" --record "$r" --difficulty "$difficulty" --seed "$seed" --quiet 2>"$out.tool") ||
    { echo "record $r: autoplay failed: $(tail -1 "$out.tool")"; return 1; }
  timeout 1200 "$game" --data "$data" --watch --record "$r" --difficulty "$difficulty" --seed "$seed" --speed 1000 \
    --no-sound --windowed >"$out.json" 2>"$out.err" || rc=$?
  want=$(grep -oE '"digest":"[0-9a-f]+"' <<<"$want" | tail -1)
  got=$(grep -oE '"digest":"[0-9a-f]+"' "$out.json" | tail -1 || true)
  if [ "$rc" -ne 0 ]; then
    echo "record $r: watch exit $rc: $(grep -v '^keelhaven: \(log\|data folder\|saves\|sound\)' "$out.err" | tail -1)"
    return 1
  fi
  if [ "$want" != "$got" ]; then
    echo "record $r: watch digest ${got:-none}, autoplay $want"
    return 1
  fi
  echo "record $r: $want"
}
export -f one

start=$SECONDS
status=0
printf '%s\n' "${records[@]}" | xargs -P "$jobs" -I{} bash -c 'one {}' >"$scratch/results" || status=1
sort -n -k2 "$scratch/results"
failed=$(grep -vc ': "digest"' "$scratch/results" || true)
echo "watch_all: ${#records[@]} records at difficulty $difficulty, seed $seed: $failed failed, $((SECONDS - start)) s"
[ "$status" -eq 0 ] && [ "$failed" -eq 0 ]
