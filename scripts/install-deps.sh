#!/usr/bin/env bash
# Installs what building, testing and the demo need, from Debian's packages.
# wine64 comes without its recommendations: wine32 would make every program
# fail under /usr/bin/wine on these machines, and 32-bit code cannot run here.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libbenchmark-dev libsndfile1-dev libpng-dev libx11-dev xvfb
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix
  wine64
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
