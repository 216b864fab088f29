#!/usr/bin/env bash
# How light the game is at rest and how quickly it starts, under Xvfb, for
# one or more builds side by side (each run against the same data folder):
#   - first window: ms from start until the first window is mapped, next to an
#     empty Qt 6 window built here; first picture: until the screen is not black;
#   - main menu: ms until the screen shows the settled main menu, without input
#     and with a click every 100 ms (the splash may be skipped);
#   - wake-ups per second from the context switches of the process's threads
#     (/proc/PID/task/*/status; a thread counts only while it lives, so one that
#     exits never makes a figure negative) at the main menu, in a mission at
#     rest (its first turn report closed), and with the pointer on the map's
#     right edge after the view stopped;
#   - the game's and the X server's CPU per edge-scroll step, the pointer
#     going back and forth between the map's left and right edge strips (one
#     step every 30 ms while the view scrolls), and per switch between the
#     tactical and the strategic view (the T key);
#   - picture files opened (strace -e openat) while the pointer goes over the
#     nine menu buttons, and opens of the splash picture in a whole start.
# usage: scripts/measure_rest.sh [label=program ...]
#   default: before=.before/bin/keelhaven after=build/keelhaven
# The figures of the running game are taken in ROUNDS rounds, the builds taking
# turns within each round, and each is the median of its rounds.
# env: RUNS (start-up runs per build, default 5; 0 leaves the start-up figures
#      out), ROUNDS (default 3; KEEP_ROUNDS=1 prints every round), DATA
#      (default build/data), SCREEN (default 1280x1024), RECORD (the mission,
#      default 2 on a 96 x 96 map), DISPLAY (else an Xvfb of SCREEN is started on :99).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
runs="${RUNS:-5}"
rounds="${ROUNDS:-3}"
screen="${SCREEN:-1280x1024}"
record="${RECORD:-2}"
sw_px=${screen%x*} sh_px=${screen#*x}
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
  Xvfb :99 -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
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
median() { { grep -v '^-\?$' || true; } | sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else print v[int((NR + 1) / 2)] }'; }
# Context switches of each living thread of process $1: "tid count" lines.
switches() {
  local t
  for t in /proc/"$1"/task/*; do
    awk -v t="${t##*/}" '/ctxt_switches/ { s += $2 } END { print t, s + 0 }' "$t/status" 2>/dev/null || true
  done
}
# Wake-ups per second of process $1 over $2 seconds, over the threads that
# lived through the whole time.
wakeups() {
  local a
  a=$(switches "$1")
  sleep "$2"
  awk -v t="$2" 'NR == FNR { a[$1] = $2; next } ($1 in a) { s += $2 - a[$1] } END { printf "%.1f", s / t }' \
    <(echo "$a") <(switches "$1")
}
# CPU time of process $1 in milliseconds.
cpu_ms() { awk -v hz="$(getconf CLK_TCK)" '{ printf "%d", ($14 + $15) * 1000 / hz }' /proc/"$1"/stat; }
stop() {
  kill "$1" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  kill -9 "$1" 2>/dev/null || true
}
centre() { xdotool mousemove $((sw_px / 2)) $((sh_px / 2)); }
# A point of the 800 x 600 stage on the screen: the stage fills it with its aspect kept.
stage_xy() {
  awk -v w="$sw_px" -v h="$sh_px" -v x="$1" -v y="$2" 'BEGIN {
    s = w / 800 < h / 600 ? w / 800 : h / 600
    printf "%d %d\n", (w - 800 * s) / 2 + x * s, (h - 600 * s) / 2 + y * s }'
}
# The X server's CPU counts too: ours, or the Xvfb already on DISPLAY.
xserver=${xvfb:-$(pgrep -f "Xvfb ${DISPLAY}( |\$)" | head -1 || true)}

empty=()
: >"$work/startup"
for _ in $(seq "$runs"); do
  "$sw" --until map -- "$work/empty_window" >"$work/o" 2>/dev/null || true
  empty+=("$(field map "$work/o")")
  stop "$(field pid "$work/o")"
done
empty_ms=$(printf '%s\n' "${empty[@]}" | median)

for build in "$@"; do
  label="${build%%=*}"
  prog="${build#*=}"
  [ -x "$prog" ] || { echo "measure_rest: $prog is not a program" >&2; continue; }
  [ "$runs" -gt 0 ] || continue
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

  # Files opened by repaints: the pointer over each menu button, and a whole start.
  fresh
  centre
  strace -f -qq -e trace=openat -o "$work/strace" "${game[@]}" >/dev/null 2>&1 &
  tracer=$!
  sleep 8
  : >"$work/strace.mark"
  before_lines=$(wc -l <"$work/strace")
  for y in 49 106 164 216 327 381 434 486 541 49 106 164 216 327 381 434 486 541; do
    read -r hx hy < <(stage_xy 75 $((y + 16)))
    xdotool mousemove "$hx" "$hy"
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
  # Every field stays in its column, "-" where a run gave nothing.
  fields=("$w" "$ratio" "$(printf '%s\n' "${pic[@]}" | median)" "$(printf '%s\n' "${menu[@]}" | median)"
    "$(printf '%s\n' "${click[@]}" | median)" "$menu_wake" "$hover_opens" "$splash_opens")
  line="$label"
  for f in "${fields[@]}"; do line="$line ${f:--}"; done
  echo "$line" >>"$work/startup"
