// The shipped engine against the plain per-sample engine: the same calls at
// the same frames give the same bits, whatever the block size and the
// kernel path, through every mode (live, capture fades both ways, steady and
// restarting voices, fast and off-grid rates, segments at the buffer's end,
// phase resets, voice-count changes).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "core/dsp/SimdPath.h"
#include "plugins/stasis/StasisEngine.h"
#include "tests/reference/stasis/ReferenceStasisEngine.h"

namespace ort::stasis {
namespace {

// 400000 frames run past the last script frame, 395000, so the final step's effect is rendered
// too.
constexpr int kFrames = 400000;

// A recorded sound under the live recording, so that voices read sound
// wherever their segments lie.
std::vector<float> recorded(int channel) {
    // Channel 0 is a sine of 0.05 radians a sample under a slow 0.0003 envelope, channel 1 a plain
    // sine of 0.21, so the two channels differ everywhere.
    std::vector<float> sound(kBufferLength);
    for (int i = 0; i < kBufferLength; ++i) {
        const float x = static_cast<float>(i);
        sound[i] = channel == 0 ? 0.5f * std::sin(0.05f * x) * std::sin(0.0003f * x) : 0.3f * std::sin(0.21f * x);
    }
    return sound;
}

// The calls made on both engines before the block that holds the step's
// frame (kScriptFrames).
template <class Engine>
void applyScriptStep(Engine& e, int step) {
    // Step numbers index kScriptFrames; both engines get the same calls in the same order.
    switch (step) {
        case 0:
            e.loadBuffer(0, recorded(0).data());
            e.loadBuffer(1, recorded(1).data());
            e.setCaptureState(70000, false);
            e.setVoiceCount(32);
            e.setPitch(48.00000001f / 72.00000001f, 0.3f, 0.2f);
            e.newRates();
            e.setRandurRange(0.003f);
            e.setSegment(0.1f, 0.45f);
            e.newStarts();
            e.newEnds();
            e.setSpread(0.3f);
            e.setWetDry(0.8f);
            break;
        // Steps 1, 9, 11 and 14 switch capture once; steps 10 and 12 make two opposite requests
        // before any sample runs.
        case 1: e.setCaptured(true); break;
        case 2:  // rates of 1.7 to 2.3: around one stretch of 16 samples per 8 frames
            e.setPitch(60.00000001f / 72.00000001f, 0.0f, 0.6f);
            e.newRates();
            break;
        case 3:  // rates of 4 to 6
            e.setPitch(1.0f, 1.0f, 1.0f);
            e.newRates();
            break;
        case 4:  // segments at the buffer's end: reads wrap
            e.setSegment(0.9f, 1.0f);
            e.newStarts();
            e.newEnds();
            break;
        case 5:  // rates near zero, off the exact grid
            e.setPitch(0.0f, 0.0f, 0.13f);
            e.newRates();
            break;
        case 6: e.resetPhases(); break;
        case 7:
            e.setVoiceCount(6);
            e.setPitch(0.6f, 0.1f, 0.0f);
            e.newRates();
            break;
        case 8:
            e.randomPhases();
            e.setRandurRange(0.0f);
            break;
        case 9: e.setCaptured(false); break;
        case 10:
            e.setCaptured(true);
            e.setCaptured(false);
            break;
        case 11: e.setCaptured(true); break;
        case 12:
            e.setCaptured(false);
            e.setCaptured(true);
            break;
        case 13:
            e.resetVoices();
            e.setVoiceCount(32);
            e.setGainFactor(0.5f);
            e.setWetDry(0.3f);
            break;
        case 14: e.setCaptured(false); break;
        default: break;
    }
}

// A step is applied before the block that contains its frame, so with large blocks it lands up to
// one block early, the same way for both engines.
constexpr int kScriptFrames[] = {0,      30000,  70000,  100000, 140000, 170000, 200000, 210000,
                                 230000, 250000, 251500, 290000, 300400, 320000, 395000};

float input(int channel, int frame) {
    // NaN at frames 7, 50028 and onward, 1e30 at frames 11, 70012 and onward, so both engines meet
    // non-finite and huge input.
    if (frame % 50021 == 7) return std::nanf("");
    if (frame % 70001 == 11) return 1e30f;
    return 0.4f * std::sin(0.0137f * static_cast<float>(frame) * (channel + 1)) +
           0.1f * std::sin(0.31f * static_cast<float>(frame));
}

template <class Engine>
std::vector<float> render(Engine& engine, int channels, int block, bool sharedOutput, std::vector<float>& vu) {
    // The first kFrames values hold the left output, the next kFrames the right.
    std::vector<float> out(2 * static_cast<size_t>(kFrames));
    std::vector<float> in[2] = {std::vector<float>(block), std::vector<float>(block)};
    int step = 0;
    for (int first = 0; first < kFrames; first += block) {
        const int n = std::min(block, kFrames - first);
        // Every step whose frame falls before the end of this block is applied now, including
        // several at once when a block spans them.
        while (step < static_cast<int>(std::size(kScriptFrames)) && kScriptFrames[step] < first + n)
            applyScriptStep(engine, step++);
        for (int c = 0; c < 2; ++c)
            for (int t = 0; t < n; ++t) in[c][t] = input(c, first + t);
        // A mono engine (channels 1) gets in[0] through both pointers.
        const float* ins[2] = {in[0].data(), in[channels - 1].data()};
        float* left = &out[first];
        // With sharedOutput both pointers alias the left half, and the right half stays zero in
        // both renders.
        float* outs[2] = {left, sharedOutput ? left : &out[kFrames + first]};
        engine.process(ins, outs, n, false);
        // One VU reading per 4096-frame span, taken at the first block that starts inside it;
        // because both engines use the same block size, their reading lists line up.
        if (first % 4096 < block) vu.push_back(engine.takePeak());
    }
    return out;
}

class StasisKernel : public ::testing::TestWithParam<std::tuple<int, dsp::SimdPath>> {
protected:
    void SetUp() override {
        // The test is skipped when the chosen SIMD path cannot be selected on this machine.
        if (!dsp::setSimdPath(std::get<1>(GetParam()))) GTEST_SKIP() << "path not available here";
    }
    // Restores the baseline path so that later tests do not inherit AVX2.
    void TearDown() override { dsp::setSimdPath(dsp::SimdPath::kBaseline); }

