#include "plugins/transit/MotionEngine.h"

#include "core/Normalised.h"
#include "core/dsp/Finite.h"
#include "core/dsp/Glide.h"
#include "core/dsp/SimdPath.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ort::transit {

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

// Whether a glide still moves its value: once the step rounds away it stays
// where it is for as long as its target does.
bool stillMoving(float value, float target, float fraction) {
    float next = value;
    dsp::glide(next, target, fraction);
    return std::memcmp(&next, &value, sizeof value) != 0;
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
    vuPeak.store(0.0f, std::memory_order_relaxed);
    lastBlockDelay = 0.0f;
    lastDelayChange = 0.0f;
}

template <int Channels>
float MotionEngine<Channels>::takePeak() {
    return vuPeak.exchange(0.0f);
}

template <int Channels>
float MotionEngine<Channels>::plan(int frames) {
    // The running state in locals: the compiler cannot keep members in
    // registers across the stores into the chunk.
    std::array<float, kSources> centreX = smoothedCentreX;
    float centreY = smoothedCentreY;
    float depth = smoothedDelayDepth;
    float share = smoothedWetShare;
    float orbit = orbitPhase;
    dsp::NoiseWord word = noise;
    std::array<float, kSources> distance, level;
    std::array<PlanePoint, kSources> position;
    for (int s = 0; s < kSources; ++s) {
        distance[s] = sources[s].smoothedDistance;
        level[s] = sources[s].attenuation;
        position[s] = sources[s].position;
    }
    const float radius = orbitRadius;
    const float increment = phaseIncrement;
    const float offset = phaseOffset;
    const float attenuationScale = attenuationDepth;

    // Glides at their fixed point stay there: skipped for the chunk.
    bool centresMove = stillMoving(centreY, targetCentreY, centreGlide);
    for (int s = 0; s < kSources; ++s)
        centresMove = centresMove || stillMoving(centreX[s], targetCentreX[s], centreGlide);
    const bool depthMoves = stillMoving(depth, delayDepth, kDelayDepthGlide);
    const bool shareMoves = stillMoving(share, wetShare, kWetShareGlide);

    float longest = 0.0f;
    for (int t = 0; t < frames; ++t) {
        if (centresMove) {
            for (int s = 0; s < kSources; ++s) dsp::glide(centreX[s], targetCentreX[s], centreGlide);
            dsp::glide(centreY, targetCentreY, centreGlide);
        }
        if (depthMoves) dsp::glide(depth, delayDepth, kDelayDepthGlide);
        if (shareMoves) dsp::glide(share, wetShare, kWetShareGlide);

        orbit = wrapPhase(orbit + increment);
        std::array<float, kSources> phase;
        phase[0] = orbit;
        if constexpr (Channels == 2) phase[1] = wrapPhase(orbit + offset);

        for (int s = 0; s < kSources; ++s) {
            // Phase 0 is straight in front of the centre; a positive
            // increment turns clockwise seen from above.
            const int i = static_cast<int>(phase[s]) & kTableMask;
            const PlanePoint p = {radius * tables.sine[i] + centreX[s], radius * tables.cosine[i] + centreY};
            position[s] = p;
            // The level follows the raw distance, so it reacts at once; the
            // delay follows the smoothed one, so the pitch bends instead of
            // jumping.
            const float raw = tables.root[tableIndex((p.x * p.x + p.y * p.y) * 2048.0f)];
            dsp::glide(distance[s], raw, kDistanceGlide);
            // At most 0.99988 · 1 · 16384 + 1 < 16384: the read stays inside the line.
            const float delay = distance[s] * depth * 16384.0f + 1.0f;
            const float target = tables.attenuation[tableIndex(attenuationScale * 0.4f * raw * 4096.0f)];
            dsp::glide(level[s], target, kAttenuationGlide);
            chunk.delay[s][t] = delay;
            chunk.leftGain[s][t] = earGain(std::fabs(p.x - kLeftEar), level[s]);
            chunk.rightGain[s][t] = earGain(std::fabs(p.x - kRightEar), level[s]);
            longest = std::max(longest, delay);
        }
        chunk.wetShare[t] = share;
        chunk.noise[t] = word.next();
    }

    smoothedCentreX = centreX;
    smoothedCentreY = centreY;
    smoothedDelayDepth = depth;
    smoothedWetShare = share;
    orbitPhase = orbit;
    noise = word;
    for (int s = 0; s < kSources; ++s) {
        sources[s].smoothedDistance = distance[s];
        sources[s].attenuation = level[s];
        sources[s].position = position[s];
        sources[s].delay = chunk.delay[s][frames - 1];
    }
    return longest;
}

