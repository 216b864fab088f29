#!/usr/bin/env bash
# Network games on the loopback address: host and join play a few records to
# the digest autoplay gives; a killed or silent peer makes the host exit 4
# within 15 s naming it; other data ends the game before it starts; forged
# messages drop the peer. The fake peers speak through bash's /dev/tcp.
# usage: netplay_loopback.sh TOOL DATA
set -u
tool="$1" data="$2"
work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
status=0
fail() {
  echo "FAILED: $*" >&2
  status=1
}

# Starts a host on a free loopback port; sets host_pid and port.
start_host() {
  local name="$1"
  shift
  "$tool" netplay host --data "$data" --port 0 --host-local --quiet "$@" >"$work/$name.out" 2>"$work/$name.err" &
  host_pid=$!
  pids+=("$host_pid")
  port=""
  for _ in $(seq 1 100); do
    port=$(grep -o 'waiting for a peer on port [0-9]*' "$work/$name.err" 2>/dev/null | awk '{print $NF}')
    [ -n "$port" ] && return 0
    sleep 0.1
  done
  fail "$name: the host never listened: $(cat "$work/$name.err")"
  return 1
}

# Waits up to $2 seconds for pid $1; sets code to its exit code, or "running".
wait_for() {
  local pid="$1" most="$2" start=$SECONDS
  while kill -0 "$pid" 2>/dev/null && [ "$(cut -d' ' -f3 "/proc/$pid/stat" 2>/dev/null)" != Z ]; do
    if [ $((SECONDS - start)) -ge "$most" ]; then
      code=running
      return
    fi
    sleep 0.1
  done
  wait "$pid"
  code=$?
}

digest_of() { grep -o '"digest":"[0-9a-f]*","final":true' "$1" | head -1 | cut -d'"' -f4; }

# 1. Scripted player against the computer over the wire, as autoplay plays it.
for game in "1 2 7" "30 1 11" "60 3 5"; do
  read -r record difficulty seed <<<"$game"
  want=$("$tool" autoplay --data "$data" --record "$record" --difficulty "$difficulty" --seed "$seed" --quiet | tail -1 |
    grep -o '"digest":"[0-9a-f]*"' | cut -d'"' -f4)
  start_host "host$record" --record "$record" --difficulty "$difficulty" --seed "$seed" --replay-out "$work/host$record.replay" || continue
  "$tool" netplay join --data "$data" --host 127.0.0.1 --port "$port" --quiet --replay-out "$work/join$record.replay" \
    >"$work/join$record.out" 2>"$work/join$record.err"
  join_code=$?
  wait_for "$host_pid" 30
  host_code=$code
  got_host=$(digest_of "$work/host$record.out")
  got_join=$(digest_of "$work/join$record.out")
  if [ "$join_code" != 0 ] || [ "$host_code" != 0 ] || [ -z "$want" ] || [ "$got_host" != "$want" ] || [ "$got_join" != "$want" ]; then
    fail "record $record: join $join_code, host $host_code, digests host $got_host join $got_join autoplay $want: $(cat "$work/host$record.err" "$work/join$record.err")"
  fi
  # Each side's replay plays back to the same game.
  for side in host join; do
    replayed=$("$tool" replay "$work/$side$record.replay" --data "$data" --quiet | tail -1 | grep -o '"digest":"[0-9a-f]*"' | cut -d'"' -f4)
    [ "$replayed" = "$want" ] || fail "record $record: the $side's replay ends with $replayed, autoplay with $want"
  done
done

# 2. Both games save at the end of turn 5, the same bytes; the saved game
#    resumes with both, each loading its own copy, and another game is refused.
start_host saving --record 60 --seed 7 --save-at 5 --save-to "$work/host.sav" && {
  "$tool" netplay join --data "$data" --host 127.0.0.1 --port "$port" --quiet --save-at 5 --save-to "$work/join.sav" >/dev/null 2>&1
  wait_for "$host_pid" 30
  cmp -s "$work/host.sav" "$work/join.sav" || fail "the two games saved at turn 5 differ"
}
start_host resumed --load "$work/host.sav" --seed 9 && {
  "$tool" netplay join --data "$data" --host 127.0.0.1 --port "$port" --quiet --load "$work/join.sav" >"$work/resumed-join.out" 2>&1
  join_code=$?
  wait_for "$host_pid" 30
  if [ "$join_code" != 0 ] || [ "$code" != 0 ] || [ "$(digest_of "$work/resumed.out")" != "$(digest_of "$work/resumed-join.out")" ]; then
    fail "the resumed game: join $join_code, host $code: $(cat "$work/resumed.err" "$work/resumed-join.out")"
  fi
}
"$tool" autoplay --data "$data" --record 60 --seed 7 --save-at 3 --save-name other >/dev/null 2>&1
other=$(ls "$data"/SAVE/*other* "${XDG_DATA_HOME:-$HOME/.local/share}"/keelhaven/*/*other* 2>/dev/null | head -1)
if [ -n "$other" ]; then
  cp "$other" "$work/other.sav"
  rm -f "$other"
  start_host othersave --load "$work/host.sav" --seed 9 && {
    "$tool" netplay join --data "$data" --host 127.0.0.1 --port "$port" --quiet --load "$work/other.sav" >"$work/othersave-join.out" 2>"$work/othersave-join.err"
    join_code=$?
    wait_for "$host_pid" 15
    if [ "$join_code" != 4 ] || [ "$code" != 4 ] || ! grep -q "the saved games differ" "$work/othersave-join.err"; then
      fail "another saved game: join $join_code, host $code: $(cat "$work/othersave-join.err")"
    fi
  }
