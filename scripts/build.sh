#!/usr/bin/env bash
# Builds the Linux tree (plug-ins, ort-host, tests) in build/ and the two
# Windows trees in build-win-i686/ and build-win-x86_64/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=$(nproc)
for arch in i686 x86_64; do
  cmake -S . -B "build-win-$arch" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="cmake/toolchain-$arch-w64-mingw32.cmake" >/dev/null
  cmake --build "build-win-$arch" -j "$jobs"
done
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORT_WIN32_BUILD="$root/build-win-i686" -DORT_WIN64_BUILD="$root/build-win-x86_64" >/dev/null
cmake --build build -j "$jobs"
