#!/usr/bin/env bash
# Installs what is needed, builds every tree and runs all tests: unit and
# integration tests on Linux, the Windows DLL checks and the Wine comparison.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
cd "$root/build"
ctest --output-on-failure -j "$(nproc)"
