// `ort-host process`: exact samples from the test effect's per-sample steps
// (g = 2 * gain, d = 9 * drive, f(x) = x or tanhf(d x) / tanhf(d); mono:
// left g f(x), right -g f(x); stereo: g f(left), g f(right)).
#include <cmath>

#include "ort_host_test.h"

namespace {

// Each test starts with a 1000-frame mono ramp at 22050 Hz written to in.wav.
class ProcessTest : public OrtHostTest {
protected:
    void SetUp() override {
        OrtHostTest::SetUp();
        input_ = rampInput(1000, 22050);
        writeAudio(path("in.wav"), input_);
    }

    // Runs process in.wav -> out.wav with `extra` and returns the output.
    Audio process(const std::string& library, const std::vector<std::string>& extra, const char* in = "in.wav") {
        // --overwrite is always passed, so several calls in one test can replace out.wav.
        std::vector<std::string> arguments = {"process", library, in, "out.wav", "--overwrite"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const RunResult result = run(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        // Any warning on stderr fails the call, as well as a non-zero exit.
        EXPECT_EQ(result.err, "");
        return readAudio(path("out.wav"));
    }

    // Mono effect, drive 0: left g x, right -g x for every input frame.
    void expectMonoGain(const Audio& out, float g) const {
        ASSERT_EQ(out.frames(), input_.frames());
        for (std::size_t i = 0; i < out.frames(); ++i) {
            // Exact equality works because the ramp values and their products with these gains are
            // exact in float.
            ASSERT_EQ(out.at(i, 0), g * input_.samples[i]) << "frame " << i;
            ASSERT_EQ(out.at(i, 1), -(g * input_.samples[i])) << "frame " << i;
        }
    }

    Audio input_;
};

// The output is equal to the input on the left and negated on the right, so g = 1. By g = 2·gain,
// the default gain is 0.5.
TEST_F(ProcessTest, MonoFileThroughMonoEffectIsTwoChannelFloatAtTheInputRate) {
    const Audio out = process(kMonoEffect, {});
    EXPECT_EQ(out.channels, 2);
    EXPECT_EQ(out.sampleRate, 22050);
    EXPECT_EQ(out.format, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
    expectMonoGain(out, 1.0f);
}

TEST_F(ProcessTest, SetByNameIgnoresCaseAndBlanksAndByIndexGivesTheSame) {
    // Case and blanks around the name are ignored. 0.75 gives g = 2·0.75 = 1.5.
    expectMonoGain(process(kMonoEffect, {"--set", "  GaIn =0.75"}), 1.5f);
    expectMonoGain(process(kMonoEffect, {"--set", "0=0.75"}), 1.5f);
    // Values outside 0..1 reach the plug-in unchanged.
    expectMonoGain(process(kMonoEffect, {"--set", "gain=1.5"}), 3.0f);
}

// Drive 0.5 gives d = 4.5, and gain 0.25 gives g = 0.5.
TEST_F(ProcessTest, DriveShapesEachSampleWithTanh) {
    const Audio out = process(kMonoEffect, {"--set", "drive=0.5", "--set", "gain=0.25"});
    const float d = 9.0f * 0.5f;
    const float g = 2.0f * 0.25f;
    ASSERT_EQ(out.frames(), input_.frames());
    for (std::size_t i = 0; i < out.frames(); ++i) {
        const float x = input_.samples[i];
        // With float arguments std::tanh uses the float overload, the same function as tanhf in
        // the header formula.
        const float expected = g * (std::tanh(d * x) / std::tanh(d));
        ASSERT_EQ(out.at(i, 0), expected) << "frame " << i << " x " << x;
        ASSERT_EQ(out.at(i, 1), -expected) << "frame " << i;
    }
}

// The one channel of the file feeds both inputs. Each output is g·x; unlike the mono effect, the
// right channel is not negated.
TEST_F(ProcessTest, MonoFileFeedsBothInputsOfTheStereoEffect) {
    const Audio out = process(kStereoEffect, {"--set", "gain=0.75"});
    ASSERT_EQ(out.frames(), input_.frames());
    for (std::size_t i = 0; i < out.frames(); ++i) {
        ASSERT_EQ(out.at(i, 0), 1.5f * input_.samples[i]) << "frame " << i;
        ASSERT_EQ(out.at(i, 1), 1.5f * input_.samples[i]) << "frame " << i;
    }
}

// The two channels differ (the right is -0.5x + 0.125), so a left/right swap would fail here.
TEST_F(ProcessTest, StereoFileKeepsChannelOrder) {
    const Audio stereo = rampInput(700, 48000, 2);
    writeAudio(path("stereo.wav"), stereo);
    const Audio out = process(kStereoEffect, {"--set", "gain=0.75"}, "stereo.wav");
    EXPECT_EQ(out.sampleRate, 48000);
    ASSERT_EQ(out.frames(), 700u);
    for (std::size_t i = 0; i < out.frames(); ++i) {
        ASSERT_EQ(out.at(i, 0), 1.5f * stereo.at(i, 0)) << "frame " << i;
        ASSERT_EQ(out.at(i, 1), 1.5f * stereo.at(i, 1)) << "frame " << i;
    }
}

// Block 7 does not divide 1000, and 65536 is longer than the file. Neither a block size nor
// --accumulate may change any sample.
TEST_F(ProcessTest, BlockSizesAndAccumulatingGiveIdenticalSamples) {
    const Audio reference = process(kMonoEffect, {"--set", "gain=0.75"});
    expectMonoGain(reference, 1.5f);
    for (const char* block : {"1", "7", "65536"}) {
        EXPECT_EQ(process(kMonoEffect, {"--set", "gain=0.75", "--block", block}).samples, reference.samples)
            << "block " << block;
    }
    EXPECT_EQ(process(kMonoEffect, {"--set", "gain=0.75", "--accumulate", "--block", "300"}).samples,
              reference.samples);
}

// At 1000 Hz, a 0.25 s tail is 250 frames. 250 is not a multiple of 64, so the last block is
// partial.
TEST_F(ProcessTest, TailAddsRenderedSilence) {
    writeAudio(path("short.wav"), rampInput(300, 1000));
    const Audio out = process(kMonoEffect, {"--tail", "0.25", "--block", "64"}, "short.wav");
    ASSERT_EQ(out.frames(), 300u + 250u);
    // The last input frame still comes through at g = 1.
    EXPECT_EQ(out.at(299, 0), rampInput(300, 1000).samples[299]);
    for (std::size_t i = 300; i < out.frames(); ++i) {
        // The tail feeds silence, and f(0) = 0, so every tail sample must be 0.
        ASSERT_EQ(out.at(i, 0), 0.0f) << "frame " << i;
        ASSERT_EQ(out.at(i, 1), 0.0f) << "frame " << i;
    }
}

// A file cut short (a copy that did not finish) is read as far as it goes,
// with one warning.
TEST_F(ProcessTest, AFileShorterThanItsHeaderIsReadAsFarAsItGoes) {
    writeAudio(path("full.wav"), rampInput(300, 1000));
    std::vector<char> bytes = bytesOf("full.wav");
    // 100 mono float frames are 400 bytes, which leaves 200 of the 300 frames.
    bytes.resize(bytes.size() - 100 * sizeof(float));  // the last 100 frames
    writeBytes("cut.wav", bytes);
    const RunResult result = run({"process", kMonoEffect, "cut.wav", "out.wav"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err,
              "ort-host: warning: \"cut.wav\" ends before its header says; only the 200 frames there are are read\n");
    const Audio out = readAudio(path("out.wav"));
    ASSERT_EQ(out.frames(), 200u);
    // The frames that remain come out exactly as they do from the full file.
    EXPECT_EQ(out.at(199, 0), process(kMonoEffect, {}, "full.wav").at(199, 0));
}

// Values run from -100·327 = -32700 to 99·327 = 32373, and -32768 is added at the end. Division by
// 32768 is exact in float, so -32768 becomes exactly -1.0.
TEST_F(ProcessTest, SixteenBitFilesAreReadAsSampleOver32768) {
    std::vector<short> pcm;
    for (int i = -100; i < 100; ++i) {
        pcm.push_back(static_cast<short>(i * 327));
    }
    pcm.push_back(-32768);
    writePcm16(path("pcm.wav"), 8000, pcm);
    const Audio out = process(kMonoEffect, {}, "pcm.wav");
    EXPECT_EQ(out.sampleRate, 8000);
    ASSERT_EQ(out.frames(), pcm.size());
    for (std::size_t i = 0; i < out.frames(); ++i) {
        ASSERT_EQ(out.at(i, 0), static_cast<float>(pcm[i]) / 32768.0f) << "frame " << i;
    }
}

TEST_F(ProcessTest, OneOutputIsWrittenToBothChannels) {
    const Audio out = process(kPlainEffect, {"--set", "level=0.5"});
    ASSERT_EQ(out.frames(), input_.frames());
    for (std::size_t i = 0; i < out.frames(); ++i) {
        ASSERT_EQ(out.at(i, 0), 0.5f * input_.samples[i]) << "frame " << i;
        ASSERT_EQ(out.at(i, 1), 0.5f * input_.samples[i]) << "frame " << i;
    }
}

TEST_F(ProcessTest, OverwriteReplacesAnExistingOutput) {
    writeBytes("out.wav", {'o', 'l', 'd'});
    RunResult result = run({"process", kMonoEffect, "in.wav", "out.wav"});
    // Without --overwrite the program exits with 2, and the three old bytes stay untouched.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "ort-host: \"out.wav\" already exists; give --overwrite to replace it\n");
    EXPECT_EQ(bytesOf("out.wav"), (std::vector<char>{'o', 'l', 'd'}));

    result = run({"process", kMonoEffect, "in.wav", "out.wav", "--overwrite"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectMonoGain(readAudio(path("out.wav")), 1.0f);
    // No temporary file is left after the replacement.
    EXPECT_EQ(filesInWorkDirectory(), (std::set<std::string>{"in.wav", "out.wav"}));
}

}  // namespace
