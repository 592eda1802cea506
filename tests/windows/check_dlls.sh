#!/usr/bin/env bash
# check_dlls.sh WIN_BUILD: every plug-in DLL of plugins.txt exists in the
# Windows build, exports exactly `main` and `VSTPluginMain`, and imports only
# system DLLs (no MinGW runtime DLL: libwinpthread, libstdc++, libgcc).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
status=0
while read -r name _; do
  case "$name" in ''|'#'*) continue ;; esac
  dll=$(find "$build" -name "$name.dll" -not -path '*/CMakeFiles/*' -not -path '*/wineprefix/*' | head -n 1)
  if [ -z "$dll" ]; then echo "$name.dll: not built in $build" >&2; status=1; continue; fi
  dump=$(objdump -p "$dll")
  exports=$(printf '%s\n' "$dump" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' \
    | sed -n 's/^[[:space:]]*\[ *[0-9]*\] //p' | sort | tr '\n' ' ')
  if [ "$exports" != "VSTPluginMain main " ]; then
    echo "$dll: exports '$exports', expected exactly main and VSTPluginMain" >&2
    status=1
    continue
  fi
  imports=$(printf '%s\n' "$dump" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:upper:]' '[:lower:]' | sort -u | tr '\n' ' ')
  for import in $imports; do
    case "$import" in
      kernel32.dll|msvcrt.dll|user32.dll|gdi32.dll|comdlg32.dll) ;;
      *) echo "$dll: imports $import, which a user's machine may not have" >&2; status=1 ;;
    esac
  done
  echo "$name.dll: exports main VSTPluginMain; imports $imports"
done < "$here/plugins.txt"
exit $status
