// The program record byte for byte, the built-in presets, chunks (also
// hostile ones), the program stream, preset loads, the slider and the
// program comparison.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "tests/echoes/EchoesFixture.h"

namespace ort::echoes {
namespace {

// Reads a value of type T at any byte offset through memcpy, so offsets not aligned for T are read
// without undefined behaviour.
template <class T>
T at(const std::vector<unsigned char>& bytes, size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

TEST_F(StereoEchoes, ProgramRecordByteForByte) {
    set(kWetDry, 0.25f);
    set(kLoadSpeed, 1.0f);
    set(kFirst, 0.125f);
    // The full chunk is exactly five times the 5848-byte single-program record.
    EXPECT_EQ(chunk(false).size(), 29240u);
    const std::vector<unsigned char> bytes = chunk(true);
    ASSERT_EQ(bytes.size(), 5848u);
    EXPECT_EQ(at<float>(bytes, 8), 0.125f);
    // Last was never set, so it holds first plus its default span of 200 ms.
    EXPECT_EQ(at<float>(bytes, 12), 0.125f + msValue(200.0f));  // absolute, not the span
    EXPECT_EQ(at<int16_t>(bytes, 56), 1);
    EXPECT_EQ(at<float>(bytes, 60), 0.25f);
    // Eight 32-bit chain steps start at offset 64, here 0 to 7 in order.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(at<int32_t>(bytes, 64 + 4 * i), i);
    // Each parameter has a 12-byte entry starting at offset 96, with an int16 at its start and an
    // int32 at +8.
    EXPECT_EQ(at<int16_t>(bytes, 96 + 12 * kLast), 1);  // available
    EXPECT_EQ(at<int16_t>(bytes, 96 + 12 * kGain), 0);
    EXPECT_EQ(at<int32_t>(bytes, 96 + 12 * kGain + 8), 4);  // note
    // Preset rows start at 384 and are 340 bytes apart, so this offset is row 15.
    const size_t lastPreset = 384 + 15 * 340;
    EXPECT_EQ(at<int32_t>(bytes, lastPreset), 2);
    EXPECT_EQ(at<float>(bytes, lastPreset + 4), msValue(10.0f));
    EXPECT_EQ(at<float>(bytes, lastPreset + 48), 0.0f);  // slide speed: an instant morph
    // The program name fills the last 24 bytes of the record, from 5824 to 5848.
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes.data() + 5824), "Init Echo");
}

TEST_F(StereoEchoes, BuiltInPresetsFromTheirTexts) {
    const Program& p = effect->program(3);
    EXPECT_EQ(p.first, 0.0f);
    EXPECT_EQ(p.last, msValue(200.0f));
    EXPECT_EQ(p.center, msValue(200.0f) / 2.0f);
    EXPECT_EQ(p.nrOfDel, 12.0f / 126.0f);
    EXPECT_EQ(p.gain, 0.8f);
    EXPECT_EQ(p.speedint, 1.0f / 15.0f);  // the two seconds a fresh instance shows
    const Preset& row6 = p.presets[5];
    EXPECT_EQ(row6.first, msValue(583.0f));
    EXPECT_EQ(row6.last, msValue(583.0f) + msValue(4838.0f));
    EXPECT_FLOAT_EQ(row6.varRate, static_cast<float>(std::log(1.0 + 0.011 * (std::exp(4.0) - 1.0)) / 4.0));
    EXPECT_EQ(row6.feedback, 0.0f);
    EXPECT_EQ(p.presets[6].feedback, 1.0f);
    // The ratio's inverse: above 1 from (1 + x) / 2, below 1 from (1 - x) / 2.
    const double k = std::exp(5.0) - 1.0;
    EXPECT_FLOAT_EQ(p.presets[7].delDis, static_cast<float>((1.0 + std::log(1.0 + 0.557 * k) / 5.0) / 2.0));
    EXPECT_FLOAT_EQ(p.presets[1].ampDis, static_cast<float>((1.0 - std::log(1.0 + (1.0 / 0.829 - 1.0) * k) / 5.0) / 2.0));
    EXPECT_EQ(p.presets[8].nrOfDel, 48.0f / 126.0f);
    EXPECT_EQ(p.presets[14].ranDel, 1.0f);
    for (const Preset& preset : p.presets) {
        EXPECT_EQ(preset.wetDry, 1.0f);  // "100" through the decibel text: clamped
        EXPECT_EQ(preset.stereo, 1.0f);
        EXPECT_EQ(preset.speed, 0.0f);
        EXPECT_EQ(preset.sync[kSpeedInt].available + preset.sync[kFirst].available + preset.sync[kLast].available, 3);
        EXPECT_EQ(preset.sync[kCenter].available, 0);
    }
    // The live slide time starts at two seconds; the record keeps 0.
    EXPECT_EQ(effect->slideSpeed(), 1.0f / 15.0f);
}

// A record one byte short is refused and first stays at 0. A full record is taken but brought into
// range. A last before first gives a zero span, and the NaN gain at offset 44 becomes 0. Chain
// step 3, written as 99, reads back as −1, and the unterminated name is cut to 23 characters.
TEST_F(StereoEchoes, HostileChunksAreBroughtIntoRange) {
    std::vector<unsigned char> bytes = chunk(true);
    const float first = 0.8f, last = 0.2f, nan = std::nanf("");
    const int32_t step = 99;
    std::memcpy(bytes.data() + 8, &first, 4);
    std::memcpy(bytes.data() + 12, &last, 4);
    std::memcpy(bytes.data() + 44, &nan, 4);
    std::memcpy(bytes.data() + 64 + 12, &step, 4);
    std::memset(bytes.data() + 5824, 'x', 24);
    EXPECT_EQ(effect->setChunk(bytes.data(), 5847, true), 0);
    EXPECT_EQ(get(kFirst), 0.0f);
    ASSERT_EQ(effect->setChunk(bytes.data(), 5848, true), 1);
    EXPECT_EQ(get(kFirst), 0.8f);
    EXPECT_EQ(get(kLast), 0.0f);  // never a negative span
    EXPECT_EQ(get(kGain), 0.0f);
    EXPECT_EQ(effect->chainStep(3), -1);
    char name[32];
    effect->getProgramName(name);
    EXPECT_EQ(std::strlen(name), 23u);
}

// A mono stream is 5856 bytes: the 5848-byte record plus an 8-byte header. The stereo build reads
// it. The mono build refuses the stereo stream and keeps its own 0.25.
TEST_F(StereoEchoes, ProgramStreamsOfBothBuilds) {
    EchoVST mono(host.callback());
    mono.setParameter(kStereo, 0.25f);
    FILE* monoFile = std::tmpfile();
    mono.writeProgram(monoFile);
    EXPECT_EQ(std::ftell(monoFile), 5856);
    effect->readProgram(monoFile);
    EXPECT_EQ(get(kStereo), 0.25f);
    std::fclose(monoFile);

    set(kStereo, 0.75f);
    FILE* stereoFile = std::tmpfile();
    effect->writeProgram(stereoFile);
    std::rewind(stereoFile);
    unsigned char header[8];
    ASSERT_EQ(std::fread(header, 1, 8, stereoFile), 8u);
    EXPECT_EQ(std::memcmp(header, "2ykO", 4), 0);  // 'Oky2' little-endian
    EXPECT_EQ(header[4] | header[5] << 8, 1462);
    mono.readProgram(stereoFile);
    EXPECT_EQ(mono.getParameter(kStereo), 0.25f);  // refused
    std::fclose(stereoFile);
}

// With load speed on, a preset value of 1 selects live preset 15. That preset's slide speed of 0
// makes the morph complete within the first block after the clock advances.
TEST_F(StereoEchoes, PresetLoadWithItsSpeedIsInstant) {
    set(kLoadSpeed, 1.0f);
    set(kPreset, 1.0f);
    EchoStereoVST::library().clock.advance(1);
    std::vector<float> left, right;
    runBlock(std::vector<float>(8, 0.0f), left, right);
    const Preset& target = effect->livePreset(15);
    EXPECT_EQ(effect->getMorphPosition(), 1.0f);
    EXPECT_EQ(get(kFirst), target.first);
    // Last reads back as the span target.last − target.first. The slide time reads back as the
    // preset's 0.
    EXPECT_EQ(get(kLast), target.last - target.first);
    EXPECT_EQ(get(kFeedback), 1.0f);
    EXPECT_EQ(effect->echoEngine().tapCount(), 68);
    EXPECT_EQ(get(kSpeedInt), 0.0f);
}

TEST_F(StereoEchoes, SliderBlendsNeighbouringPresets) {
    const Preset& a = effect->livePreset(0);
    const Preset& b = effect->livePreset(1);
    set(kIntSlide, 0.5f / 7.0f);  // halfway between chain steps 0 and 1
    EXPECT_EQ(get(kNrOfDel), 0.5f * a.nrOfDel + 0.5f * b.nrOfDel);
    EXPECT_EQ(effect->echoEngine().tapCount(), 18);
    EXPECT_EQ(get(kAmpDis), 0.5f * a.ampDis + 0.5f * b.ampDis);
}

// matchesProgram ignores wet/dry, center and width. A change in first, last, random deviation or
// gain makes the programs differ. The pointer-to-member loop nudges one of those fields at a time
// by 0.01.
TEST_F(StereoEchoes, ComparisonCoversFirstToGainOnly) {
    Program other = effect->program(0);
    EXPECT_TRUE(effect->matchesProgram(&other));
    other.wetDry = 0.3f;
    other.center = 0.3f;
    other.width = 0.3f;
    EXPECT_TRUE(effect->matchesProgram(&other));
    for (float Program::*field : {&Program::first, &Program::last, &Program::ranDel, &Program::gain}) {
        Program changed = other;
        changed.*field += 0.01f;
        EXPECT_FALSE(effect->matchesProgram(&changed));
    }
}

}  // namespace
}  // namespace ort::echoes
