// The shipped engine against the plain per-sample engine: the same calls
// between the same blocks give the same bits, whatever the block size and
// the kernel path, through every kind of motion (orbits both ways, centre
// glides and jumps, delays up to the line's length, attenuation, phase
// offsets), resets, suspends and hostile input.
#include "core/dsp/SimdPath.h"
#include "plugins/transit/MotionEngine.h"
#include "plugins/transit/ParameterMapping.h"
#include "tests/reference/transit/ReferenceMotionEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <tuple>
#include <vector>

namespace ort::transit {
namespace {

// Frames per channel; the output buffer holds left and then right, each this long.
constexpr int kFrames = 300000;

// Script steps, run in order by index; each sets the engine through its setters alone, so both
// engines receive identical calls.
template <class Engine>
void applyScriptStep(Engine& e, int step) {
    switch (step) {
        case 0:  // everything moving
            e.setWetShare(0.7f);
            e.setVolumeGain(volumeGain(1.0f));
            e.setAttenuationDepth(0.6f);
            e.setDelayDepth(1.0f);
            e.setCentreGlideCoefficient(centreGlideCoefficient(0.01f, 44100.0f));
            e.setOrbitRadius(1.0f);
            e.setOrbitPhaseIncrement(orbitPhaseIncrement(orbitFrequency(0.8f), 44100.0f));
            e.setCentreX(0.9f);
            e.setCentreY(0.1f);
            e.setSeparation(1.0f);
            e.setPhaseOffset(phaseOffsetSteps(0.2f));
            break;
        case 1:  // the other way round, fast
            e.setOrbitPhaseIncrement(orbitPhaseIncrement(orbitFrequency(0.0f), 44100.0f));
            e.setPhaseOffset(phaseOffsetSteps(1.0f));
            break;
        case 2:  // still in the plane's corner: the delay runs up to the line's length
            e.setOrbitRadius(0.0f);
            e.setCentreGlideCoefficient(1.0f);
            e.setCentreX(1.0f);
            e.setCentreY(1.0f);
            e.setSeparation(0.0f);
            break;
        case 3: e.suspend(); break;
        case 4:  // a slow glide back to the middle, the wet share and depth moving
            e.setCentreGlideCoefficient(centreGlideCoefficient(0.2f, 44100.0f));
            e.setCentreX(0.5f);
            e.setCentreY(0.5f);
            e.setWetShare(0.2f);
            e.setDelayDepth(0.3f);
            e.setOrbitRadius(0.4f);
            e.setOrbitPhaseIncrement(orbitPhaseIncrement(orbitFrequency(0.6f), 44100.0f));
            break;
        case 5:
            e.reset();
            e.setAttenuationDepth(1.0f);
            e.setVolumeGain(volumeGain(0.5f));
            break;
        default: break;
    }
}

// Frame at which each step takes effect; step i runs before the block that contains frame
// kScriptFrames[i].
constexpr int kScriptFrames[] = {0, 40000, 70000, 190000, 200000, 260000};

// Mostly a sine per source, its frequency scaled by source + 1, with NaN, -infinity and 3e38
// inserted at sparse, irregular frames, so both engines meet the same non-finite and near-overflow
// samples.
float input(int source, int frame) {
    if (frame % 40009 == 3) return std::nanf("");
    if (frame % 60013 == 5) return -HUGE_VALF;
    if (frame % 50021 == 9) return 3e38f;
    return 0.5f * std::sin(0.031f * static_cast<float>(frame) * (source + 1));
}

template <class Engine>
std::vector<float> render(Engine& engine, int sources, int block, bool oneOutputBuffer, bool accumulate,
                          std::vector<float>& peaks) {
    // Filled with 0.25 rather than 0, so an accumulating process adds onto a known value and a
    // replacing one must overwrite it.
    std::vector<float> out(2 * static_cast<size_t>(kFrames), 0.25f);
    std::vector<float> in[2] = {std::vector<float>(block), std::vector<float>(block)};
    int step = 0;
    for (int first = 0; first < kFrames; first += block) {
        const int n = std::min(block, kFrames - first);
        // Steps land on block boundaries, so the frame a step takes effect at depends on the block
        // size; both renders share the block size and so the schedule.
        while (step < static_cast<int>(std::size(kScriptFrames)) && kScriptFrames[step] < first + n)
            applyScriptStep(engine, step++);
        for (int s = 0; s < 2; ++s)
            for (int t = 0; t < n; ++t) in[s][t] = input(s, first + t);
        // With one source, both input pointers name the first buffer.
        const float* ins[2] = {in[0].data(), in[sources - 1].data()};
        float* left = &out[first];
        // With oneOutputBuffer, both outputs alias the left half, and the right half keeps its
        // 0.25 in both renders.
        float* outs[2] = {left, oneOutputBuffer ? left : &out[kFrames + first]};
        engine.process(ins, outs, n, accumulate);
        // Picks exactly one block per 4096-frame stretch, the one whose start falls within the
        // stretch's first `block` frames: every block for 4096, frames 0, 4096 and so on for 1.
        if (first % 4096 < block) {
            // takePeak is read at the same blocks in both renders, so whatever it does to the peak
            // happens at the same frames.
            peaks.push_back(engine.takePeak());
            peaks.push_back(engine.lastDelay());
            peaks.push_back(engine.delayChange());
            for (int s = 0; s < sources; ++s) {
                peaks.push_back(engine.sourcePosition(s).x);
                peaks.push_back(engine.smoothedCentre(s).y);
            }
        }
    }
    return out;
}

class TransitKernel : public ::testing::TestWithParam<std::tuple<int, dsp::SimdPath>> {
protected:
    // A path the machine lacks skips the test instead of failing it.
    void SetUp() override {
        if (!dsp::setSimdPath(std::get<1>(GetParam()))) GTEST_SKIP() << "path not available here";
    }
    // Restores the baseline path so that later tests do not inherit AVX2.
    void TearDown() override { dsp::setSimdPath(dsp::SimdPath::kBaseline); }