done

# The running game, the builds taking turns in every round.
for round in $(seq "$rounds"); do
  for build in "$@"; do
    label="${build%%=*}"
    prog="${build#*=}"
    [ -x "$prog" ] || continue
    fresh
    centre
    "$sw" --until map -- "$prog" --data "$data" --record "$record" --seed 1 >"$work/o" 2>/dev/null || true
    pid=$(field pid "$work/o")
    sleep 5
    report_wake=$(wakeups "$pid" 5)
    # The first turn's report, a window of its own, sits in the middle of the
    # screen; a click there closes it (again while it stays, as on a loaded machine).
    closed=""
    for _ in $(seq 10); do
      centre
      xdotool click 1
      sleep 0.5
      if [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -le 1 ]; then
        closed=1
        break
      fi
    done
    [ -n "$closed" ] || echo "measure_rest: $label: the turn report stayed up" >&2
    sleep 1.5
    rest_wake=$(wakeups "$pid" 5)
    # Edge scrolling back and forth: the view moves one cell every 30 ms.
    read -r lx ly < <(stage_xy 2 300)
    read -r rx ry < <(stage_xy 798 300)
    # Each way by the map's middle: a strip starts the scroll when the pointer
    # comes to it over the map, not when it jumps there from a closed window;
    # the stop there is long enough for the game to see it (Qt merges the
    # pointer's moves it has not read yet).
    read -r mx my < <(stage_xy 300 300)
    via() { xdotool mousemove "$mx" "$my"; sleep 0.05; xdotool mousemove "$1" "$2"; }
    # A round where the view did not move (the game missed the pointer's way
    # in; less CPU than 0.2 ms a step) is taken again, at most three times.
    for _ in 1 2 3; do
      via "$rx" "$ry"
      sleep 0.3
      g0=$(cpu_ms "$pid"); x0=0; [ -n "$xserver" ] && x0=$(cpu_ms "$xserver")
      for _ in 1 2 3 4 5; do
        via "$lx" "$ly"; sleep 0.5
        via "$rx" "$ry"; sleep 0.5
      done
      g1=$(cpu_ms "$pid"); x1=0; [ -n "$xserver" ] && x1=$(cpu_ms "$xserver")
      steps=$(( 5000 / 30 ))
      scroll=$(awk -v a="$g0" -v b="$g1" -v n="$steps" 'BEGIN { printf "%.2f", (b - a) / n }')
      scroll_x=$(awk -v a="$x0" -v b="$x1" -v n="$steps" 'BEGIN { printf "%.2f", (b - a) / n }')
      awk -v s="$scroll" 'BEGIN { exit !(s < 0.2) }' || break
      echo "measure_rest: $label: the view did not scroll, again" >&2
      scroll="-" scroll_x="-"
    done
    # The pointer stays on the right edge strip: the view goes to the map's edge and stops there.
    sleep 4
    edge_wake=$(wakeups "$pid" 5)
    # View switches: T goes to the strategic view and back, one switch every 0.4 s.
    read -r cx cy < <(stage_xy 300 300)
    xdotool mousemove "$cx" "$cy"
    sleep 0.5
    switches=10
    g0=$(cpu_ms "$pid"); x0=0; [ -n "$xserver" ] && x0=$(cpu_ms "$xserver")
    for _ in $(seq "$switches"); do
      xdotool key t
      sleep 0.4
    done
    g1=$(cpu_ms "$pid"); x1=0; [ -n "$xserver" ] && x1=$(cpu_ms "$xserver")
    switch=$(awk -v a="$g0" -v b="$g1" -v n="$switches" 'BEGIN { printf "%.2f", (b - a) / n }')
    switch_x=$(awk -v a="$x0" -v b="$x1" -v n="$switches" 'BEGIN { printf "%.2f", (b - a) / n }')
    centre
    stop "$pid"
    echo "$label $report_wake $rest_wake $edge_wake $scroll $scroll_x $switch $switch_x" >>"$work/running"
  done
done

fmt='%-8s %7s %7s %7s %7s %7s | %8s %8s %8s %8s | %7s %7s | %7s %7s | %6s %6s\n'
printf "$fmt" build window xempty picture menu menu+ck \
  "wake/s" "wake/s" "wake/s" "wake/s" "ms/step" "ms/step" "ms/view" "ms/view" opens opens
printf "$fmt" "" ms "" ms ms ms menu report mission edge game X game X hover splash
for build in "$@"; do
  label="${build%%=*}"
  w="" ratio="" pic="" men="" click="" menu_wake="" hover="" splash=""
  read -r _ w ratio pic men click menu_wake hover splash < <(awk -v l="$label" '$1 == l' "$work/startup") || true
  col() { awk -v l="$label" -v c="$1" '$1 == l { print $c }' "$work/running" | median; }
  printf "$fmt" "$label" "${w:--}" "${ratio:--}" "${pic:--}" "${men:--}" "${click:--}" "${menu_wake:--}" \
    "$(col 2)" "$(col 3)" "$(col 4)" "$(col 5)" "$(col 6)" "$(col 7)" "$(col 8)" "${hover:--}" "${splash:--}"
done
[ -z "${KEEP_ROUNDS:-}" ] || cat "$work/running"
echo "running-game figures: medians of $rounds rounds on a ${screen} screen, record $record"
echo "empty Qt 6 window: first window after $empty_ms ms (median of $runs)"
