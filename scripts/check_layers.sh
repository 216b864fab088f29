#!/usr/bin/env bash
# Rejects includes that reach into a higher layer of the rules core, and any Qt in it.
# Order, lowest first: game, setup, engine, ai, mission; the ui may use them all.
set -u
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
layers=(game setup engine ai mission)
status=0
for i in "${!layers[@]}"; do
  layer="${layers[$i]}"
  dir="$root/src/$layer"
  [ -d "$dir" ] || continue
  for j in "${!layers[@]}"; do
    [ "$j" -gt "$i" ] || continue
    higher="${layers[$j]}"
    if grep -rnE "#include\s+\"$higher/" "$dir" --include='*.h' --include='*.cpp'; then
      echo "error: $layer must not include $higher" >&2
      status=1
    fi
  done
  if grep -rnE '#include\s+[<"](Q[A-Za-z]+|ui/)' "$dir" --include='*.h' --include='*.cpp'; then
    echo "error: $layer must not include Qt or ui headers" >&2
    status=1
  fi
done
exit $status
