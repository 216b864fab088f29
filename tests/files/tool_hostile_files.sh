#!/bin/sh
# keelhaven-tool on files the game did not write itself: names in the game's
# single-byte encoding come out as UTF-8 JSON, and a damaged score table is
# refused with exit status 2 and the reason.
# usage: tool_hostile_files.sh TOOL SETUP_DATA PLAYED_SAV FIXTURES WORK
set -eu
tool="$1" data="$2" played="$3" fixtures="$4" work="$5"
fail() { echo "FAIL: $*" >&2; exit 1; }

out=$("$tool" scores --data "$fixtures/scores_latin1" --table 2)
echo "$out" | grep -q '"name":"SÖREN"' || fail "scores: $out"
echo "$out" | grep -q '"title":"KÄPTNÉS BAY"' || fail "scores: $out"

# The first unit of a saved game renamed "SÖREN" (Latin-1), as a data file could name it.
mkdir -p "$work"
cp "$played" "$work/latin1.sav"
printf '\005S\326REN' | dd of="$work/latin1.sav" bs=1 seek=4430 conv=notrunc 2>/dev/null
out=$("$tool" save-info --data "$data" "$work/latin1.sav")
echo "$out" | grep -q '"name":"SÖREN"' || fail "save-info: $out"

status=0
err=$("$tool" scores --data "$fixtures/scores_damaged" --table 2 2>&1 >/dev/null) || status=$?
[ "$status" -eq 2 ] || fail "a damaged table exits $status, not 2"
echo "$err" | grep -q "score table 2 is damaged: place 1 belongs to table 255" || fail "no reason: $err"
echo ok
