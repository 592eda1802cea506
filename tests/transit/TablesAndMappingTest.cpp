// The lookup curves, and the parameter-to-engine mappings including the
// sample rates and values a hostile host can hand over.
#include "plugins/transit/LookupTables.h"
#include "plugins/transit/ParameterMapping.h"
#include "plugins/transit/PlanePoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace ort::transit {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Landmarks of the 4096-step tables: index 1024 is a quarter turn, root[i] is √(i/4096)
// (√(1024/4096) = 0.5), and attenuation[i] is 1/(1 + 0.005·i)², so index 200 gives 1/2² and index
// 4095 gives 1/21.475².
TEST(LookupTables, HoldTheirCurvesAtTheLandmarks) {
    const auto t = std::make_unique<LookupTables>();
    EXPECT_EQ(t->sine[1024], 1.0f);
    EXPECT_EQ(t->cosine[2048], -1.0f);
    EXPECT_EQ(t->root[1024], 0.5f);
    EXPECT_FLOAT_EQ(t->root[4095], 0.99987793f);
    EXPECT_EQ(t->attenuation[200], 0.25f);
    EXPECT_FLOAT_EQ(t->attenuation[4095], 1.0f / (21.475f * 21.475f));
}

TEST(ParameterMapping, VolumeAndCentreGlide) {
    // Gains are twice the plain dB factor, so 0 dB maps to 2 and +12 dB to 2 · 3.98 ≈ 7.96; NaN
    // falls back to the lowest setting.
    EXPECT_FLOAT_EQ(volumeGain(0.0f), 2.0f * 1.5848932e-5f);  // −96 dB
    EXPECT_NEAR(volumeGain(8.0f / 9.0f), 2.0f, 1e-5f);       // 0 dB
    EXPECT_FLOAT_EQ(volumeGain(1.0f), 7.9621434f);            // +12 dB
    EXPECT_EQ(volumeGain(kNaN), volumeGain(0.0f));
    // The coefficient reads as 1/(rate · time): a setting of 0 gives 1/44.1 at 44.1 kHz, while at
    // 500 Hz the same setting would exceed 1 and is held at 1.
    EXPECT_FLOAT_EQ(centreGlideCoefficient(0.0f, 44100.0f), 1.0f / 44.1f);
    EXPECT_FLOAT_EQ(centreGlideCoefficient(1.0f, 44100.0f), 1.0f / (44100.0f * 3.0f));
    EXPECT_EQ(centreGlideCoefficient(0.0f, 500.0f), 1.0f);
    for (float rate : {0.0f, -48000.0f, kNaN, kInf})
        EXPECT_EQ(centreGlideCoefficient(0.5f, rate), centreGlideCoefficient(0.5f, 44100.0f)) << rate;
}

TEST(ParameterMapping, OrbitFrequencyIsSignedExponentialAndInvertible) {
    EXPECT_EQ(orbitFrequency(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(orbitFrequency(0.0f), -100.0f);
    EXPECT_FLOAT_EQ(orbitFrequency(0.625f), 3.2058604f);  // x = 1: 100·(e − 1)/(e⁴ − 1)
    for (float v : {0.0f, 0.1f, 0.375f, 0.5f, 0.55f, 1.0f})
        EXPECT_NEAR(orbitFrequencyToNormalised(orbitFrequency(v)), v, 1e-6f) << v;
    EXPECT_EQ(orbitFrequencyToNormalised(1000.0f), 1.0f);
    EXPECT_EQ(orbitFrequencyToNormalised(-kInf), 0.0f);
}

TEST(ParameterMapping, PhaseStepsStayWithinAnOrbitAndTheEditorSquareIsNotClipped) {
    // Steps per sample are 4096 · f / rate, about 9.29 for 100 Hz; at a 30 Hz rate, −13653.3 keeps
    // its sign and sheds three orbits to reach −1365.33.
    EXPECT_FLOAT_EQ(orbitPhaseIncrement(100.0f, 44100.0f), 409600.0f / 44100.0f);
    EXPECT_NEAR(orbitPhaseIncrement(-100.0f, 30.0f), -1365.3333f, 1e-3f);  // −13653.3 modulo 4096
    EXPECT_EQ(orbitPhaseIncrement(kNaN, 44100.0f), 0.0f);
    EXPECT_EQ(phaseOffsetSteps(0.0f), -2048.0f);
    EXPECT_EQ(phaseOffsetSteps(1.0f), 2048.0f);
    // The point (2, −1) lands at u = 1.5, half a square past the edge, so the editor mapping does
    // not clamp.
    const EditorSquarePoint p = toEditorSquare({2.0f, -1.0f});
    EXPECT_EQ(p.u, 1.5f);
    EXPECT_EQ(p.w, 1.0f);
}

}  // namespace
}  // namespace ort::transit
