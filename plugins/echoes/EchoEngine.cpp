#include "plugins/echoes/EchoEngine.h"

#include "core/Normalised.h"
#include "core/dsp/Finite.h"
#include "core/dsp/Glide.h"
#include "core/dsp/SimdPath.h"
#include "plugins/echoes/EchoKernels.h"
#include "plugins/echoes/EchoParameterMappings.h"

#include <cmath>

namespace ort::echoes {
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
    const EchoKernels& kernels = echoKernels(dsp::simdPath());
    float blockPeak = 0.0f;
    for (int done = 0; done < frames;) {
        const int n = frames - done < SubBlockPlan::kFrames ? frames - done : SubBlockPlan::kFrames;
        plan.make(switcher, amplitudes, count, n, (writeIndex + 1) & kEchoMemoryMask, Channels == 1);
        sumLongTaps(kernels, n);
        for (int c = 0; c < Channels; ++c) kernels.clean(inputs[c] + done, dry[c].data(), n);

        // Once both glides stand still (their step rounds away) they stay
        // so for the rest of the block, and the frames skip them.
        const int16_t firstNoiseWord = noiseWord;
        float nextGain = gainNow, nextWet = wetNow;
        dsp::glide(nextGain, blockGainTarget, 0.001f);
        dsp::glide(nextWet, wetDry, 0.0005f);
        if (nextGain == gainNow && nextWet == wetNow) {
            wets.fill(wetNow);
            runFrames<false>(n, norm, blockGainTarget, blockPeak);
        } else {
            runFrames<true>(n, norm, blockGainTarget, blockPeak);
        }

        EchoMix mix{};
        mix.inputs[0] = dry[0].data();
        mix.inputs[1] = dry[Channels - 1].data();
        mix.outputs[0] = outputs[0] + done;
        mix.outputs[1] = outputs[1] + done;
        mix.a = sums[0].data();
        mix.b = sums[1].data();
        mix.wet = wets.data();
        mix.crossMix = crossMix;
        mix.noiseWord = firstNoiseWord;
        mix.frames = n;
        mix.accumulate = accumulate;
        mix.oneBuffer = Channels == 1 && outputs[0] == outputs[1];
        kernels.mix(mix);
        done += n;
    }

    // The inputs are cleaned and the fed-back signal limited, so only a NaN
    // from within the loop could reach a memory; it would pass through the
    // governor's mean, which then stays NaN: checking the carried values
    // once per block catches it.
    const float carried[] = {leftSum, rightSum, governor.average()};
    if (!dsp::allFinite(carried, 3)) {
        recoverFromNonFinite();
        if (!std::isfinite(blockPeak)) blockPeak = 0.0f;
    }
    // A reset by takePeak() between the load and the store is lost; the
    // meter then shows one block's peak a little longer.
    const float held = peak.load(std::memory_order_relaxed);
    peak.store(blockPeak > held ? blockPeak : held, std::memory_order_relaxed);
}

template <int Channels>
void EchoEngine<Channels>::sumLongTaps(const EchoKernels& kernels, int frames) {
    if constexpr (Channels == 1) {
        // Even taps sound left, odd taps right, both from the one memory.
        for (int side = 0; side < 2; ++side) {
            const TapGroup& group = plan.group(side);
            kernels.oneMemory(memories[0].data(), group.starts.data(), group.longCoefficients.data(), group.longCount,
                              frames, sums[side].data());
        }
    } else {
        const TapGroup& group = plan.group(0);
        kernels.twoMemories(memories[0].data(), memories[1].data(), group.starts.data(), group.longCoefficients.data(),
                            group.longCount, frames, sums[0].data(), sums[1].data());
    }
}

