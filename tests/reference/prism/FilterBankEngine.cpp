/*
 * Per-sample reference for the Prism filter bank, templated on the mono and stereo builds. The
 * setters clamp their input and rebuild the target coefficients, damping and input scaling that
 * depend on it. Each process() call fixes the filter count for the block, turns targets into
 * detuned current coefficients, and renders through one template chosen by the summed output. The
 * band, low and sum arrays carry each filter's state from sample to sample. When any state in use
 * leaves its bound, every state is cleared.
 */
#include "tests/reference/prism/FilterBankEngine.h"

#include <limits>

#include "core/Normalised.h"
#include "core/dsp/Finite.h"
#include "core/dsp/Glide.h"
#include "plugins/prism/CoefficientScale.h"
#include "plugins/prism/ResonanceScaling.h"
#include "plugins/prism/StateBound.h"

namespace ort::prism::reference {

namespace {

// Per-sample glide steps for the wet gain and the wet share, applied on every frame in render.
constexpr float kGainGlide = 0.001f;
constexpr float kWetGlide = 0.0005f;

// Setters accept anything a caller may compute; NaN takes the lower limit.
float limited(float value, float lowest, float highest) {
    // A comparison with NaN is false, so NaN falls through to the lower limit: limited(NaN, -4, 4)
    // gives -4.
    if (!(value >= lowest)) return lowest;
    return value > highest ? highest : value;
}

// Only the top is capped, because a detuning factor above 1 can push a target coefficient past it.
float limitedCoefficient(float coefficient) {
    return coefficient > kTopCoefficient ? kTopCoefficient : coefficient;
}

}  // namespace

template <int Channels>
FilterBankEngine<Channels>::FilterBankEngine(Random& generator) : random(generator) {
    reset();
}

template <int Channels>
void FilterBankEngine<Channels>::setPositions(float lowest, float highest) {
    left = clampNormalised(lowest);
    right = clampNormalised(highest);
    rebuildTargets();
}

template <int Channels>
void FilterBankEngine<Channels>::setSpacingCurve(float k) {
    curve = limited(k, -4.0f, 4.0f);
    rebuildTargets();
}

template <int Channels>
void FilterBankEngine<Channels>::setLineCount(int count) {
    if (count < kMinLines) count = kMinLines;
    if (count > kMaxLines) count = kMaxLines;
    // Rounds down to an even count after clamping, so 23 becomes 22. Input scaling depends on the
    // count, so it is recomputed afterwards.
    lines = 2 * (count / 2);
    rebuildTargets();
    inputScaling = inputScalingFor(resonance, lines);
}

template <int Channels>
void FilterBankEngine<Channels>::setResonance(float value) {
    resonance = clampNormalised(value);
    // Damping and input scaling both depend on the resonance, so both are recomputed together.
    damping = dampingFor(resonance);
    inputScaling = inputScalingFor(resonance, lines);
}

template <int Channels>
void FilterBankEngine<Channels>::setRandomDepth(float value) { depth = limited(value, 0.0f, 1.0f); }

template <int Channels>
void FilterBankEngine<Channels>::setRedrawChance(float value) { chance = limited(value, 0.0f, 1.0f); }

template <int Channels>
void FilterBankEngine<Channels>::setMode(float value) { mode = value; }

template <int Channels>
void FilterBankEngine<Channels>::setCrossMix(float value) { share = limited(value, 0.0f, 0.5f); }

template <int Channels>
void FilterBankEngine<Channels>::setGainTarget(float gain) { gainTarget = limited(gain, 0.0f, 16.0f); }

template <int Channels>
void FilterBankEngine<Channels>::setWetDry(float wet) { wetDry = clampNormalised(wet); }

template <int Channels>
void FilterBankEngine<Channels>::rebuildTargets() {
    const int count = lines;
    for (int i = 0; i < count; ++i) {
        // A line's coefficient comes from a position between the low and high ends, spread by the
        // spacing curve. The stereo build writes it to both filters of the line's pair.
        const float c = coefficientAt(left + (right - left) * lineShare(i, count, curve));
        if constexpr (Channels == 2) {
            target[2 * i] = c;
            target[2 * i + 1] = c;
        } else {
            target[i] = c;
        }
    }
}

template <int Channels>
void FilterBankEngine<Channels>::updateCoefficients(int filters) {
    const float d = depth;
    const float z = chance;
    // Maps the generator's output onto 0..1.
    const auto draw = [this] { return static_cast<float>(random.next()) / static_cast<float>(Random::kMax); };
    // At depth 0 the coefficients equal the targets and nothing is drawn from the generator.
    if (d == 0.0f) {
        // The factors keep their values for when detuning returns.
        for (int j = 0; j < filters; ++j) current[j] = target[j];
    } else if constexpr (Channels == 2) {
        for (int i = 0; i < filters / 2; ++i) {
            // Each pair makes one draw, and a second only when that draw falls below the chance. A
            // new factor lies in 1 ± depth/2, so depth 0.3 gives 0.85..1.15. Both filters of a
            // pair share the factor.
            if (draw() < z) factor[i] = (draw() - 0.5f) * d + 1.0f;
            current[2 * i] = limitedCoefficient(target[2 * i] * factor[i]);
            current[2 * i + 1] = limitedCoefficient(target[2 * i + 1] * factor[i]);
        }
    } else {
        for (int j = 0; j < filters; ++j) {
            // The mono build keeps one factor per filter, with the same draw pattern as the stereo
            // loop.
            if (draw() < z) factor[j] = (draw() - 0.5f) * d + 1.0f;
            current[j] = limitedCoefficient(target[j] * factor[j]);
        }
    }
    // Each filter integrates with its own coefficient and the next one; the
    // last has no next one in use, so it takes its own twice rather than a
    // coefficient left over from a larger bank.
    current[filters] = current[filters - 1];
}

template <int Channels>
void FilterBankEngine<Channels>::process(const float* const* inputs, float* const* outputs, int frames,
                                         bool accumulate) {
    // One count for the whole block, whatever the editor writes meanwhile.
    const int filters = 2 * pairCount();
    // Coefficients and detuning are redrawn once per block, before any sample is rendered.
    updateCoefficients(filters);
    const float selected = mode;
    // Exact matches: 0 selects low pass, 0.5 band pass, and any other value high pass.
    if (selected == 0.0f)
        render<SummedOutput::LowPass>(inputs, outputs, frames, accumulate, filters);
    else if (selected == 0.5f)
        render<SummedOutput::BandPass>(inputs, outputs, frames, accumulate, filters);
    else
        render<SummedOutput::HighPass>(inputs, outputs, frames, accumulate, filters);
    // The filters feed back on themselves: a state gone non-finite would stay
    // so for good, one far past full scale would ring for seconds. Cleared
    // here, the bank sounds again from the first block after the bad input.
    if (!allWithinLimit(band, filters) || !allWithinLimit(low, filters)) clearFilterStates();
}

template <int Channels>
template <SummedOutput Output>
void FilterBankEngine<Channels>::render(const float* const* inputs, float* const* outputs, int frames,
                                        bool accumulate, int filters) {
    const float* first = inputs[0];
    const float* second = Channels == 2 ? inputs[1] : nullptr;
    float* out1 = outputs[0];
    float* out2 = outputs[1];
    // Only the mono build can mix both sides into one shared output buffer.
    const bool oneBuffer = Channels == 1 && out1 == out2;
    const auto store = [accumulate](float& out, float value) {
        if (accumulate)
            out += value;
        else
            out = value;
    };

    for (int i = 0; i < frames; ++i) {
        // Read before any write: the host may process in place.
        const float input = dsp::cleanSample(first[i]);
        float secondInput = 0.0f;
        if constexpr (Channels == 2) secondInput = dsp::cleanSample(second[i]);

        const float n = noise.next();
        dsp::glide(gainNow, gainTarget, kGainGlide);
        dsp::glide(wetNow, wetDry, kWetGlide);
        // Input plus noise, scaled by the gliding gain and the resonance-dependent input scaling,
        // then passed through the drive limit.
        const float drive = limitedDrive((input + n) * gainNow * inputScaling);
        const float a = damping;

        const auto filter = [&](int j) {
            // The high output uses the previous sample's sum. Band integrates high with this
            // filter's coefficient, and low integrates band with the next filter's coefficient,
            // which is why updateCoefficients fills current[filters]. The new sum, damped band
            // plus low, feeds the next sample.
            const float high = drive - sum[j];
            band[j] = band[j] + current[j] * high;
            low[j] = low[j] + current[j + 1] * band[j];
            sum[j] = a * band[j] + low[j];
            if constexpr (Output == SummedOutput::LowPass)
                return low[j];
            else if constexpr (Output == SummedOutput::BandPass)
                return band[j];
            else
                return high;
        };
        float sumLeft = 0.0f;
        float sumRight = 0.0f;
        // Even filters add to the left sum and odd filters to the right, in filter order.
        for (int j = 0; j < filters; j += 2) {
            sumLeft += filter(j);
            sumRight += filter(j + 1);
        }

        // Only finite sums reach the meter: the host reads it as an integer,
        // which an infinity cannot become.
        if (sumLeft > peak && sumLeft <= std::numeric_limits<float>::max()) peak = sumLeft;

        const float s = share;
        const float mixedLeft = (1.0f - s) * sumLeft + s * sumRight;
        const float mixedRight = (1.0f - s) * sumRight + s * sumLeft;
        const float wet = wetNow;
        const float dry = 1.0f - wet;
        if constexpr (Channels == 1) {
            if (oneBuffer) {
                // The shared buffer gets the wet share of both mixed sides but the dry signal only
                // once.
                store(out1[i], wet * (mixedLeft + mixedRight) + dry * (input + n));
            } else {
                store(out1[i], wet * mixedLeft + dry * (input + n));
                store(out2[i], wet * mixedRight + dry * (input + n));
            }
        } else {
            store(out1[i], wet * mixedLeft + dry * (input + n));
            store(out2[i], wet * mixedRight + dry * (secondInput + n));
        }
    }
}

template <int Channels>
float FilterBankEngine<Channels>::linePosition(int line) const {
    if (line < 0 || line >= lines) return 0.0f;
    // Reports the coefficient in use, detuning included; in stereo this is the first filter of the
    // line's pair.
    return positionOf(Channels == 2 ? current[2 * line] : current[line]);
}

template <int Channels>
float FilterBankEngine<Channels>::takePeak() {
    const float highest = peak;
    peak = 0.0f;
    return highest;
}

template <int Channels>
void FilterBankEngine<Channels>::clearFilterStates() {
    // Clears the states of all kMaxFilters filters, so filters outside the current count start
    // from silence when the count grows.
    for (int j = 0; j < kMaxFilters; ++j) {
        band[j] = 0.0f;
        low[j] = 0.0f;
        sum[j] = 0.0f;
    }
}

template <int Channels>
void FilterBankEngine<Channels>::reset() {
    gainNow = 0.0f;
    wetNow = 0.0f;
    // Mode 0 means the next render is low pass until setMode changes it.
    mode = 0.0f;
    damping = 0.4f;
    inputScaling = 1.0f;
    peak = 0.0f;
    noise.reset();
    clearFilterStates();
    // Positions, curve, count, depth, chance, cross-mix, gain target and wet share are left as
    // they are. Targets stay at this value until a setter rebuilds them.
    for (float& t : target) t = 0.13f;
    for (float& c : current) c = 0.13f;
    // A factor of 1 means no detuning until a redraw replaces it.
    for (float& m : factor) m = 1.0f;
}

template class FilterBankEngine<1>;
template class FilterBankEngine<2>;

}  // namespace ort::prism::reference
