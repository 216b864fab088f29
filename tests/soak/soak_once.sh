#!/usr/bin/env bash
# Plays every scenario of the catalogue once at one difficulty with a fixed
# seed and fails on the first run that breaks an invariant, does not end, or
# crashes. The number of records comes from the catalogue itself.
# usage: soak_once.sh TOOL DATA DIFFICULTY SEED
set -u
tool="$1" data="$2" difficulty="$3" seed="$4"
catalogue="$data/BAZE/SCEN/SCENARIO.FLS"
[ -f "$catalogue" ] || { echo "no catalogue at $catalogue" >&2; exit 1; }
records=$(( $(stat -c %s "$catalogue") / 168 ))
[ "$records" -gt 0 ] || { echo "the catalogue holds no record" >&2; exit 1; }
status=0
for ((r = 1; r <= records; r++)); do
  if ! line=$("$tool" autoplay --data "$data" --record "$r" --difficulty "$difficulty" --seed "$seed" --quiet); then
    echo "FAILED: record $r, difficulty $difficulty, seed $seed" >&2
    echo "$line" >&2
    status=1
    continue
  fi
  result=$(grep -o '"result":"[^"]*"' <<<"$line" | head -1 | cut -d'"' -f4)
  turns=$(grep -o '"turns":[0-9]*' <<<"$line" | tail -1 | cut -d: -f2)
  printf 'record %2d: %-16s in %s turns\n' "$r" "$result" "$turns"
done
echo "$records records at difficulty $difficulty, seed $seed"
exit $status
