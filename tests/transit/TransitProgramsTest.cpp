// Program records of both builds: chunk sizes and field places, the older
// layout, the program stream, the built-in grid presets, hostile chunks.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "tests/transit/TransitFixture.h"

namespace ort::transit {
namespace {

// Byte offsets and sizes of each build's program record, its older layout and its stream header,
// used to read and patch chunks directly.
template <class Effect>
struct Facts;
template <>
struct Facts<TransitStereoVST> {
    // From volume through sync, stereo's offsets sit 8 bytes after mono's, and its presets are 8
    // bytes larger; 376 + 16 * 340 = 5816, so the 24-byte name follows the sixteen presets and
    // ends the 5840-byte record of 1460 words.
    static constexpr size_t record = 5840, preset = 340, presets = 376, volume = 36, loadSpeed = 48, wetDry = 52,
                            chain = 56, sync = 88, name = 5816, presetSpeed = 48;
    // The older layout has no sync table: 88 + 16 * 52 = 920, plus the 24-byte name, gives 944;
    // for mono, 80 + 16 * 44 + 24 gives 808.
    static constexpr size_t older = 944, olderHead = 88, olderPreset = 52;
    static constexpr int words = 1460;
    static constexpr const char* id = "2wkO";  // 'Okw2' little-endian
    static constexpr const char* initialName = "Init TransitStereo";
};
template <>
struct Facts<TransitVST> {
    static constexpr size_t record = 5704, preset = 332, presets = 368, volume = 28, loadSpeed = 40, wetDry = 44,
                            chain = 48, sync = 80, name = 5680, presetSpeed = 40;
    static constexpr size_t older = 808, olderHead = 80, olderPreset = 44;
    static constexpr int words = 1426;
    static constexpr const char* id = "1wkO";
    static constexpr const char* initialName = "Init Transit";
};

template <class T>
T at(const std::vector<unsigned char>& bytes, size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

template <class T>
void put(std::vector<unsigned char>& bytes, size_t offset, T value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// Runs each test for both builds, with the build's load speed index at hand.
template <class Effect>
class TransitPrograms : public TransitFixtureOf<Effect> {
protected:
    using F = Facts<Effect>;
    static constexpr VstInt32 kLoadSpeed = Effect::kLoadSpeed;
};
using Builds = ::testing::Types<TransitVST, TransitStereoVST>;
TYPED_TEST_SUITE(TransitPrograms, Builds);

TYPED_TEST(TransitPrograms, ChunkSizesAndFieldPlaces) {
    using F = typename TestFixture::F;
    // An unflagged chunk is the whole bank of five records; a flagged one is the current program
    // alone.
    EXPECT_EQ(this->chunk(false).size(), 5 * F::record);
    this->set(kVolume, 0.25f);
    this->set(kWetDry, 0.75f);
    this->set(TestFixture::kLoadSpeed, 1.0f);
    const auto bytes = this->chunk(true);
    ASSERT_EQ(bytes.size(), F::record);
    EXPECT_EQ(at<float>(bytes, F::volume), 0.25f);
    EXPECT_EQ(at<float>(bytes, F::wetDry), 0.75f);
    EXPECT_EQ(at<int16_t>(bytes, F::loadSpeed), 1);
    // Chain entry 3 holds 3: a new program's chain is the identity, as chainStep shows below.
    EXPECT_EQ(at<int32_t>(bytes, F::chain + 4 * 3), 3);
    // Sync entries take 12 bytes per parameter index, with an int16 availability flag at +0 and an
    // int32 note at +8.
    EXPECT_EQ(at<int16_t>(bytes, F::sync + 12 * kTime), 1);  // available
    EXPECT_EQ(at<int16_t>(bytes, F::sync + 12 * kVolume), 0);
    EXPECT_EQ(at<int32_t>(bytes, F::sync + 12 * kCircFre + 8), 4);  // note
    // Speed of the last of the sixteen presets.
    EXPECT_FLOAT_EQ(at<float>(bytes, F::presets + 15 * F::preset + F::presetSpeed), 1.0f / 30.0f);
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes.data() + F::name), F::initialName);
}

TYPED_TEST(TransitPrograms, NewProgramsAndTheLiveMorphTime) {
    // Program 4's morph time, 1/15, is also the live inter speed, while load speed starts off.
    EXPECT_EQ(this->effect->program(4).speedint, 1.0f / 15.0f);
    EXPECT_EQ(this->get(kInterSpd), 1.0f / 15.0f);
    EXPECT_EQ(this->get(TestFixture::kLoadSpeed), 0.0f);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(this->effect->chainStep(i), i);
}

TYPED_TEST(TransitPrograms, OlderLayoutConvertsKeepingSyncAndName) {
    using F = typename TestFixture::F;
    std::vector<unsigned char> old(F::older, 0);
    const size_t valueWords = F::chain / 4;
    // Every value word before the chain holds 0.05 * (word + 1), and word 0's 0.05 is read back as
    // amp var.
    for (size_t w = 0; w < valueWords; ++w) put(old, 4 * w, 0.05f * static_cast<float>(w + 1));
    // Load speed is written as an int32 here, where the newer record holds an int16.
    put<int32_t>(old, F::loadSpeed, 1);
    const int32_t chain[8] = {3, -1, 5, -1, -1, -1, -1, 0};
    std::memcpy(old.data() + F::chain, chain, sizeof chain);
    // Each of the sixteen older presets starts with an int32 1, read as its origin, and carries
    // 0.01 * i in every other word, so preset 6 reads 0.06.
    for (size_t i = 0; i < 16; ++i) {
        const size_t start = F::olderHead + i * F::olderPreset;
        put<int32_t>(old, start, 1);
        for (size_t w = 1; w < F::olderPreset / 4; ++w) put(old, start + 4 * w, 0.01f * static_cast<float>(i));
    }
    // The name set here is still there after loading an older record whose name bytes are all
    // zeros.
    this->effect->setProgramName(const_cast<char*>("Mine"));
    ASSERT_EQ(this->effect->setChunk(old.data(), static_cast<VstInt32>(F::older), true), 1);
    EXPECT_EQ(this->get(kAmpVar), 0.05f);
    EXPECT_EQ(this->get(kVolume), at<float>(old, F::volume));
    EXPECT_EQ(this->get(kWetDry), at<float>(old, F::wetDry));
    EXPECT_EQ(this->get(TestFixture::kLoadSpeed), 1.0f);
    EXPECT_EQ(this->effect->chainStep(2), 5);
    const auto& preset = this->effect->program(0).presets[6];
    EXPECT_EQ(preset.origin, 1);
    EXPECT_EQ(preset.volume, 0.06f);
    EXPECT_EQ(preset.speed, 0.06f);
    EXPECT_EQ(preset.sync[kTime].available, 1);  // kept from before
    EXPECT_STREQ(this->effect->program(0).name, "Mine");

    std::vector<unsigned char> bank;
    // Five older records side by side make an older bank, taken when the chunk is not flagged as a
    // single program.
    for (int r = 0; r < 5; ++r) bank.insert(bank.end(), old.begin(), old.end());
    EXPECT_EQ(this->effect->setChunk(bank.data(), static_cast<VstInt32>(bank.size()), false), 1);
    EXPECT_EQ(this->effect->program(4).chain[0], 3);
    // A single-program size that fits neither layout is refused.
    EXPECT_EQ(this->effect->setChunk(bank.data(), static_cast<VstInt32>(F::older + 4), true), 0);
}

TYPED_TEST(TransitPrograms, StreamHeaderAndWhatItRefuses) {
    using F = typename TestFixture::F;
    this->set(kCircAmp, 0.3f);
    FILE* file = std::tmpfile();
    this->effect->writeProgram(file);
    std::rewind(file);
    unsigned char header[8];
    ASSERT_EQ(std::fread(header, 1, 8, file), 8u);
    EXPECT_EQ(std::memcmp(header, F::id, 4), 0);
    // Bytes 4 and 5 hold the little-endian word count, record / 4.
    EXPECT_EQ(header[4] | header[5] << 8, F::words);

    // The older layout under this build's ID: refused, nothing changes.
    FILE* older = std::tmpfile();
    std::fwrite(header, 1, 4, older);
    // The older layout's word count, written under this build's ID.
    const int32_t olderWords = static_cast<int32_t>(F::older / 4);
    std::fwrite(&olderWords, 4, 1, older);
    std::vector<unsigned char> zeros(F::older, 0);
    std::fwrite(zeros.data(), 1, zeros.size(), older);
    this->set(kCircAmp, 0.9f);
    this->effect->readProgram(older);
    EXPECT_EQ(this->get(kCircAmp), 0.9f);

    this->effect->readProgram(file);
    EXPECT_EQ(this->get(kCircAmp), 0.3f);
    std::fclose(file);
    std::fclose(older);
}

TYPED_TEST(TransitPrograms, HostileChunkIsBroughtIntoRange) {
    using F = typename TestFixture::F;
    auto bytes = this->chunk(true);
    // Patches the flagged chunk with a NaN volume, wet/dry 7, chain 99, a sync flag on volume, a
    // note of 500 and a name with no terminator; the load still succeeds, and each field is
    // brought into range.
    put(bytes, F::volume, std::nanf(""));
    put(bytes, F::wetDry, 7.0f);
    put<int32_t>(bytes, F::chain, 99);
    put<int16_t>(bytes, F::sync + 12 * kVolume, 1);     // not a syncable parameter
    put<int32_t>(bytes, F::sync + 12 * kTime + 8, 500); // note past the table
    std::memset(bytes.data() + F::name, 'x', 24);
    ASSERT_EQ(this->effect->setChunk(bytes.data(), static_cast<VstInt32>(bytes.size()), true), 1);
    EXPECT_EQ(this->get(kVolume), 0.0f);
    EXPECT_EQ(this->get(kWetDry), 1.0f);
    // A chain target of 99 reads back as -1.
    EXPECT_EQ(this->effect->chainStep(0), -1);
    EXPECT_FALSE(this->effect->canSync(kVolume));
    EXPECT_EQ(this->effect->getSyncNote(kTime), 21);
    // The 24 'x' bytes keep 23 characters plus a terminator.
    EXPECT_EQ(std::strlen(this->effect->program(0).name), 23u);
    // A zero-length chunk is refused.
    EXPECT_EQ(this->effect->setChunk(bytes.data(), 0, true), 0);
}

TEST_F(StereoTransit, BuiltInGridPresets) {
    // Program 3's built-in grid; the slots checked are spread across all sixteen.
    const auto& presets = effect->program(3).presets;
    EXPECT_EQ(presets[7].origin, 2);
    EXPECT_FLOAT_EQ(presets[7].xPos, 0.895f);
    EXPECT_FLOAT_EQ(presets[7].yPos, 0.355f);
    EXPECT_EQ(presets[7].time, 1.0f);
    EXPECT_FLOAT_EQ(presets[7].circAmp, 0.0117f);
    // Preset 7's orbit frequency is stored as the normalised value of 1.28 Hz, while presets 5 and
    // 9 hold the 100 Hz and -100 Hz ends.
    EXPECT_EQ(presets[7].circFre, parse(kCircFre, "1.28"));
    EXPECT_FLOAT_EQ(presets[1].xPos, 0.195f);
    EXPECT_EQ(presets[4].circAmp, 0.5f);
    EXPECT_NEAR(presets[5].circFre, 1.0f, 1e-7);
    EXPECT_NEAR(presets[9].circFre, 0.0f, 1e-7);
    EXPECT_FLOAT_EQ(presets[12].movVar, 0.0117f);
    EXPECT_FLOAT_EQ(presets[15].time, 0.37f);
    for (const auto& p : presets) {
        // 96/108 is 0 dB; every slot shares its volume, speed, separation, dephasage, mix and a
        // sync on circ fre with note 4.
        EXPECT_FLOAT_EQ(p.volume, 96.0f / 108.0f);
        EXPECT_FLOAT_EQ(p.speed, 1.0f / 30.0f);
        EXPECT_EQ(p.separation, 0.5f);
        EXPECT_EQ(p.dephasage, 0.5f);
        EXPECT_EQ(p.wetDry, 1.0f);
        EXPECT_EQ(p.sync[kCircFre].available, 1);
        EXPECT_EQ(p.sync[kCircFre].note, 4);
    }
    // Saved over, then reset to its row.
    set(kXPos, 0.1f);
    // Save copies the live X pos into slot 7 of program 0, and reset brings back the built-in
    // 0.895.
    effect->presetCommand(7, kPresetSave);
    EXPECT_EQ(effect->program(0).presets[7].xPos, 0.1f);
    effect->presetCommand(7, kPresetReset);
    EXPECT_FLOAT_EQ(effect->program(0).presets[7].xPos, 0.895f);
}

TEST_F(StereoTransit, ProgramMatchIgnoresTheMix) {
    // A copy of the current program matches; changing wet/dry keeps the match, changing dephasage
    // breaks it, and null never matches.
    StereoProgram other = effect->program(0);
    EXPECT_TRUE(effect->matchesProgram(&other));
    other.wetDry = 0.1f;
    EXPECT_TRUE(effect->matchesProgram(&other));
    other.dephasage = 0.1f;
    EXPECT_FALSE(effect->matchesProgram(&other));
    EXPECT_FALSE(effect->matchesProgram(nullptr));
}

}  // namespace
}  // namespace ort::transit
