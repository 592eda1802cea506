// save-chunk and process --chunk: the test effect's chunk is its program's
// three parameter values as little-endian floats; the bank is both programs.
#include <cstdint>
#include <cstring>

#include "ort_host_test.h"

namespace {

// memcpy takes the float's bit pattern, and the shifts emit its low byte first, so the result is
// little-endian on any host. For example, 0.5f (0x3F000000) becomes 00 00 00 3F.
std::vector<char> littleEndianFloats(std::initializer_list<float> values) {
    std::vector<char> bytes;
    for (const float value : values) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<char>((bits >> shift) & 0xFFu));
        }
    }
    return bytes;
}

class ChunkTest : public OrtHostTest {
protected:
    // in.wav is 400 frames at 44100 Hz. It is written for every test, which is why it appears in
    // every expected directory listing.
    void SetUp() override {
        OrtHostTest::SetUp();
        writeAudio(path("in.wav"), rampInput(400, 44100));
    }

    // --overwrite lets one test call this repeatedly and replace state.chunk. The file is read
    // back even when the EXPECTs above have failed.
    std::vector<char> saveChunk(const std::vector<std::string>& extra) {
        std::vector<std::string> arguments = {"save-chunk", kMonoEffect, "state.chunk", "--overwrite"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const RunResult result = run(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.err, "");
        return bytesOf("state.chunk");
    }

    // Left channel of in.wav processed with `extra`, divided by the input:
    // the effect's g for drive 0.
    float gainOfProcess(const std::vector<std::string>& extra) {
        std::vector<std::string> arguments = {"process", kMonoEffect, "in.wav", "out.wav", "--overwrite"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const RunResult result = run(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        const Audio out = readAudio(path("out.wav"));
        const Audio in = rampInput(400, 44100);
        // Returning 0 on a length mismatch makes the caller's comparison fail instead of indexing
        // past the shorter buffer.
        if (out.frames() != in.frames()) {
            ADD_FAILURE() << "output has " << out.frames() << " frames";
            return 0.0f;
        }
        // g is taken from frame 0, and the loop then requires every frame to equal g times its
        // input exactly, so any other change to the signal fails.
        const float g = out.at(0, 0) / in.samples[0];
        for (std::size_t i = 0; i < out.frames(); ++i) {
            EXPECT_EQ(out.at(i, 0), g * in.samples[i]) << "frame " << i;
        }
        return g;
    }
};

TEST_F(ChunkTest, SavesTheCurrentProgramOrTheWholeBank) {
    // The default program is 0.5, 0, 0, so a single-program chunk is 12 bytes.
    EXPECT_EQ(saveChunk({}), littleEndianFloats({0.5f, 0.0f, 0.0f}));
    // The --set values land in the first two floats, with gain first and drive second.
    EXPECT_EQ(saveChunk({"--set", "gain=0.75", "--set", "Drive=0.25"}), littleEndianFloats({0.75f, 0.25f, 0.0f}));
    // --bank saves both programs, giving six floats and 24 bytes.
    EXPECT_EQ(saveChunk({"--bank"}), littleEndianFloats({0.5f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f}));
    // With --program 1, the --set applies only to the second program, and program 0 keeps its
    // defaults.
    EXPECT_EQ(saveChunk({"--bank", "--program", "1", "--set", "gain=0.75"}),
              littleEndianFloats({0.5f, 0.0f, 0.0f, 0.75f, 0.0f, 0.0f}));
}

TEST_F(ChunkTest, ASavedChunkLoadsBackIntoProcess) {
    // The default gain of 0.5 gives g 1.0 and a saved gain of 0.75 gives 1.5, so g is twice the
    // gain.
    EXPECT_EQ(gainOfProcess({}), 1.0f);
    saveChunk({"--set", "gain=0.75"});
    EXPECT_EQ(gainOfProcess({"--chunk", "state.chunk"}), 1.5f);
}

TEST_F(ChunkTest, ProgramSelectsWhichBankEntryPlays) {
    writeBytes("bank.chunk", littleEndianFloats({0.5f, 0.0f, 0.0f, 0.75f, 0.0f, 0.0f}));
    // Without --program, the bank's first entry (gain 0.5) plays and g is 1.0. --program 1 picks
    // the entry with gain 0.75 and g 1.5.
    EXPECT_EQ(gainOfProcess({"--chunk", "bank.chunk", "--bank"}), 1.0f);
    EXPECT_EQ(gainOfProcess({"--chunk", "bank.chunk", "--bank", "--program", "1"}), 1.5f);
}

TEST_F(ChunkTest, ARefusedChunkWritesNothing) {
    writeBytes("bank.chunk", littleEndianFloats({0.5f, 0.0f, 0.0f, 0.75f, 0.0f, 0.0f}));
    // Without --bank, the 24-byte bank file is offered as a program chunk. The effect refuses it,
    // and the run exits with 2 before out.wav is created.
    const RunResult result = run({"process", kMonoEffect, "in.wav", "out.wav", "--chunk", "bank.chunk"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "ort-host: the plug-in refused the chunk from \"bank.chunk\" (24 bytes)\n");
    EXPECT_EQ(filesInWorkDirectory(), (std::set<std::string>{"in.wav", "bank.chunk"}));
}

TEST_F(ChunkTest, APlugInWithoutChunksIsRefused) {
    // kPlainEffect lacks the ProgramChunks flag, so save-chunk stops with exit code 2 and creates
    // no state.chunk.
    const RunResult result = run({"save-chunk", kPlainEffect, "state.chunk"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "ort-host: the plug-in keeps no chunks (its ProgramChunks flag is not set)\n");
    EXPECT_EQ(filesInWorkDirectory(), (std::set<std::string>{"in.wav"}));
}

}  // namespace