else
  fail "autoplay wrote no saved game named other"
fi

# A fake peer: says the host's own hello back, reads the start, then runs $1.
fake_peer() {
  local then="$1"
  exec 3<>"/dev/tcp/127.0.0.1/$port" || exit 9
  local hello start
  IFS= read -r -t 10 hello <&3 || exit 9
  printf '%s\n' "$hello" >&3
  IFS= read -r -t 10 start <&3 || exit 9
  eval "$then"
}

# 3. A peer killed in the middle of the game: the host names it and exits 4 at once.
start_host killed --record 1 --seed 3 && {
  (fake_peer 'exec sleep 60') &
  peer=$!
  pids+=("$peer")
  sleep 1
  kill -9 "$peer"
  wait_for "$host_pid" 15
  if [ "$code" != 4 ] || ! grep -q "lost the connection to 127.0.0.1" "$work/killed.err"; then
    fail "a killed peer: the host exits $code: $(cat "$work/killed.err")"
  fi
}

# 4. A peer that stops answering: gone within 15 s.
start_host silent --record 1 --seed 3 && {
  (fake_peer 'exec sleep 40') &
  pids+=("$!")
  wait_for "$host_pid" 15
  if [ "$code" != 4 ] || ! grep -q "127.0.0.1:[0-9]* sent nothing" "$work/silent.err"; then
    fail "a silent peer: the host exits $code within 15 s: $(cat "$work/silent.err")"
  fi
}

# 5. Other data: both refuse before the game starts.
mkdir -p "$work/other"
cp -r "$data/BAZE" "$work/other/"
[ -d "$data/packs" ] && cp -r "$data/packs" "$work/other/"
printf ' ' >>"$work/other/BAZE/TAKT.TXT"
start_host mismatch --record 1 --seed 3 && {
  "$tool" netplay join --data "$work/other" --host 127.0.0.1 --port "$port" --quiet >"$work/mismatch-join.out" 2>"$work/mismatch-join.err"
  join_code=$?
  wait_for "$host_pid" 15
  host_code=$code
  if [ "$join_code" != 4 ] || [ "$host_code" != 4 ] || ! grep -q "data folder differs" "$work/mismatch-join.err" ||
    ! grep -q "data folder differs" "$work/mismatch.err" || grep -q '"turn"' "$work/mismatch.out"; then
    fail "other data: join $join_code, host $host_code: $(cat "$work/mismatch-join.err" "$work/mismatch.err")"
  fi
}

# 6. Forged messages: the peer is dropped, the host exits 4 and never crashes.
forged=(
  '{"type":"order","kind":4,"unit":60001,"x":5,"y":5}'
  '{"type":"order","kind":14,"unit":60001,"x":5,"y":5}'
  '{"type":"order","kind":14,"unit":60201,"x":500,"y":5}'
  '{"type":"order","kind":14,"unit":60300,"x":5,"y":5}'
  '{"type":"shell","command":"rm -rf /"}'
  '{"type":"entry","entry":{"order":"move","kind":4,"unit":60001,"x":3,"y":3},"sent":1}'
  'not json at all'
  "$(head -c 5000 /dev/zero | tr '\0' 'a')"
)
i=0
for line in "${forged[@]}"; do
  i=$((i + 1))
  start_host "forged$i" --record 1 --seed 3 || continue
  FORGED="$line"
  export FORGED
  (fake_peer 'printf "%s\n" "$FORGED" >&3; exec sleep 20') &
  pids+=("$!")
  wait_for "$host_pid" 15
  if [ "$code" != 4 ] || ! grep -q "dropped the peer 127.0.0.1" "$work/forged$i.err"; then
    fail "forged message $i (${line:0:60}): the host exits $code: $(cat "$work/forged$i.err")"
  fi
done

exit $status
