#!/usr/bin/env bash
# wine_compare.sh LINUX_BUILD WIN_BUILD: renders each plug-in of plugins.txt
# with its Linux build and with its Windows build under Wine (32- or 64-bit,
# as the tree was built), and compares the outputs sample for sample. The
# platforms' maths libraries differ in the last bit, hence the tolerance of
# 1e-6. Each DLL announces an editor exactly when its Linux build does.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
linux=$(cd "$1" && pwd)
win=$(cd "$2" && pwd)
# shellcheck source=tests/windows/wine_env.sh
. "$here/wine_env.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
while read -r name settings; do
  case "$name" in ''|'#'*) continue ;; esac
  so=$(find "$linux" -name "$name.so" -not -path '*/CMakeFiles/*' | head -n 1)
  dll=$(find "$win" -name "$name.dll" -not -path '*/CMakeFiles/*' -not -path '*/wineprefix/*' | head -n 1)
  if [ -z "$so" ] || [ -z "$dll" ]; then echo "$name: library missing" >&2; status=1; continue; fi
  dllFlags=$("$wine" "$win/tests/windows/raw_render.exe" flags "$dll" | tr -d '\r')
  soFlags=$("$linux/tests/windows/raw_render" flags "$so")
  if [ $((dllFlags & 1)) -ne $((soFlags & 1)) ]; then
    echo "$name: the DLL's editor flag ($((dllFlags & 1))) differs from the Linux build's ($((soFlags & 1)))" >&2
    status=1
  fi
  n=0
  IFS='|' read -ra groups <<< "$settings"
  for group in "${groups[@]}"; do
    n=$((n + 1))
    # shellcheck disable=SC2086
    "$linux/tests/windows/raw_render" render "$so" "$work/$name-$n.linux.raw" $group
    # shellcheck disable=SC2086
    "$wine" "$win/tests/windows/raw_render.exe" render "$dll" "$work/$name-$n.win.raw" $group
    printf '%s %s-bit [%s]: ' "$name" "$bits" "$(echo $group)"
    "$linux/tests/windows/raw_render" compare "$work/$name-$n.linux.raw" "$work/$name-$n.win.raw" 1e-6 || status=1
  done
done < "$here/plugins.txt"
exit $status
