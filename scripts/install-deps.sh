#!/usr/bin/env bash
# Installs what building, testing and the demo need, from Debian's packages.
# The Windows builds run under Wine at both widths: wine64 for the x86_64
# DLLs, and wine32 from the i386 architecture for the i686 ones (the primary
# platform), which /usr/lib/wine/wine runs on machines that can execute
# 32-bit code (the checks skip those runs, saying so, where they cannot).
# Both come without their recommendations, which pull in a desktop's worth
# of packages the tests do not use.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libbenchmark-dev libsndfile1-dev libpng-dev libx11-dev xvfb
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix
  wine64 wine32:i386
)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
updated=false
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386
  $sudo apt-get update
  updated=true
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $updated || $sudo apt-get update
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
