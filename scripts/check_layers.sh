#!/usr/bin/env bash
# Rejects includes that reach into a higher layer of the rules core, and any Qt
# in it; a Frontend that asks the window questions; nested event loops in the ui
# outside the waits and dialogs.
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

# The rules tell the screen what happens and ask it nothing but the look in
# force: a Frontend call that returns a value would let the window steer the
# rules again.
if [ -f "$root/src/game/frontend.h" ]; then
  questions=$(grep -nE '^\s*virtual\s+[^v(][^(]*\(' "$root/src/game/frontend.h" | grep -vE 'virtual\s+void\s' |
    grep -vE '\benhanced\(' | grep -v '~Frontend' || true)
  if [ -n "$questions" ]; then
    echo "$questions"
    echo "error: the Frontend may not ask the window anything new" >&2
    status=1
  fi
fi

# No nested event loops: the rules stop on their own stack at a pause or a
# report and the main loop runs on (rules_runner.h). What is left are the
# dialogs run modally outside the rules (waits.cpp's execAwaitingAnswer, the
# load dialog) and the screens before any mission (the splash, main's first
# frame); anywhere else a rule could run inside a click again.
loops_allowed='src/ui/app/waits.cpp|src/ui/app/main.cpp|src/ui/auxiliary/splash.cpp|src/ui/menu/load_dialog.cpp'
if [ -d "$root/src/ui" ]; then
  loops=$(cd "$root" && grep -rnE 'QEventLoop\s+[a-z]|processEvents\(|(\.|->)exec\(\)' src/ui --include='*.cpp' --include='*.h' |
    grep -vE "^($loops_allowed):" || true)
  if [ -n "$loops" ]; then
    echo "$loops"
    echo "error: a nested event loop outside the waits and dialogs" >&2
    status=1
  fi
fi
exit $status
