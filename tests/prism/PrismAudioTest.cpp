// The engine as the effect drives it: hostile input, the mono build's
// shared output buffer, accumulation and the filter view.
#include <cmath>
#include <limits>

#include "tests/prism/PrismFixture.h"

namespace ort::prism {
namespace {

std::vector<float> sine(int frames, float step) {
    std::vector<float> block(frames);
    for (int i = 0; i < frames; ++i) block[i] = 0.5f * std::sin(step * static_cast<float>(i));
    return block;
}

bool allFinite(const std::vector<float>& samples) {
    for (float y : samples)
        if (!std::isfinite(y)) return false;
    return true;
}

// One NaN burst would otherwise keep the feedback filters at NaN for good.
TEST_F(StereoPrism, SoundReturnsAfterANaNBurst) {
    set(kLoop, 1.0f);
    set(kResonance, 0.9f);
    for (int block = 0; block < 4; ++block) runBlock(sine(512, 0.07f));
    std::vector<float> burst = sine(512, 0.07f);
    for (int i = 200; i < 240; ++i) burst[i] = std::numeric_limits<float>::quiet_NaN();
    runBlock(burst);
    float peak = 0.0f;
    for (int block = 0; block < 8; ++block) {
        const auto out = runBlock(sine(512, 0.07f));
        ASSERT_TRUE(allFinite(out)) << block;
        for (float y : out) peak = std::max(peak, std::fabs(y));
    }
    EXPECT_GT(peak, 0.01f);  // not silenced either
    EXPECT_TRUE(std::isfinite(effect->getVu()));
}

// A mono track may hand the same buffer for both outputs: it receives one
// mix of both sides, not the right side written over the left.
TEST(PrismMonoOutputs, OneSharedBufferGetsBothSides) {
    test::FakeHost host;
    PrismeVST separate(host.callback()), shared(host.callback());
    const int frames = 4096;
    std::vector<float> in(frames, 0.0f), left(frames), right(frames), both(frames);
    float* ins[1] = {in.data()};
    float* twoBuffers[2] = {left.data(), right.data()};
    float* oneBuffer[2] = {both.data(), both.data()};
    // The dry input is in each side once and in the shared buffer once:
    // let the wet share glide up first (it settles 6e-5 short of 1).
    for (int block = 0; block < 10; ++block) {
        separate.processReplacing(ins, twoBuffers, frames);
        shared.processReplacing(ins, oneBuffer, frames);
    }
    in = sine(frames, 0.03f);
    ins[0] = in.data();
    separate.processReplacing(ins, twoBuffers, frames);
    shared.processReplacing(ins, oneBuffer, frames);
    float energy = 0.0f;
    for (int i = 0; i < frames; ++i) {
        ASSERT_NEAR(both[i], left[i] + right[i], 1e-4f) << i;
        energy += right[i] * right[i];
    }
    EXPECT_GT(energy, 1e-3f);
}

TEST_F(MonoPrism, AccumulatingAddsToTheOutputs) {
    std::vector<float> in = sine(256, 0.1f), replaced1(256), replaced2(256);
    float* ins[1] = {in.data()};
    float* outs[2] = {replaced1.data(), replaced2.data()};
    PrismeVST twin(host.callback());
    effect->processReplacing(ins, outs, 256);
    std::vector<float> added1(256, 0.25f), added2(256, 0.25f);
    float* accumulate[2] = {added1.data(), added2.data()};
    twin.process(ins, accumulate, 256);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(added1[i], 0.25f + replaced1[i]) << i;
}

// Sliding from band-pass to low-pass, a quarter of the way (a stored 0.375)
// still sounds band-pass, as the display says: not high-pass.
TEST_F(StereoPrism, ASlideBetweenTypesPlaysTheTypeShown) {
    set(kMode, 0.0f);
    effect->presetCommand(5, kPresetSave);
    set(kMode, 0.5f);
    set(kSpeedInt, 1.0f / 30.0f);
    set(kPreset, 5.0f / 15.0f);
    PrismeStereoVST bandPass(host.callback());
    // 250 ms of audio: silence, then a block of sine into both.
    std::vector<float> silence(11025 - 1024, 0.0f), l(11025), r(11025);
    float* quiet[2] = {silence.data(), silence.data()};
    float* outs[2] = {l.data(), r.data()};
    runBlock(silence);
    bandPass.processReplacing(quiet, outs, static_cast<VstInt32>(silence.size()));
    const std::vector<float> in = sine(1024, 0.05f);
    const auto sliding = runBlock(in);
    EXPECT_FLOAT_EQ(get(kMode), 0.375f);
    std::vector<float> copy(in);
    float* ins[2] = {copy.data(), copy.data()};
    bandPass.processReplacing(ins, outs, 1024);
    for (int i = 0; i < 1024; ++i) ASSERT_EQ(sliding[i], l[i]) << i;
}

TEST_F(StereoPrism, FilterViewShowsOneLinePerPair) {
    set(kRight, 0.5f);
    set(kLeft, 0.5f);
    set(kLoop, parse(kLoop, "8"));  // 16 filters in this build
    runBlock(std::vector<float>(8, 0.0f));
    float positions[64];
    ASSERT_EQ(effect->getFilterLines(positions, 64), 8);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(positions[i], 0.5f, 1e-6f) << i;
    // Random detuning moves them.
    set(kRanFr, 0.5f);
    set(kRanAmp, 1.0f);
    runBlock(std::vector<float>(8, 0.0f));
    effect->getFilterLines(positions, 64);
    bool moved = false;
    for (int i = 0; i < 8; ++i) moved = moved || std::fabs(positions[i] - 0.5f) > 1e-4f;
    EXPECT_TRUE(moved);
    // A smaller caller buffer is filled only as far as it goes.
    float two[2] = {-1.0f, -1.0f};
    EXPECT_EQ(effect->getFilterLines(two, 1), 8);
    EXPECT_EQ(two[1], -1.0f);
}

}  // namespace
}  // namespace ort::prism
