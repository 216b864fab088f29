#!/usr/bin/env bash
# Builds everything out of tree and runs every test (unit, screen and data checks).
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure_packages.sh
jobs="$(nproc 2>/dev/null || echo 2)"
# CI holds the rules core to its warnings as errors.
if [ -n "${CI:-}" ]; then cmake --preset default -DKEELHAVEN_WERROR=ON; else cmake --preset default; fi
cmake --build --preset default -j "$jobs"
# The tests never touch the user's own saves, scores, settings or log.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" XDG_STATE_HOME="$scratch/state"
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
  ctest --preset default -j "$jobs" --timeout 600 --output-on-failure "$@"
