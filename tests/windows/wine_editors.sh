#!/usr/bin/env bash
# wine_editors.sh LINUX_BUILD WIN_BUILD: every DLL of plugins.txt that
# announces an editor opens it under Wine, in a window on a private 24-bit
# Xvfb, through editor_host: its pixels right after opening and after a
# sweep of real mouse messages (clicks, drags up, drags leaving the window
# through the 16-bit wrap) must equal the headless render of its Linux build
# (`ort-host editor`) with the same script, pixel for pixel, and so must the
# parameters, which the sweep must have changed. editor_host also checks
# the mouse capture after every gesture, takes the mouse from a running
# drag, opens and closes the editor 20 times, checks the window class
# across two editors, and cancels the file dialogs and closes the about
# boxes the sweep opens.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
linux=$(cd "$1" && pwd)
win=$(cd "$2" && pwd)
# shellcheck source=tests/windows/wine_env.sh
. "$here/wine_env.sh"
ortHost="$linux/tools/ort-host/ort-host"
if ! command -v Xvfb >/dev/null 2>&1; then echo "Xvfb is not installed" >&2; exit 1; fi
work=$(mktemp -d)
server=""
cleanup() {
  # Wine's own processes hold the display until they end on their own.
  "$(dirname "$wine")/wineserver" -w 2>/dev/null || true
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
# Large enough for any editor; -noreset keeps the server through Wine's
# reconnections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
if [ ! -s "$work/display" ]; then echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; fi
DISPLAY=":$(cat "$work/display")"
export DISPLAY
# A Wine server still running for this prefix (the probe's, or an earlier
# check's) would keep its desktop on another display: start afresh on ours.
"$(dirname "$wine")/wineserver" -k 2>/dev/null || true
"$(dirname "$wine")/wineserver" -w 2>/dev/null || true

# The sweep: a click at every point of a 12-pixel grid (small buttons too),
# then at every point of a 24-pixel grid a drag upwards and a drag out of
# the window's top-left (65535 is -1 in a mouse message).
sweep() {
  awk -v w="$1" -v h="$2" 'BEGIN {
    for (y = 6; y < h; y += 12) for (x = 6; x < w; x += 12) printf "down %d %d\nup %d %d\n", x, y, x, y
    for (y = 6; y < h; y += 24) for (x = 6; x < w; x += 24) {
      printf "down %d %d\nmove %d %d\nmove %d %d\nup %d %d\n", x, y, x, y - 6, x, y - 12, x, y - 12
      printf "down %d %d\nmove %d %d\nmove 65535 65535\nup 65535 65535\n", x, y, x + 3, y + 5
    }
  }'
}

status=0
editors=0
while read -r name _; do
  case "$name" in ''|'#'*) continue ;; esac
  so=$(find "$linux" -name "$name.so" -not -path '*/CMakeFiles/*' | head -n 1)
  dll=$(find "$win" -name "$name.dll" -not -path '*/CMakeFiles/*' -not -path '*/wineprefix/*' | head -n 1)
  if [ -z "$so" ] || [ -z "$dll" ]; then echo "$name: library missing" >&2; status=1; continue; fi
  flags=$("$wine" "$win/tests/windows/raw_render.exe" flags "$dll" | tr -d '\r')
  [ $((flags & 1)) -ne 0 ] || continue
  editors=$((editors + 1))
  dir="$work/$name"
  mkdir -p "$dir"
  "$ortHost" editor "$so" "$dir/open.png" > "$dir/linux-open.txt"
  size=$(sed -n 's/^editor: \([0-9]*\)x\([0-9]*\)$/\1 \2/p' "$dir/linux-open.txt")
  # shellcheck disable=SC2086
  sweep $size > "$dir/mouse.txt"
  "$ortHost" editor "$so" "$dir/script.png" --mouse "$dir/mouse.txt" > "$dir/linux-script.txt"
  if ! "$wine" "$win/tests/windows/editor_host.exe" "$dll" "$dir/mouse.txt" "$dir" > "$dir/host.txt" 2>&1; then
    status=1
  fi
  printf '%s %s-bit: %s\n' "$name" "$bits" "$(tr -d '\r' < "$dir/host.txt" | tail -n 1)"
  tr -d '\r' < "$dir/host.txt" | grep '^FAIL' || true
  # Every editor has the file buttons and the about area: the sweep's clicks
  # reach them.
  if ! tr -d '\r' < "$dir/host.txt" | grep -q ', [1-9][0-9]* file dialogs cancelled, [1-9][0-9]* about boxes'; then
    echo "  the sweep opened no file dialog or no about box" >&2; status=1
  fi
  for state in open script; do
    printf '  %s pixels: ' "$state"
    "$linux/tests/windows/editor_pixels" "$dir/$state.png" "$dir/$state.ppm" || status=1
    if ! diff <(grep '^parameter' "$dir/linux-$state.txt") <(tr -d '\r' < "$dir/$state.txt") > "$dir/diff"; then
      echo "  $state parameters differ from Linux:"; head -n 6 "$dir/diff"; status=1
    fi
  done
  if cmp -s "$dir/open.txt" "$dir/script.txt"; then echo "  the mouse changed no parameter" >&2; status=1; fi
done < "$here/plugins.txt"
if [ "$editors" -eq 0 ]; then echo "no DLL announces an editor" >&2; status=1; fi
exit $status
