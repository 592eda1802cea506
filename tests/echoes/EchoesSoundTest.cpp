// The engine behind the effect's audio callbacks: a bad input sample, more
// taps under feedback, the taps of a fresh effect, the mono build's single
// output buffer, the meter.
#include <algorithm>
#include <cmath>
#include <limits>

#include "tests/echoes/EchoesFixture.h"

namespace ort::echoes {
namespace {

std::vector<float> tone(int frames, int offset) {
    std::vector<float> x(frames);
    for (int i = 0; i < frames; ++i) x[i] = 0.5f * std::sin(0.02f * static_cast<float>(i + offset));
    return x;
}

TEST_F(StereoEchoes, ANonFiniteInputDoesNotSilenceTheEffectForGood) {
    set(kFeedback, 0.5f);
    set(kLast, 0.01f);
    std::vector<float> left, right;
    int offset = 0;
    for (int block = 0; block < 20; ++block, offset += 512) runBlock(tone(512, offset), left, right);
    std::vector<float> bad = tone(512, offset);
    bad[100] = std::numeric_limits<float>::quiet_NaN();
    bad[511] = std::numeric_limits<float>::infinity();
    runBlock(bad, left, right);
    for (int block = 0; block < 20; ++block, offset += 512) {
        runBlock(tone(512, offset), left, right);
        for (int i = 0; i < 512; ++i) ASSERT_TRUE(std::isfinite(left[i]) && std::isfinite(right[i])) << block;
    }
    EXPECT_GT(std::fabs(left[300]), 0.01f);
    EXPECT_GT(effect->getVu(), 0.0f);
    EXPECT_EQ(effect->getVu(), 0.0f);  // the query resets the meter
}

// More taps while the loop feeds back: the new ones must not all sound on
// the sample just written (which ran the loop away to a million).
TEST_F(MonoEchoes, MoreTapsUnderFeedbackStayBounded) {
    set(kFirst, 0.05f);
    set(kLast, 0.15f);
    set(kFeedback, 0.5f);
    std::vector<float> left, right;
    float loudest = 0.0f;
    for (int block = 0; block < 250; ++block) {
        if (block == 80) set(kNrOfDel, 1.0f);
        runBlock(tone(512, 512 * block), left, right);
        for (int i = 0; i < 512; ++i) loudest = std::max({loudest, std::fabs(left[i]), std::fabs(right[i])});
    }
    EXPECT_LT(loudest, 4.0f);
}

TEST_F(MonoEchoes, AFreshEffectsTapsSitOnTheFirstProgramsTimes) {
    float fractions[128], amplitudes[128];
    ASSERT_EQ(effect->getTapDisplay(fractions, amplitudes, 128), 14);
    EXPECT_EQ(fractions[0], 0.0f);
    EXPECT_EQ(fractions[13], static_cast<float>(static_cast<int>(msValue(200.0f) * 262144.0f)) / 262144.0f);
}

TEST_F(MonoEchoes, OneOutputBufferGetsOneMix) {
    set(kWetDry, 0.0f);
    std::vector<float> in(64, 0.5f), out(64, 0.25f);
    float* ins[1] = {in.data()};
    float* outs[2] = {out.data(), out.data()};
    effect->process(ins, outs, 64);  // accumulating: the dry signal is added once
    for (float x : out) EXPECT_NEAR(x, 0.75f, 1e-6f);
}

}  // namespace
}  // namespace ort::echoes
