#!/usr/bin/env bash
# How light the game is at rest and how quickly it starts, under Xvfb, for
# one or more builds side by side (each run against the same data folder):
#   - first window: ms from start until the first window is mapped, next to an
#     empty Qt 6 window built here; first picture: until the screen is not black;
#   - main menu: ms until the screen shows the settled main menu, without input
#     and with a click every 100 ms (the splash may be skipped);
#   - wake-ups per second from the context switches of all the process's
#     threads (/proc/PID/task/*/status) at the main menu, in a mission at rest,
#     and with the pointer on the map's right edge after the view stopped;
#   - picture files opened (strace -e openat) while the pointer goes over the
#     nine menu buttons, and opens of the splash picture in a whole start.
# usage: scripts/measure_rest.sh [label=program ...]
#   default: before=.before/bin/keelhaven after=build/keelhaven
# env: RUNS (start-up runs per build, default 5), DATA (default build/data),
#      DISPLAY (else an Xvfb of 1280 x 1024 is started on :99).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
runs="${RUNS:-5}"
data="${DATA:-$root/build/data}"
[ $# -gt 0 ] || set -- "before=$root/.before/bin/keelhaven" "after=$root/build/keelhaven"
for t in xdotool strace g++ pkg-config; do
  command -v "$t" >/dev/null || { echo "measure_rest: needs $t" >&2; exit 2; }
done

work="$(mktemp -d)"
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  Xvfb :99 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=:99
  sleep 1
fi

g++ -O2 -o "$work/startwatch" scripts/measure/startwatch.cpp -lxcb
g++ -O2 -fPIC -o "$work/empty_window" scripts/measure/empty_window.cpp $(pkg-config --cflags --libs Qt6Widgets)
sw="$work/startwatch"

# Fresh settings and saves for every run, no sound device.
fresh() {
  local s
  s="$(mktemp -d "$work/home.XXXX")"
  export XDG_DATA_HOME=$s/d XDG_CONFIG_HOME=$s/c XDG_STATE_HOME=$s/s XDG_RUNTIME_DIR=$s/r SDL_AUDIODRIVER=dummy
  mkdir -p "$s/r"
  chmod 700 "$s/r"
}
field() { awk -v k="$1" '$1 == k { print $2 }' "$2"; }
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else print v[int((NR + 1) / 2)] }'; }
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ { s += $2 } END { print s + 0 }'; }
# Wake-ups per second of process $1 over $2 seconds.
wakeups() {
  local a b
  a=$(switches "$1")
  sleep "$2"
  b=$(switches "$1")
  awk -v a="$a" -v b="$b" -v t="$2" 'BEGIN { printf "%.1f", (b - a) / t }'
}
stop() {
  kill "$1" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  kill -9 "$1" 2>/dev/null || true
}
centre() { xdotool mousemove 640 512; }

empty=()
for _ in $(seq "$runs"); do
  "$sw" --until map -- "$work/empty_window" >"$work/o" 2>/dev/null || true
  empty+=("$(field map "$work/o")")
  stop "$(field pid "$work/o")"
done
empty_ms=$(printf '%s\n' "${empty[@]}" | median)

printf '%-8s %7s %7s %7s %7s %7s | %8s %8s %8s | %6s %6s\n' build window xempty picture menu menu+ck \
  "wake/s" "wake/s" "wake/s" opens opens
printf '%-8s %7s %7s %7s %7s %7s | %8s %8s %8s | %6s %6s\n' "" ms "" ms ms ms menu mission edge hover splash
for build in "$@"; do
  label="${build%%=*}"
  prog="${build#*=}"
  [ -x "$prog" ] || { echo "measure_rest: $prog is not a program" >&2; continue; }
  game=("$prog" --data "$data")

  # The settled main menu, as this build draws it.
  fresh
  centre
  "$sw" --until map -- "${game[@]}" >"$work/o" 2>/dev/null || true
  pid=$(field pid "$work/o")
  sleep 7
  "$sw" --save-ref "$work/menu.ref"
  menu_wake=$(wakeups "$pid" 5)
  stop "$pid"

  win=(); pic=(); menu=(); click=()
  for _ in $(seq "$runs"); do
    fresh
    centre
    "$sw" --until ref --ref "$work/menu.ref" --timeout 15000 -- "${game[@]}" >"$work/o" 2>/dev/null || true
    win+=("$(field map "$work/o")"); pic+=("$(field picture "$work/o")"); menu+=("$(field ref "$work/o")")
    stop "$(field pid "$work/o")"
    fresh
    centre
    "$sw" --until ref --ref "$work/menu.ref" --click --timeout 15000 -- "${game[@]}" >"$work/o" 2>/dev/null || true
    click+=("$(field ref "$work/o")")
    stop "$(field pid "$work/o")"
  done

  # A mission at rest: the first turn's report clicked away, nothing selected changes.
  fresh
  centre
  "$sw" --until map -- "${game[@]}" --record 1 >"$work/o" 2>/dev/null || true
  pid=$(field pid "$work/o")
  sleep 5
  xdotool mousemove 900 700 click 1
  sleep 2
  rest_wake=$(wakeups "$pid" 5)
  # The pointer on the right edge strip: the view scrolls to the map's edge and stops there.
  xdotool mousemove 1279 500
  sleep 5
  edge_wake=$(wakeups "$pid" 5)
  centre
  stop "$pid"

  # Files opened by repaints: the pointer over each menu button, and a whole start.
  fresh
  centre
  strace -f -qq -e trace=openat -o "$work/strace" "${game[@]}" >/dev/null 2>&1 &
  tracer=$!
  sleep 8
  : >"$work/strace.mark"
  before_lines=$(wc -l <"$work/strace")
  for y in 49 106 164 216 327 381 434 486 541 49 106 164 216 327 381 434 486 541; do
    xdotool mousemove 120 $((32 + (y + 16) * 16 / 10))
    sleep 0.1
  done
  sleep 0.5
  hover_opens=$(tail -n +"$((before_lines + 1))" "$work/strace" | grep -ciE '\.(bmp|jpg)"' || true)
  splash_opens=$(grep -ci 'sareni\.jpg"' "$work/strace" || true)
  centre
  # Ending the traced game ends strace too.
  for p in $(pgrep -P "$tracer" || true); do stop "$p"; done
  wait "$tracer" 2>/dev/null || true

  w=$(printf '%s\n' "${win[@]}" | median)
  ratio=$(awk -v a="$w" -v b="$empty_ms" 'BEGIN { if (b > 0 && a != "-") printf "%.1fx", a / b; else print "-" }')
  printf '%-8s %7s %7s %7s %7s %7s | %8s %8s %8s | %6s %6s\n' "$label" "$w" "$ratio" \
    "$(printf '%s\n' "${pic[@]}" | median)" "$(printf '%s\n' "${menu[@]}" | median)" \
    "$(printf '%s\n' "${click[@]}" | median)" "$menu_wake" "$rest_wake" "$edge_wake" "$hover_opens" "$splash_opens"
done
echo "empty Qt 6 window: first window after $empty_ms ms (median of $runs)"
