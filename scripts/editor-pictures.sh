#!/usr/bin/env bash
# Renders every plug-in editor into docs/editors/<Library>.png with
# ort-host, after a build: the demo plays into the plug-in for 2.9 s, then
# the capture button is clicked, so the sound view shows a held sound with
# its begin/end band. The build directory is the first argument (default
# build/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
host="$build/tools/ort-host/ort-host"
out="$root/docs/editors"
mkdir -p "$out"

script=$(mktemp)
trap 'rm -f "$script"' EXIT
cat > "$script" <<'STEPS'
# live input scrolls through the sound view
process 2900
# capture (the long button under the mix fader), then let it settle
down 300 60
up 300 60
process 300
STEPS

# The editors that exist so far, as plugins/<dir>/<Library>.
for library in stasis/Stasis stasis/StasisStereo; do
  name=$(basename "$library")
  "$host" editor "$build/plugins/$library.so" "$out/$name.png" \
    --set right=0.67 --set loop=0.1 --mouse "$script" --overwrite > /dev/null
  echo "$out/$name.png"
done
