// First samples of a fresh engine worked out by hand from the per-sample
// steps: glides from zero, table lookups, the delay read, the ear gains,
// the mix. The write position starts at 0, so the first sample lands at 1.
#include "plugins/transit/LookupTables.h"
#include "tests/transit/EngineRig.h"

namespace ort::transit::test {
namespace {

TEST(SampleSteps, MonoSourceOnTheListenerFadesInTheOneSampleDelay) {
    EngineRig<1> rig;
    rig.placeStill(0.5f, 0.5f);  // centre (0, 0): B = 0, D = 1, both ears at d = 0.5
    const Stereo out = rig.run({1.0f, 0.5f, 0.25f});

    const float w1 = 0.0f + (1.0f - 0.0f) * 0.0005f, g1 = 0.0f + (1.0f - 0.0f) * 0.001f;
    const float w2 = w1 + (1.0f - w1) * 0.0005f, g2 = g1 + (1.0f - g1) * 0.001f;
    const float w3 = w2 + (1.0f - w2) * 0.0005f, g3 = g2 + (1.0f - g2) * 0.001f;
    const float dry1 = 1.0f + 3e-15f, dry2 = 0.5f + 9e-15f, dry3 = 0.25f + 27e-15f;
    const float expected[3] = {dry1 * (1.0f - w1) + 0.0f * w1,  // the line was silent
                               dry2 * (1.0f - w2) + dry1 * 2.0f * ((1.0f - 0.5f) * g2) * w2,
                               dry3 * (1.0f - w3) + dry2 * 2.0f * ((1.0f - 0.5f) * g3) * w3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(out.left[i], expected[i]) << i;
        EXPECT_EQ(out.right[i], expected[i]) << i;
    }
    EXPECT_EQ(rig.engine().lastDelay(), 1.0f);
    EXPECT_EQ(rig.engine().takePeak(), dry1 * 2.0f * ((1.0f - 0.5f) * g2));  // sample 2 is the largest
    EXPECT_EQ(rig.engine().takePeak(), 0.0f);
}

TEST(SampleSteps, MonoSourceAtOneUnitRightReadsBetweenSamples) {
    EngineRig<1> rig;
    rig.placeStill(1.0f, 0.5f);  // (1, 0): j = 2048; left ear d = 1.5, right ear d = 0.5
    rig.engine().setDelayDepth(1.0f);
    rig.engine().setAttenuationDepth(1.0f);
    const Stereo out = rig.run({1.0f, -0.5f, 0.0f});

    const auto tables = std::make_unique<LookupTables>();
    const float b = tables->root[2048];
    const float level = tables->attenuation[static_cast<int>(1.0f * 0.4f * b * 4096.0f)];  // the raw distance
    const float c1 = 0.0f + (b - 0.0f) * 0.0001f, m1 = 0.0f + (1.0f - 0.0f) * 0.0001f;
    const float c2 = c1 + (b - c1) * 0.0001f, m2 = m1 + (1.0f - m1) * 0.0001f;
    const float c3 = c2 + (b - c2) * 0.0001f, m3 = m2 + (1.0f - m2) * 0.0001f;
    const float d2 = c2 * m2 * 16384.0f + 1.0f, d3 = c3 * m3 * 16384.0f + 1.0f;
    const float w2 = 0.0005f + (1.0f - 0.0005f) * 0.0005f, w3 = w2 + (1.0f - w2) * 0.0005f;
    const float g1 = 0.0f + (level - 0.0f) * 0.001f, g2 = g1 + (level - g1) * 0.001f, g3 = g2 + (level - g2) * 0.001f;
    const float dry1 = 1.0f + 3e-15f, dry2 = -0.5f + 9e-15f, dry3 = 0.0f + 27e-15f;
    const float q2 = 2.0f - d2, q3 = 3.0f - d3;  // line[0] = 0, line[1] = dry1, line[2] = dry2
    const float s2 = (0.0f + (dry1 - 0.0f) * q2) * 2.0f;
    const float s3 = (dry1 + (dry2 - dry1) * (q3 - 1.0f)) * 2.0f;

    EXPECT_EQ(rig.engine().lastDelay(), d3);
    // Sample 1 reads a hair behind position 1: index 16384 in float, which is 0.
    EXPECT_EQ(out.right[0], dry1 * (1.0f - 0.0005f) + 0.0f * 0.0005f);
    EXPECT_EQ(out.right[1], dry2 * (1.0f - w2) + s2 * ((1.0f - 0.5f) * g2) * w2);
    EXPECT_EQ(out.right[2], dry3 * (1.0f - w3) + s3 * ((1.0f - 0.5f) * g3) * w3);
    EXPECT_EQ(out.left[1], dry2 * (1.0f - w2) + s2 * 0.0f * w2);
    EXPECT_EQ(out.left[2], dry3 * (1.0f - w3) + s3 * 0.0f * w3);
    EXPECT_EQ(rig.engine().delayChange(), d3 / 16384.0f);
    EXPECT_EQ(rig.engine().takePeak(), 0.0f) << "the VU follows the silent left ear";
}

TEST(SampleSteps, StereoSourcesMixIntoEachEarByTheirOwnGains) {
    const float w2 = 0.0005f + (1.0f - 0.0005f) * 0.0005f, g2 = 0.001f + (1.0f - 0.001f) * 0.001f;
    const float sLeft = (1.0f + 3e-15f) * 2.0f, sRight = (-0.5f + 3e-15f) * 2.0f;  // one n for both inputs
    const float dryLeft = 0.0f + 9e-15f, dryRight = -1.0f + 9e-15f;

    EngineRig<2> together;
    together.placeStill(0.5f, 0.5f, 0.0f);  // both on the listener: half of each in each ear
    Stereo out = together.run({1.0f, 0.0f}, {-0.5f, -1.0f});
    const float half = (1.0f - 0.5f) * g2;
    EXPECT_EQ(out.left[1], dryLeft * (1.0f - w2) + (sLeft * half + sRight * half) * w2);
    EXPECT_EQ(out.right[1], dryRight * (1.0f - w2) + (sLeft * half + sRight * half) * w2);

    EngineRig<2> apart;
    apart.placeStill(0.5f, 0.5f, 0.5f);  // left source on the left ear (x = −0.5), right on the right
    out = apart.run({1.0f, 0.0f}, {-0.5f, -1.0f});
    EXPECT_EQ(out.left[1], dryLeft * (1.0f - w2) + (sLeft * (1.0f * g2) + sRight * 0.0f) * w2);
    EXPECT_EQ(out.right[1], dryRight * (1.0f - w2) + (sLeft * 0.0f + sRight * (1.0f * g2)) * w2);
}

TEST(SampleSteps, OrbitsTurnClockwiseFromTheFrontAndWrap) {
    const auto t = std::make_unique<LookupTables>();
    EngineRig<2> rig;
    rig.placeStill(0.5f, 0.5f, 0.0f);
    StereoMotionEngine& e = rig.engine();
    e.setOrbitRadius(0.5f);
    e.setOrbitPhaseIncrement(1024.0f);  // a quarter orbit per sample
    e.setPhaseOffset(1024.0f);
    rig.run(silence(1));
    EXPECT_EQ(e.sourcePosition(0).x, 0.5f * t->sine[1024] + 0.0f);  // to the right of the centre
    EXPECT_EQ(e.sourcePosition(0).y, 0.5f * t->cosine[1024] + 0.0f);
    EXPECT_EQ(e.sourcePosition(1).y, 0.5f * t->cosine[2048] + 0.0f);  // behind it
    e.setPhaseOffset(-2048.0f);
    rig.run(silence(4));  // phase 5·1024 wraps to 1024, the offset to 3072
    EXPECT_EQ(e.sourcePosition(0).x, 0.5f);
    EXPECT_EQ(e.sourcePosition(1).x, 0.5f * t->sine[3072] + 0.0f);
    e.setOrbitPhaseIncrement(-1000.0f);
    rig.run(silence(2));  // 1024 − 2000 wraps to 3120
    EXPECT_EQ(e.sourcePosition(0).x, 0.5f * t->sine[3120] + 0.0f);
}

}  // namespace
}  // namespace ort::transit::test
