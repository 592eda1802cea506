// The Stasis sound engine: the input is recorded without pause into a
// circular buffer; once captured, up to 32 voices replay the stretch between
// "left" and "right", each looping over its own slightly randomised segment
// at its own pitch, with 1000-sample fades where a voice wraps. No host
// types: the effect class turns parameter writes into calls here.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>

#include "core/Random.h"
#include "core/dsp/NoiseWord.h"
#include "plugins/stasis/VoiceKernel.h"

namespace ort::stasis {

constexpr int kBufferLength = 131072;  // 2^17 samples per channel
constexpr int kBufferMask = kBufferLength - 1;
constexpr int kMaxVoices = 32;
constexpr float kDefaultEnd = static_cast<float>(kBufferLength - 1024);

struct Voice {
    double phase = 0.0;  // read offset from the write index, in samples
    float rate = 1.0f;
    float envelope = 0.0f;
    float step = 0.001f;
    float start = 0.0f;  // segment, in samples from the write index
    float end = kDefaultEnd;
};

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
    // What other threads read of the capture, as the last block (or change)
    // left it.
    bool isCaptured() const { return captureView.load(std::memory_order_relaxed) & kViewCaptured; }
    bool isCapturedOrFading() const { return captureView.load(std::memory_order_relaxed) & kViewLit; }
    // A captured sound loaded from a file (`samples` may be null for a
    // channel the stream did not carry).
    void loadBuffer(int channel, const float* samples);
    void setCaptureState(int32_t writeIndex, bool captured);
    const float* buffer(int channel) const { return buffers[channel].get(); }
    int32_t writePosition() const { return writeView.load(std::memory_order_relaxed); }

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
    // The editor's thread reads it while the audio thread renders.
    float takePeak() { return vu.exchange(0.0f); }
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
    // One frame of one voice: its step, then its read times its envelope.
    float stepVoice(int v);
    // Whether a voice plays at full level inside its segment for the next
    // `frames` frames, with a phase that adds without rounding.
    bool steadyFor(const Voice& voice, int frames) const;

    // Frames from `first` on while live, up to and including the one whose
    // fade completes a capture; answers how many it rendered.
    int renderLive(const float* const* inputs, float* const* outputs, int first, int frames, bool accumulate,
                   float& peak);
    // Frames from `first` on while live with no capture switch pending.
    void recordLive(const float* const* inputs, float* const* outputs, int first, int frames, bool accumulate,
                    float& peak);
    // Frames from `first` on while captured, up to and including the one
    // whose fade ends the capture; answers how many it rendered.
    int renderCaptured(const float* const* inputs, float* const* outputs, int first, int frames, bool accumulate,
                       float& peak);
    // The voices of `frames` captured frames, summed per channel in voice
    // order into chunkWet.
    void renderVoices(int frames);
    // The capture switch's crossfade on the voices' sum, one frame.
    void fadeCaptured(float& wetL, float& wetR);
    // Dry mix, output and VU of one frame.
    void emit(const float* const* inputs, float* const* outputs, int frame, float nz, float wetL, float wetR,
              bool accumulate, float& peak) const;

    // The capture state and write position other threads read.
    void publishViews();
    enum : unsigned { kViewCaptured = 1u, kViewLit = 2u };

    Random& random;
    std::unique_ptr<float[]> buffers[Channels];
    std::atomic<unsigned> captureView{0};
    std::atomic<int32_t> writeView{0};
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
    std::atomic<float> vu{0.0f};

    // Captured frames are rendered in chunks: the voices time-major, then
    // the per-frame mix.
    static constexpr int kChunk = 64;
    SteadyVoiceKernel steadyKernel = nullptr;  // this block's path
    float chunkWet[2][kChunk];
    float stepped[kMaxVoices][kChunk];  // voices that go frame by frame
};

}  // namespace ort::stasis
