// The shipped engine (long taps summed across time by the vector kernels)
// against the plain per-sample reference: long renders of every build and
// output mode, at awkward and at large block sizes, with parameter writes,
// program changes, suspends and hostile samples between and inside blocks.
// The sums run in another order, so the outputs agree within 1e-6 of the
// render's peak (4e-7 is the most seen); every kernel path gives the same
// bits.
#include "core/dsp/SimdPath.h"
#include "plugins/echoes/EchoEngine.h"
#include "plugins/echoes/EchoParameterMappings.h"
#include "tests/reference/echoes/ReferenceEchoEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace ort::test {
namespace {

using dsp::SimdPath;

enum class Mode { kMono, kMonoOneBufferAdding, kStereo, kStereoShortTaps, kStereoFewTapsRedrawing };
const char* const kModeNames[] = {"Mono", "MonoOneBufferAdding", "Stereo", "StereoShortTaps", "StereoFewTapsRedrawing"};

constexpr int kFrames = 3 * 44100;

// Music with silences, a loud stretch for the governor, and hostile samples.
float inputSample(int channel, int i) {
    if (i % 20011 == 777) return std::numeric_limits<float>::quiet_NaN();
    if (i % 30011 == 5) return channel ? -std::numeric_limits<float>::infinity() : 1e30f;
    if (i % 25013 == 9) return 1e-40f;  // a denormal
    if (i > 60000 && i < 66000) return 0.0f;
    const float x = static_cast<float>(i);
    const float loud = i > 90000 && i < 100000 ? 4.0f : 0.5f;
    return loud * std::sin(0.013f * x + static_cast<float>(channel)) * std::sin(0.0007f * x);
}

struct Render {
    std::vector<float> out[2];
    std::vector<float> peaks;  // the meter, read every 4096 frames
    std::vector<float> tapTimes;
};

// The settings a program change writes, as the effect writes them.
template <typename Engine>
void program(Engine& e, float pairs, float first, float last, float ranDel, float varRate, float feedback) {
    e.setTapPairs(echoes::tapPairsFor(pairs));
    e.setAmplitudeRatio(echoes::distributionRatio(0.35f));
    e.setPositionRatio(echoes::distributionRatio(0.7f));
    e.setTapSpan(first, last);
    e.setGainTarget(echoes::gainTargetFor(0.85f));
    e.setRandomScale(echoes::randomScaleFor(ranDel));
    e.setRedrawPeriod(echoes::redrawPeriodSamples(varRate));
    e.setCrossMix(echoes::crossMixFor(0.3f));
    e.setFeedback(feedback);
    e.setWetDry(0.7f);
}

// Writes between blocks, by the first block that starts at or after a frame.
template <typename Engine>
void changesAt(Mode mode, int frame, int nextFrame, Engine& e) {
    auto at = [&](int when) { return frame <= when && when < nextFrame; };
    if (mode == Mode::kStereoFewTapsRedrawing) {
        // Settled taps with long quiet stretches between re-draws: which tap
        // a re-draw picks, its deviation and when the count-down ends all
        // follow every draw and count-down step taken while quiet.
        if (at(0)) {
            program(e, 0.0f, 0.0f, 0.3f, 0.25f, 0.2f, 0.6f);
            e.settleTaps();
        }
        if (at(30000)) e.setRandomScale(0.0f);  // the deviated taps move back to their targets
        if (at(50000)) e.setTapSpan(0.01f, 0.25f);  // stale with the deviation off
        if (at(70000)) e.setRandomScale(echoes::randomScaleFor(0.3f));  // the count-down runs on
        if (at(100000)) e.setTapPairs(echoes::tapPairsFor(0.04f));
        return;
    }
    const bool shortTaps = mode == Mode::kStereoShortTaps;
    if (at(0)) program(e, 1.0f, 0.0f, shortTaps ? 0.0004f : 0.3f, 0.25f, 0.05f, 0.6f);
    if (at(20000)) e.setTapPairs(echoes::tapPairsFor(0.3f));  // taps leave, then come back below
    if (at(30000)) e.setTapPairs(echoes::tapPairsFor(1.0f));
    if (at(40000)) e.setTapSpan(0.01f, shortTaps ? 0.0002f : 0.2f);
    if (at(50000)) e.setFeedback(1.0f);
    if (at(70000)) program(e, 0.6f, 0.0f, shortTaps ? 0.0001f : 0.05f, 0.5f, 0.0f, 0.9f);
    if (at(80000)) e.suspend();
    if (at(100000)) e.setGainTarget(echoes::gainTargetFor(1.0f));
    if (at(110000)) {
        e.reset();
        program(e, 0.8f, 0.002f, 0.1f, 0.0f, 0.3f, 0.4f);
        e.settleTaps();
    }
}

template <template <int> class Engine, int Channels>
Render render(Mode mode, int block) {
    Random random;
    Engine<Channels> engine(random);
    std::vector<float> in[2];
    for (int c = 0; c < 2; ++c) {
        in[c].resize(kFrames);
        for (int i = 0; i < kFrames; ++i) in[c][i] = inputSample(c, i);
    }
    Render r;
    const bool adding = mode == Mode::kMonoOneBufferAdding;
    for (auto& out : r.out) out.assign(kFrames, adding ? 0.125f : 0.0f);
    for (int done = 0; done < kFrames; done += block) {
        const int n = std::min(block, kFrames - done);
        changesAt(mode, done, done + n, engine);
        const float* inputs[2] = {in[0].data() + done, in[1].data() + done};
        float* outputs[2] = {r.out[0].data() + done, (adding ? r.out[0] : r.out[1]).data() + done};
        engine.process(inputs, outputs, n, adding);
        if ((done + n) / 4096 != done / 4096) r.peaks.push_back(engine.takePeak());
    }
    for (int t = 0; t < engine.tapCount(); ++t) r.tapTimes.push_back(engine.tapTimeFraction(t));
    return r;
}

template <template <int> class Engine>
Render renderMode(Mode mode, int block) {
    return mode == Mode::kMono || mode == Mode::kMonoOneBufferAdding ? render<Engine, 1>(mode, block)
                                                                      : render<Engine, 2>(mode, block);
}

float peakOf(const std::vector<float>& v) {
    float peak = 0.0f;
    for (float x : v) peak = std::max(peak, std::fabs(x));
    return peak;
}

class ShippedMatchesReference : public ::testing::TestWithParam<std::tuple<Mode, int>> {
protected:
    void TearDown() override { dsp::setSimdPath(initial); }
    const SimdPath initial = dsp::simdPath();
};

TEST_P(ShippedMatchesReference, WithinAMillionthOfPeakOnEveryPath) {
    const auto [mode, block] = GetParam();
    const Render reference = renderMode<echoes::reference::EchoEngine>(mode, block);
    std::vector<Render> shipped;
    for (SimdPath path : {SimdPath::kBaseline, SimdPath::kAvx2}) {
        if (!dsp::setSimdPath(path)) continue;
        shipped.push_back(renderMode<echoes::EchoEngine>(mode, block));
        const Render& r = shipped.back();
        for (int c = 0; c < 2; ++c) {
            const float peak = peakOf(reference.out[c]);
            ASSERT_GT(peak, 0.1f);
            float worst = 0.0f;
            for (int i = 0; i < kFrames; ++i) worst = std::max(worst, std::fabs(r.out[c][i] - reference.out[c][i]));
            EXPECT_LE(worst, 1e-6f * peak) << "output " << c << ", path " << static_cast<int>(path);
        }
        // The meter reads the raw tap sum, before the wet share, and with
        // the gain up to +24 dB: the loop's rounding shows there at a few
        // millionths of its own level.
        ASSERT_EQ(r.peaks.size(), reference.peaks.size());
        const float loudest = peakOf(reference.peaks);
        for (size_t k = 0; k < r.peaks.size(); ++k) EXPECT_NEAR(r.peaks[k], reference.peaks[k], 1e-5f * loudest) << k;
        EXPECT_EQ(r.tapTimes, reference.tapTimes);
    }
    for (const Render& r : shipped) {
        EXPECT_TRUE(r.out[0] == shipped.front().out[0] && r.out[1] == shipped.front().out[1]);
        EXPECT_EQ(r.peaks, shipped.front().peaks);
    }
}

INSTANTIATE_TEST_SUITE_P(Renders, ShippedMatchesReference,
                         ::testing::Combine(::testing::Values(Mode::kMono, Mode::kMonoOneBufferAdding, Mode::kStereo,
                                                              Mode::kStereoShortTaps, Mode::kStereoFewTapsRedrawing),
                                            ::testing::Values(1, 17, 64, 512, 4096)),
                         [](const auto& info) {
                             return std::string(kModeNames[static_cast<int>(std::get<0>(info.param))]) + "Block" +
                                    std::to_string(std::get<1>(info.param));
                         });

// Fully dry on silence the output is the anti-denormal noise alone, 15
// orders of magnitude below what the renders' tolerance can see: it must be
// the reference's bit for bit, across sub-blocks, blocks and vector tails.
template <template <int> class Engine, int Channels>
std::vector<float> dryNoise(int block) {
    Random random;
    Engine<Channels> engine(random);
    engine.setWetDry(0.0f);
    const std::vector<float> silence(block, 0.0f);
    std::vector<float> out(3000), other(block);
    for (int done = 0; done < 3000; done += block) {
        const int n = std::min(block, 3000 - done);
        const float* inputs[2] = {silence.data(), silence.data()};
        float* outputs[2] = {out.data() + done, other.data()};
        engine.process(inputs, outputs, n, false);
    }
    return out;
}

TEST(ShippedNoise, EqualsTheReferenceBitForBitOnEveryPath) {
    const SimdPath initial = dsp::simdPath();
    for (int block : {1, 17, 64, 100, 512}) {
        const std::vector<float> mono = dryNoise<echoes::reference::EchoEngine, 1>(block);
        const std::vector<float> stereo = dryNoise<echoes::reference::EchoEngine, 2>(block);
        ASSERT_NE(mono[1], 0.0f);
        for (SimdPath path : {SimdPath::kBaseline, SimdPath::kAvx2}) {
            if (!dsp::setSimdPath(path)) continue;
            EXPECT_EQ((dryNoise<echoes::EchoEngine, 1>(block)), mono) << block << " path " << static_cast<int>(path);
            EXPECT_EQ((dryNoise<echoes::EchoEngine, 2>(block)), stereo) << block << " path " << static_cast<int>(path);
        }
    }
    dsp::setSimdPath(initial);
}

}  // namespace
}  // namespace ort::test
