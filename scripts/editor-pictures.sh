#!/usr/bin/env bash
# Renders every plug-in editor into docs/editors/<Library>.png with
# ort-host, after a build: the demo plays through the plug-in for 2.9 s so
# that its views show live state (Stasis then captures, so its sound view
# holds a sound with its begin/end band). The build directory is the first
# argument (default build/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
host="$build/tools/ort-host/ort-host"
out="$root/docs/editors"
mkdir -p "$out"

live=$(mktemp)
capture=$(mktemp)
trap 'rm -f "$live" "$capture"' EXIT
echo "process 2900" > "$live"
cat > "$capture" <<'STEPS'
# live input scrolls through the sound view
process 2900
# capture (the long button under the mix fader), then let it settle
down 300 60
up 300 60
process 300
STEPS

# Each editor, as plugins/<dir>/<Library>, with the script and settings
# that show it at work.
render() {
  local library=$1 script=$2
  shift 2
  local name
  name=$(basename "$library")
  "$host" editor "$build/plugins/$library.so" "$out/$name.png" "$@" --mouse "$script" --overwrite > /dev/null
  echo "$out/$name.png"
}
for library in stasis/Stasis stasis/StasisStereo; do
  render "$library" "$capture" --set right=0.67 --set loop=0.1
done
for library in echoes/Echoes echoes/EchoesStereo; do
  render "$library" "$live" --set 6=0.4 --set 9=0.2 --set 10=0.4
done
for library in prism/Prism prism/PrismStereo; do
  render "$library" "$live" --set right=0.67 --set loop=0.1
done
for library in transit/Transit transit/TransitStereo; do
  render "$library" "$live" --set 8=0.35 --set 9=0.6
done
