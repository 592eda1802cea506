// Host programs and presets: the built-in rows, record offsets as chunks
// carry them, hostile chunks, the program stream and morphs.
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "plugins/prism/ParameterMapping.h"
#include "plugins/prism/PrismPresets.h"
#include "tests/prism/PrismFixture.h"

namespace ort::prism {
namespace {

// Reads a T at a byte offset through memcpy, so unaligned offsets such as 60 or 124 need no
// alignment.
template <class T>
T at(const std::vector<unsigned char>& bytes, size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// Overwrites sizeof(T) bytes in place, so the vector must already reach offset + sizeof(T).
template <class T>
void put(std::vector<unsigned char>& bytes, size_t offset, T value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// Formats a built-in row's number text with the display's printf format, so it can be compared
// with getDisplayFor's text.
std::string formatted(const char* format, const char* number) {
    char text[32];
    std::snprintf(text, sizeof text, format, std::atof(number));
    return text;
}

// Program 3 stands for a slot the user has not touched: it holds the first built-in row, named
// Init Prisme.
TEST_F(MonoPrism, EveryProgramStartsFromTheFirstRow) {
    const Program& p = effect->program(3);
    EXPECT_STREQ(p.name, "Init Prisme");
    EXPECT_EQ(p.left, parse(kLeft, "215"));
    EXPECT_EQ(p.width, p.right - p.left);
    EXPECT_EQ(p.loop, 20.0f / 62.0f);
    EXPECT_EQ(p.mode, 0.5f);
    EXPECT_EQ(p.wetDry, 1.0f);
    EXPECT_EQ(p.speedint, 1.0f / 15.0f);  // the two seconds a fresh instance shows
    EXPECT_EQ(p.chain[7], 7);
    for (int i = 0; i < kParameterCount; ++i) {
        // Only speedint may sync. Each record starts off, with count 1 and note 4.
        const SyncRecord& r = p.sync[i];
        EXPECT_TRUE(r.available == (i == kSpeedInt) && r.on == 0 && r.count == 1 && r.note == 4) << i;
    }
    // The live state is program 0's, with a two-second slide to start with.
    EXPECT_EQ(display(kRight), " 5413");
    // Loop 20/62 runs 22 lines.
    EXPECT_EQ(effect->filterBank().lineCount(), 22);
    EXPECT_EQ(effect->slideSpeed(), 1.0f / 15.0f);
}

// Every built-in value displays as the text it was stored as.
TEST_F(StereoPrism, BuiltInRowsReadBackAsTheirTexts) {
    for (int row = 0; row < kPresetRowCount; ++row) {
        const PresetRow& r = kPresetRows[row];
        const Preset& p = effect->program(0).presets[row];
        char text[64];
        const auto shown = [&](VstInt32 index, float v) {
            effect->getDisplayFor(index, v, text);
            return std::string(text);
        };
        // Origin 2 marks a built-in row; a preset saved by the user has origin 1, as the morph
        // test shows.
        EXPECT_EQ(p.origin, 2) << row;
        EXPECT_EQ(p.speed, 0.0f) << row;
        EXPECT_EQ(p.wetDry, 1.0f) << row;
        EXPECT_EQ(shown(kLeft, p.left), formatted("%5.0f", r.left)) << row;
        EXPECT_EQ(shown(kRight, p.right), formatted("%5.0f", r.right)) << row;
        EXPECT_EQ(shown(kFrDis, p.frDis), formatted("%3.0f", r.frDis)) << row;
        EXPECT_EQ(shown(kRanFr, p.ranFr), formatted("%5.3f", r.ranFr)) << row;
        EXPECT_EQ(shown(kRanAmp, p.ranAmp), formatted("%5.3f", r.ranAmp)) << row;
        EXPECT_EQ(shown(kResonance, p.resonance), formatted("%4.2f", r.resonance)) << row;
        EXPECT_EQ(shown(kMode, p.mode), r.mode) << row;
        EXPECT_EQ(shown(kGain, p.gain), formatted("%4.0f", r.gain)) << row;
        EXPECT_EQ(shown(kStereo, p.stereo), formatted("%3.0f", r.stereo)) << row;
        // Loop is stored as a count of lines, so it is compared as a count and not as text.
        EXPECT_EQ(lineCount(p.loop), std::atoi(r.loop)) << row;
    }
}

TEST_F(StereoPrism, BuiltInRowsAFewExactValues) {
    const Program& p = effect->program(4);
    EXPECT_EQ(p.presets[1].mode, 1.0f);  // row 2: high-pass
    // Gain is stored as (dB + 96)/120, so row 2's -3 dB is 93/120.
    EXPECT_EQ(p.presets[1].gain, 93.0f / 120.0f);
    EXPECT_EQ(p.presets[6].mode, 0.0f);  // row 7: low-pass
    // The fr dis text maps through /200 + 0.5, so -80 does not land exactly on 0.1 in float.
    EXPECT_EQ(p.presets[9].frDis, -80.0f / 200.0f + 0.5f);  // 0.099999994
    EXPECT_EQ(p.presets[7].right, 1.0f);
    for (int row = 0; row < 7; ++row) EXPECT_EQ(lineCount(p.presets[row].loop), 22) << row;
    // Both builds hold the same rows.
    PrismeVST mono(host.callback());
    // memcmp compares every byte of Program, so the two builds must fill programs identically.
    EXPECT_EQ(std::memcmp(&mono.program(0), &effect->program(0), sizeof(Program)), 0);
}

// A bank chunk is five programs of 5916 bytes, 29580 in all; a program chunk is one.
TEST_F(StereoPrism, ChunkSizesAndOffsets) {
    EXPECT_EQ(chunk(false).size(), 29580u);
    set(kMode, 1.0f);
    set(kLoop, 1.0f);
    set(kWetDry, 0.25f);
    set(kLoadSpeed, 1.0f);
    set(kFrDis, 0.125f);
    const auto bytes = chunk(true);
    // Sync records are 12 bytes each from offset 100, so speedint's (index 2) starts at 124.
    // Presets are 344-byte records from 388, and 388 + 16·344 = 5892 starts the 24-byte name.
    ASSERT_EQ(bytes.size(), 5916u);
    EXPECT_EQ(at<float>(bytes, 16), 0.125f);
    EXPECT_EQ(at<float>(bytes, 36), 1.0f);
    EXPECT_EQ(at<float>(bytes, 40), 1.0f);
    EXPECT_EQ(at<float>(bytes, 48), 0.8f);    // gain
    EXPECT_EQ(at<int16_t>(bytes, 60), 1);
    EXPECT_EQ(at<float>(bytes, 64), 0.25f);
    EXPECT_EQ(at<int32_t>(bytes, 68), 0);     // chain step 0
    EXPECT_EQ(at<int32_t>(bytes, 96), 7);     // chain step 7
    EXPECT_EQ(at<int16_t>(bytes, 100 + 2 * 12), 1);  // speedint may sync
    EXPECT_EQ(at<int32_t>(bytes, 388), 2);    // preset 1's origin
    EXPECT_EQ(at<float>(bytes, 388 + 344 + 32), 1.0f);  // preset 2: high-pass
    EXPECT_EQ(at<int16_t>(bytes, 388 + 56 + 2 * 12), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes.data() + 5892), "Init Prisme");
}

// Bytes the effect does not use must survive a load and a save: offset 20 of program index 2 and
// offset 16 of its first preset.
TEST_F(StereoPrism, ChunksRoundTripKeepingTheUnusedBytes) {
    set(kResonance, 0.9f);
    set(kLoop, 1.0f);
    auto bank = chunk(false);
    put(bank, 5916 * 2 + 20, 0.375f);        // program 3's unused float
    put(bank, 5916 * 2 + 388 + 16, 0.625f);  // its first preset's
    PrismeStereoVST other(host.callback());
    // setChunk returns 1 on success and 0 on refusal.
    ASSERT_EQ(other.setChunk(bank.data(), static_cast<VstInt32>(bank.size()), false), 1);
    EXPECT_EQ(other.getParameter(kResonance), 0.9f);
    EXPECT_EQ(other.filterBank().lineCount(), 64);
    other.setProgram(2);
    const auto back = chunkOf(other, false);
    EXPECT_EQ(at<float>(back, 5916 * 2 + 20), 0.375f);
    EXPECT_EQ(at<float>(back, 5916 * 2 + 388 + 16), 0.625f);
    // A program chunk must be exactly 5916 bytes: one byte short, one byte long, empty or a whole
    // bank's size are refused, and so is a null pointer.
    for (VstInt32 size : {5915, 5917, 0, 29580}) EXPECT_EQ(other.setChunk(bank.data(), size, true), 0) << size;
    EXPECT_EQ(other.setChunk(nullptr, 5916, true), 0);
}

// Each bad field is clamped on load: NaN left goes to 0, right 7 to 1, mode -3 to 0, NaN resonance
// to 0, loop 1e30 to 64 lines, chain step 99 to -1, and sync count 1000 to 19.
TEST_F(MonoPrism, HostileChunkValuesAreBroughtIntoRange) {
    auto bytes = chunk(true);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    put(bytes, 0, nan);            // left
    put(bytes, 4, 7.0f);           // right
    put(bytes, 36, -3.0f);         // mode
    put(bytes, 40, 1e30f);         // loop
    put(bytes, 32, nan);           // resonance
    put<int32_t>(bytes, 68, 99);   // chain step 0
    put<int32_t>(bytes, 100 + 2 * 12 + 4, 1000);  // speedint's sync count
    put(bytes, 388 + 4, nan);      // preset 1's left
    // Twenty-four 'x' bytes leave the name with no terminator; it reads back as 23 of them.
    std::memset(bytes.data() + 5892, 'x', 24);
    ASSERT_EQ(effect->setChunk(bytes.data(), 5916, true), 1);
    EXPECT_EQ(get(kLeft), 0.0f);
    EXPECT_EQ(get(kRight), 1.0f);
    EXPECT_EQ(get(kMode), 0.0f);
    EXPECT_EQ(get(kResonance), 0.0f);
    EXPECT_EQ(effect->filterBank().lineCount(), 64);
    EXPECT_EQ(effect->chainStep(0), -1);
    EXPECT_EQ(effect->currentProgram().sync[kSpeedInt].count, 19);
    EXPECT_EQ(effect->livePreset(0).left, 0.0f);
    char name[32];
    effect->getProgramName(name);
    EXPECT_EQ(std::string(name), std::string(23, 'x'));
    // Audio stays finite after the clamped load.
    const auto out = runBlock(std::vector<float>(256, 0.5f));
    for (float y : out) ASSERT_TRUE(std::isfinite(y));
}

// The stream: 'Okz2' little-endian, 1479 words, the record. The stereo
// build also reads what the mono build wrote; not the reverse.
TEST_F(StereoPrism, ProgramStreamsBetweenBuilds) {
    PrismeVST mono(host.callback());
    mono.setParameter(kResonance, 0.25f);
    FILE* monoFile = std::tmpfile();
    mono.writeProgram(monoFile);
    effect->readProgram(monoFile);
    EXPECT_EQ(get(kResonance), 0.25f);
    std::fclose(monoFile);

    set(kResonance, 0.75f);
    FILE* file = std::tmpfile();
    effect->writeProgram(file);
    // 5924 bytes: an 8-byte header, then the 5916-byte program.
    EXPECT_EQ(std::ftell(file), 5924);
    mono.readProgram(file);
    EXPECT_EQ(mono.getParameter(kResonance), 0.25f);
    // Rewound so the header can be read back from the start of the stream.
    std::rewind(file);
    unsigned char header[8];
    ASSERT_EQ(std::fread(header, 1, 8, file), 8u);
    EXPECT_EQ(std::memcmp(header, "2zkO\xC7\x05\0\0", 8), 0);
    std::fclose(file);
}

// Saving to slot 5 marks it as a user preset with origin 1. The live values then change, and a
// one-second slide back to slot 5 starts.
TEST_F(StereoPrism, PresetLoadMorphsAllElevenValues) {
    set(kLoop, 1.0f);
    set(kMode, 0.0f);
    set(kRanFr, 0.4f);
    set(kWetDry, 0.3f);
    effect->presetCommand(5, kPresetSave);
    EXPECT_EQ(effect->livePreset(5).origin, 1);
    set(kLoop, 0.0f);
    set(kMode, 1.0f);
    set(kRanFr, 0.0f);
    set(kWetDry, 1.0f);
    set(kSpeedInt, 1.0f / 30.0f);  // one second
    set(kPreset, 5.0f / 15.0f);
    // 44100/4 samples is a quarter of the one-second slide.
    runBlock(std::vector<float>(44100 / 4, 0.0f));
    // A quarter of the way; the mode blends like the rest.
    EXPECT_FLOAT_EQ(get(kLoop), 0.25f);
    EXPECT_FLOAT_EQ(get(kMode), 0.75f);
    EXPECT_FLOAT_EQ(get(kWetDry), 0.825f);
    EXPECT_EQ(effect->filterBank().lineCount(), 16);  // trunc(17.5), made even
    // The remaining three quarters finish the slide on the saved values.
    runBlock(std::vector<float>(44100 * 3 / 4, 0.0f));
    EXPECT_EQ(get(kMode), 0.0f);
    EXPECT_EQ(get(kRanFr), 0.4f);
    EXPECT_EQ(get(kWetDry), 0.3f);
    EXPECT_EQ(effect->filterBank().lineCount(), 64);
    // matchesProgram ignores wet/dry but compares mode.
    Program other = effect->program(0);
    other.wetDry = 0.9f;  // not compared
    EXPECT_TRUE(effect->matchesProgram(&other));
    other.mode = 0.5f;
    EXPECT_FALSE(effect->matchesProgram(&other));
}

// A reset preset loads at once even with "load speed" on: the rows carry
// no slide speed, and 0 is an instant slide.
TEST_F(MonoPrism, BuiltInPresetsSlideInstantlyWithLoadSpeedOn) {
    set(kLoadSpeed, 1.0f);
    set(kSpeedInt, 0.5f);
    set(kPreset, 1.0f / 15.0f);  // row 2
    EXPECT_EQ(effect->slideSpeed(), 0.0f);
    // The library's held clock is stepped once before the block that plays row 2.
    Prism<1>::library().clock.advance(1);
    runBlock(std::vector<float>(4, 0.0f));
    EXPECT_EQ(display(kMode), "high-pass");
    // Row 2's stored texts: right 969 Hz, gain -3 dB.
    EXPECT_EQ(display(kRight), "  969");
    EXPECT_EQ(display(kGain), "  -3");
}

}  // namespace
}  // namespace ort::prism
