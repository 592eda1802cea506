// The engine's edge cases, once its smoothers have settled
// (wet share and levels stop a few 1e-5 short of their targets in float,
// hence the tolerances).
#include "tests/transit/EngineRig.h"

namespace ort::transit::test {
namespace {

// What each ear gives back one sample after an impulse into a settled engine.
template <int Channels>
Stereo echoOfImpulse(EngineRig<Channels>& rig) {
    rig.run(silence(200000));
    return rig.run({1.0f, 0.0f}, {1.0f, 0.0f});
}

TEST(EdgeCases, EarsHearBySideAndNothingBeyondOneAndAHalf) {
    struct Case { float xPos; float left; float right; } cases[] = {
        {0.5f, 0.5f, 0.5f},      // on the listener: B = 0, D = 1, G = 1, half to each ear
        {0.75f, 0.0f, 1.0f},     // x = +0.5: on the right ear
        {0.25f, 1.0f, 0.0f},     // x = −0.5: on the left ear
        {0.625f, 0.25f, 0.75f},  // x = +0.25
    };
    for (const Case& c : cases) {
        EngineRig<1> rig;
        rig.placeStill(c.xPos, 0.5f);
        rig.engine().setDelayDepth(c.xPos == 0.5f ? 1.0f : 0.0f);  // on the listener even full depth adds nothing
        const Stereo out = echoOfImpulse(rig);
        EXPECT_TRUE(c.xPos != 0.5f || rig.engine().lastDelay() == 1.0f);
        EXPECT_NEAR(out.left[1], 2.0f * c.left, 2e-4f) << c.xPos;
        EXPECT_NEAR(out.right[1], 2.0f * c.right, 2e-4f) << c.xPos;
    }
    EngineRig<2> rig;
    rig.placeStill(1.0f, 0.5f, 1.0f);  // left source at x = 0 fed silence, right source at x = 2
    rig.run(silence(200000));
    const Stereo out = rig.run({0.0f, 0.0f}, {1.0f, 0.0f});
    EXPECT_LT(std::fabs(out.left[1]), 1e-9f);  // only the noise word is left
    EXPECT_LT(std::fabs(out.right[1]), 1e-9f);
}

TEST(EdgeCases, AttenuationFollowsTheInverseSquareLawOnlyWithAmpVar) {
    for (float depth : {0.0f, 1.0f}) {
        EngineRig<1> rig;
        rig.placeStill(0.5f, 1.0f);  // (0, 1): B = √0.5, both ears at d = 0.5
        rig.engine().setAttenuationDepth(depth);
        const float spread = 1.0f + 0.005f * std::trunc(depth * 0.4f * std::sqrt(0.5f) * 4096.0f);
        EXPECT_NEAR(echoOfImpulse(rig).left[1], 1.0f / (spread * spread), 1e-4f) << depth;
    }
}

TEST(EdgeCases, FarthestCornerDelaysAlmostTheWholeLineAndNoFurther) {
    EngineRig<1> rig;
    rig.placeStill(1.0f, 1.0f);  // x² + y² = 2: index 4096 limited to 4095
    rig.engine().setDelayDepth(1.0f);
    rig.run(silence(200000));
    const float delay = rig.engine().lastDelay();
    EXPECT_GT(delay, 16370.0f);
    EXPECT_LT(delay, 16384.0f);
    std::vector<float> impulse = silence(16384);
    impulse[0] = 1.0f;
    const Stereo out = rig.run(impulse);
    for (int i = 1; i < 16384; ++i) {
        const bool echo = i == static_cast<int>(delay) || i == static_cast<int>(delay) + 1;
        ASSERT_EQ(std::fabs(out.right[i]) > 0.1f, echo) << i;
        ASSERT_TRUE(echo || std::fabs(out.right[i]) < 1e-9f) << i;
    }
}

TEST(EdgeCases, MonoHostWithOneOutputBufferGetsBothEars) {
    for (float xPos : {0.25f, 0.5f, 0.75f}) {  // left ear only, both, right ear only
        EngineRig<1> separate, shared;
        separate.placeStill(xPos, 0.5f);
        shared.placeStill(xPos, 0.5f);
        separate.run(silence(1000));
        shared.runIntoOneBuffer(silence(1000));
        const Stereo ears = separate.run({1.0f, 0.0f});
        const std::vector<float> both = shared.runIntoOneBuffer({1.0f, 0.0f});
        EXPECT_EQ(both[0], ears.left[0]) << "the dry signal once";
        if (xPos != 0.5f) {  // one ear silent: exactly the other ear's output
            EXPECT_EQ(both[1], xPos < 0.5f ? ears.left[1] : ears.right[1]);
        }
        EXPECT_NEAR(both[1], ears.left[1] + ears.right[1], 1e-6f) << xPos;
    }
    EngineRig<1> replacing, accumulating;
    replacing.placeStill(0.6f, 0.2f);
    accumulating.placeStill(0.6f, 0.2f);
    const std::vector<float> input{0.5f, -1.0f, 0.25f}, before{1.0f, 2.0f, -3.0f};
    const std::vector<float> written = replacing.runIntoOneBuffer(input);
    const std::vector<float> added = accumulating.runIntoOneBuffer(input, true, before);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(added[i], before[i] + written[i]) << i;
}

}  // namespace
}  // namespace ort::transit::test