    template <int Channels>
    void compare(bool sharedOutput) {
        const int block = std::get<0>(GetParam());
        // Each engine draws from its own generator, so the final states compared below show
        // whether both made the same draws.
        Random shippedRandom, referenceRandom;
        auto shipped = std::make_unique<StasisEngine<Channels>>(shippedRandom);
        auto reference = std::make_unique<reference::StasisEngine<Channels>>(referenceRandom);
        std::vector<float> shippedVu, referenceVu;
        const std::vector<float> a = render(*shipped, Channels, block, sharedOutput, shippedVu);
        const std::vector<float> b = render(*reference, Channels, block, sharedOutput, referenceVu);
        size_t mismatch = 0;
        while (mismatch < a.size() && std::memcmp(&a[mismatch], &b[mismatch], sizeof(float)) == 0) ++mismatch;
        // The index splits into frame and channel: for example, mismatch 400005 is frame 5 of the
        // right channel.
        ASSERT_EQ(mismatch, a.size()) << "first difference at frame " << mismatch % kFrames << " channel "
                                      << mismatch / kFrames << ": " << a[mismatch] << " vs " << b[mismatch];
        EXPECT_EQ(shippedVu, referenceVu);
        EXPECT_EQ(shippedRandom.currentState(), referenceRandom.currentState());
        EXPECT_EQ(shipped->writePosition(), reference->writePosition());
        EXPECT_EQ(shipped->noiseState(), reference->noiseState());
        for (int v = 0; v < kMaxVoices; ++v) {
            EXPECT_EQ(shipped->voice(v).phase, reference->voice(v).phase) << v;
            EXPECT_EQ(shipped->voice(v).envelope, reference->voice(v).envelope) << v;
        }
    }
};

TEST_P(StasisKernel, StereoMatchesThePerSampleEngineBitForBit) { compare<2>(false); }
TEST_P(StasisKernel, MonoMatchesThePerSampleEngineBitForBit) { compare<1>(false); }
TEST_P(StasisKernel, MonoIntoOneBufferMatchesThePerSampleEngineBitForBit) { compare<1>(true); }

// Five block sizes times two paths make ten parameter sets, and each runs all three tests.
INSTANTIATE_TEST_SUITE_P(BlocksAndPaths, StasisKernel,
                         ::testing::Combine(::testing::Values(1, 17, 64, 512, 4096),
                                            ::testing::Values(dsp::SimdPath::kBaseline, dsp::SimdPath::kAvx2)));

}  // namespace
}  // namespace ort::stasis
