#include "plugins/prism/FilterBankEngine.h"

#include "core/Normalised.h"
#include "core/dsp/SimdPath.h"
#include "plugins/prism/CoefficientScale.h"
#include "plugins/prism/ResonanceScaling.h"
#include "plugins/prism/StateBound.h"

namespace ort::prism {

namespace {

// Setters accept anything a caller may compute; NaN takes the lower limit.
float limited(float value, float lowest, float highest) {
    if (!(value >= lowest)) return lowest;
    return value > highest ? highest : value;
}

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
    lines = 2 * (count / 2);
    rebuildTargets();
    inputScaling = inputScalingFor(resonance, lines);
}

template <int Channels>
void FilterBankEngine<Channels>::setResonance(float value) {
    resonance = clampNormalised(value);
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
    const auto draw = [this] { return static_cast<float>(random.next()) / static_cast<float>(Random::kMax); };
    if (d == 0.0f) {
        // The factors keep their values for when detuning returns.
        for (int j = 0; j < filters; ++j) current[j] = target[j];
    } else if constexpr (Channels == 2) {
        for (int i = 0; i < filters / 2; ++i) {
            if (draw() < z) factor[i] = (draw() - 0.5f) * d + 1.0f;
            current[2 * i] = limitedCoefficient(target[2 * i] * factor[i]);
            current[2 * i + 1] = limitedCoefficient(target[2 * i + 1] * factor[i]);
        }
    } else {
        for (int j = 0; j < filters; ++j) {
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
void FilterBankEngine<Channels>::layOutCoefficients(int filters) {
    const int pairs = kernel::pairOf(filters - 1) + 1;
    for (int j = 0; j < filters; ++j) {
        lanes.first[kernel::slotOf(j)] = current[j];
        lanes.second[kernel::slotOf(j)] = current[j + 1];
    }
    // The lanes of the last pair past the bank: coefficients 0 hold their
    // states as they are, and the mask keeps their outputs out of the sums.
    for (int j = filters; j < pairs * 2 * kernel::kLanes; ++j) {
        lanes.first[kernel::slotOf(j)] = 0.0f;
        lanes.second[kernel::slotOf(j)] = 0.0f;
    }
    const int used = filters / 2 - (pairs - 1) * kernel::kLanes;
    for (int lane = 0; lane < kernel::kLanes; ++lane) lanes.keep[lane] = lane < used ? -1 : 0;
}

template <int Channels>
void FilterBankEngine<Channels>::process(const float* const* inputs, float* const* outputs, int frames,
                                         bool accumulate) {
    // One count for the whole block, whatever the editor writes meanwhile.
    const int filters = 2 * pairCount();
    updateCoefficients(filters);
    layOutCoefficients(filters);
    const float selected = mode;
    const SummedOutput output = selected == 0.0f   ? SummedOutput::LowPass
                                : selected == 0.5f ? SummedOutput::BandPass
                                                   : SummedOutput::HighPass;

    kernel::Block block;
    block.first = inputs[0];
    block.second = Channels == 2 ? inputs[1] : nullptr;
    block.out1 = outputs[0];
    block.out2 = outputs[1];
    block.frames = frames;
    block.accumulate = accumulate;
    block.oneBuffer = Channels == 1 && outputs[0] == outputs[1];
    block.noiseWord = noiseWord;
    block.gain = gainNow;
    block.gainTarget = gainTarget;
    block.wet = wetNow;
    block.wetTarget = wetDry;
    block.inputScaling = inputScaling;
    block.damping = damping;
    block.share = share;

    kernel::Run run = kernel::runBaseline;
#if defined(ORT_HAS_AVX2_PATH)
    if (dsp::simdPath() == dsp::SimdPath::kAvx2) run = kernel::runAvx2;
#endif
    run(lanes, block, Channels, filters, output);

    noiseWord = block.noiseWord;
    gainNow = block.gain;
    wetNow = block.wet;
    if (frames > 0)
        for (int j = 0; j < filters; ++j) lanes.sumDamping[kernel::slotOf(j)] = block.damping;
    if (block.peak > peak.load(std::memory_order_relaxed)) peak.store(block.peak, std::memory_order_relaxed);

    // The filters feed back on themselves: a state gone non-finite would stay
    // so for good, one far past full scale would ring for seconds. Cleared
    // here, the bank sounds again from the first block after the bad input.
    // The lanes past the bank hold states that passed this check before.
    const int slots = (kernel::pairOf(filters - 1) + 1) * 2 * kernel::kLanes;
    if (!allWithinLimit(lanes.band, slots) || !allWithinLimit(lanes.low, slots)) clearFilterStates();
}

template <int Channels>
float FilterBankEngine<Channels>::linePosition(int line) const {
    if (line < 0 || line >= lines) return 0.0f;
    return positionOf(Channels == 2 ? current[2 * line] : current[line]);
}

template <int Channels>
float FilterBankEngine<Channels>::takePeak() {
    return peak.exchange(0.0f);
}

template <int Channels>
void FilterBankEngine<Channels>::clearFilterStates() {
    for (int k = 0; k < kernel::Lanes::kSlots; ++k) {
        lanes.band[k] = 0.0f;
        lanes.low[k] = 0.0f;
    }
}

template <int Channels>
void FilterBankEngine<Channels>::reset() {
    gainNow = 0.0f;
    wetNow = 0.0f;
    mode = 0.0f;
    damping = 0.4f;
    inputScaling = 1.0f;
    peak.store(0.0f, std::memory_order_relaxed);
    noiseWord = 1;
    clearFilterStates();
    for (float& t : target) t = 0.13f;
    for (float& c : current) c = 0.13f;
    for (float& m : factor) m = 1.0f;
}

template class FilterBankEngine<1>;
template class FilterBankEngine<2>;

}  // namespace ort::prism
