#!/usr/bin/env bash
# Builds the game out of tree and starts it on the freshly built data folder.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure_packages.sh
jobs="$(nproc 2>/dev/null || echo 2)"
cmake --preset default
cmake --build --preset default -j "$jobs"
cd build/data
if [ -x ../keelhaven ]; then
  exec ../keelhaven "$@"
fi
exec ../keelhaven-tool map --data . --map "${1:-521}"
