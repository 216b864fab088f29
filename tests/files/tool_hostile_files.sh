#!/bin/sh
# keelhaven-tool on files the game did not write itself: names in the game's
# single-byte encoding come out as UTF-8 JSON; a damaged score table, and a
# saved game, replay or score table that is no regular file or too large, are
# refused at once with exit status 5 and the reason.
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
[ "$status" -eq 5 ] || fail "a damaged table exits $status, not 5"
echo "$err" | grep -q "score table 2 is damaged: place 1 belongs to table 255" || fail "no reason: $err"

# Refused before a byte is read: links to a device, a 20 GB sparse file, a
# pipe; timeout stops a reader that would run on.
ln -sf /dev/zero "$work/zero.sav"
ln -sf /dev/zero "$work/zero.replay"
truncate -s 20G "$work/sparse.sav"
rm -f "$work/pipe.sav"; mkfifo "$work/pipe.sav"
refused() {
  local what="$1" pattern="$2"
  shift 2
  status=0
  err=$(timeout 20 "$tool" "$@" 2>&1 >/dev/null) || status=$?
  [ "$status" -eq 5 ] || fail "$what exits $status, not 5: $err"
  echo "$err" | grep -q "$pattern" || fail "$what: $err"
}
refused "a saved game linked to /dev/zero" "is not a regular file" save-info --data "$data" "$work/zero.sav"
refused "a sparse 20 GB saved game" "more than the 26824 such a file may hold" save-info --data "$data" "$work/sparse.sav"
refused "a saved game that is a pipe" "is not a regular file" save-info --data "$data" "$work/pipe.sav"
refused "a replay linked to /dev/zero" "not a regular file" replay --data "$data" "$work/zero.replay"
mkdir -p "$work/bigscores/BAZE"
cp -r "$fixtures/scores_latin1/." "$work/bigscores/"
head -c 781 /dev/zero >"$work/bigscores/BAZE/SK2.OBJ"
refused "a score table longer than 15 records" "more than the 780" scores --data "$work/bigscores" --table 2
echo ok
