#!/usr/bin/env bash
# The main job: installs what is needed, builds, and renders the built-in
# demo sound through the plug-ins into demo-out/, WAV files to listen to.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
out="$root/demo-out"
mkdir -p "$out"
host="$root/build/tools/ort-host/ort-host"
plugins="$root/build/plugins"
render() { "$host" process "$@" --clock manual --overwrite; }

"$host" demo "$out/demo-input.wav" --overwrite

# Stasis: the phrase plays live, then at 2.9 s the last three seconds are
# captured and replayed as a cloud of looping voices while the input goes on.
render "$plugins/stasis/StasisStereo.so" demo "$out/stasis-stereo.wav" \
  --set right=0.67 --set loop=0.1 --set ranpitch=0.04 --set randur=0.6 --set stereo=0.6 \
  --set-at 2.9 15=1 --tail 6
# The mono build, captured later over the bell notes, voices spread in pitch
# by an octave above; released again at 11 s.
render "$plugins/stasis/Stasis.so" demo "$out/stasis-mono.wav" \
  --set left=0.3 --set right=0.9 --set loop=0.2 --set pitch=0.75 --set offset=0.5 --set randur=0.4 \
  --set-at 7.0 15=1 --set-at 11 15=0 --tail 5

# Echoes: eight taps from 250 ms to 1.4 s, each quieter than the last, gaps
# widening, 40 % feedback; when the bells start the whole pattern moves later.
render "$plugins/echoes/EchoesStereo.so" demo "$out/echoes-stereo.wav" \
  --set first=0.042 --set last=0.2 --set "nr of del=0.048" --set "amp dis=0.14" --set "del dis=0.8" \
  --set feedback=0.4 --set wet/dry=0.5 --set stereo=0.7 --set-at 5.0 center=0.2 --tail 4
# The mono build: twelve taps bouncing left and right, with up to 14 ms of
# random deviation re-drawn every 187 ms.
render "$plugins/echoes/Echoes.so" demo "$out/echoes-mono.wav" \
  --set first=0.05 --set last=0.25 --set "nr of del=0.08" --set "amp dis=0.25" --set "del dis=0.7" \
  --set "ran del=0.4" --set "var rate=0.6" --set feedback=0.35 --set wet/dry=0.55 --tail 4

# Prism: 32 resonant band-pass pairs from 234 Hz to 6.5 kHz, detuned at
# random; high-pass for the noise burst, then a 3 s slide into the narrow
# band of the eleventh built-in preset over the bell notes.
render "$plugins/prism/PrismStereo.so" demo "$out/prism-stereo.wav" \
  --set resonance=0.9 --set loop=0.5 --set left=0.25 --set right=0.85 --set "ran fr=0.35" --set "ran amp=0.25" \
  --set stereo=0.6 --set speedint=0.1 --set-at 3.0 mode=1 --set-at 5.0 mode=0.5 --set-at 5.0 preset=0.67 --tail 4
# The mono build: 64 low-pass lines crowded toward the low end and wobbling at
# random; band-pass for the noise burst, high-pass and nearly self-ringing over the bells.
render "$plugins/prism/Prism.so" demo "$out/prism-mono.wav" \
  --set loop=1 --set resonance=0.8 --set mode=0 --set "fr dis=0.3" --set "ran fr=0.6" --set "ran amp=0.6" \
  --set-at 3.0 mode=0.5 --set-at 5.0 resonance=0.95 --set-at 5.0 mode=1 --tail 4

# Transit: the phrase circles in front of the listener once a second, its
# pitch rising as it approaches and falling as it recedes; over the bells
# the orbit turns the other way at half the speed.
render "$plugins/transit/Transit.so" demo "$out/transit-mono.wav" \
  --set "circ amp=0.6" --set "circ fre=0.554" --set "Y pos=0.7" --set "mov var=0.6" --set "time=0.3" --set "amp var=0.25" \
  --set-at 5.0 "circ fre=0.47" --tail 1
# The stereo build: each input's source on the same orbit, half a turn
# apart around spread centres; at 3 s the centre moves left, at 5 s the
# orbit reverses.
render "$plugins/transit/TransitStereo.so" demo "$out/transit-stereo.wav" \
  --set "circ amp=0.5" --set "circ fre=0.53" --set "Y pos=0.75" --set "mov var=0.6" \
  --set separation=0.6 --set dephasage=1 --set "amp var=0.4" \
  --set-at 3.0 "X pos=0.3" --set-at 5.0 "circ fre=0.45" --tail 1

echo "demo written to $out:"
ls -l "$out"
