// The shipped engine against the plain per-sample reference: long renders of
// every mode in both builds, at block sizes from 1 to 4096, with parameter
// writes and a reset between blocks, on every kernel path. The filter states
// take the same steps in both; only the sums over the filters run in another
// order, so the outputs agree within 1e-6 of the peak. The kernel paths
// agree to the bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/dsp/SimdPath.h"
#include "tests/prism/EngineRunner.h"

namespace ort::prism {
namespace {

constexpr int kSecond = 44100;
constexpr int kLength = 2 * kSecond;

// What happens between blocks, every eighth of the render: the bank
// shrinks into one vector and grows back across the vector boundaries (the
// filters left out keep their states), takes each of the kernel's forms
// (up to 4, up to 8, more filters), the resonance changes while some
// filters sit out, detuning comes and goes, the engine is reset.
template <class Engine>
void change(Engine& e, int step) {
    switch (step) {
        case 0:
            e.setLineCount(64);
            e.setPositions(0.1f, 0.9f);
            e.setSpacingCurve(1.5f);
            e.setResonance(0.85f);
            e.setRandomDepth(0.3f);
            e.setRedrawChance(0.02f);
            e.setCrossMix(0.2f);
            e.setGainTarget(1.0f);
            e.setWetDry(0.8f);
            break;
        case 1: e.setLineCount(23); break;
        case 2: e.setLineCount(3); e.setResonance(0.6f); break;
        case 3: e.setLineCount(40); e.setRandomDepth(0.0f); break;
        case 4: e.setLineCount(64); e.setPositions(0.3f, 0.6f); break;
        case 5: e.setLineCount(6); e.setGainTarget(4.0f); e.setCrossMix(0.5f); e.setWetDry(1.0f); break;
        case 6: e.reset(); e.setResonance(0.95f); e.setLineCount(10); break;
        case 7: e.setLineCount(4); e.setSpacingCurve(-3.0f); e.setRandomDepth(1.0f); e.setRedrawChance(1.0f); break;
        default: break;
    }
}

struct Render {
    std::vector<float> out;  // left then right, per frame
    std::vector<float> vu;   // the meter read after every change
    float peak = 0.0f;
};

template <int Channels, template <int> class Engine>
Render render(float mode, int blockSize) {
    EngineRunner<Channels, Engine> bank;
    Random source;
    Render r;
    int step = 0;
    for (int start = 0; start < kLength; start += blockSize) {
        if (start >= step * kLength / 8) {
            r.vu.push_back(bank.engine.takePeak());
            change(bank.engine, step++);
            bank.engine.setMode(mode);
        }
        const int frames = std::min(blockSize, kLength - start);
        bank.run(noiseBlock(source, frames), noiseBlock(source, frames));
        for (int i = 0; i < frames; ++i) {
            r.out.push_back(bank.out1[i]);
            r.out.push_back(bank.out2[i]);
            r.peak = std::max({r.peak, std::fabs(bank.out1[i]), std::fabs(bank.out2[i])});
        }
    }
    r.vu.push_back(bank.engine.takePeak());
    return r;
}

class ShippedMatchesReference : public ::testing::TestWithParam<int> {
protected:
    template <int Channels>
    void compare() {
        const int blockSize = GetParam();
        for (float mode : {0.0f, 0.5f, 1.0f}) {
            SCOPED_TRACE(::testing::Message() << Channels << " channel(s), mode " << mode);
            const Render expected = render<Channels, reference::FilterBankEngine>(mode, blockSize);
            ASSERT_GT(expected.peak, 0.1f);
            const float tolerance = 1e-6f * expected.peak;
            std::vector<Render> paths;
            for (dsp::SimdPath path : {dsp::SimdPath::kBaseline, dsp::SimdPath::kAvx2}) {
                if (!dsp::setSimdPath(path)) continue;
                paths.push_back(render<Channels, FilterBankEngine>(mode, blockSize));
                const Render& shipped = paths.back();
                ASSERT_EQ(shipped.out.size(), expected.out.size());
                for (size_t k = 0; k < expected.out.size(); ++k)
                    ASSERT_NEAR(shipped.out[k], expected.out[k], tolerance)
                        << "path " << static_cast<int>(path) << ", frame " << k / 2;
                for (size_t k = 0; k < expected.vu.size(); ++k)
                    EXPECT_NEAR(shipped.vu[k], expected.vu[k], tolerance) << "meter read " << k;
            }
            for (const Render& other : paths) {
                EXPECT_TRUE(other.out == paths.front().out);
                EXPECT_TRUE(other.vu == paths.front().vu);
            }
        }
    }
    void TearDown() override { dsp::setSimdPath(initial); }
    const dsp::SimdPath initial = dsp::simdPath();
};

TEST_P(ShippedMatchesReference, MonoBuild) { compare<1>(); }
TEST_P(ShippedMatchesReference, StereoBuild) { compare<2>(); }

INSTANTIATE_TEST_SUITE_P(BlockSizes, ShippedMatchesReference, ::testing::Values(1, 17, 64, 512, 4096));

}  // namespace
}  // namespace ort::prism
