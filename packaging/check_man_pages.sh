#!/usr/bin/env bash
# Fails when a program's help lists an option that its manual page leaves out.
# usage: check_man_pages.sh MAN_DIR NAME=PROGRAM...
set -u
dir="$1"
shift
status=0
for pair in "$@"; do
  name="${pair%%=*}" program="${pair#*=}"
  page="$dir/$name.6"
  [ -f "$page" ] || { echo "no manual page $page"; status=1; continue; }
  help=$("$program" --help 2>&1)
  [ "$name" = keelhaven-tool ] && help+=$("$program" help 2>&1)
  grep -q 'EXIT STATUS' "$page" || { echo "$page has no EXIT STATUS"; status=1; }
  for option in $(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | sort -u); do
    if ! grep -qF -- "${option//-/\\-}" "$page"; then
      echo "$name: $option is not in $page"
      status=1
    fi
  done
done
exit $status