template <int Channels>
void MotionEngine<Channels>::runLines(const float* const* inputs, int offset, int frames, float longestDelay,
                                      DelayReadKernel kernel) {
    const int first = (writePosition + 1) & kDelayLineMask;
    writePosition = (writePosition + frames) & kDelayLineMask;
    for (int s = 0; s < kSources; ++s) {
        const float* in = inputs[s] + offset;
        float* dry = chunk.dry[s];
        for (int t = 0; t < frames; ++t) dry[t] = dsp::cleanSample(in[t]) + chunk.noise[t];
        DelayLine& line = sources[s].line;
        // When every read reaches back less than a line's length minus the
        // chunk, none meets a sample that a later frame of the chunk
        // overwrites, and the whole chunk can be written first.
        if (longestDelay < static_cast<float>(kDelayLineLength - kChunk - 4)) {
            float* samples = line.data();
            for (int t = 0; t < frames; ++t) samples[(first + t) & kDelayLineMask] = dry[t];
            kernel(samples, first, chunk.delay[s], frames, volumeGain, chunk.wet[s]);
        } else {
            for (int t = 0; t < frames; ++t) {
                const int position = (first + t) & kDelayLineMask;
                line.store(position, dry[t]);
                chunk.wet[s][t] = line.readBehind(position, chunk.delay[s][t]) * volumeGain;
            }
        }
    }
}

template <int Channels>
void MotionEngine<Channels>::mix(float* const* outputs, int offset, int frames, bool accumulate, float& peak) const {
    float* const leftOut = outputs[0] + offset;
    float* const rightOut = outputs[1] + offset;
    // The mono build's host may hand one buffer for both outputs; it then
    // gets both ears, not whichever was written last.
    const bool oneOutputBuffer = Channels == 1 && outputs[0] == outputs[1];
    for (int t = 0; t < frames; ++t) {
        float wetLeft;
        float wetRight;
        if constexpr (Channels == 2) {
            wetLeft = chunk.wet[0][t] * chunk.leftGain[0][t] + chunk.wet[1][t] * chunk.leftGain[1][t];
            wetRight = chunk.wet[0][t] * chunk.rightGain[0][t] + chunk.wet[1][t] * chunk.rightGain[1][t];
        } else {
            wetLeft = chunk.wet[0][t] * chunk.leftGain[0][t];
            wetRight = chunk.wet[0][t] * chunk.rightGain[0][t];
        }
        if (wetLeft > peak) peak = wetLeft;

        const float w = chunk.wetShare[t];
        const float dryLeft = chunk.dry[0][t];
        const float dryRight = chunk.dry[kSources - 1][t];
        if (oneOutputBuffer) {
            const float both = dryLeft * (1.0f - w) + (wetLeft + wetRight) * w;
            if (accumulate) leftOut[t] += both;
            else leftOut[t] = both;
        } else {
            const float left = dryLeft * (1.0f - w) + wetLeft * w;
            const float right = dryRight * (1.0f - w) + wetRight * w;
            if (accumulate) {
                leftOut[t] += left;
                rightOut[t] += right;
            } else {
                leftOut[t] = left;
                rightOut[t] = right;
            }
        }
    }
}

template <int Channels>
void MotionEngine<Channels>::process(const float* const* inputs, float* const* outputs, int frames,
                                     bool accumulate) {
    if (frames <= 0 || inputs == nullptr || outputs == nullptr) return;
    const DelayReadKernel kernel = delayReadKernel(dsp::simdPath());
    float peak = 0.0f;
    for (int done = 0; done < frames;) {
        const int n = std::min(kChunk, frames - done);
        const float longestDelay = plan(n);
        // Every input of the chunk is read before any output of it is
        // written, so inputs may be the output buffers.
        runLines(inputs, done, n, longestDelay, kernel);
        mix(outputs, done, n, accumulate, peak);
        done += n;
    }
    vuPeak.store(std::max(vuPeak.load(std::memory_order_relaxed), peak), std::memory_order_relaxed);
    const float delay = sources[kSources - 1].delay;
    lastDelayChange = (delay - lastBlockDelay) / static_cast<float>(kDelayLineLength);
    lastBlockDelay = delay;
}

template class MotionEngine<1>;
template class MotionEngine<2>;

}  // namespace ort::transit