    template <int Channels>
    void compare(bool oneOutputBuffer, bool accumulate) {
        const int block = std::get<0>(GetParam());
        auto shipped = std::make_unique<MotionEngine<Channels>>();
        auto reference = std::make_unique<reference::MotionEngine<Channels>>();
        std::vector<float> shippedState, referenceState;
        const std::vector<float> a = render(*shipped, Channels, block, oneOutputBuffer, accumulate, shippedState);
        const std::vector<float> b = render(*reference, Channels, block, oneOutputBuffer, accumulate, referenceState);
        // Compares bit patterns with memcmp rather than ==, so NaN outputs match when their bits
        // match, and -0 differs from +0.
        size_t mismatch = 0;
        while (mismatch < a.size() && std::memcmp(&a[mismatch], &b[mismatch], sizeof(float)) == 0) ++mismatch;
        // The flat index splits into a frame (mod kFrames) and a channel (div kFrames).
        ASSERT_EQ(mismatch, a.size()) << "first difference at frame " << mismatch % kFrames << " channel "
                                      << mismatch / kFrames << ": " << a[mismatch] << " vs " << b[mismatch];
        ASSERT_EQ(shippedState.size(), referenceState.size());
        // The sampled state must match bit for bit as well.
        EXPECT_EQ(0, std::memcmp(shippedState.data(), referenceState.data(), shippedState.size() * sizeof(float)));
    }
};

// Covers stereo with separate outputs replacing, mono accumulating, and mono writing both outputs
// into one buffer.
TEST_P(TransitKernel, StereoMatchesThePerSampleEngineBitForBit) { compare<2>(false, false); }
TEST_P(TransitKernel, MonoAddingMatchesThePerSampleEngineBitForBit) { compare<1>(false, true); }
TEST_P(TransitKernel, MonoIntoOneBufferMatchesThePerSampleEngineBitForBit) { compare<1>(true, false); }

// Five block sizes times two paths give ten runs of each test.
INSTANTIATE_TEST_SUITE_P(BlocksAndPaths, TransitKernel,
                         ::testing::Combine(::testing::Values(1, 17, 64, 512, 4096),
                                            ::testing::Values(dsp::SimdPath::kBaseline, dsp::SimdPath::kAvx2)));

}  // namespace
}  // namespace ort::transit
