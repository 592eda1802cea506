// Exact output samples against the documented per-sample steps, where the
// taps sit, the level factor, the peak meter, suspend and reset: for the
// plain per-sample reference, and for the shipped engine, whose sums in
// another order give the same bits on these few taps.
#include "tests/echoes/EchoRig.h"
#include "tests/reference/echoes/ReferenceEchoEngine.h"

#include <cmath>
#include <cstdint>

namespace ort::test {
namespace {

struct Expected {
    std::vector<float> out1, out2, oneBuffer;
};

// The documented per-sample steps, written out by hand for two taps at time 0
// (they read the sample just written and never switch), unity gain target
// and fully wet: no memory and no switching stand between input and output.
template <int Channels>
Expected documentedStepsAtTimeZero(const std::vector<float>& x, float secondTapAmp, float s, float feedback) {
    Expected e;
    float gain = 0.0f, wet = 0.0f, a = 0.0f, b = 0.0f, average = 0.0f, level = 1.0f, loopGain = 1.0f;
    int16_t word = 1;
    for (float in : x) {
        word = static_cast<int16_t>(word * 3);
        const float noise = static_cast<float>(word) * 1e-15f;
        gain += (1.0f - gain) * 0.001f;
        wet += (1.0f - wet) * 0.0005f;
        const float g = gain;  // two taps: the level factor is 1
        const float fb = (a + b) * feedback * loopGain;
        const float d = fb - average;
        average += d * 0.0001f;
        float e8 = level + 0.125f - std::fabs(d);
        if (e8 > 0.25f) e8 = 0.25f;
        level = e8 > 0.0f ? e8 : 0.0f;
        loopGain += (level - loopGain) * 0.0005f;
        if constexpr (Channels == 1) {
            const float stored = in + fb;
            a = 1.0f * stored * 1.0f * g;
            b = secondTapAmp * stored * 1.0f * g;
        } else {
            const float stored = in + d;  // same input on both sides
            a = 1.0f * stored * 1.0f * g + secondTapAmp * stored * 1.0f * g;
            b = a;
        }
        const float left = (1.0f - s) * a + s * b;
        const float right = (1.0f - s) * b + s * a;
        const float dry = in + noise;
        e.out1.push_back(wet * left + (1.0f - wet) * dry);
        e.out2.push_back(wet * right + (1.0f - wet) * dry);
        e.oneBuffer.push_back(wet * (left + right) + (1.0f - wet) * dry);
    }
    return e;
}

// Each test runs against both engines.
template <typename Engine>
class EchoSamples : public ::testing::Test {};
template <template <int> class E>
struct EngineKind {
    template <int Channels>
    using Rig = EchoRig<Channels, E>;
};
using Engines = ::testing::Types<EngineKind<echoes::EchoEngine>, EngineKind<echoes::reference::EchoEngine>>;
TYPED_TEST_SUITE(EchoSamples, Engines);

TYPED_TEST(EchoSamples, MonoOutputsFollowTheDocumentedSteps) {
    using Rig = typename TypeParam::template Rig<1>;
    const std::vector<float> x{0.5f, -0.25f, 1.0f, 0.125f};
    const Expected e = documentedStepsAtTimeZero<1>(x, 0.5f, 0.25f, 0.0f);
    Rig apart, adding, shared;
    for (Rig* rig : {&apart, &adding, &shared}) {
        rig->plain(1, 0.0f, 0.0f);
        rig->engine.setAmplitudeRatio(0.5f);
        rig->engine.setCrossMix(0.25f);
    }
    apart.run(x);
    EXPECT_EQ(apart.out[0], e.out1);
    EXPECT_EQ(apart.out[1], e.out2);
    adding.run(x, nullptr, true, 0.25f);
    for (size_t i = 0; i < x.size(); ++i) {
        EXPECT_EQ(adding.out[0][i], 0.25f + e.out1[i]) << i;
        EXPECT_EQ(adding.out[1][i], 0.25f + e.out2[i]) << i;
    }
    // A host handing one buffer for both outputs gets the single mono mix.
    std::vector<float> buffer(x.size(), 0.0f);
    const float* inputs[1] = {x.data()};
    float* outputs[2] = {buffer.data(), buffer.data()};
    shared.engine.process(inputs, outputs, static_cast<int>(x.size()), false);
    EXPECT_EQ(buffer, e.oneBuffer);
}

TYPED_TEST(EchoSamples, FeedbackIsRawInMonoAndWithoutItsMeanInStereo) {
    const std::vector<float> x{1.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f};
    typename TypeParam::template Rig<1> mono;
    typename TypeParam::template Rig<2> stereo;
    mono.plain(1, 0.0f, 0.0f);
    mono.engine.setFeedback(1.0f);
    mono.run(x);
    stereo.plain(1, 0.0f, 0.0f);
    stereo.engine.setFeedback(1.0f);
    stereo.run(x);
    EXPECT_EQ(mono.out[0], (documentedStepsAtTimeZero<1>(x, 1.0f, 0.0f, 1.0f).out1));
    EXPECT_EQ(stereo.out[0], (documentedStepsAtTimeZero<2>(x, 1.0f, 0.0f, 1.0f).out1));
    EXPECT_EQ(stereo.out[1], stereo.out[0]);
}

TYPED_TEST(EchoSamples, LevelFactorShrinksWithTheTapCount) {
    for (int pairs : {2, 64}) {
        typename TypeParam::template Rig<1> rig;
        rig.plain(pairs, 0.0f, 0.0f);
        rig.run({1.0f});
        const float g = 0.001f * static_cast<float>(std::pow(1.0 / pairs, 0.3));  // (2/n)^0.3
        float a = 0.0f;
        for (int i = 0; i < pairs; ++i) a += 1.0f * 1.0f * 1.0f * g;
        EXPECT_EQ(rig.out[0][0], 0.0005f * a + (1.0f - 0.0005f) * (1.0f + 3e-15f)) << pairs;
    }
}

// Two settled taps (amplitudes 1 and 0.5), an impulse of +1 left and -1
// right. Once the glides have stalled every echo is an exact multiple of the
// first; every other sample after the impulse carries only noise.
template <typename Rig>
std::array<std::vector<float>, 2> impulseThroughSettledTaps(int firstTime, int lastTime) {
    Rig rig;
    rig.plain(1, samplesToFraction(firstTime), samplesToFraction(lastTime));
    rig.engine.setAmplitudeRatio(0.5f);
    rig.runSilence(100000);
    EXPECT_EQ(rig.engine.tapTimeFraction(1), samplesToFraction(lastTime));
    std::vector<float> left(400, 0.0f), right(400, 0.0f);
    left[0] = 1.0f;
    right[0] = -1.0f;
    rig.run(left, &right);
    return rig.out;
}

void expectEchoes(const std::vector<float>& out, std::vector<std::pair<int, float>> echoes, float unit) {
    for (int i = 1; i < static_cast<int>(out.size()); ++i) {
        float expected = 0.0f;
        for (auto [at, amp] : echoes)
            if (at == i) expected = amp * unit;
        if (expected == 0.0f)
            EXPECT_NEAR(out[i], 0.0f, 1e-9f) << i;
        else
            EXPECT_EQ(out[i], expected) << i;
    }
}

TYPED_TEST(EchoSamples, TapsSoundAtTheirTimesFromTheirMemories) {
    using Mono = typename TypeParam::template Rig<1>;
    using Stereo = typename TypeParam::template Rig<2>;
    // Mono: the even tap sounds left, the odd tap right.
    const auto mono = impulseThroughSettledTaps<Mono>(100, 300);
    const float unit = mono[0][100];
    EXPECT_NEAR(unit, 1.0f, 1e-3f);
    expectEchoes(mono[0], {{100, 1.0f}}, unit);
    expectEchoes(mono[1], {{300, 0.5f}}, unit);
    // Stereo: every tap reads both memories.
    const auto stereo = impulseThroughSettledTaps<Stereo>(100, 300);
    expectEchoes(stereo[0], {{100, 1.0f}, {300, 0.5f}}, unit);
    expectEchoes(stereo[1], {{100, -1.0f}, {300, -0.5f}}, unit);
    // A tap at the whole memory reads the sample just written: no lag at all.
    const auto whole = impulseThroughSettledTaps<Mono>(262144, 262144);
    EXPECT_NEAR(whole[0][0], 1.0f, 1e-3f);
    EXPECT_NEAR(whole[1][0], 0.5f, 1e-3f);
    expectEchoes(whole[0], {}, unit);
}

TYPED_TEST(EchoSamples, DisplayDataPeakAndSuspend) {
    using Rig = typename TypeParam::template Rig<1>;
    Rig rig;
    rig.plain(2, 0.0f, 1.0f);
    rig.engine.setAmplitudeRatio(2.0f);
    rig.engine.setPositionRatio(2.0f);
    rig.runSilence(100000);
    ASSERT_EQ(rig.engine.tapCount(), 4);
    const int times[4] = {0, 37449, 112347, 262144};  // gaps 2, 4, 8 of 14
    const float amps[4] = {0.125f, 0.25f, 0.5f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rig.engine.tapTimeFraction(i), samplesToFraction(times[i])) << i;
        EXPECT_EQ(rig.engine.tapDisplayAmplitude(i), amps[i] * 0.8f) << i;
    }

