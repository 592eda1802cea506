// The Echoes engine as the plain per-sample loop: every frame sums its taps
// in tap order, one product at a time. The shipped engine sums the long taps
// across time instead; the tests hold it to this one and the benchmark
// measures it against this one. Not part of any plug-in.
//
// One circular memory per channel read at 2 to 128 taps; the setters take
// the unit values of EchoParameterMappings.h.
#pragma once

#include "core/Random.h"
#include "core/dsp/NoiseWord.h"
#include "plugins/echoes/EchoMemory.h"
#include "plugins/echoes/FeedbackGovernor.h"
#include "plugins/echoes/TapSwitcher.h"
#include "plugins/echoes/TapTables.h"

#include <array>

namespace ort::echoes::reference {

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

    std::array<EchoMemory, Channels> memories;
    TapSwitcher switcher;
    FeedbackGovernor governor;
    dsp::NoiseWord noise;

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
    float peak = 0.0f;
};

using MonoEchoEngine = EchoEngine<1>;
using StereoEchoEngine = EchoEngine<2>;

extern template class EchoEngine<1>;
extern template class EchoEngine<2>;

}  // namespace ort::echoes::reference
