// process --set-at with the mono test effect (left = 2 * gain * x, right its
// negation): each change lands on the frame nearest its time, wherever the
// blocks fall, and changes sharing a frame apply in the order given.
#include "ort_host_test.h"

namespace {

class SetAtTest : public OrtHostTest {
protected:
    void SetUp() override {
        OrtHostTest::SetUp();
        input_ = rampInput(1000, 44100);
        writeAudio(path("in.wav"), input_);
        writeAudio(path("kilo.wav"), rampInput(1000, 1000));
    }

    Audio process(const std::vector<std::string>& extra, const char* in = "in.wav") {
        std::vector<std::string> arguments = {"process", kMonoEffect, in, "out.wav", "--overwrite"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const RunResult result = run(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.err, "");
        return readAudio(path("out.wav"));
    }

    // The gain factor 2 * gain from frame `from` up to the next step.
    struct Step {
        std::size_t from;
        float factor;
    };

    static void expectSteps(const Audio& out, const Audio& in, const std::vector<Step>& steps) {
        ASSERT_EQ(out.frames(), in.frames());
        std::size_t step = 0;
        for (std::size_t i = 0; i < out.frames(); ++i) {
            while (step + 1 < steps.size() && steps[step + 1].from <= i) {
                ++step;
            }
            const float expected = steps[step].factor * in.samples[i];
            ASSERT_EQ(out.at(i, 0), expected) << "frame " << i;
            ASSERT_EQ(out.at(i, 1), -expected) << "frame " << i;
        }
    }

    Audio input_;
};

TEST_F(SetAtTest, ChangeLandsOnTheFrameNearestItsTime) {
    // 0.01 s at 44100 Hz is frame 441, inside the first 512-frame block.
    const std::vector<Step> at441 = {{0, 1.0f}, {441, 1.5f}};
    expectSteps(process({"--set-at", "0.01", "gain=0.75"}), input_, at441);
    expectSteps(process({"--set-at", "0.01", "gain=0.75", "--block", "1"}), input_, at441);
    expectSteps(process({"--set-at", "0.01", "gain=0.75", "--block", "300", "--accumulate"}), input_, at441);
    expectSteps(process({"--set-at=0.01", "0=0.75", "--block", "441"}), input_, at441);
    // 440.47 rounds down, 440.52 up.
    expectSteps(process({"--set-at", "0.009988", "gain=0.75"}), input_, {{0, 1.0f}, {440, 1.5f}});
    expectSteps(process({"--set-at", "0.009989", "gain=0.75"}), input_, at441);
}

TEST_F(SetAtTest, ChangesAtOneTimeApplyInTheOrderGiven) {
    expectSteps(process({"--set-at", "0.01", "gain=1", "--set-at", "0.01", "gain=0.25"}), input_,
                {{0, 1.0f}, {441, 0.5f}});
    expectSteps(process({"--set-at", "0.01", "gain=0.25", "--set-at", "0.01", "0=1"}), input_,
                {{0, 1.0f}, {441, 2.0f}});
    // Times out of order are sorted; --set comes before a change at 0.
    expectSteps(process({"--set", "gain=0.125", "--set-at", "0.02", "gain=0.75", "--set-at", "0", "gain=0.25",
                         "--set-at", "0.004", "gain=1", "--set-at", "0.0200001", "gain=0.125"}),
                input_, {{0, 0.5f}, {176, 2.0f}, {882, 0.25f}});
}

TEST_F(SetAtTest, SeveralChangesInOneBlockEachSplitIt) {
    const Audio kilo = rampInput(1000, 1000);
    const std::vector<Step> steps = {{0, 1.0f}, {100, 0.5f}, {200, 2.0f}, {511, 1.5f}, {512, 0.25f}, {700, 1.0f}};
    const std::vector<std::string> changes = {"--set-at", "0.1", "gain=0.25", "--set-at", "0.2",  "gain=1",
                                              "--set-at", "0.511", "gain=0.75", "--set-at", "0.512", "gain=0.125",
                                              "--set-at", "0.7", "gain=0.5"};
    expectSteps(process(changes, "kilo.wav"), kilo, steps);
    std::vector<std::string> withBlock = changes;
    withBlock.insert(withBlock.end(), {"--block", "64"});
    expectSteps(process(withBlock, "kilo.wav"), kilo, steps);
}

TEST_F(SetAtTest, TheTailCountsAsPartOfTheRender) {
    // 1000 frames are 0.0227 s; a tail of 0.01 s makes 0.03 s reachable.
    const Audio out = process({"--set-at", "0.03", "gain=1", "--tail", "0.01"});
    ASSERT_EQ(out.frames(), 1441u);
    EXPECT_EQ(out.at(999, 0), input_.samples[999]);
    EXPECT_EQ(out.at(1440, 0), 0.0f);
}

}  // namespace
