// `ort-host tone`: sample n is amplitude * sin(n * (2 pi freq / rate)).
#include <cmath>

#include "ort_host_test.h"

namespace {

using ToneTest = OrtHostTest;

// Computes the expected sine in double and rounds each sample to float. Exact equality therefore
// needs ort-host to compute it the same way. For example, at 220 Hz and 44100 Hz the step is
// 2π·220/44100 ≈ 0.031344 radians per sample.
void expectSine(const Audio& tone, double frequency, double rate, double amplitude) {
    // The constant is 2π.
    const double step = 6.283185307179586476925286766559 * frequency / rate;
    for (std::size_t n = 0; n < tone.frames(); ++n) {
        ASSERT_EQ(tone.samples[n], static_cast<float>(amplitude * std::sin(step * static_cast<double>(n))))
            << "sample " << n;
    }
}

// With only an output name, tone writes mono float WAV at 44100 Hz, amplitude 0.5 and 220 Hz. Two
// seconds make 2·44100 = 88200 frames.
TEST_F(ToneTest, DefaultsAreTwoSecondsOf220HzAtHalfScale) {
    const RunResult result = run({"tone", "tone.wav"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const Audio tone = readAudio(path("tone.wav"));
    EXPECT_EQ(tone.channels, 1);
    EXPECT_EQ(tone.sampleRate, 44100);
    EXPECT_EQ(tone.format, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
    EXPECT_EQ(tone.frames(), 88200u);
    expectSine(tone, 220.0, 44100.0, 0.5);
}

// 0.5 s at 8000 Hz is 4000 frames. 1000 Hz at that rate gives a step of π/4, eight samples per
// period.
TEST_F(ToneTest, TakesFrequencyLengthRateAndAmplitude) {
    const RunResult result =
        run({"tone", "tone.wav", "--freq", "1000", "--seconds", "0.5", "--rate", "8000", "--amplitude", "0.25"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const Audio tone = readAudio(path("tone.wav"));
    EXPECT_EQ(tone.sampleRate, 8000);
    EXPECT_EQ(tone.frames(), 4000u);
    expectSine(tone, 1000.0, 8000.0, 0.25);
}

}  // namespace
