// Taps move one at a time through a fade, the random pick stays inside the
// tap count, and re-draws come at the set period and only lengthen a tap.
#include "tests/echoes/EchoRig.h"

#include "plugins/echoes/EchoParameterMappings.h"

#include <set>

namespace ort::test {
namespace {

// Samples a fade takes from 1 to 0 (or 0 to 1) at the documented 0.005 a sample.
int fadeSamples(bool down) {
    float fade = down ? 1.0f : 0.0f;
    int samples = 0;
    while (down ? fade > 0.0f : fade < 1.0f) {
        fade += down ? -0.005f : 0.005f;
        ++samples;
    }
    return samples;
}

// The first seed after which the generator answers its largest value.
uint32_t seedGivingLargestDraw() {
    for (uint32_t seed = 0;; ++seed) {
        Random r;
        r.reset(seed);
        if (r.next() == Random::kMax) return seed;
    }
}

TEST(TapSwitching, StaleTapsMoveOneAtATimeThroughAFade) {
    const int out = fadeSamples(true), in = fadeSamples(false);
    EXPECT_NEAR(out, 200, 1);
    EXPECT_NEAR(in, 200, 1);

    EchoRig<1> rig;
    rig.plain(4, 0.0f, 0.5f);
    std::vector<int> samplesBelowOne(8, 0);
    std::vector<float> time(8, 0.0f);
    const std::vector<float> one(1, 0.0f);
    for (int s = 0; s < 8 * (out + in) + 2000; ++s) {
        rig.run(one);
        int moving = 0;
        for (int t = 0; t < 8; ++t) {
            if (rig.engine.tapFade(t) < 1.0f) {
                ++moving;
                ++samplesBelowOne[t];
            }
            if (rig.engine.tapTimeFraction(t) != time[t]) {
                // The jump happens the sample the fade reaches 0, never while audible.
                EXPECT_EQ(samplesBelowOne[t], out) << t;
                EXPECT_EQ(rig.engine.tapFade(t), 0.0f) << t;
                time[t] = rig.engine.tapTimeFraction(t);
            }
        }
        ASSERT_LE(moving, 1) << s;
    }
    // 0.5 of the memory split into 7 equal gaps; tap 0 was already in place.
    const int expected[8] = {0, 18724, 37449, 56173, 74898, 93622, 112347, 131072};
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(time[t], samplesToFraction(expected[t])) << t;
        EXPECT_EQ(samplesBelowOne[t], t == 0 ? 0 : out + in - 1) << t;
    }
}

TEST(TapSwitching, TheLargestDrawPicksTheLastTap) {
    EchoRig<1> rig;
    rig.plain(1, 0.0f, samplesToFraction(100));  // only tap 1 is stale
    rig.random.reset(seedGivingLargestDraw());
    rig.run({0.0f, 0.0f});
    EXPECT_EQ(rig.engine.tapFade(1), 1.0f - 0.005f);
    EXPECT_EQ(rig.engine.tapFade(0), 1.0f);
}

TEST(TapSwitching, RedrawsComeAtThePeriodWhenIdle) {
    const int period = 1000;
    const int cycle = period + 1 + fadeSamples(true) + fadeSamples(false);
    EchoRig<1> rig;
    rig.plain(1, 0.0f, 0.0f);
    rig.engine.setRandomScale(echoes::kMaxRandomScale);
    rig.engine.setRedrawPeriod(period);
    std::vector<int> starts;
    bool wasMoving = false;
    for (int s = 0; s < 3 * cycle + 10; ++s) {
        rig.run({0.0f});
        const bool moving = rig.engine.tapFade(0) < 1.0f || rig.engine.tapFade(1) < 1.0f;
        if (moving && !wasMoving) starts.push_back(s);
        wasMoving = moving;
    }
    EXPECT_EQ(starts, (std::vector<int>{period + 1, period + 1 + cycle, period + 1 + 2 * cycle}));
}

TEST(TapSwitching, DeviationOnlyLengthensWithinTheMemoryAndStopsWithTheScale) {
    const int target = 131072;
    EchoRig<1> rig;
    rig.plain(1, 0.5f, 0.5f);
    rig.engine.setRandomScale(echoes::kMaxRandomScale);
    rig.engine.setRedrawPeriod(0);
    rig.runSilence(5000);  // both taps have left time 0
    std::set<float> seen;
    for (int block = 0; block < 400; ++block) {
        rig.runSilence(512);
        for (int t = 0; t < 2; ++t) {
            const float f = rig.engine.tapTimeFraction(t);
            seen.insert(f);
            EXPECT_GE(f, samplesToFraction(target));
            EXPECT_LE(f, samplesToFraction(target + 44100));
        }
    }
    EXPECT_GT(seen.size(), 100u);

    // A deviation past the whole memory would wrap round to a short echo.
    rig.engine.setTapSpan(1.0f, 1.0f);
    rig.runSilence(20000);
    for (int block = 0; block < 100; ++block) {
        rig.runSilence(512);
        for (int t = 0; t < 2; ++t) ASSERT_EQ(rig.engine.tapTimeFraction(t), 1.0f);
    }

    // With the deviation off the taps return to their exact times and stay.
    rig.engine.setTapSpan(0.5f, 0.5f);
    rig.engine.setRandomScale(0.0f);
    rig.runSilence(20000);
    for (int block = 0; block < 100; ++block) {
        rig.runSilence(512);
        for (int t = 0; t < 2; ++t) {
            EXPECT_EQ(rig.engine.tapTimeFraction(t), samplesToFraction(target));
            EXPECT_EQ(rig.engine.tapFade(t), 1.0f);
        }
    }
}

}  // namespace
}  // namespace ort::test
