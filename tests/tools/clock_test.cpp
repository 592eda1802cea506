// A preset morph in process with the bank test effect: the morph runs on
// the audio the plug-in processes, so the glide comes out the same on every
// run, whichever clock the host gives it. The effect's output is
// 2 * level * x; at each block's start it counts the block's frames as
// processed, moves the morph on by (frames since the last step) * 1000 /
// sample rate * rate, rate = 1 / (30 * speedint * 1000), and sets
// level = position * target + (1 - position) * source.
#include <cmath>
#include <cstdlib>

#include "ort_host_test.h"

namespace {

constexpr int kRate = 44100;
constexpr std::size_t kFrames = 52920;  // 1.2 s: the morph and after
constexpr float kInput = 0.25f;
constexpr std::size_t kBlock = 512;
// A speed of 1/30 is one second; the text is what the plug-in is given.
const char* const kSpeedText = "0.0333333333333";
// A second write of the speed at 0.3 s, frame 13230, splits its block
// without disturbing the morph.
constexpr std::size_t kSplitFrame = 13230;
constexpr float kSourceLevel = 0.5f;  // the initial program's level
constexpr float kTargetLevel = 0.0f;  // preset 0's level: 0 / 15

// The morph as the plug-in steps it, block by block; one output value per frame.
std::vector<float> expectedOutput() {
    const float speed = static_cast<float>(std::strtod(kSpeedText, nullptr));
    const double rate = 1.0 / (30.0 * static_cast<double>(speed) * 1000.0);
    double position = 0.0;
    std::size_t lastStep = 0;  // the morph starts before the first block
    float level = kSourceLevel;
    std::vector<float> out;
    for (std::size_t start = 0; start < kFrames;) {
        std::size_t end = std::min((start / kBlock + 1) * kBlock, kFrames);
        if (start < kSplitFrame && end > kSplitFrame) {
            end = kSplitFrame;
        }
        const std::size_t now = end;
        if (position < 1.0 && now != lastStep) {
            position += static_cast<double>(now - lastStep) * 1000.0 / kRate * rate;
            if (position >= 1.0 - 1e-6) {
                position = 1.0;
            }
            level = static_cast<float>(position * kTargetLevel + (1.0 - position) * kSourceLevel);
            lastStep = now;
        }
        out.insert(out.end(), end - start, (2.0f * level) * kInput);
        start = end;
    }
    return out;
}

class ClockTest : public OrtHostTest {
protected:
    void SetUp() override {
        OrtHostTest::SetUp();
        writeAudio(path("flat.wav"),
                   Audio{1, kRate, SF_FORMAT_WAV | SF_FORMAT_FLOAT, std::vector<float>(kFrames, kInput)});
    }

    RunResult glide(const std::string& out, const char* clock = "manual") {
        return run({"process", kBankEffect, "flat.wav", out, "--clock", clock, "--set",
                    std::string("speedint=") + kSpeedText, "--set-at", "0", "preset=0.01", "--set-at", "0.3",
                    std::string("speedint=") + kSpeedText});
    }
};

TEST_F(ClockTest, PresetMorphFollowsTheRenderedAudioExactly) {
    const RunResult result = glide("out.wav");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const Audio out = readAudio(path("out.wav"));
    const std::vector<float> expected = expectedOutput();
    ASSERT_EQ(out.frames(), kFrames);
    for (std::size_t i = 0; i < kFrames; ++i) {
        ASSERT_EQ(out.at(i, 0), expected[i]) << "frame " << i;
        ASSERT_EQ(out.at(i, 1), expected[i]) << "frame " << i;
    }
    // The block ending at frame 22528 has the morph 22528 / 44100 of the way
    // from level 0.5 to 0.
    EXPECT_NEAR(out.at(22300, 0), 2.0f * 0.5f * (1.0f - 22528.0f / 44100.0f) * kInput, 1e-6f);
    // Arrived from the block whose end passes one second on.
    EXPECT_EQ(out.at(44031, 0), expected[44031]);
    EXPECT_GT(out.at(44031, 0), 0.0f);
    EXPECT_EQ(out.at(44032, 0), 0.0f);
}

// The wall clock no longer moves a morph: both clocks render alike.
TEST_F(ClockTest, RendersRepeatWhateverTheClock) {
    ASSERT_EQ(glide("one.wav").exitCode, 0);
    ASSERT_EQ(glide("two.wav", "system").exitCode, 0);
    EXPECT_EQ(bytesOf("one.wav"), bytesOf("two.wav"));
}

TEST_F(ClockTest, APlugInWithoutTheClockIsRenderedWithAWarning) {
    const RunResult result = run({"process", kPlainEffect, "flat.wav", "out.wav", "--clock", "manual"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err,
              "ort-host: the plug-in does not answer ORT's private opcodes; --clock manual cannot set its clock\n");
    const Audio out = readAudio(path("out.wav"));
    ASSERT_EQ(out.frames(), kFrames);
    EXPECT_EQ(out.at(kFrames - 1, 0), kInput);
}

}  // namespace
