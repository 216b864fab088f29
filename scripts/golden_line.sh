#!/usr/bin/env bash
# Turns the final JSON line of keelhaven-tool autoplay (or replay) on stdin
# into a line of the golden games file.
# usage: golden_line.sh RECORD DIFFICULTY SEED <final-line
set -euo pipefail
# A campaign's missions carry their own fields; only the top level counts.
line=$(tail -1 | sed 's/"missions":\[[^]]*\]//')
field() { grep -o "\"$1\":\"[^\"]*\"" <<<"$line" | tail -1 | cut -d'"' -f4; }
number() { grep -o "\"$1\":[0-9-]*" <<<"$line" | tail -1 | cut -d: -f2; }
echo "$1 $2 $3 $(field digest) $(number turns) $(number score) $(field result)"
