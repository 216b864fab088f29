#!/usr/bin/env bash
# Clean-build cost without ccache: configures a fresh build folder for a source
# tree and builds everything with -j 4, then prints user+sys CPU and wall time.
# usage: scripts/measure_build.sh [source folder, default .] [build folder, default build-clean]
set -euo pipefail
src="$(cd "${1:-.}" && pwd)"
build="${2:-$src/build-clean}"
rm -rf "$build"
# A shared compiler cache would hide the compile cost being measured.
env -u CMAKE_CXX_COMPILER_LAUNCHER -u CMAKE_C_COMPILER_LAUNCHER \
  cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
out="$(mktemp)"
env -u CMAKE_CXX_COMPILER_LAUNCHER -u CMAKE_C_COMPILER_LAUNCHER \
  /usr/bin/time -f '%U %S %e' -o "$out" cmake --build "$build" -j 4 >"$build/build.log" 2>&1
read -r user sys wall <"$out"
rm -f "$out"
awk -v u="$user" -v s="$sys" -v w="$wall" -v src="$src" \
  'BEGIN { printf "clean build of %s: %.0f s CPU (user %.0f + sys %.0f), %.0f s wall at -j 4\n", src, u + s, u, s, w }'
