#!/usr/bin/env bash
# Benchmarks every plug-in of plugins.txt through ort-host: how many times
# faster than real time one core processes 44.1 kHz audio, best of 3 runs.
# Run after scripts/build.sh.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
host="$root/build/tools/ort-host/ort-host"
while read -r library settings; do
  case "$library" in ''|'#'*) continue ;; esac
  args=()
  for setting in $settings; do args+=(--set "$setting"); done
  printf "%-22s " "$library"
  "$host" bench "$root/build/plugins/$library.so" --seconds 20 --runs 3 "${args[@]}" | tail -n 1
done < "$here/plugins.txt"
