#include "tests/reference/transit/ReferenceMotionEngine.h"

#include "core/Normalised.h"
#include "core/dsp/Finite.h"
#include "core/dsp/Glide.h"

#include <cmath>

namespace ort::transit::reference {

namespace {

constexpr float kDistanceGlide = 0.0001f;
constexpr float kAttenuationGlide = 0.001f;
constexpr float kDelayDepthGlide = 0.0001f;
constexpr float kWetShareGlide = 0.0005f;
constexpr float kLeftEar = -0.5f;
constexpr float kRightEar = 0.5f;
constexpr float kOrbitSteps = static_cast<float>(kTableSize);

// One wrap per sample suffices because increments stay below one orbit and
// offsets within half of one. A phase a hair below zero plus 4096 rounds to
// exactly 4096 in float, one past the tables: that lands on 0, where it
// belongs.
float wrapPhase(float phase) {
    if (phase >= kOrbitSteps) phase -= kOrbitSteps;
    if (phase < 0.0f) {
        phase += kOrbitSteps;
        if (phase >= kOrbitSteps) phase = 0.0f;
    }
    return phase;
}

// Truncates a non-negative table position and keeps it on the table; a
// position that is not a number reads the last entry.
int tableIndex(float position) {
    return position < static_cast<float>(kTableMask) ? static_cast<int>(position) : kTableMask;
}

// A source at distance d from an ear gets (1 − d) of its level there, and
// nothing from d = 1 on; a position that is not a number is silent.
float earGain(float distance, float attenuation) {
    return distance < 1.0f ? (1.0f - distance) * attenuation : 0.0f;
}

}  // namespace

template <int Channels>
MotionEngine<Channels>::MotionEngine() {
    updateCentreTargets();
    reset();
}

template <int Channels>
void MotionEngine<Channels>::setWetShare(float v) { wetShare = clampNormalised(v); }

template <int Channels>
void MotionEngine<Channels>::setAttenuationDepth(float v) { attenuationDepth = clampNormalised(v); }

template <int Channels>
void MotionEngine<Channels>::setDelayDepth(float v) { delayDepth = clampNormalised(v); }

template <int Channels>
void MotionEngine<Channels>::setOrbitRadius(float v) { orbitRadius = clampNormalised(v); }

template <int Channels>
void MotionEngine<Channels>::setCentreX(float v) {
    centreX = clampNormalised(v);
    updateCentreTargets();
}

template <int Channels>
void MotionEngine<Channels>::setCentreY(float v) {
    centreY = clampNormalised(v);
    updateCentreTargets();
}

template <int Channels>
void MotionEngine<Channels>::setSeparation(float v) {
    separation = clampNormalised(v);
    updateCentreTargets();
}

template <int Channels>
void MotionEngine<Channels>::updateCentreTargets() {
    if constexpr (Channels == 2) {
        targetCentreX[0] = 2.0f * centreX - separation - 1.0f;
        targetCentreX[1] = 2.0f * centreX + separation - 1.0f;
    } else {
        targetCentreX[0] = 2.0f * centreX - 1.0f;
    }
    targetCentreY = 2.0f * centreY - 1.0f;
}

template <int Channels>
void MotionEngine<Channels>::setVolumeGain(float linearGain) {
    volumeGain = std::isfinite(linearGain) ? linearGain : 0.0f;
}

template <int Channels>
void MotionEngine<Channels>::setCentreGlideCoefficient(float fraction) {
    centreGlide = fraction > 0.0f && fraction <= 1.0f ? fraction : 1.0f;
}

template <int Channels>
void MotionEngine<Channels>::setOrbitPhaseIncrement(float steps) {
    phaseIncrement = std::isfinite(steps) ? std::fmod(steps, kOrbitSteps) : 0.0f;
}

template <int Channels>
void MotionEngine<Channels>::setPhaseOffset(float steps) {
    const float halfOrbit = kOrbitSteps / 2.0f;
    if (!std::isfinite(steps)) steps = 0.0f;
    phaseOffset = steps < -halfOrbit ? -halfOrbit : steps > halfOrbit ? halfOrbit : steps;
}

template <int Channels>
void MotionEngine<Channels>::suspend() {
    for (Source& source : sources) source.line.clear();
}

template <int Channels>
void MotionEngine<Channels>::reset() {
    for (Source& source : sources) {
        source.position = {};
        source.smoothedDistance = 0.0f;
        source.attenuation = 0.0f;
        source.delay = 0.0f;
        source.line.clear();
    }
    smoothedCentreX.fill(0.0f);
    smoothedCentreY = 0.0f;
    smoothedDelayDepth = 0.0f;
    smoothedWetShare = 0.0f;
    orbitPhase = 0.0f;
    writePosition = 0;
    noise.reset();
    vuPeak = 0.0f;
    lastBlockDelay = 0.0f;
    lastDelayChange = 0.0f;
}

template <int Channels>
float MotionEngine<Channels>::takePeak() {
    const float peak = vuPeak;
    vuPeak = 0.0f;
    return peak;
}

// The level follows the raw distance, so it reacts at once; the delay follows
// the smoothed one, so the pitch bends instead of jumping.
template <int Channels>
typename MotionEngine<Channels>::EarGains MotionEngine<Channels>::followDistance(Source& source) {
    const PlanePoint p = source.position;
    const float raw = tables.root[tableIndex((p.x * p.x + p.y * p.y) * 2048.0f)];
    dsp::glide(source.smoothedDistance, raw, kDistanceGlide);
    // At most 0.99988 · 1 · 16384 + 1 < 16384: the read stays inside the line.
    source.delay = source.smoothedDistance * smoothedDelayDepth * 16384.0f + 1.0f;
    const float level = tables.attenuation[tableIndex(attenuationDepth * 0.4f * raw * 4096.0f)];
    dsp::glide(source.attenuation, level, kAttenuationGlide);
    return {earGain(std::fabs(p.x - kLeftEar), source.attenuation),
            earGain(std::fabs(p.x - kRightEar), source.attenuation)};
}

template <int Channels>
void MotionEngine<Channels>::process(const float* const* inputs, float* const* outputs, int frames,
                                     bool accumulate) {
    if (frames <= 0 || inputs == nullptr || outputs == nullptr) return;
    float* const leftOut = outputs[0];
    float* const rightOut = outputs[1];
    // The mono build's host may hand one buffer for both outputs; it then
    // gets both ears, not whichever was written last.
    const bool oneOutputBuffer = Channels == 1 && leftOut == rightOut;
    float peak = vuPeak;

    for (int frame = 0; frame < frames; ++frame) {
        for (int s = 0; s < kSources; ++s) dsp::glide(smoothedCentreX[s], targetCentreX[s], centreGlide);
        dsp::glide(smoothedCentreY, targetCentreY, centreGlide);
        dsp::glide(smoothedDelayDepth, delayDepth, kDelayDepthGlide);
        dsp::glide(smoothedWetShare, wetShare, kWetShareGlide);

        orbitPhase = wrapPhase(orbitPhase + phaseIncrement);
        std::array<float, kSources> phase;
        phase[0] = orbitPhase;
        if constexpr (Channels == 2) phase[1] = wrapPhase(orbitPhase + phaseOffset);

        // Phase 0 is straight in front of the centre; a positive increment
        // turns clockwise seen from above.
        for (int s = 0; s < kSources; ++s) {
            const int i = static_cast<int>(phase[s]) & kTableMask;
            sources[s].position = {orbitRadius * tables.sine[i] + smoothedCentreX[s],
                                   orbitRadius * tables.cosine[i] + smoothedCentreY};
        }

        const float n = noise.next();
        writePosition = (writePosition + 1) & kDelayLineMask;

        std::array<float, kSources> dry;
        std::array<float, kSources> wet;
        std::array<EarGains, kSources> gains;
        for (int s = 0; s < kSources; ++s) {
            dry[s] = dsp::cleanSample(inputs[s][frame]) + n;
            Source& source = sources[s];
            gains[s] = followDistance(source);
            source.line.store(writePosition, dry[s]);
            wet[s] = source.line.readBehind(writePosition, source.delay) * volumeGain;
        }

        float wetLeft;
        float wetRight;
        if constexpr (Channels == 2) {
            wetLeft = wet[0] * gains[0].left + wet[1] * gains[1].left;
            wetRight = wet[0] * gains[0].right + wet[1] * gains[1].right;
        } else {
            wetLeft = wet[0] * gains[0].left;
            wetRight = wet[0] * gains[0].right;
        }
        if (wetLeft > peak) peak = wetLeft;

        const float w = smoothedWetShare;
        const float dryLeft = dry[0];
        const float dryRight = dry[kSources - 1];
        if (oneOutputBuffer) {
            const float both = dryLeft * (1.0f - w) + (wetLeft + wetRight) * w;
            if (accumulate) leftOut[frame] += both;
            else leftOut[frame] = both;
        } else {
            const float left = dryLeft * (1.0f - w) + wetLeft * w;
            const float right = dryRight * (1.0f - w) + wetRight * w;
            if (accumulate) {
                leftOut[frame] += left;
                rightOut[frame] += right;
            } else {
                leftOut[frame] = left;
                rightOut[frame] = right;
            }
        }
    }

    vuPeak = peak;
    const float delay = sources[kSources - 1].delay;
    lastDelayChange = (delay - lastBlockDelay) / static_cast<float>(kDelayLineLength);
    lastBlockDelay = delay;
}

template class MotionEngine<1>;
template class MotionEngine<2>;

}  // namespace ort::transit::reference
