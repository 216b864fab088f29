#!/usr/bin/env bash
# keelhaven-tool starts no mission whose map cannot be read or whose catalogue
# record is damaged: it names the problem and exits 3.
# usage: tool_refuses_damaged.sh TOOL FIXTURE_DATA
set -u
tool="$1" fixture="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
expect_refusal() {
  local what="$1" data="$2" pattern="$3"
  shift 3
  for command in setup "turn --turns 1" autoplay; do
    # shellcheck disable=SC2086
    "$tool" $command --data "$data" --record 1 --seed 3 "$@" >"$work/out" 2>"$work/err"
    local code=$?
    if [ "$code" != 3 ] || ! grep -q "$pattern" "$work/err"; then
      echo "FAILED: $command with $what exits $code: $(head -c 300 "$work/err")" >&2
      status=1
    fi
  done
}
cp -r "$fixture" "$work/nomap"
rm "$work/nomap/BAZE/ZEM/F10_OST.TXT"
expect_refusal "no map file" "$work/nomap" "map 10 cannot be read"
cp -r "$fixture" "$work/badrecord"
# Record 1's objective type (byte 90 of the record) becomes 9.
printf '\x09' | dd of="$work/badrecord/BAZE/SCEN/SCENARIO.FLS" bs=1 seek=90 conv=notrunc status=none
expect_refusal "a damaged record" "$work/badrecord" "objective type is 9"
exit $status
