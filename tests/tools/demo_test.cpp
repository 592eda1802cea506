// The built-in demo: its length, its repeatability, its level, where it is
// silent and where it sounds, and process reading it for IN.
#include <cmath>

#include "ort_host_test.h"

namespace {

class DemoTest : public OrtHostTest {
protected:
    // The demo command writes the named file into the work directory, and the file is read back
    // from there. Extra arguments such as --rate are appended after the name.
    Audio demo(const std::string& name, const std::vector<std::string>& extra = {}) {
        std::vector<std::string> arguments = {"demo", name};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const RunResult result = run(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.err, "");
        return readAudio(path(name));
    }
};

// Rounds to the nearest frame. For example, 0.2 s at 44100 Hz is frame 8820.
std::size_t frameAt(double seconds, int rate) { return static_cast<std::size_t>(std::llround(seconds * rate)); }

// Covers the half-open frame range [from, to). The range must hold at least one frame, or the
// division is by zero.
double rms(const Audio& audio, double from, double to) {
    double sum = 0.0;
    const std::size_t first = frameAt(from, audio.sampleRate);
    const std::size_t last = frameAt(to, audio.sampleRate);
    for (std::size_t i = first; i < last; ++i) {
        sum += static_cast<double>(audio.samples[i]) * audio.samples[i];
    }
    return std::sqrt(sum / static_cast<double>(last - first));
}

// Energy at one frequency over the first `frames` samples (Goertzel).
double energyAt(const Audio& audio, double frequency, std::size_t frames) {
    // The Goertzel coefficient is 2·cos(2πf/rate). For 440 Hz at 44100 Hz the angle is about
    // 0.0627 rad and the coefficient about 1.99607.
    const double coefficient = 2.0 * std::cos(6.283185307179586 * frequency / audio.sampleRate);
    double previous = 0.0;
    double older = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double current = audio.samples[i] + coefficient * previous - older;
        older = previous;
        previous = current;
    }
    // From the last two filter states, this gives the squared magnitude of the signal's component
    // at that frequency.
    return previous * previous + older * older - coefficient * previous * older;
}

float peak(const Audio& audio) {
    // Starting from 0 means an empty buffer reports a peak of 0.
    float highest = 0.0f;
    for (const float x : audio.samples) {
        highest = std::max(highest, std::fabs(x));
    }
    return highest;
}

