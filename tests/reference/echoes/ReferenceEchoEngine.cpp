#include "tests/reference/echoes/ReferenceEchoEngine.h"

#include "core/Normalised.h"
#include "core/dsp/Finite.h"
#include "core/dsp/Glide.h"
#include "plugins/echoes/EchoParameterMappings.h"

#include <cmath>

namespace ort::echoes::reference {
namespace {

// The distribution ratios the mapping can give; NaN gives equal taps.
float limitedRatio(float ratio) {
    if (!(ratio == ratio)) return 1.0f;
    return ratio < 0.5f ? 0.5f : (ratio > 2.0f ? 2.0f : ratio);
}

// 0..highest, with NaN as 0.
float limited(float value, float highest) {
    if (!(value > 0.0f)) return 0.0f;  // also NaN
    return value > highest ? highest : value;
}

// Beyond any level a host's audio reaches (120 dB over full scale). Some
// settings give the loop more gain than the governor can catch before it
// acts (all taps at time 0 with full feedback, say); the memory then stops
// here instead of overflowing to infinity, and the governor brings it down.
constexpr float kMemoryLimit = 1e6f;

// Gain and feedback at their tops with a tap at time 0 give the loop many
// times unity gain per sample, far faster than the governor's slow glide can
// follow: the signal would climb to the memory limit, 120 dB over full
// scale. The fed-back signal stops at 12 dB over full scale instead; the
// governor then sees the loop far above its level and pulls it down.
constexpr float kFeedbackLimit = 4.0f;

inline float limitedFeedback(float value) {
    if (value > kFeedbackLimit) return kFeedbackLimit;
    if (value < -kFeedbackLimit) return -kFeedbackLimit;
    return value;
}

inline float limitedToMemory(float value) {
    if (value > kMemoryLimit) return kMemoryLimit;
    if (value < -kMemoryLimit) return -kMemoryLimit;
    return value;
}

inline void store(float& out, float value, bool accumulate) {
    if (accumulate)
        out += value;
    else
        out = value;
}

}  // namespace

template <int Channels>
EchoEngine<Channels>::EchoEngine(Random& random) : switcher(random) {
    buildPositions(positionRatio, taps, positions);
    reset();
}

template <int Channels>
bool EchoEngine<Channels>::ok() const {
    for (const EchoMemory& memory : memories)
        if (!memory.ok()) return false;
    return true;
}

template <int Channels>
void EchoEngine<Channels>::setTapPairs(int pairs) {
    const int count = 2 * (pairs < 1 ? 1 : (pairs > kMaxTapPairs ? kMaxTapPairs : pairs));
    buildAmplitudes(amplitudeRatio, count, amplitudes);
    buildPositions(positionRatio, count, positions);
    rebuildTargetTimes(count);
    for (int tap = taps; tap < count; ++tap) switcher.join(tap);
    // The count goes live only once its tables are whole.
    taps = count;
}

template <int Channels>
void EchoEngine<Channels>::setAmplitudeRatio(float ratio) {
    amplitudeRatio = limitedRatio(ratio);
    buildAmplitudes(amplitudeRatio, taps, amplitudes);
}

template <int Channels>
void EchoEngine<Channels>::setPositionRatio(float ratio) {
    positionRatio = limitedRatio(ratio);
    buildPositions(positionRatio, taps, positions);
    rebuildTargetTimes(taps);
}

template <int Channels>
void EchoEngine<Channels>::setTapSpan(float newFirst, float newLast) {
    first = clampNormalised(newFirst);
    last = clampNormalised(newLast);
    rebuildTargetTimes(taps);
}

template <int Channels>
void EchoEngine<Channels>::setRandomScale(float samplesPerUnit) {
    switcher.setRandomScale(samplesPerUnit);
}

template <int Channels>
void EchoEngine<Channels>::setRedrawPeriod(int samples) {
    switcher.setRedrawPeriod(samples);
}

template <int Channels>
void EchoEngine<Channels>::setFeedback(float amount) {
    feedback = clampNormalised(amount);
}

template <int Channels>
void EchoEngine<Channels>::setCrossMix(float share) {
    crossMix = limited(share, 0.5f);
}

template <int Channels>
void EchoEngine<Channels>::setGainTarget(float linearGain) {
    gainTarget = limited(linearGain, kGainTargetLimit);
}

template <int Channels>
void EchoEngine<Channels>::setWetDry(float wetShare) {
    wetDry = clampNormalised(wetShare);
}

template <int Channels>
void EchoEngine<Channels>::rebuildTargetTimes(int count) {
    TapTimes times{};
    computeTargetTimes(first, last, positions, count, times);
    for (int i = 0; i < count; ++i) switcher.setTargetTime(i, times[i]);
}

template <int Channels>
void EchoEngine<Channels>::process(const float* const* inputs, float* const* outputs, int frames, bool accumulate) {
    if (frames <= 0 || inputs == nullptr || outputs == nullptr || outputs[0] == nullptr || outputs[1] == nullptr)
        return;
    for (int c = 0; c < Channels; ++c)
        if (inputs[c] == nullptr) return;
    if (!ok()) {
        if (!accumulate)
            for (int i = 0; i < frames; ++i) outputs[0][i] = outputs[1][i] = 0.0f;
        return;
    }

    // Count, level factor and gain target hold for the whole block, so a
    // tap-count change from the editor never meets a level factor meant for
    // another count.
    const int count = taps;
    const float norm = static_cast<float>(std::pow(2.0 / count, 0.3));
    const float blockGainTarget = gainTarget;
    const bool oneOutputBuffer = outputs[0] == outputs[1];
    const TapTimes& times = switcher.actualTimes();
    const TapFloats& fades = switcher.fades();
    float a = leftSum;
    float b = rightSum;
    // Anything not finite can only enter through a memory write; noting it
    // there catches a bad sample even before any tap has read it back.
    bool wroteNonFinite = false;

    for (int i = 0; i < frames; ++i) {
        const float noiseValue = noise.next();
        dsp::glide(gainNow, blockGainTarget, 0.001f);
        dsp::glide(wetNow, wetDry, 0.0005f);
        const float g = gainNow * norm;
        switcher.advance(count);
        const float fb = limitedFeedback((a + b) * feedback * governor.gain() * norm);
        const float d = governor.step(fb);
        writeIndex = (writeIndex + 1) & kEchoMemoryMask;
        const int w = writeIndex;

        if constexpr (Channels == 1) {
            // The mono build feeds back the raw signal; even taps sound left, odd taps right.
            EchoMemory& memory = memories[0];
            const float stored = dsp::cleanSample(inputs[0][i]) + fb;
            wroteNonFinite |= !std::isfinite(stored);
            memory.at(w) = limitedToMemory(stored);
            a = 0.0f;
            b = 0.0f;
            for (int t = 0; t < count; t += 2) {
                a += amplitudes[t] * memory.at(w - times[t]) * fades[t] * g;
                b += amplitudes[t + 1] * memory.at(w - times[t + 1]) * fades[t + 1] * g;
            }
        } else {
            // The stereo build feeds back without the loop's slow mean, so a
            // DC offset cannot build up in both memories; every tap reads both.
            EchoMemory& leftMemory = memories[0];
            EchoMemory& rightMemory = memories[1];
            const float storedLeft = dsp::cleanSample(inputs[0][i]) + d;
            const float storedRight = dsp::cleanSample(inputs[1][i]) + d;
            wroteNonFinite |= !std::isfinite(storedLeft) || !std::isfinite(storedRight);
            leftMemory.at(w) = limitedToMemory(storedLeft);
            rightMemory.at(w) = limitedToMemory(storedRight);
            a = 0.0f;
            b = 0.0f;
            for (int t = 0; t < count; ++t) {
                a += amplitudes[t] * leftMemory.at(w - times[t]) * fades[t] * g;
                b += amplitudes[t] * rightMemory.at(w - times[t]) * fades[t] * g;
            }
        }
        if (a > peak) peak = a;

        const float s = crossMix;
        const float left = (1.0f - s) * a + s * b;
        const float right = (1.0f - s) * b + s * a;
        const float wet = wetNow;
        if constexpr (Channels == 1) {
            const float dry = dsp::cleanSample(inputs[0][i]) + noiseValue;
            if (oneOutputBuffer) {
                store(outputs[0][i], wet * (left + right) + (1.0f - wet) * dry, accumulate);
            } else {
                store(outputs[0][i], wet * left + (1.0f - wet) * dry, accumulate);
                store(outputs[1][i], wet * right + (1.0f - wet) * dry, accumulate);
            }
        } else {
            const float dryLeft = dsp::cleanSample(inputs[0][i]) + noiseValue;
            const float dryRight = dsp::cleanSample(inputs[1][i]) + noiseValue;
            store(outputs[0][i], wet * left + (1.0f - wet) * dryLeft, accumulate);
            store(outputs[1][i], wet * right + (1.0f - wet) * dryRight, accumulate);
        }
    }

    leftSum = a;
    rightSum = b;
    const float carried[] = {leftSum, rightSum, governor.average()};
    if (wroteNonFinite || !dsp::allFinite(carried, 3)) recoverFromNonFinite();
}

// A NaN or infinity in a recursive loop would otherwise sound (as silence
// or full-scale garbage) for ever; dropping the echoes once brings the
// effect back as soon as the bad input has passed.
template <int Channels>
void EchoEngine<Channels>::recoverFromNonFinite() {
    clearMemories();
    leftSum = 0.0f;
    rightSum = 0.0f;
    governor.reset();
    if (!std::isfinite(peak)) peak = 0.0f;
}

template <int Channels>
float EchoEngine<Channels>::takePeak() {
    const float value = peak;
    peak = 0.0f;
    return value;
}

template <int Channels>
float EchoEngine<Channels>::tapTimeFraction(int tap) const {
    if (tap < 0 || tap >= taps) return 0.0f;
    return static_cast<float>(switcher.actualTimes()[tap]) * (1.0f / static_cast<float>(kEchoMemoryLength));
}

template <int Channels>
float EchoEngine<Channels>::tapDisplayAmplitude(int tap) const {
    if (tap < 0 || tap >= taps) return 0.0f;
    return amplitudes[tap] * 0.8f;
}

template <int Channels>
float EchoEngine<Channels>::tapFade(int tap) const {
    if (tap < 0 || tap >= kMaxTaps) return 0.0f;
    return switcher.fades()[tap];
}

template <int Channels>
void EchoEngine<Channels>::clearMemories() {
    for (EchoMemory& memory : memories) memory.clear();
}

template <int Channels>
void EchoEngine<Channels>::suspend() {
    clearMemories();
}

template <int Channels>
void EchoEngine<Channels>::reset() {
    first = 0.0f;
    gainTarget = 0.0f;
    gainNow = 0.0f;
    wetNow = 0.0f;
    amplitudes.fill(1.0f);
    switcher.reset();
    clearMemories();
    leftSum = 0.0f;
    rightSum = 0.0f;
    governor.reset();
}

template class EchoEngine<1>;
template class EchoEngine<2>;

}  // namespace ort::echoes::reference
