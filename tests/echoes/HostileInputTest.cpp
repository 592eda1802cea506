// Input no host should send but some do: NaN and infinity bursts, settings
// far outside their ranges, a runaway feedback loop.
#include "tests/echoes/EchoRig.h"

#include "plugins/echoes/EchoParameterMappings.h"

#include <cmath>
#include <limits>

namespace ort::test {
namespace {

template <typename Build>
class EchoHostileInput : public ::testing::Test {};
using Builds = ::testing::Types<std::integral_constant<int, 1>, std::integral_constant<int, 2>>;
TYPED_TEST_SUITE(EchoHostileInput, Builds);

std::vector<float> music(int frames, int offset) {
    std::vector<float> x(frames);
    for (int i = 0; i < frames; ++i) x[i] = 0.5f * std::sin(0.01f * static_cast<float>(i + offset));
    return x;
}

bool allFinite(const std::vector<float>& v) {
    for (float x : v)
        if (!std::isfinite(x)) return false;
    return true;
}

// A bad burst at the start of one block and at the end of another (where no
// tap has read it back before the block ends): every later block must be
// finite again, through echoes long enough to have brought it back.
TYPED_TEST(EchoHostileInput, NonFiniteBurstsDoNotPoisonTheEffect) {
    constexpr int C = TypeParam::value;
    const float badValues[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity()};
    for (float bad : badValues) {
        EchoRig<C> rig;
        rig.plain(4, 0.01f, 0.05f);  // 2621 to 13107 samples
        rig.engine.setFeedback(0.9f);
        rig.engine.setCrossMix(0.25f);
        rig.engine.setRandomScale(0.2f);
        rig.engine.setRedrawPeriod(100);
        int block = 0;
        for (const auto& [first, last] : {std::pair{0, 6}, std::pair{250, 256}}) {
            for (int settle = 0; settle < 80; ++settle) rig.run(music(256, 256 * block++));
            std::vector<float> burst = music(256, 256 * block++);
            for (int i = first; i < last; ++i) burst[i] = bad;
            rig.run(burst);
            for (int after = 0; after < 100; ++after) {
                rig.run(music(256, 256 * block++));
                ASSERT_TRUE(allFinite(rig.out[0]) && allFinite(rig.out[1])) << bad << " block " << after;
            }
        }
        EXPECT_TRUE(std::isfinite(rig.engine.takePeak()));
    }
}

TYPED_TEST(EchoHostileInput, SettingsOutsideTheirRangesStayHarmless) {
    constexpr int C = TypeParam::value;
    const float wild[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(), 1e30f, -1e30f};
    for (float v : wild) {
        EchoRig<C> rig;
        rig.engine.setTapPairs(v > 0 ? 1000000 : -1000000);
        rig.engine.setAmplitudeRatio(v);
        rig.engine.setPositionRatio(v);
        rig.engine.setTapSpan(v, -v);
        rig.engine.setRandomScale(v);
        rig.engine.setRedrawPeriod(v > 0 ? 1 << 30 : -5);
        rig.engine.setFeedback(v);
        rig.engine.setCrossMix(v);
        rig.engine.setGainTarget(v);
        rig.engine.setWetDry(v);
        for (int block = 0; block < 40; ++block) {
            rig.run(music(512, 512 * block));
            ASSERT_TRUE(allFinite(rig.out[0]) && allFinite(rig.out[1])) << v;
        }
        const int n = rig.engine.tapCount();
        EXPECT_TRUE(n >= 2 && n <= 128 && n % 2 == 0) << n;
        for (int t = 0; t < n; ++t) {
            EXPECT_TRUE(rig.engine.tapTimeFraction(t) >= 0.0f && rig.engine.tapTimeFraction(t) <= 1.0f);
            EXPECT_TRUE(rig.engine.tapDisplayAmplitude(t) >= 0.0f && rig.engine.tapDisplayAmplitude(t) <= 0.8f);
        }
    }
}

std::vector<float> loudSquare() {
    std::vector<float> square(512);
    for (int i = 0; i < 512; ++i) square[i] = ((i / 64) % 2) ? 1.0f : -1.0f;
    return square;
}

// Full feedback through 128 taps would grow without bound; the governor
// pulls the loop gain under its quiet-signal 0.25 and holds the level.
TYPED_TEST(EchoHostileInput, GovernorBoundsFullFeedbackOnLoudMaterial) {
    constexpr int C = TypeParam::value;
    EchoRig<C> rig;
    rig.plain(64, 0.0f, 0.02f);
    rig.engine.setFeedback(1.0f);
    rig.runSilence(60000);  // every tap in place
    float loudest = 0.0f, lowestLoopGain = 1.0f;
    for (int block = 0; block < 400; ++block) {
        rig.run(loudSquare());
        for (const auto& out : rig.out)
            for (float v : out) loudest = std::max(loudest, std::fabs(v));
        lowestLoopGain = std::min(lowestLoopGain, rig.engine.feedbackLoopGain());
    }
    EXPECT_LT(lowestLoopGain, 0.25f);
    EXPECT_LT(loudest, 100.0f);
}

// All taps on the sample just written with full feedback and +24 dB: each
// sample multiplies the loop far faster than the governor can follow. The
// output is wild, but it must stay numbers a host can mix.
TYPED_TEST(EchoHostileInput, RunawayLoopStaysFinite) {
    constexpr int C = TypeParam::value;
    EchoRig<C> rig;
    rig.plain(64, 0.0f, 0.0f);
    rig.engine.setFeedback(1.0f);
    rig.engine.setGainTarget(echoes::kGainTargetLimit);
    for (int block = 0; block < 100; ++block) {
        rig.run(loudSquare());
        ASSERT_TRUE(allFinite(rig.out[0]) && allFinite(rig.out[1])) << block;
        // The fed-back signal stops at 4 (8 after the mean is removed): the
        // taps of a side (64 in mono, all 128 in stereo) at +24 dB, norm
        // 0.287, reach at most taps x 16 x 0.287 x 9, where the loop alone
        // would climb to the memory's 1e6.
        const float taps = C == 1 ? 64.0f : 128.0f;
        for (int c = 0; c < 2; ++c)
            for (float x : rig.out[c]) ASSERT_LT(std::fabs(x), taps * 16.0f * 0.2872f * 9.0f + 1.0f) << block;
    }
}

}  // namespace
}  // namespace ort::test
