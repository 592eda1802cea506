// The Echoes sample engine: one circular memory per channel read at 2 to 128
// taps, in sub-blocks of up to 64 frames (SubBlockPlan.h): the taps that lag
// far enough are summed across the frames by a vector kernel, the rest frame
// by frame with the feedback. The effect class turns parameter writes into the unit values taken
// by the setters below (EchoParameterMappings.h has the conversions) and
// calls process() from the audio callbacks. Setters may run on another
// thread than process(): they only overwrite fixed-size tables and plain
// values, so a rebuild never moves memory under the audio thread.
#pragma once

#include "core/Random.h"
#include "plugins/echoes/EchoMemory.h"
#include "plugins/echoes/EchoKernels.h"
#include "plugins/echoes/FeedbackGovernor.h"
#include "plugins/echoes/SubBlockPlan.h"
#include "plugins/echoes/TapSwitcher.h"
#include "plugins/echoes/TapTables.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace ort::echoes {

// Channels: 1 for the mono build (one input, two outputs), 2 for the stereo build.
template <int Channels>
class EchoEngine {
    static_assert(Channels == 1 || Channels == 2, "the engine comes in a mono and a stereo build");

public:
    // The generator is the library's own, shared with everything else that
    // draws from it, so the sequence of draws stays the library's.
    explicit EchoEngine(Random& random);

    // False when a memory could not be allocated; the effect must then not
    // be offered to the host. process() outputs silence in that state.
    bool ok() const;

    // Tap pairs, 1..64 (two taps per pair). Rebuilds the amplitude and
    // position tables for the new count and recomputes the tap times; taps
    // the count takes in fade in at their times (TapSwitcher::join).
    void setTapPairs(int pairs);
    // Derived ratio between neighbouring taps' amplitudes, 0.5..2 (from
    // distributionRatio). Rebuilds the amplitude table.
    void setAmplitudeRatio(float ratio);
    // Derived ratio between neighbouring gaps, 0.5..2 (from
    // distributionRatio). Rebuilds the position table and the tap times.
    void setPositionRatio(float ratio);
    // Normalised first and last tap positions, fractions 0..1 of the memory
    // (the absolute last, not the span). Recomputes the tap times.
    void setTapSpan(float first, float last);
    // Derived samples of deviation per unit of the random generator, 0..1.346
    // (from randomScaleFor); 0 means no deviation and no re-draws.
    void setRandomScale(float samplesPerUnit);
    // Derived re-draw period in samples, 0..44100 (from redrawPeriodSamples).
    // Restarts the count-down from it and resets the fade step.
    void setRedrawPeriod(int samples);
    // Normalised feedback amount 0..1, used as is.
    void setFeedback(float amount);
    // Derived cross-mix factor 0..0.5 (from crossMixFor): the share of each
    // side's tap sum that crosses to the other side.
    void setCrossMix(float share);
    // Derived linear wet gain, 0..16 (from gainTargetFor); the engine glides to it.
    void setGainTarget(float linearGain);
    // Normalised wet share 0..1, used as is; the engine glides to it.
    void setWetDry(float wetShare);

    // inputs: Channels buffers; outputs: two buffers. accumulate adds to the
    // outputs instead of overwriting them. In the mono build the two output
    // pointers may be the same buffer; it then gets one mono mix of both sides.
    // A block that lets a NaN or infinity into the loop ends with the
    // memories cleared and the governor at rest, so the effect sounds again
    // as soon as the bad input has passed.
    void process(const float* const* inputs, float* const* outputs, int frames, bool accumulate);

    // Highest positive left tap sum since the last call; the call resets it.
    // Safe from another thread than process().
    float takePeak();

    // Editor display: the tap count, each tap's time in use as a fraction of
    // the memory (0..1) and its amplitude scaled by 0.8.
    int tapCount() const { return taps; }
    float tapTimeFraction(int tap) const;
    float tapDisplayAmplitude(int tap) const;

    // For meters and tests: a tap's switch fade (0..1) and the feedback loop gain.
    float tapFade(int tap) const;
    float feedbackLoopGain() const { return governor.gain(); }

    // Clears the memories and nothing else.
    void suspend();
    // Every tap at its target time at once, without the fade switch. Only
    // while the memories are silent (a fresh effect), where no jump can click.
    void settleTaps() { switcher.settle(); }
    // Back to the state after construction: silent memories, the gain and
    // wet glides and the gain target at 0, every tap at time 0 with
    // amplitude 1, the feedback governor at rest.
    void reset();

private:
    void rebuildTargetTimes(int count);
    void clearMemories();
    void recoverFromNonFinite();
    // The kernel's sums of the sub-block's long taps, into sums.
    void sumLongTaps(const EchoKernels& kernels, int frames);
    // The sub-block's feedback loop, frame by frame, after its plan and the
    // kernel sums: turns the sums into the sides' tap sums. Without Gliding
    // the gain and wet glides stand still.
    template <bool Gliding>
    void runFrames(int frames, float norm, float blockGainTarget, float& blockPeak);

    std::array<EchoMemory, Channels> memories;
    TapSwitcher switcher;
    FeedbackGovernor governor;
    // The anti-denormal noise word (dsp::NoiseWord's steps, taken a
    // sub-block at a time by the output kernel).
    int16_t noiseWord = 1;

    TapFloats amplitudes{};
    TapFloats positions{};
    int taps = 2;
    float amplitudeRatio = 1.0f;
    float positionRatio = 1.0f;
    float first = 0.0f;
    float last = 0.0f;

    float feedback = 0.0f;
    float crossMix = 0.0f;
    float gainTarget = 0.0f;
    float gainNow = 0.0f;
    float wetDry = 0.0f;
    float wetNow = 0.0f;

    int writeIndex = 0;
    float leftSum = 0.0f;   // previous sample's tap sums: the feedback source
    float rightSum = 0.0f;
    // Written once per block by the audio thread, read and reset by the editor's.
    std::atomic<float> peak{0.0f};
    static_assert(std::atomic<float>::is_always_lock_free, "the audio thread must not wait for the meter");

    // The sub-block being heard.
    SubBlockPlan plan;
    // Per frame of a sub-block: the input as cleaned; the kernel's sums of
    // the long taps for each side, which the frames then turn into the
    // sides' tap sums; and the wet share.
    std::array<float, SubBlockPlan::kFrames> dry[Channels]{};
    std::array<float, SubBlockPlan::kFrames> sums[2]{};
    std::array<float, SubBlockPlan::kFrames> wets{};
};

using MonoEchoEngine = EchoEngine<1>;
using StereoEchoEngine = EchoEngine<2>;

extern template class EchoEngine<1>;
extern template class EchoEngine<2>;

}  // namespace ort::echoes
