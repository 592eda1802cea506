// Prism's sound: a bank of resonant state-variable filters fed from the
// first input, tuned on an octave scale between two positions, optionally
// detuned at random once per block, summed into a left and a right side
// (even filters left, odd filters right), cross-mixed and mixed with the
// dry input.
//
// The filters run in a vector kernel (FilterKernel.h) chosen per block for
// the processor (core/dsp/SimdPath.h).
//
// The mono build runs L filters (up to 64), the stereo build L pairs (up to
// 128 filters) whose two filters share one tuning. The effect class owns one
// engine and turns parameter writes into the setters below (mappings in
// ParameterMapping.h). Setters may run on the editor thread while process()
// runs: every table has its fixed size, and process() reads the line count
// once per block, so a rebuild never makes it read outside a table.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/Random.h"
#include "plugins/prism/FilterKernel.h"
#include "plugins/prism/ParameterMapping.h"
#include "plugins/prism/SummedOutput.h"

namespace ort::prism {

template <int Channels>
class FilterBankEngine {
    static_assert(Channels == 1 || Channels == 2, "mono or stereo build");

public:
    static constexpr int kMaxFilters = 64 * Channels;

    // Draws its random detuning from the library's generator.
    explicit FilterBankEngine(Random& random);

    // --- Frequency layout: each call rebuilds the target coefficients.
    // Normalised positions 0..1 of the lowest and highest line (0 = 58.6 Hz,
    // 1 = 15000 Hz). The effect keeps left <= right; the engine does not
    // need it.
    void setPositions(float left, float right);
    // Spacing curve k (derived, -4..4; spacingCurve()).
    void setSpacingCurve(float k);
    // Line count L (derived, even 2..64; lineCount()); an odd count is taken
    // one lower, counts outside 2..64 are limited to it. Also rebuilds the
    // input scaling, which depends on L.
    void setLineCount(int lines);

    // --- Resonance (normalised 0..1): damping and input scaling.
    void setResonance(float resonance);

    // --- Random detuning (derived, 0..1 each; randomAmount()).
    void setRandomDepth(float depth);
    void setRedrawChance(float chance);

    // --- Summed output: the mode working value (0 low-pass, 0.5 band-pass,
    // anything else high-pass; modeValue()). Read once per block.
    void setMode(float mode);

    // --- Output stage.
    // Cross-mix s (derived, 0..0.5; crossMix()).
    void setCrossMix(float share);
    // Linear input gain the engine glides to (derived, 0..16; linearGain()).
    void setGainTarget(float gain);
    // Wet share (normalised "wet/dry" as it is, 0..1), glided to.
    void setWetDry(float wet);

    // Runs one block. Mono build: inputs[0]; stereo build: inputs[0] feeds
    // the filters and the left dry path, inputs[1] only the right dry path.
    // Writes (or, with accumulate, adds to) outputs[0] and outputs[1]; in the
    // mono build, when both are the same buffer, it receives one mix of both
    // sides. Inputs may be the output buffers (processing in place).
    void process(const float* const* inputs, float* const* outputs, int frames, bool accumulate);

    // --- What the editor shows.
    int lineCount() const { return lines; }
    // Position 0..1 of line i (0..lineCount() - 1) from the coefficient in
    // use in the last block (a pair's in the stereo build); 0 outside.
    float linePosition(int line) const;
    // The highest left sum since the last call; the call starts a new peak
    // at 0. Safe to call from another thread than process().
    float takePeak();

    // The state after construction: glides at 0, filters silent, noise word
    // 1, peak 0, damping 0.4, input scaling 1 and every coefficient 0.13
    // until the next setter rebuilds them. Other parameter values already
    // set are kept, apart from the mode, which returns to 0 (low-pass).
    // Set the resonance before processing with rebuilt coefficients: 0.4
    // damps too little for coefficients near the top of the scale.
    void reset();

private:
    int pairCount() const { return Channels == 2 ? lines : lines / 2; }
    void rebuildTargets();
    void updateCoefficients(int filters);
    void layOutCoefficients(int filters);
    void clearFilterStates();

    Random& random;

    float left = 0.0f;
    float right = 1.0f;
    float curve = 0.0f;
    int lines = 6;
    float resonance = 0.0f;
    float depth = 0.0f;
    float chance = 0.0f;
    float mode = 0.0f;
    float share = 0.0f;
    float gainTarget = 0.0f;
    float wetDry = 0.0f;

    float gainNow = 0.0f;
    float wetNow = 0.0f;
    float damping = 0.4f;
    float inputScaling = 1.0f;
    // Written by the audio thread once per block, read and reset by the
    // editor's thread.
    std::atomic<float> peak{0.0f};
    // The anti-denormal noise word (core/dsp/NoiseWord.h), advanced by the
    // kernel.
    int16_t noiseWord = 1;

    float target[kMaxFilters] = {};
    // One entry more than the bank: the last filter's second coefficient is
    // a copy of its own, set each block (see updateCoefficients()).
    float current[kMaxFilters + 1] = {};
    // Per pair in the stereo build, per filter in the mono build.
    float factor[kMaxLines] = {};
    // The filter states and this block's coefficients, laid out for the
    // vector kernel.
    kernel::Lanes lanes;
};

extern template class FilterBankEngine<1>;
extern template class FilterBankEngine<2>;

using MonoFilterBank = FilterBankEngine<1>;
using StereoFilterBank = FilterBankEngine<2>;

}  // namespace ort::prism