    // The meter holds the highest positive left sum and forgets it when read.
    Rig meter;
    meter.plain(1, 0.0f, 0.0f);
    meter.run({1.0f, 1.0f, 1.0f});
    const float g2 = 0.001f + (1.0f - 0.001f) * 0.001f;
    EXPECT_EQ(meter.engine.takePeak(), 1.0f * 1.0f * 1.0f * (g2 + (1.0f - g2) * 0.001f));
    meter.run({-1.0f, -1.0f});
    EXPECT_EQ(meter.engine.takePeak(), 0.0f);

    // Suspend drops the echoes still in flight, not the taps.
    Rig held;
    held.plain(1, samplesToFraction(100), samplesToFraction(100));
    held.runSilence(100000);
    held.run(std::vector<float>(50, 1.0f));
    held.engine.suspend();
    held.run(std::vector<float>(100, 0.0f));
    for (float v : held.out[0]) EXPECT_NEAR(v, 0.0f, 1e-9f);
    EXPECT_EQ(held.engine.tapTimeFraction(0), samplesToFraction(100));
}

TYPED_TEST(EchoSamples, ResetLeavesNothingAudibleBehind) {
    using Rig = typename TypeParam::template Rig<1>;
    Rig used, fresh;
    auto configure = [](Rig& rig) {
        rig.plain(3, 0.001f, 0.002f);
        rig.engine.setFeedback(0.7f);
        rig.engine.setRandomScale(0.5f);
        rig.engine.setRedrawPeriod(50);
        rig.random.reset(7);
    };
    configure(used);
    used.run(std::vector<float>(4096, 0.9f));
    used.engine.reset();
    configure(used);
    configure(fresh);
    used.run(std::vector<float>(3000, 0.5f));
    fresh.run(std::vector<float>(3000, 0.5f));
    EXPECT_EQ(used.out[0], fresh.out[0]);
    EXPECT_EQ(used.out[1], fresh.out[1]);
}

}  // namespace
}  // namespace ort::test