TEST_F(DemoTest, IsEightSecondsOfMonoFloatPeakingBelowPointEight) {
    const Audio standard = demo("demo.wav");
    EXPECT_EQ(standard.channels, 1);
    EXPECT_EQ(standard.sampleRate, 44100);
    EXPECT_EQ(standard.format, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
    // 8 s at 44100 Hz is 352800 frames. At 48000 Hz it is 384000 frames, checked below.
    EXPECT_EQ(standard.frames(), 352800u);
    EXPECT_LT(peak(standard), 0.8f);

    const Audio high = demo("high.wav", {"--rate", "48000"});
    EXPECT_EQ(high.sampleRate, 48000);
    EXPECT_EQ(high.frames(), 384000u);
    EXPECT_LT(peak(high), 0.8f);
    // Partials above half the rate are left out, not folded back louder.
    EXPECT_LT(peak(demo("low.wav", {"--rate", "8000"})), 0.8f);
}

TEST_F(DemoTest, EveryRunMakesTheSameSamplesAndBytes) {
    const Audio first = demo("one.wav");
    const Audio second = demo("two.wav");
    ASSERT_EQ(first.frames(), 352800u);
    // A nonzero early sample ensures the equality below is not just two silent files matching.
    EXPECT_NE(first.samples[40], 0.0f);  // the opening note has begun
    EXPECT_EQ(first.samples, second.samples);
    EXPECT_EQ(bytesOf("one.wav"), bytesOf("two.wav"));
}

TEST_F(DemoTest, SoundsAndRestsWhereTheUsageSays) {
    const Audio audio = demo("demo.wav");
    // Plucked phrase, noise burst, bells: sound in every quarter second.
    for (double from = 0.0; from < 7.9; from += 0.25) {
        // Only windows starting at 3.0 through 4.75 are skipped. The window starting at 2.75 still
        // spans part of the gap before 3.0, and 0.25 steps add up exactly in binary.
        if (from >= 2.9 && from < 5.0) {
            continue;
        }
        // The min cuts the last window off at 7.9 s, where the final silence begins.
        EXPECT_GT(rms(audio, from, std::min(from + 0.25, 7.9)), 0.005) << "from " << from << " s";
    }
    EXPECT_GT(rms(audio, 3.0, 3.4), 0.05);
    // Exact zeros between the phrase and the burst, after the burst until
    // the bells, and at the end.
    for (const auto& [from, to] : {std::pair{2.9, 3.0}, std::pair{3.4, 5.0}, std::pair{7.9, 8.0}}) {
        // These are the silent spans, for example frames 127890 to 132300 for 2.9 to 3.0 s. Every
        // sample there must be exactly 0, not merely quiet.
        for (std::size_t i = frameAt(from, 44100); i < frameAt(to, 44100); ++i) {
            ASSERT_EQ(audio.samples[i], 0.0f) << "frame " << i << " between " << from << " and " << to << " s";
        }
    }
}

TEST_F(DemoTest, PhraseOpensOnA440Alone) {
    const Audio audio = demo("demo.wav");
    // The first note must be at least 100 times stronger at 440 Hz than at its neighbours over the
    // opening 8820 frames.
    const std::size_t firstNote = frameAt(0.2, 44100);
    const double a = energyAt(audio, 440.0, firstNote);
    EXPECT_GT(a, 100.0 * energyAt(audio, 415.3, firstNote));  // G#4
    EXPECT_GT(a, 100.0 * energyAt(audio, 523.25, firstNote));  // C5 comes later
}

TEST_F(DemoTest, ProcessTakesDemoForIn) {
    const Audio source = demo("demo.wav");
    // Gain 0.75 on the mono effect gives 1.5 times the input on the left and its negation on the
    // right.
    RunResult result = run({"process", kMonoEffect, "demo", "out.wav", "--set", "gain=0.75"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const Audio out = readAudio(path("out.wav"));
    EXPECT_EQ(out.sampleRate, 44100);
    ASSERT_EQ(out.frames(), source.frames());
    for (std::size_t i = 0; i < out.frames(); ++i) {
        ASSERT_EQ(out.at(i, 0), 1.5f * source.samples[i]) << "frame " << i;
        ASSERT_EQ(out.at(i, 1), -(1.5f * source.samples[i])) << "frame " << i;
    }

    const Audio high = demo("high.wav", {"--rate", "48000"});
    // The stereo effect passes the demo through unchanged. --tail 0.5 adds 24000 frames at 48000
    // Hz.
    result = run({"process", kStereoEffect, "demo", "out48.wav", "--rate", "48000", "--tail", "0.5"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const Audio out48 = readAudio(path("out48.wav"));
    EXPECT_EQ(out48.sampleRate, 48000);
    ASSERT_EQ(out48.frames(), 384000u + 24000u);
    // Only the demo's own frames are compared. The 24000 tail frames are not checked.
    for (std::size_t i = 0; i < high.frames(); ++i) {
        ASSERT_EQ(out48.at(i, 0), high.samples[i]) << "frame " << i;
        ASSERT_EQ(out48.at(i, 1), high.samples[i]) << "frame " << i;
    }
}

TEST_F(DemoTest, AFileNamedDemoIsReadThroughItsPath) {
    const Audio ramp = rampInput(1000, 22050);
    writeAudio(path("demo"), ramp);
    // The "./" prefix makes "demo" a file path rather than the built-in demo, as the 22050 Hz rate
    // and 1000 frames show. With the default gain, the left channel equals the input.
    const RunResult result = run({"process", kMonoEffect, "./demo", "out.wav"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const Audio out = readAudio(path("out.wav"));
    EXPECT_EQ(out.sampleRate, 22050);
    ASSERT_EQ(out.frames(), 1000u);
    for (std::size_t i = 0; i < out.frames(); ++i) {
        ASSERT_EQ(out.at(i, 0), ramp.samples[i]) << "frame " << i;
    }
}

}  // namespace