template <int Channels>
template <bool Gliding>
void EchoEngine<Channels>::runFrames(int frames, float norm, float blockGainTarget, float& blockPeak) {
    // Locals, not members: the memory writes could alias any float member,
    // which would keep the feedback loop going through memory.
    FeedbackGovernor loop = governor;
    float gain = gainNow;
    float wetShare = wetNow;
    int w = writeIndex;
    float a = leftSum;
    float b = rightSum;
    float highest = blockPeak;
    const float wetTarget = wetDry;
    const float feedbackAmount = feedback;
    float* const firstMemory = memories[0].data();
    float* const secondMemory = memories[Channels - 1].data();
    const float* const firstDry = dry[0].data();
    const float* const secondDry = dry[Channels - 1].data();
    // The counts as locals too: a replayed move writes through a pointer
    // the compiler cannot tell apart from them.
    const TapGroup& firstGroup = plan.group(0);
    const TapGroup& secondGroup = plan.group(Channels == 1 ? 1 : 0);
    const SerialTap* firstSerial = firstGroup.serial.data();
    const SerialTap* secondSerial = secondGroup.serial.data();
    const float* firstZeroLag = firstGroup.zeroLag.data();
    const float* secondZeroLag = secondGroup.zeroLag.data();
    const int firstSerialCount = firstGroup.serialCount;
    const int secondSerialCount = Channels == 1 ? secondGroup.serialCount : 0;
    const int firstZeroLagCount = firstGroup.zeroLagCount;
    const int secondZeroLagCount = Channels == 1 ? secondGroup.zeroLagCount : 0;
    const bool anySerial = firstSerialCount + secondSerialCount + firstZeroLagCount + secondZeroLagCount > 0;
    float* sumsA = sums[0].data();
    float* sumsB = sums[1].data();
    const auto at = [](int position) { return static_cast<unsigned>(position) & kEchoMemoryMask; };

    // Runs of frames between the switcher's moves, each move replayed at
    // its frame.
    for (int f = 0;;) {
        const int moveFrame = plan.nextMoveFrame();
        for (const int end = moveFrame < frames ? moveFrame : frames; f < end; ++f) {
            if constexpr (Gliding) {
                dsp::glide(gain, blockGainTarget, 0.001f);
                dsp::glide(wetShare, wetTarget, 0.0005f);
                wets[f] = wetShare;
            }
            const float g = gain * norm;
            const float fb = limitedFeedback((a + b) * feedbackAmount * loop.gain() * norm);
            const float d = loop.step(fb);
            w = (w + 1) & kEchoMemoryMask;
            float sumA = sumsA[f];
            float sumB = sumsB[f];

            if constexpr (Channels == 1) {
                // The mono build feeds back the raw signal; even taps sound
                // left (the first group), odd taps right.
                const float written = limitedToMemory(firstDry[f] + fb);
                firstMemory[w] = written;
                if (anySerial) {
                    for (int k = 0; k < firstSerialCount; ++k)
                        sumA += firstSerial[k].coefficient * firstMemory[at(w - firstSerial[k].lag)];
                    for (int k = 0; k < secondSerialCount; ++k)
                        sumB += secondSerial[k].coefficient * firstMemory[at(w - secondSerial[k].lag)];
                    for (int k = 0; k < firstZeroLagCount; ++k) sumA += firstZeroLag[k] * written;
                    for (int k = 0; k < secondZeroLagCount; ++k) sumB += secondZeroLag[k] * written;
                }
            } else {
                // The stereo build feeds back without the loop's slow mean,
                // so a DC offset cannot build up in both memories; every tap
                // reads both.
                const float writtenLeft = limitedToMemory(firstDry[f] + d);
                const float writtenRight = limitedToMemory(secondDry[f] + d);
                firstMemory[w] = writtenLeft;
                secondMemory[w] = writtenRight;
                if (anySerial) {
                    for (int k = 0; k < firstSerialCount; ++k) {
                        const SerialTap& tap = firstSerial[k];
                        const unsigned read = at(w - tap.lag);
                        sumA += tap.coefficient * firstMemory[read];
                        sumB += tap.coefficient * secondMemory[read];
                    }
                    for (int k = 0; k < firstZeroLagCount; ++k) {
                        sumA += firstZeroLag[k] * writtenLeft;
                        sumB += firstZeroLag[k] * writtenRight;
                    }
                }
            }
            a = sumA * g;
            b = sumB * g;
            sumsA[f] = a;
            sumsB[f] = b;
            if (a > highest) highest = a;
        }
        if (f == frames) break;
        plan.replayMove(f, amplitudes);
    }

    governor = loop;
    noiseWord = noiseWordAfter(noiseWord, frames);
    gainNow = gain;
    wetNow = wetShare;
    writeIndex = w;
    leftSum = a;
    rightSum = b;
    blockPeak = highest;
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
}

template <int Channels>
float EchoEngine<Channels>::takePeak() {
    return peak.exchange(0.0f);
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

}  // namespace ort::echoes
