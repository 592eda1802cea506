// The Stasis engine as the plain per-sample loop: every frame steps each
// voice in turn. Not shipped; the tests and the benchmark hold the shipped
// engine's kernels against it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "core/Random.h"
#include "core/dsp/NoiseWord.h"
#include "plugins/stasis/StasisEngine.h"

namespace ort::stasis::reference {

using stasis::kBufferLength;
using stasis::kBufferMask;
using stasis::kMaxVoices;
using stasis::Voice;

template <int Channels>
class StasisEngine {
public:
    explicit StasisEngine(Random& random);

    // False when a buffer could not be allocated.
    bool ok() const { return buffers[0] != nullptr; }

    // --- values derived from parameter writes ------------------------------
    // The segment, as fractions of the buffer (0..1).
    void setSegment(float left, float right) {
        segmentLeft = left;
        segmentRight = right;
    }
    // The random boundary range, in buffer fractions.
    void setRandurRange(float range) { randurRange = range; }
    // Pitch, offset and random pitch as normalised values.
    void setPitch(float pitch, float offset, float ranpitch) {
        pitchValue = pitch;
        offsetValue = offset;
        ranpitchValue = ranpitch;
    }
    // n voices (even, 2..32): level compensation and pairs. Voices beyond
    // the ones playing get fresh segments and rates first.
    void setVoiceCount(int voices);
    void setGainFactor(float factor) { gainFactor = factor; }
    void setWetDry(float wet) { wetDry = wet; }
    void setSpread(float spread) { stereoSpread = spread; }

    // New random start positions, end positions, rates for the playing voices.
    void newStarts();
    void newEnds();
    void newRates();

    // --- capture -----------------------------------------------------------
    // The switch: the state changes at once, the crossfade follows.
    void setCaptured(bool on);
    bool isCaptured() const { return captured; }
    bool isCapturedOrFading() const {
        return (captured && !captureOffRequest) || (!captured && captureOnRequest);
    }
    // A captured sound loaded from a file (`samples` may be null for a
    // channel the stream did not carry).
    void loadBuffer(int channel, const float* samples);
    void setCaptureState(int32_t writeIndex, bool captured);
    const float* buffer(int channel) const { return buffers[channel].get(); }
    int32_t writePosition() const { return writeIndex; }

    // --- voices ------------------------------------------------------------
    void resetVoices();
    void resetPhases();
    void randomPhases();
    int voiceCount() const { return 2 * pairs; }
    const Voice& voice(int v) const { return voices[v]; }
    float levelCompensation() const { return levelComp; }

    // --- audio -------------------------------------------------------------
    // Replaces the outputs, or adds to them with `accumulate`.
    void process(const float* const* inputs, float* const* outputs, int frames, bool accumulate);
    // Clears the recorded sound.
    void suspend();
    // The largest left wet value since the last read; reading resets it.
    float takePeak() {
        const float peak = vu;
        vu = 0.0f;
        return peak;
    }
    // Peak overview of the buffer for the editor: `whole` spreads `count`
    // values over the whole buffer from the write index; otherwise only the
    // sound recorded during `elapsedMs` is covered, in runs of the same
    // length. Answers the number of values written.
    int overview(float* values, int count, bool whole, uint32_t elapsedMs) const;

    float smoothedGainValue() const { return smoothedGain; }
    float smoothedWetValue() const { return smoothedWet; }
    int16_t noiseState() const { return noise.state(); }
    float fadeGainValue() const { return fadeGain; }

private:
    float uniform() { return static_cast<float>(random.next()) / 32767.0f; }
    float startFor() { return std::max(0.0f, segmentLeft - uniform() * randurRange) * kBufferLength; }
    float endFor() { return std::min(1.0f, segmentRight + uniform() * randurRange) * kBufferLength; }
    float rateFor(int v);
    // The sample at `phase` samples after the write index, interpolated.
    float read(int channel, double phase) const;

    Random& random;
    std::unique_ptr<float[]> buffers[Channels];
    int32_t writeIndex = 0;
    bool captured = false;
    bool captureOnRequest = false;
    bool captureOffRequest = false;
    float fadeGain = 1.0f;
    int pairs = 2;
    Voice voices[kMaxVoices];
    float segmentLeft = 0.0f;
    float segmentRight = 1.0f;
    float randurRange = 0.0f;
    float pitchValue = 0.0f;
    float offsetValue = 0.0f;
    float ranpitchValue = 0.0f;
    float levelComp = 1.0f;
    float gainFactor = 1.0f;
    float wetDry = 1.0f;
    float stereoSpread = 0.0f;
    float smoothedGain = 0.0f;
    float smoothedWet = 0.0f;
    dsp::NoiseWord noise;
    float vu = 0.0f;
};

}  // namespace ort::stasis::reference
