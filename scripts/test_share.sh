#!/usr/bin/env bash
# The soak's share of the test suite: runs every test of a build folder with
# -j 6 and sums the seconds of the soak-labelled tests against all tests.
# usage: scripts/test_share.sh [build folder, default build]
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
s="$(mktemp -d)"
trap 'rm -rf "$s"' EXIT
cd "$build"
ctest -N -L soak | sed -n 's/^ *Test *#[0-9]*: //p' >"$s/soak"
XDG_DATA_HOME=$s/d XDG_CONFIG_HOME=$s/c XDG_STATE_HOME=$s/s QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
  ctest -j 6 --timeout 600 >"$s/log" 2>&1 || { tail -20 "$s/log"; exit 1; }
awk -v soakfile="$s/soak" '
  BEGIN { while ((getline n < soakfile) > 0) soak[n] = 1 }
  /Test +#[0-9]+: / && / sec$/ {
    name = $0; sub(/^.*Test +#[0-9]+: /, "", name); sub(/ \.+.*$/, "", name); sub(/ +$/, "", name)
    t = $(NF - 1); all += t; if (name in soak) s += t
  }
  /Total Test time/ { wall = $(NF - 1) }
  END { printf "%s: tests %.1f s in all, soak %.1f s (%.0f %%), %s s wall at -j 6\n", build, all, s, 100 * s / all, wall }
' build="$build" "$s/log"
