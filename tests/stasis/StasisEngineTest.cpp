// The engine against values worked out by hand from its per-sample steps.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plugins/stasis/StasisEngine.h"

namespace ort::stasis {
namespace {

constexpr float kNz1 = 3.0f * 1e-15f;  // the noise of the first sample: word 3

template <int Channels>
struct Rig {
    Random random;
    StasisEngine<Channels> engine{random};
    std::vector<float> in[2], out[2];

    // Runs `frames` samples of a constant input; returns the outputs.
    void run(int frames, float left, float right = 0.0f) {
        for (int c = 0; c < 2; ++c) {
            in[c].assign(frames, c == 0 ? left : right);
            out[c].assign(frames, 0.0f);
        }
        const float* ins[2] = {in[0].data(), in[1].data()};
        float* outs[2] = {out[0].data(), out[1].data()};
        engine.process(ins, outs, frames, false);
    }
};

TEST(StasisEngine, NoiseWordTriplesAndWrapsAt16Bits) {
    dsp::NoiseWord noise;
    EXPECT_EQ(noise.next(), 3.0f * 1e-15f);
    EXPECT_EQ(noise.state(), 3);
    noise.next();
    noise.next();
    EXPECT_EQ(noise.state(), 27);
    for (int i = 0; i < 6; ++i) noise.next();  // 3^9 = 19683
    EXPECT_EQ(noise.state(), 19683);
    noise.next();  // 59049 wraps to 59049 - 65536
    EXPECT_EQ(noise.state(), -6487);
}

TEST(StasisEngine, LiveFirstSampleFromTheSteps) {
    Rig<2> rig;
    rig.run(1, 0.5f, -0.25f);
    // Both glides start at 0 and move 0.0005 of the way to 1.
    const float w = 0.0f + (1.0f - 0.0f) * 0.0005f;
    const float g = 0.0f + (1.0f * 1.0f - 0.0f) * 0.0005f;
    const float xL = 0.5f + kNz1, xR = -0.25f + kNz1;
    const float wetL = xL * g, wetR = xR * g;
    EXPECT_EQ(rig.out[0][0], w * (0.0f * wetR + 1.0f * wetL) + (1.0f - w) * xL);
    EXPECT_EQ(rig.out[1][0], w * (0.0f * wetL + 1.0f * wetR) + (1.0f - w) * xR);
    EXPECT_EQ(rig.engine.writePosition(), 1);
    EXPECT_EQ(rig.engine.buffer(0)[1], xL);
    EXPECT_EQ(rig.engine.buffer(1)[1], xR);
}

TEST(StasisEngine, WetDryZeroSettlesOnTheInput) {
    Rig<2> rig;
    rig.engine.setWetDry(0.0f);
    rig.run(3, 0.5f, 0.5f);
    // The wet share starts at 0 and stays there: the output is the input.
    EXPECT_EQ(rig.out[0][2], 0.5f);
    rig.engine.setWetDry(1.0f);
    rig.run(20000, 0.5f, 0.5f);
    // Live, the wet signal is the input scaled by the gain glide: 1 by now.
    EXPECT_NEAR(rig.out[0].back(), 0.5f, 1e-4f);
}

TEST(StasisEngine, StereoZeroSpreadMixesBothChannelsEqually) {
    Rig<2> rig;
    rig.engine.setSpread(0.5f);
    rig.run(60000, 0.5f, -0.2f);
    // Once the wet share has settled both outputs carry the same
    // half-and-half mix of the two wet channels. A float glide of 0.0005 a
    // sample stalls about 6e-5 short of its target, so a trace of the dry
    // inputs remains.
    EXPECT_NEAR(rig.out[0].back(), rig.out[1].back(), 1e-4f);
    EXPECT_NEAR(rig.out[0].back(), 0.15f, 1e-4f);
}

TEST(StasisEngine, NonFiniteInputCountsAsSilenceRecordedAndDry) {
    Rig<2> rig;
    rig.engine.setWetDry(0.0f);
    rig.run(1, std::nanf(""), HUGE_VALF);
    EXPECT_EQ(rig.engine.buffer(0)[1], kNz1);
    EXPECT_EQ(rig.engine.buffer(1)[1], kNz1);
    EXPECT_TRUE(std::isfinite(rig.out[0][0]));
    EXPECT_TRUE(std::isfinite(rig.out[1][0]));
    rig.run(4, 0.25f, 0.25f);
    EXPECT_TRUE(std::isfinite(rig.out[0][3]));
}

TEST(StasisEngine, CapturedFirstSampleReadsTheVoicesFromTheSteps) {
    Rig<1> rig;
    std::vector<float> sound(kBufferLength);
    for (int i = 0; i < kBufferLength; ++i) sound[i] = static_cast<float>(i % 100) / 100.0f;
    rig.engine.loadBuffer(0, sound.data());
    rig.engine.setCaptureState(5000, true);
    rig.run(1, 0.0f);
    // Four voices start at phase 0 with rate 1 and an envelope rising by
    // 0.001: each reads sample 5000 + 1 at envelope 0.001; voices 0 and 2
    // make the left wet signal, 1 and 3 the right.
    const float voice = sound[5001] * 0.001f;
    const float g = 0.0005f, w = 0.0005f;
    const float wetL = (voice + voice) * g, wetR = (voice + voice) * g;
    const float dry = (0.0f + kNz1) * (1.0f - w);
    EXPECT_EQ(rig.out[0][0], w * (0.0f * wetR + 1.0f * wetL) + dry);
    EXPECT_EQ(rig.engine.voice(0).phase, 1.0);
    EXPECT_EQ(rig.engine.voice(1).envelope, 0.001f);
}

// Three mono engines in the same state, each with its own generator.
struct MonoTriplet {
    Random random[3];
    StasisEngine<1> engines[3] = {StasisEngine<1>(random[0]), StasisEngine<1>(random[1]),
                                  StasisEngine<1>(random[2])};
    MonoTriplet() {
        std::vector<float> sound(kBufferLength, 0.5f);
        for (auto& engine : engines) {
            engine.loadBuffer(0, sound.data());
            engine.setCaptureState(0, true);
            engine.setSpread(0.25f);
        }
    }
};

TEST(StasisEngine, MonoHostPassingOneBufferGetsTheSingleMixedValue) {
    MonoTriplet rig;
    float in[8] = {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
    const float* ins[1] = {in};
    float shared[8] = {};
    float* one[2] = {shared, shared};
    rig.engines[0].process(ins, one, 8, false);
    float left[8], right[8];
    float* split[2] = {left, right};
    rig.engines[1].process(ins, split, 8, false);
    // Voices read the same constant sound, so wetL = wetR: the mixed value
    // w (wetL + wetR) / 2 + dry equals the split left output.
    EXPECT_EQ(shared[7], left[7]);
    EXPECT_NE(shared[7], 0.0f);
    // Accumulating into the one buffer adds the value once.
    float accumulated[8] = {};
    float* acc[2] = {accumulated, accumulated};
    rig.engines[2].process(ins, acc, 8, true);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(accumulated[i], shared[i]) << i;
}

TEST(StasisEngine, SwitchingOnFromLiveFinishesItsFadeInOneSample) {
    Rig<2> rig;
    rig.run(10, 0.5f, 0.5f);
    rig.engine.setCaptured(true);
    EXPECT_TRUE(rig.engine.isCaptured());
    EXPECT_TRUE(rig.engine.isCapturedOrFading());
    rig.run(1, 0.5f, 0.5f);
    EXPECT_EQ(rig.engine.fadeGainValue(), 1.0f);
    const int32_t frozen = rig.engine.writePosition();
    rig.run(10, 0.5f, 0.5f);
    EXPECT_EQ(rig.engine.writePosition(), frozen);  // nothing recorded while captured
    rig.engine.setCaptured(false);
    EXPECT_FALSE(rig.engine.isCapturedOrFading());
    rig.run(1, 0.5f, 0.5f);
    EXPECT_EQ(rig.engine.writePosition(), frozen + 1);
}

TEST(StasisEngine, OnThenOffBeforeAnySampleFadesTheLiveInputOutThenTheVoicesIn) {
    Rig<2> rig;
    rig.engine.setCaptured(true);
    rig.engine.setCaptured(false);  // both requests now stand, live
    rig.run(1, 0.5f, 0.5f);
    // The capture-on request wins: the live input fades out.
    EXPECT_EQ(rig.engine.buffer(0)[1], (0.5f + kNz1) * 1.0f);
    EXPECT_EQ(rig.engine.fadeGainValue(), 1.0f - 0.001f);
    rig.run(1, 0.5f, 0.5f);
    EXPECT_EQ(rig.engine.buffer(0)[2], (0.5f + 9.0f * 1e-15f) * (1.0f - 0.001f));
    rig.run(1100, 0.5f, 0.5f);
    EXPECT_TRUE(rig.engine.isCaptured());  // the fade reached 0: captured
    EXPECT_GT(rig.engine.fadeGainValue(), 0.0f);  // and the voices fade in
}

TEST(StasisEngine, ALoopRepeatsItsSegmentWith1000SampleFades) {
    Rig<2> rig;
    rig.engine.setSegment(0.25f, 0.25f + 3000.0f / kBufferLength);
    rig.engine.newStarts();
    rig.engine.newEnds();
    rig.engine.setCaptureState(0, true);
    const float start = 0.25f * kBufferLength;
    const float end = (0.25f + 3000.0f / kBufferLength) * kBufferLength;
    EXPECT_EQ(rig.engine.voice(0).start, start);
    EXPECT_EQ(rig.engine.voice(0).end, end);
    // From phase 0 the voice is outside its segment: it fades in and at
    // once out, then restarts at the start.
    int restartAt = -1;
    for (int n = 0; n < 5000 && restartAt < 0; ++n) {
        rig.run(1, 0.0f, 0.0f);
        if (rig.engine.voice(0).phase == start) restartAt = n;
    }
    ASSERT_GT(restartAt, 0);
    // One cycle from the restart: play to the end, fade out over 1000
    // samples, restart. Record the envelope of two cycles and compare.
    std::vector<float> envelope;
    std::vector<double> phase;
    int restarts = 0;
    while (restarts < 2) {
        rig.run(1, 0.0f, 0.0f);
        envelope.push_back(rig.engine.voice(0).envelope);
        phase.push_back(rig.engine.voice(0).phase);
        if (phase.back() == start) ++restarts;
    }
    const size_t period = envelope.size() / 2;
    for (size_t i = 0; i < period; ++i) {
        ASSERT_EQ(envelope[i], envelope[i + period]) << i;
        ASSERT_EQ(phase[i], phase[i + period]) << i;
    }
    // Full level inside the segment, 1000 samples of fade past its end.
    EXPECT_EQ(rig.engine.voice(0).step, 0.001f);
    size_t fullFrom = 0;
    while (envelope[fullFrom] != 1.0f) ++fullFrom;
    EXPECT_NEAR(static_cast<double>(fullFrom), 1000.0, 2.0);
    size_t fadeFrom = fullFrom;
    while (envelope[fadeFrom] == 1.0f) ++fadeFrom;
    EXPECT_NEAR(phase[fadeFrom] - end, 1.0, 1.0);
    EXPECT_NEAR(static_cast<double>(period - fadeFrom), 1000.0, 2.0);
}

TEST(StasisEngine, ReadsNeverLeaveTheBufferWhateverThePhase) {
    Rig<1> rig;
    std::vector<float> sound(kBufferLength, 0.25f);
    rig.engine.loadBuffer(0, sound.data());
    // A capture near the buffer's end, the segment at the very end and the
    // fastest voices: the fade-out runs the read position past 2L.
    rig.engine.setPitch(1.0f, 1.0f, 1.0f);
    rig.engine.setVoiceCount(32);
    rig.engine.setSegment(0.99f, 1.0f);
    rig.engine.newStarts();
    rig.engine.newEnds();
    rig.engine.newRates();
    rig.engine.setCaptureState(kBufferLength - 1, true);
    rig.run(20000, 0.0f);
    for (float x : rig.out[0]) ASSERT_TRUE(std::isfinite(x));
    EXPECT_GT(rig.out[0].back(), 0.0f);
}

TEST(StasisEngine, VuIsTheLeftWetPeakAndReadingResetsIt) {
    Rig<2> rig;
    rig.run(100, 0.5f, 0.9f);
    const float peak = rig.engine.takePeak();
    EXPECT_GT(peak, 0.0f);
    EXPECT_LT(peak, 0.5f * 0.06f);  // the gain glide is still low
    EXPECT_EQ(rig.engine.takePeak(), 0.0f);
}

TEST(StasisEngine, VoiceCountSetsLevelCompensation) {
    Rig<2> rig;
    rig.engine.setVoiceCount(2);
    EXPECT_EQ(rig.engine.levelCompensation(), 1.0f);
    rig.engine.setVoiceCount(32);
    EXPECT_EQ(rig.engine.levelCompensation(), std::pow(1.0f / 16.0f, 0.65f));
    EXPECT_EQ(rig.engine.voiceCount(), 32);
}

TEST(StasisEngine, OverviewPeaksOfTheWholeBuffer) {
    Rig<2> rig;
    std::vector<float> sound(kBufferLength, 0.0f);
    sound[100] = -2.0f;
    sound[70000] = 0.5f;
    rig.engine.loadBuffer(0, sound.data());
    rig.engine.setCaptureState(0, true);
    float values[4];
    ASSERT_EQ(rig.engine.overview(values, 4, true, 0), 4);
    EXPECT_EQ(values[0], 1.0f);  // limited to 1
    EXPECT_EQ(values[1], 0.0f);
    EXPECT_EQ(values[2], 0.5f);
    EXPECT_EQ(rig.engine.overview(values, 4, false, 0), 0);
}

}  // namespace
}  // namespace ort::stasis
