// Host chunks: one program or the bank, the older layout, and records that
// arrive as hostile bytes.
#include <cstring>

#include "tests/core/BankFixture.h"

namespace ort::test {
namespace {

using Chunks = BankFixture;
using Program = MonoBank::Program;

// Reads a chunk and checks its size: one record for the current program, five for the bank. Then
// it copies out the first record.
Program copyOf(MonoBank& e, bool current = true) {
    void* data = nullptr;
    const VstInt32 size = e.getChunk(&data, current);
    EXPECT_EQ(size, static_cast<VstInt32>(sizeof(Program) * (current ? 1 : 5)));
    Program p;
    std::memcpy(&p, data, sizeof p);
    return p;
}

TEST_F(Chunks, ProgramChunkIsTheCurrentRecordWithTheLiveChain) {
    effect->setParameter(Layout::kTone, 0.8f);
    effect->setChainStep(3, 11);
    // The chunk carries the values just set, without any program switch.
    const Program p = copyOf(*effect);
    EXPECT_EQ(p.tone, 0.8f);
    EXPECT_EQ(p.chain[3], 11);
    EXPECT_STREQ(p.name, "Init BankTest");
}

TEST_F(Chunks, RoundTripThroughAnotherInstance) {
    effect->setParameter(Layout::kLevel, 0.2f);
    effect->setProgramName(const_cast<char*>("Glass"));
    void* data = nullptr;
    const VstInt32 size = effect->getChunk(&data, false);
    // The bank bytes are copied into the test's own vector, and the second instance loads that
    // copy.
    std::vector<unsigned char> bank(static_cast<const unsigned char*>(data),
                                    static_cast<const unsigned char*>(data) + size);
    MonoBank other(host.callback());
    EXPECT_EQ(other.setChunk(bank.data(), size, false), 1);
    EXPECT_EQ(other.getParameter(Layout::kLevel), 0.2f);
    char name[32];
    other.getProgramName(name);
    EXPECT_STREQ(name, "Glass");
}

TEST_F(Chunks, WrongSizesEmptyAndNullAreRefusedAndChangeNothing) {
    Program p = copyOf(*effect);
    p.level = 0.9f;
    // Each size is refused in turn: 4 bytes short, 4 bytes long, zero, negative, and three
    // records.
    for (VstInt32 size : {VstInt32(sizeof p - 4), VstInt32(sizeof p + 4), 0, -1, VstInt32(3 * sizeof p)})
        EXPECT_EQ(effect->setChunk(&p, size, true), 0) << size;
    EXPECT_EQ(effect->setChunk(nullptr, sizeof p, true), 0);
    EXPECT_EQ(effect->setChunk(&p, sizeof p, false), 0);  // one record is not a bank
    // Both the live level and the stored program keep their initial 0.5.
    EXPECT_EQ(level(), 0.5f);
    EXPECT_EQ(effect->program(0).level, 0.5f);
}

TEST_F(Chunks, HostileRecordsAreSanitisedAsTheyLoad) {
    Program p = copyOf(*effect);
    p.level = std::nanf("");
    p.tone = 9.0f;
    p.intslide = -3.0f;
    p.chain[0] = 99;
    p.chain[1] = -7;
    p.chain[2] = 15;
    p.sync[Layout::kTime] = SyncRecord{1, 1, 5000, 77};
    p.sync[Layout::kLevel] = SyncRecord{1, 1, 2, 3};  // level may not follow the tempo
    p.presets[4].speed = 1e9f;
    p.presets[4].tone = -1.0f;
    p.presets[4].sync[kSpeedParam].note = -9;
    std::memset(p.name, 'x', sizeof p.name);
    // ASSERT stops the test here, so the checks below never read a refused load.
    ASSERT_EQ(effect->setChunk(&p, sizeof p, true), 1);
    const Program& got = effect->program(0);
    // A NaN level becomes 0, tone 9 becomes 1, and a negative intslide becomes 0.
    EXPECT_EQ(got.level, 0.0f);
    EXPECT_EQ(got.tone, 1.0f);
    EXPECT_EQ(got.intslide, 0.0f);
    // Chain entries outside 0..15 become -1 (empty), while 15 is kept.
    EXPECT_EQ(got.chain[0], -1);
    EXPECT_EQ(got.chain[1], -1);
    EXPECT_EQ(got.chain[2], 15);
    // The time sync count and note are limited to 19 and 21. Level cannot follow the tempo, so its
    // record is marked unavailable.
    EXPECT_EQ(got.sync[Layout::kTime].count, 19);
    EXPECT_EQ(got.sync[Layout::kTime].note, 21);
    EXPECT_EQ(got.sync[Layout::kLevel].available, 0);
    EXPECT_FALSE(effect->canSync(Layout::kLevel));
    // The preset's speed of 1e9 is cut to 1, tone -1 is raised to 0, and a negative note becomes
    // 0.
    EXPECT_EQ(got.presets[4].speed, 1.0f);
    EXPECT_EQ(got.presets[4].tone, 0.0f);
    EXPECT_EQ(got.presets[4].sync[kSpeedParam].note, 0);
    // A name full of 'x' with no terminator is cut to 23 characters.
    EXPECT_EQ(std::strlen(got.name), 23u);
    EXPECT_EQ(level(), 0.0f);
    // A sanitised chain can be walked by the slider without leaving the bank.
    effect->setParameter(kSliderParam, 0.0f);
}

TEST_F(Chunks, OlderLayoutConvertsIntoTheCurrentProgramKeepingTheRest) {
    effect->setProgramName(const_cast<char*>("Kept name"));
    effect->setSyncCount(Layout::kTime, 6);
    effect->setSyncOn(Layout::kTime, false);  // stores the live record in the program
    // The older record is 400 bytes. It has five floats at 0, an eight-entry int32 chain at 24,
    // and sixteen 20-byte presets from 56 to 375. The rest is zero.
    std::vector<unsigned char> old(400, 0);
    const float head[5] = {0.1f, 0.2f, 0.3f, 0.4f, 0.0f};
    std::memcpy(old.data(), head, sizeof head);
    const int32_t chain[8] = {7, 6, 5, 4, 3, 2, 1, 0};
    std::memcpy(old.data() + 24, chain, sizeof chain);
    for (int i = 0; i < 16; ++i) {
        const float preset[5] = {0.0f, 0.01f * static_cast<float>(i), 0.5f, 0.25f, 0.0f};
        std::memcpy(old.data() + 56 + 20 * i, preset, sizeof preset);
        std::memcpy(old.data() + 56 + 20 * i, &i, 4);  // origin
    }
    ASSERT_EQ(effect->setChunk(old.data(), 400, true), 1);
    const Program& p = effect->program(0);
    // Level and tone come from head[0] and head[2]. Preset 9's second float, 0.09, becomes its
    // level.
    EXPECT_EQ(p.level, 0.1f);
    EXPECT_EQ(p.tone, 0.3f);
    EXPECT_EQ(p.chain[0], 7);
    EXPECT_EQ(p.presets[9].origin, 9);
    EXPECT_EQ(p.presets[9].level, 0.01f * 9.0f);
    // Sync availability, the time count and the name are not in the older record, so their current
    // values stay.
    EXPECT_EQ(p.presets[9].sync[kSpeedParam].available, 1);  // kept from before
    EXPECT_EQ(p.sync[Layout::kTime].count, 6);
    EXPECT_STREQ(p.name, "Kept name");
    EXPECT_EQ(level(), 0.1f);
    EXPECT_EQ(effect->chainStep(0), 7);
    // A bank of five older records fills programs 0..4; four is no bank.
    std::vector<unsigned char> bank(5 * 400);
    for (int r = 0; r < 5; ++r) std::memcpy(bank.data() + 400 * r, old.data(), 400);
    // Only a whole bank of five records is accepted.
    EXPECT_EQ(effect->setChunk(bank.data(), 5 * 400, false), 1);
    EXPECT_EQ(effect->program(4).tone, 0.3f);
    EXPECT_EQ(effect->setChunk(bank.data(), 4 * 400, false), 0);
}

TEST_F(Chunks, ProgramNamesAndCopies) {
    char name[64];
    // Indices 0..4 exist, so 5 and -1 are refused.
    EXPECT_TRUE(effect->getProgramNameIndexed(0, 4, name));
    EXPECT_STREQ(name, "Init BankTest");
    EXPECT_FALSE(effect->getProgramNameIndexed(0, 5, name));
    EXPECT_FALSE(effect->getProgramNameIndexed(0, -1, name));
    effect->setProgramName(const_cast<char*>("A name far longer than twenty-three"));
    effect->getProgramName(name);
    // Names keep 23 characters, and here the trailing space is kept too.
    EXPECT_STREQ(name, "A name far longer than ");
    effect->setParameter(Layout::kTone, 0.6f);
    // The current program, name included, is copied into slot 3. Slots 5 and -1 are refused.
    EXPECT_TRUE(effect->copyProgram(3));
    EXPECT_EQ(effect->program(3).tone, 0.6f);
    EXPECT_STREQ(effect->program(3).name, "A name far longer than ");
    EXPECT_FALSE(effect->copyProgram(5));
    EXPECT_FALSE(effect->copyProgram(-1));
}

TEST_F(Chunks, SetProgramRestoresEverythingTheProgramHolds) {
    effect->setParameter(Layout::kLevel, 0.7f);
    effect->setParameter(kSpeedParam, 0.2f);
    effect->setParameter(Layout::kLoadSpeed, 1.0f);
    effect->setProgram(2);
    EXPECT_EQ(level(), 0.5f);
    // Program 2 still holds defaults: level 0.5, slide speed 0 and load speed off.
    EXPECT_EQ(effect->slideSpeed(), 0.0f);
    EXPECT_FALSE(effect->loadSpeedOn());
    const int automated = host.count(audioMasterAutomate);
    effect->setProgram(0);
    EXPECT_EQ(level(), 0.7f);
    EXPECT_EQ(effect->slideSpeed(), 0.2f);
    EXPECT_TRUE(effect->loadSpeedOn());
    EXPECT_EQ(host.count(audioMasterAutomate), automated + 1);  // load speed reaches the host
    // The last host call is the automation of the load speed.
    EXPECT_EQ(host.calls.back().index, Layout::kLoadSpeed);
    effect->setProgram(7);  // no such program
    // An unknown program leaves the current one at 0.
    EXPECT_EQ(effect->getProgram(), 0);
}

}  // namespace
}  // namespace ort::test
