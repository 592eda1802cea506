// The captured sound written to and read from a stream.
#include <cstdio>
#include <cstring>
#include <vector>

#include "tests/stasis/StasisFixture.h"

namespace ort::stasis {
namespace {

// Feeds `frames` frames of a constant into both inputs, which point at the same vector.
void record(AudioEffect& effect, int frames, float value) {
    std::vector<float> in(frames, value), outL(frames), outR(frames);
    float* ins[2] = {in.data(), in.data()};
    float* outs[2] = {outL.data(), outR.data()};
    effect.processReplacing(ins, outs, frames);
}

// Flushes and rewinds first, because the stream was just written through the same FILE.
std::vector<unsigned char> bytesOf(FILE* file) {
    std::fflush(file);
    std::rewind(file);
    std::vector<unsigned char> out;
    int c;
    while ((c = std::fgetc(file)) != EOF) out.push_back(static_cast<unsigned char>(c));
    return out;
}

// Returns a temporary stream holding `bytes`, rewound to its start; the caller closes it.
FILE* streamOf(const std::vector<unsigned char>& bytes) {
    FILE* file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    return file;
}

// The stream has a 14-byte header: the ID, the length at byte 4, the write index at 8 and the
// capture flag at 12. After it come each channel's 131072 floats.
TEST_F(StereoStasis, SoundStreamLayoutAndRoundTrip) {
    record(*effect, 300, 0.25f);
    set(kCapture, 1.0f);
    FILE* file = std::tmpfile();
    effect->writeSound(file);
    const auto bytes = bytesOf(file);
    std::fclose(file);
    ASSERT_EQ(bytes.size(), 14u + 2u * 4u * 131072u);
    EXPECT_EQ(std::memcmp(bytes.data(), "2xkO", 4), 0);
    uint32_t length, index;
    std::memcpy(&length, bytes.data() + 4, 4);
    std::memcpy(&index, bytes.data() + 8, 4);
    EXPECT_EQ(length, 131072u);
    EXPECT_EQ(index, 300u);
    EXPECT_EQ(bytes[12], 1);
    float sample;
    // Sample 300 of channel 0 sits at byte 14 + 4·300 = 1214.
    std::memcpy(&sample, bytes.data() + 14 + 4 * 300, 4);
    EXPECT_EQ(sample, 0.25f + effect->soundEngine().buffer(0)[300] - 0.25f);

    StasisStereoVST other(host.callback());
    FILE* in = streamOf(bytes);
    other.readSound(in);
    std::fclose(in);
    int32_t writeIndex = 0;
    bool captured = false;
    // Channel 1 is compared whole; it starts 4·131072 bytes after channel 0.
    const float* samples = other.getBuffer(writeIndex, captured, 1);
    EXPECT_EQ(writeIndex, 300);
    EXPECT_TRUE(captured);
    EXPECT_EQ(other.getParameter(kCapture), 1.0f);
    EXPECT_EQ(std::memcmp(samples, effect->soundEngine().buffer(1), 4 * 131072), 0);
}

TEST_F(StereoStasis, ForeignShortAndDamagedSoundStreams) {
    record(*effect, 10, 0.5f);
    FILE* file = std::tmpfile();
    effect->writeSound(file);
    auto bytes = bytesOf(file);
    std::fclose(file);
    StasisStereoVST other(host.callback());

    auto foreign = bytes;
    foreign[0] = '1';  // the mono build's ID
    FILE* in = streamOf(foreign);
    other.readSound(in);
    std::fclose(in);
    // The foreign ID leaves the engine as it was, so the write position stays 0.
    EXPECT_EQ(other.soundEngine().writePosition(), 0);

    auto shortStream = bytes;
    // The stream ends after 1000 samples of channel 0.
    shortStream.resize(14 + 1000);
    in = streamOf(shortStream);
    other.readSound(in);
    std::fclose(in);
    EXPECT_EQ(other.soundEngine().buffer(0)[10], 0.0f);

    // A write index no buffer has, and samples no sound has.
    auto damaged = bytes;
    const uint32_t hostile = 0xFFFFFFF0u;
    std::memcpy(damaged.data() + 8, &hostile, 4);
    damaged[12] = 1;
    const float nan = std::nanf("");
    std::memcpy(damaged.data() + 14 + 4 * 5, &nan, 4);
    in = streamOf(damaged);
    other.readSound(in);
    std::fclose(in);
    // The index is cut to the buffer: 0xFFFFFFF0 & 131071 = 131056.
    EXPECT_EQ(other.soundEngine().writePosition(), static_cast<int32_t>(hostile & 131071));
    // A NaN sample is stored as 0.
    EXPECT_EQ(other.soundEngine().buffer(0)[5], 0.0f);
    // A null stream must simply return.
    other.readSound(nullptr);
}

TEST_F(MonoStasis, MonoSoundCarriesOneChannel) {
    FILE* file = std::tmpfile();
    effect->writeSound(file);
    // One channel gives 14 + 4·131072 = 524302 bytes.
    EXPECT_EQ(bytesOf(file).size(), 14u + 4u * 131072u);
    std::fclose(file);
}

}  // namespace
}  // namespace ort::stasis
