#!/usr/bin/env bash
# Builds the Debian package from a clean copy of the source tree (never from
# build/), then checks it with lintian. The .deb files land in OUT.
# usage: scripts/build_deb.sh [OUT, default build-deb]   (DEB_BUILD_OPTIONS is passed on)
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(mkdir -p "${1:-build-deb}" && cd "${1:-build-deb}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
version=$(sed -n '1s/^keelhaven (\([^)]*\)).*/\1/p' debian/changelog)
src="$work/keelhaven-$version"
mkdir -p "$src"
# The files git knows of, and new ones not yet committed, but nothing ignored (build/).
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' f; do
  [ -e "$f" ] && printf '%s\0' "$f"
done | tar --null -T - -cf - | tar -xf - -C "$src"
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-nocheck parallel=$(nproc 2>/dev/null || echo 2)}"
(cd "$src" && dpkg-buildpackage -us -uc -b) >"$out/dpkg-buildpackage.log" 2>&1 || {
  tail -40 "$out/dpkg-buildpackage.log" >&2
  echo "dpkg-buildpackage failed; the whole log is $out/dpkg-buildpackage.log" >&2
  exit 1
}
rm -f "$out"/*.deb "$out"/*.ddeb "$out"/*.changes "$out"/*.buildinfo
cp "$work"/*.deb "$work"/*.ddeb "$work"/*.changes "$work"/*.buildinfo "$out"/ 2>/dev/null || true
ls "$out"/*.deb >/dev/null 2>&1 || { echo "no .deb was made" >&2; exit 1; }
echo "built: $(cd "$out" && ls *.deb *.ddeb 2>/dev/null | tr '\n' ' ')"
# lintian: no errors, and no warnings but those the overrides file justifies.
lintian --fail-on error,warning --info --display-level '>=warning' "$out"/*.changes | tee "$out/lintian.log"
echo "lintian: $(grep -c '^E:' "$out/lintian.log" || true) errors, $(grep -c '^W:' "$out/lintian.log" || true) warnings"
