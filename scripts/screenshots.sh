#!/usr/bin/env bash
# Makes the metainfo's screenshots again from the game's own screens: the flow
# tour saves every screen of a built data folder, three of them are kept.
# usage: scripts/screenshots.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cmake --build "$build" --target flow_tour keelhaven_data >/dev/null
tour="$(mktemp -d)"
trap 'rm -rf "$tour"' EXIT
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$build/tests/ui_flow/flow_tour" --data "$build/data" --out "$tour" >/dev/null
for pair in menu:menu briefing:briefing_mission battle:game; do
  name="${pair%%:*}" screen="${pair#*:}"
  cp "$(ls "$tour"/*_"$screen".png | head -1)" "packaging/screenshots/$name.png"
done
echo "packaging/screenshots: $(ls packaging/screenshots | tr '\n' ' ')"
