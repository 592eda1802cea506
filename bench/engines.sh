#!/usr/bin/env bash
# Runs the four engine benchmarks one after the other and prints, for each
# setting and kernel path, how many times faster the shipped engine is than
# its plain per-sample reference measured in the same run. Run after
# scripts/build.sh, on a machine left otherwise idle.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
for engine in echoes prism stasis transit; do
  "$root/build/bench/$engine/${engine}_engine_benchmark" | grep "faster than the reference"
done
