// Taps the count takes in, and taps placed at once on a silent memory.
#include "tests/echoes/EchoRig.h"

namespace ort::test {
namespace {

TEST(TapJoining, TapsTakenInStartSilentUnlessOnTheirTargets) {
    EchoRig<1> rig;
    rig.plain(1, samplesToFraction(1000), samplesToFraction(4000));
    rig.runSilence(20000);
    rig.engine.setTapPairs(2);  // taps 2 and 3 still sit at time 0
    EXPECT_EQ(rig.engine.tapFade(1), 1.0f);
    EXPECT_EQ(rig.engine.tapFade(2), 0.0f);
    EXPECT_EQ(rig.engine.tapFade(3), 0.0f);
    // An impulse while they are silent is heard at the settled taps only.
    std::vector<float> impulse(64, 0.0f);
    impulse[0] = 1.0f;
    rig.run(impulse);
    EXPECT_NEAR(rig.out[0][0], 0.0f, 1e-3f);  // a sounding tap 2 would give about 0.8
    rig.runSilence(20000);
    const int expected[4] = {1000, 2000, 3000, 4000};
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(rig.engine.tapFade(t), 1.0f) << t;
        EXPECT_EQ(rig.engine.tapTimeFraction(t), samplesToFraction(expected[t])) << t;
    }
    // Taken in again on its own target: heard at once.
    rig.engine.setTapPairs(1);
    rig.engine.setTapPairs(2);
    EXPECT_EQ(rig.engine.tapFade(3), 1.0f);
}

TEST(TapJoining, SettledTapsSitOnTheirTargetsAtOnce) {
    EchoRig<2> rig;
    rig.plain(2, samplesToFraction(300), samplesToFraction(900));
    rig.engine.settleTaps();
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(rig.engine.tapTimeFraction(t), samplesToFraction(300 + 200 * t)) << t;
        EXPECT_EQ(rig.engine.tapFade(t), 1.0f) << t;
    }
}

}  // namespace
}  // namespace ort::test
