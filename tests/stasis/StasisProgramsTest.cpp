// Host programs, presets, chunks (current and older layout), the program
// stream and morphs as Stasis uses them.
#include <cstdio>
#include <cstring>
#include <vector>

#include "tests/stasis/StasisFixture.h"

namespace ort::stasis {
namespace {

// Center is the midpoint of the 10 ms and 1000 ms defaults, the loop 4/30 is six voices, and gain
// and wet/dry sit at their tops.
TEST_F(StereoStasis, InitialProgramsFromTheirTexts) {
    const Program& p = effect->program(2);
    EXPECT_STREQ(p.name, "Init StasisStereo");
    EXPECT_EQ(p.left, msFraction(10.0f));
    EXPECT_EQ(p.right, msFraction(1000.0f));
    EXPECT_EQ(p.center, (p.left + p.right) / 2.0f);
    EXPECT_EQ(p.loop, 4.0f / 30.0f);
    EXPECT_EQ(p.gain, 1.0f);
    EXPECT_EQ(p.wetDry, 1.0f);
    EXPECT_EQ(p.speedint, 1.0f / 15.0f);  // the two seconds a fresh instance shows
    // The chain starts as the identity, with entry i holding i.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(p.chain[i], i);
    // Sync is available for slide time and right, but not for left.
    EXPECT_EQ(p.sync[kSpeedInt].available, 1);
    EXPECT_EQ(p.sync[kRight].available, 1);
    EXPECT_EQ(p.sync[kLeft].available, 0);
    EXPECT_EQ(p.sync[kRight].count, 1);
    EXPECT_EQ(p.sync[kRight].note, 4);
    // Preset 15 records origin 2, a 1 s slide time (1/30 of 30 s) and an 8 ms random duration.
    const Preset& preset = p.presets[15];
    EXPECT_EQ(preset.origin, 2);
    EXPECT_EQ(preset.speed, 1.0f / 30.0f);
    EXPECT_EQ(preset.randur, effect->textToValue(kRanDur, "8"));
    // The live slide time starts at two seconds; the record keeps its own.
    EXPECT_EQ(effect->slideSpeed(), 1.0f / 15.0f);
    EXPECT_FALSE(effect->loadSpeedOn());
}

TEST_F(MonoStasis, MonoProgramName) {
    char name[32];
    effect->getProgramName(name);
    EXPECT_STREQ(name, "Init Stasis");
}

TEST_F(StereoStasis, ChunkSizesAndRoundTrip) {
    // A bank is five program chunks: 5 · 5780 = 28900 bytes.
    EXPECT_EQ(chunk(true).size(), 5780u);
    EXPECT_EQ(chunk(false).size(), 28900u);
    set(kPitch, 0.75f);
    set(kLoop, 1.0f);
    auto bank = chunk(false);
    StasisStereoVST other(host.callback());
    EXPECT_EQ(other.setChunk(bank.data(), static_cast<VstInt32>(bank.size()), false), 1);
    EXPECT_EQ(other.getParameter(kPitch), 0.75f);
    EXPECT_EQ(other.soundEngine().voiceCount(), 32);
    // A program chunk one byte short is refused with 0.
    EXPECT_EQ(other.setChunk(bank.data(), 5779, true), 0);
}

TEST_F(StereoStasis, OlderChunkConvertsKeepingSyncAndName) {
    // The older record is 884 bytes. It holds 11 floats, an eight-entry chain at byte 60, and,
    // from byte 92, sixteen presets of 48 bytes, each a 4-byte origin followed by 11 floats.
    std::vector<unsigned char> old(884, 0);
    const float head[11] = {0.1f, 0.6f, 0.35f, 0.5f, 0.5f, 0.2f, 0.0f, 0.0f, 0.5f, 1.0f, 0.75f};
    std::memcpy(old.data(), head, sizeof head);
    const int32_t chain[8] = {3, -1, 5, -1, -1, -1, -1, 0};
    std::memcpy(old.data() + 60, chain, sizeof chain);
    for (int i = 0; i < 16; ++i) {
        int32_t origin = 1;
        // Each preset's left is 0.05·i, and values past the second are zero.
        float values[11] = {0.05f * static_cast<float>(i), 0.9f};
        std::memcpy(old.data() + 92 + 48 * i, &origin, 4);
        std::memcpy(old.data() + 92 + 48 * i + 4, values, sizeof values);
    }
    // The name given before loading is still the program's name afterwards.
    effect->setProgramName(const_cast<char*>("Mine"));
    ASSERT_EQ(effect->setChunk(old.data(), 884, true), 1);
    const Program& p = effect->program(0);
    EXPECT_EQ(p.left, 0.1f);
    EXPECT_EQ(p.pitch, 0.5f);
    EXPECT_EQ(p.gain, 0.75f);
    EXPECT_EQ(p.chain[2], 5);
    EXPECT_EQ(p.presets[6].origin, 1);
    // Preset 6's left is 0.05 · 6 = 0.3.
    EXPECT_EQ(p.presets[6].left, 0.05f * 6.0f);
    EXPECT_EQ(p.presets[6].sync[kRight].available, 1);  // kept
    EXPECT_STREQ(p.name, "Mine");
    // Loading also sets the live values, not only the stored program.
    EXPECT_EQ(get(kLeft), 0.1f);
    EXPECT_EQ(get(kRight), 0.6f);
    // A bank in the older layout is five 884-byte records, 4420 bytes in all.
    std::vector<unsigned char> bank(5 * 884);
    for (int r = 0; r < 5; ++r) std::memcpy(bank.data() + 884 * r, old.data(), 884);
    EXPECT_EQ(effect->setChunk(bank.data(), 5 * 884, false), 1);
    EXPECT_EQ(effect->program(4).chain[0], 3);
    // 888 bytes is not one older record, so it is refused.
    EXPECT_EQ(effect->setChunk(bank.data(), 884 + 4, true), 0);
}

// A mono program file sets the stereo effect's values, while a stereo file leaves the mono
// effect's stereo value at 0.25.
TEST_F(StereoStasis, MonoProgramFilesLoadIntoStereoButNotTheReverse) {
    StasisVST mono(host.callback());
    mono.setParameter(kStereo, 0.25f);
    FILE* monoFile = std::tmpfile();
    mono.writeProgram(monoFile);
    effect->readProgram(monoFile);
    EXPECT_EQ(get(kStereo), 0.25f);
    std::fclose(monoFile);

    set(kStereo, 0.75f);
    FILE* stereoFile = std::tmpfile();
    effect->writeProgram(stereoFile);
    mono.readProgram(stereoFile);
    EXPECT_EQ(mono.getParameter(kStereo), 0.25f);
    std::fclose(stereoFile);
}

TEST_F(StereoStasis, ProgramStreamHeader) {
    FILE* file = std::tmpfile();
    effect->writeProgram(file);
    std::rewind(file);
    unsigned char header[8];
    ASSERT_EQ(std::fread(header, 1, 8, file), 8u);
    EXPECT_EQ(std::memcmp(header, "2xkO", 4), 0);  // 'Okx2' little-endian
    // Bytes 4 and 5 are read as a little-endian 16-bit number.
    EXPECT_EQ(header[4] | header[5] << 8, 1445);
    std::fclose(file);
}

TEST_F(StereoStasis, PresetLoadMorphsAllTenValues) {
    set(kPitch, 0.2f);
    set(kLoop, 1.0f);
    set(kSpeedInt, 0.0f);
    effect->presetCommand(3, kPresetSave);
    set(kPitch, 0.9f);
    set(kLoop, 0.0f);
    set(kPreset, 3.0f / 15.0f);
    Stasis<2>::library().clock.advance(1);
    float in[4] = {}, outL[4], outR[4];
    float* ins[2] = {in, in};
    float* outs[2] = {outL, outR};
    effect->processReplacing(ins, outs, 4);
    EXPECT_EQ(get(kPitch), 0.2f);
    EXPECT_EQ(get(kLoop), 1.0f);
    EXPECT_EQ(effect->soundEngine().voiceCount(), 32);
    // matchesProgram compares the live state with a program record, and gain takes part.
    EXPECT_TRUE(effect->matchesProgram(&effect->program(0)));
    Program other = effect->program(0);
    other.gain = 0.1f;
    EXPECT_FALSE(effect->matchesProgram(&other));
    other = effect->program(0);
    other.wetDry = 0.1f;  // wet/dry is not compared
    EXPECT_TRUE(effect->matchesProgram(&other));
}

}  // namespace
}  // namespace ort::stasis
