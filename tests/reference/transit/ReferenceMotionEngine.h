// The Transit sound engine: each input feeds a source circling a centre on
// the plane around the listener. Per sample the engine moves the sources,
// delays each one in proportion to its smoothed distance (the pitch shift of
// an approaching or receding source), attenuates it by an inverse-square law
// and spreads it over two ears at x = ±0.5.
//
// Channels = 1 is the mono build (one source, two outputs), 2 the stereo
// build (two sources sharing radius and speed, with their own centres and a
// phase offset). Parameter setters only store values; everything that needs
// a division or a transcendental is computed by the caller (ParameterMapping)
// or once per block, so the sample loop reads tables and does arithmetic.
#pragma once

#include "core/dsp/NoiseWord.h"
#include "plugins/transit/DelayLine.h"
#include "plugins/transit/LookupTables.h"
#include "plugins/transit/PlanePoint.h"

#include <array>

namespace ort::transit::reference {

template <int Channels>
class MotionEngine {
    static_assert(Channels == 1 || Channels == 2, "a mono or a stereo build");

public:
    static constexpr int kSources = Channels;

    // Parameters start neutral until the effect sets them: all dry, no wet
    // gain, a still source on the listener.
    MotionEngine();

    // Normalised values (0..1, NaN taken as 0), used as they are.
    void setWetShare(float v);          // "wet/dry": share of the wet signal, glided per sample
    void setAttenuationDepth(float v);  // "amp var": how much distance lowers the level
    void setDelayDepth(float v);        // "mov var": how much distance delays, glided per sample
    void setOrbitRadius(float v);       // "circ amp": radius in plane units, immediate
    void setCentreX(float v);           // "X pos": target centre(s), x = 2v − 1 (± separation)
    void setCentreY(float v);           // "Y pos": target centre(s), y = 2v − 1
    void setSeparation(float v);        // "separation", stereo: centres at x = 2X − 1 ∓ v; mono ignores it

    // Derived values (see ParameterMapping.h for the mappings).
    void setVolumeGain(float linearGain);           // wet gain factor; not finite → 0
    void setCentreGlideCoefficient(float fraction); // per sample, 0 < k ≤ 1; anything else → 1
    void setOrbitPhaseIncrement(float steps);       // table steps per sample, taken modulo 4096; not finite → 0
    void setPhaseOffset(float steps);               // stereo, second source's phase, limited to ±2048; not finite → 0

    // Renders `frames` samples. inputs: one channel per source; outputs: two
    // channels (left, right ear). Replaces the outputs, or adds to them when
    // `accumulate` is set. Inputs may be the output buffers themselves. In the
    // mono build, when both output pointers are the same buffer, it receives
    // the dry signal once plus both ears' wet signals.
    void process(const float* const* inputs, float* const* outputs, int frames, bool accumulate);

    // Silences the delay lines and changes nothing else.
    void suspend();
    // Back to the state at creation (silent lines, everything smoothed at 0,
    // noise word 1), keeping the parameter values.
    void reset();

    // The largest left wet sample (signed) since the last call; restarts at 0.
    float takePeak();

    // For the trajectory display; source is 0 (left) or 1 (right, stereo).
    PlanePoint sourcePosition(int source) const { return sources[source].position; }
    PlanePoint smoothedCentre(int source) const { return {smoothedCentreX[source], smoothedCentreY}; }
    // Delay of the last rendered sample in samples (the right source's in stereo).
    float lastDelay() const { return lastBlockDelay; }
    // How far that delay moved during the last block, in line lengths (16384 samples).
    float delayChange() const { return lastDelayChange; }

private:
    struct Source {
        PlanePoint position;
        float smoothedDistance = 0.0f;
        float attenuation = 0.0f;
        float delay = 0.0f;  // samples
        DelayLine line;
    };

    struct EarGains {
        float left = 0.0f;
        float right = 0.0f;
    };

    void updateCentreTargets();
    EarGains followDistance(Source& source);

    LookupTables tables;
    std::array<Source, kSources> sources;

    // Parameters as set.
    float wetShare = 0.0f;
    float attenuationDepth = 0.0f;
    float delayDepth = 0.0f;
    float orbitRadius = 0.0f;
    float centreX = 0.5f;
    float centreY = 0.5f;
    float separation = 0.5f;
    float volumeGain = 0.0f;
    float centreGlide = 1.0f;
    float phaseIncrement = 0.0f;
    float phaseOffset = 0.0f;
    std::array<float, kSources> targetCentreX{};
    float targetCentreY = 0.0f;

    // Running state.
    std::array<float, kSources> smoothedCentreX{};
    float smoothedCentreY = 0.0f;
    float smoothedDelayDepth = 0.0f;
    float smoothedWetShare = 0.0f;
    float orbitPhase = 0.0f;
    int writePosition = 0;
    dsp::NoiseWord noise;
    float vuPeak = 0.0f;
    float lastBlockDelay = 0.0f;
    float lastDelayChange = 0.0f;
};

using MonoMotionEngine = MotionEngine<1>;
using StereoMotionEngine = MotionEngine<2>;

extern template class MotionEngine<1>;
extern template class MotionEngine<2>;

}  // namespace ort::transit::reference
