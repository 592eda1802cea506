// Bursts of NaN and infinity on the inputs, parameter values no host should
// send, and the float roundings that would index one past a table or a line.
#include "plugins/transit/DelayLine.h"
#include "tests/transit/EngineRig.h"

#include <limits>

namespace ort::transit::test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

bool allFinite(const Stereo& out) {
    for (std::size_t i = 0; i < out.left.size(); ++i)
        if (!std::isfinite(out.left[i]) || !std::isfinite(out.right[i])) return false;
    return true;
}

template <typename Build>
class HostileInput : public ::testing::Test {
protected:
    EngineRig<Build::value> rig;
};
TYPED_TEST_SUITE(HostileInput, Builds);

// A non-finite input sample counts as silence: it never reaches the line
// or the output.
TYPED_TEST(HostileInput, BurstOfNaNAndInfinityNeverReachesTheLine) {
    this->rig.setMoving();
    this->rig.run(tone(20000, 0.05f));
    std::vector<float> burst = tone(300, 0.05f);
    for (int i = 0; i < 100; ++i) burst[i] = kNaN, burst[100 + i] = kInf, burst[200 + i] = -kInf;
    EXPECT_TRUE(allFinite(this->rig.run(burst, burst)));
    this->rig.run(tone(16384, 0.05f));
    this->rig.engine().takePeak();
    const Stereo after = this->rig.run(tone(30000, 0.05f));
    EXPECT_TRUE(allFinite(after));
    EXPECT_TRUE(std::isfinite(this->rig.engine().takePeak()));
    EXPECT_GT(std::fabs(after.left[12345]) + std::fabs(after.left[23456]), 0.0f) << "still sounding";
}

TYPED_TEST(HostileInput, ParameterValuesNoHostShouldSendKeepEverythingInRange) {
    MotionEngine<TypeParam::value>& e = this->rig.engine();
    for (float bad : {kNaN, kInf, -kInf, 1e30f, -1e30f, 5.0f, -3.0f}) {
        e.setWetShare(bad);
        e.setAttenuationDepth(bad);
        e.setDelayDepth(bad);
        e.setOrbitRadius(bad);
        e.setCentreX(bad);
        e.setCentreY(bad);
        e.setSeparation(bad);
        e.setVolumeGain(bad == 1e30f ? 8.0f : bad);  // a huge finite gain is the caller's choice
        e.setCentreGlideCoefficient(bad);
        e.setOrbitPhaseIncrement(bad);
        e.setPhaseOffset(bad);
        EXPECT_TRUE(allFinite(this->rig.run(tone(20000, 0.05f)))) << bad;
        for (int s = 0; s < TypeParam::value; ++s) {
            EXPECT_LE(std::fabs(e.sourcePosition(s).x), 3.0f) << bad;
            EXPECT_LE(std::fabs(e.sourcePosition(s).y), 2.0f) << bad;
        }
        EXPECT_GE(e.lastDelay(), 1.0f) << bad;
        EXPECT_LT(e.lastDelay(), 16384.0f) << bad;
    }
}

TEST(HostileRounding, PhaseAHairBelowZeroWrapsToTheStartOfTheOrbit) {
    EngineRig<1> rig;
    rig.placeStill(0.5f, 0.5f);
    rig.engine().setOrbitRadius(1.0f);
    rig.engine().setOrbitPhaseIncrement(-1e-4f);  // −1e-4 + 4096 rounds to 4096 in float
    rig.run(silence(1));
    EXPECT_EQ(rig.engine().sourcePosition(0).x, 0.0f);
    EXPECT_EQ(rig.engine().sourcePosition(0).y, 1.0f);
}

TEST(HostileRounding, DelayReadAHairBehindZeroReadsTheLineStart) {
    auto line = std::make_unique<DelayLine>();
    line->store(0, 1.0f);
    line->store(16383, 0.5f);
    EXPECT_EQ(line->readBehind(5, 5.0001f), 1.0f);  // 5 − 5.0001 + 16384 rounds to 16384
    EXPECT_EQ(line->readBehind(0, 0.25f), 0.5f + (1.0f - 0.5f) * 0.75f);
}

}  // namespace
}  // namespace ort::transit::test
