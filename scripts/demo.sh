#!/usr/bin/env bash
# The main job: installs what is needed, builds, and renders the demo sound
# through the plug-ins into demo-out/, WAV files to listen to.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
out="$root/demo-out"
mkdir -p "$out"
host="$root/build/tools/ort-host/ort-host"
effects="$root/build/tests/effect"
"$host" tone "$out/tone.wav" --freq 220 --seconds 3 --overwrite
"$host" process "$effects/OrtTestEffect.so" "$out/tone.wav" "$out/tone-driven.wav" \
  --set drive=0.8 --set gain=0.4 --tail 0.5 --overwrite
"$host" process "$effects/OrtTestEffectStereo.so" "$out/tone.wav" "$out/tone-stereo.wav" \
  --set gain=0.6 --overwrite
echo "demo written to $out:"
ls -l "$out"
