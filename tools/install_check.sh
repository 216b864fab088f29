#!/usr/bin/env bash
# Installs the built tree into a temporary prefix that the player may write
# to and starts the programs from another folder with a fresh home: the tool
# must find the installed data, play a mission, save it from a turn report,
# load the save again and enter the result into the hall of fame, all written
# below ~/.local/share/keelhaven and nothing into the installed data folder;
# the game (under Xvfb when there is one) must start and say which folders it
# uses, on stderr and in ~/.local/state/keelhaven/keelhaven.log. The installed
# data folder must be clean: no build files, no stamps, no saved games, empty
# score tables. As root the programs run as the user nobody, who then owns
# the prefix.
# usage: tools/install_check.sh [build folder, default build]
#        tools/install_check.sh --installed [PREFIX, default /usr]   (an installed package)
set -euo pipefail
cd "$(dirname "$0")/.."
fail() { echo "install check FAILED: $*" >&2; exit 1; }

prefix="$(mktemp -d)"
home="$(mktemp -d)"
elsewhere="$(mktemp -d)"
installed=""
cleanup() {
  rm -rf "$prefix" "$home" "$elsewhere"
}
trap cleanup EXIT

if [ "${1:-}" = --installed ]; then
  installed="${2:-/usr}"
  data="$installed/share/games/keelhaven"
  bin="$installed/games"
  [ -d "$bin" ] || bin="$installed/bin"
else
  build="${1:-build}"
  [ -f "$build/CMakeCache.txt" ] || { echo "no configured build in $build" >&2; exit 1; }
  cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
  cmake --install "$build" --prefix "$prefix" >/dev/null
  data="$prefix/share/games/keelhaven"
  bin="$prefix/bin"
  # A prefix the player may write to: only the rule that an installed data
  # folder is never written keeps saves and scores out of it.
  [ "$(id -u)" = 0 ] && chown -R nobody "$prefix"
fi
tool="$bin/keelhaven-tool"
game="$bin/keelhaven"
[ -x "$tool" ] || fail "keelhaven-tool is not in $bin"
[ -x "$bin/keelhaven-scenc" ] || fail "keelhaven-scenc is not in $bin"
[ -f "$data/BAZE/SCEN/SCENARIO.FLS" ] || fail "the data folder is not in $data"
stamp="$prefix/installed.stamp"
touch "$stamp"
chmod 755 "$prefix" "$home" "$elsewhere"

# Only what the game reads: nothing of the build, and nothing anyone played.
junk=$(find "$data" \( -name CMakeFiles -o -name 'CTestTestfile.cmake' -o -name 'cmake_install.cmake' \
                        -o -name '*.stamp' -o -name '.keep' -o -name '*.tmp' -o -iname '*.sav' \) -print)
[ -z "$junk" ] || fail "the installed data folder holds build or play files: $junk"
for t in 1 2 3; do
  "$tool" scores --data "$data" --table "$t" | grep -q '"empty":false' && fail "score table $t is installed with entries"
done

# Run as a user who cannot write the data folder, in the other folder, with the fresh home.
as_player() {
  local env=(env -i PATH=/usr/bin:/bin HOME="$home" SDL_AUDIODRIVER=dummy)
  [ -n "${QT_QPA_PLATFORM:-}" ] && env+=(QT_QPA_PLATFORM="$QT_QPA_PLATFORM")
  if [ "$(id -u)" = 0 ]; then
    chown -R nobody "$home" "$elsewhere"
    (cd "$elsewhere" && setpriv --reuid=nobody --regid=nogroup --clear-groups "${env[@]}" "$@")
  else
    (cd "$elsewhere" && "${env[@]}" "$@")
  fi
}

as_player "$tool" scenarios --type 2 | grep -q '"title"' || fail "the tool did not find the installed scenarios"

# A mission that ends in a victory with seed 1 on the shipped data, else the first that does.
records=$(( $(stat -c %s "$data/BAZE/SCEN/SCENARIO.FLS") / 168 ))
played=""
for r in 13 $(seq 1 "$records"); do
  line=$(as_player "$tool" autoplay --record "$r" --seed 1 --quiet --save-at 2 --save-name "install check" \
           --hall-of-fame INSTALLED) || fail "autoplay of record $r failed: $line"
  if grep -q '"hallOfFamePlace":[1-9]' <<<"$line"; then played="$r"; break; fi
done
[ -n "$played" ] || fail "no mission was won, so the hall of fame was never written"
echo "played record $played: $(grep -o '"result":"[^"]*"' <<<"$line")"

user="$home/.local/share/keelhaven"
save="$user/SAVE/install check.sav"
[ -f "$save" ] || fail "the saved game is not in $user/SAVE (the tool said: $line)"
as_player "$tool" save-info "$save" | grep -q '"GVREME":1,' || fail "the saved game in $save does not load as turn 1 (saved at the report of turn 2)"
ls "$user/BAZE/" | grep -qi '^sk2\.obj$' || fail "the mission score table is not in $user/BAZE"
as_player "$tool" scores --table 2 | grep -q '"name":"INSTALLED"' || fail "the hall of fame does not read back the entry"
if find "$data" -newer "$stamp" | grep -q .; then fail "something was written into $data"; fi
echo "saves and scores in $user; the installed data folder untouched"

if [ -x "$game" ]; then
  log="$home/.local/state/keelhaven/keelhaven.log"
  if command -v xvfb-run >/dev/null; then
    code=0
    as_player xvfb-run -a timeout 8 "$game" >"$elsewhere/game.out" 2>&1 || code=$?
  else
    code=0
    QT_QPA_PLATFORM=offscreen as_player timeout 8 "$game" >"$elsewhere/game.out" 2>&1 || code=$?
  fi
  [ "$code" = 124 ] || { cat "$elsewhere/game.out" >&2; fail "the game stopped at once (exit $code)"; }
  grep -q "data folder $data (read-only)" "$elsewhere/game.out" || fail "the game did not say its data folder on stderr"
  grep -q "data folder $data (read-only)" "$log" || fail "the game did not write its folders to $log"
  grep -q "saves and scores in $user" "$log" || fail "the game does not send saves and scores to $user"
  echo "the game started from $elsewhere on $data and logged its folders"
fi
echo "install check passed"
