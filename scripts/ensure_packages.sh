#!/usr/bin/env bash
# Installs the Debian or Ubuntu packages listed in scripts/packages.txt that are
# missing. As root it uses apt-get; otherwise it prints the exact line to run.
# Without apt (Fedora, Arch, ...) it lists the packages and goes on, so that
# CMake says what is really missing. KEELHAVEN_SKIP_PACKAGES=1 skips the check.
set -euo pipefail
[ "${KEELHAVEN_SKIP_PACKAGES:-0}" = 1 ] && exit 0
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$here/packages.txt")

# The sanitizer and fuzzer runtime must be the one of the clang that is installed.
if command -v clang >/dev/null 2>&1; then
  major=$(clang --version | sed -n 's/.*clang version \([0-9][0-9]*\).*/\1/p' | head -1)
  if [ -n "$major" ]; then
    for i in "${!wanted[@]}"; do
      [ "${wanted[$i]}" = libclang-rt-dev ] && wanted[$i]="libclang-rt-$major-dev"
    done
  fi
fi

if ! command -v apt-get >/dev/null 2>&1 || ! command -v dpkg-query >/dev/null 2>&1; then
  echo "No apt-get here. On Debian or Ubuntu the build needs these packages:" >&2
  echo "  ${wanted[*]}" >&2
  echo "Install the same with your system's package manager; CMake says what is still missing." >&2
  exit 0
fi

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "These packages are missing. Install them with:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
