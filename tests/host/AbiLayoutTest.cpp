// Constant values of the interface that a typo would silently break; the
// record layouts themselves are checked at compile time on every target.
#include <gtest/gtest.h>

#include "host/vst2.h"

TEST(Abi, FourCharacterCodesAreBigEndianCharacterCodes) {
    EXPECT_EQ(kEffectMagic, 0x56737450);
    EXPECT_EQ(kEffectIdentify, 0x4E764566);
    EXPECT_EQ(kDefaultUniqueId, 0x4E6F4566);
    EXPECT_EQ(vstFourCC('O', 'k', 'x', '2'), 0x4F6B7832);
}

TEST(Abi, OpcodeAndFlagValues) {
    EXPECT_EQ(effEditIdle, 19);
    EXPECT_EQ(effIdentify, 22);
    EXPECT_EQ(effSetBlockSizeAndSampleRate, 43);
    EXPECT_EQ(effCanDo, 51);
    EXPECT_EQ(effKeysRequired, 57);
    EXPECT_EQ(audioMasterCanDo, 37);
    EXPECT_EQ(effFlagsCanDoubleReplacing, 4096);
    EXPECT_EQ(effFlagsProgramChunks, 32);
    EXPECT_EQ(kVstTempoValid | kVstTimeSigValid, 0x2400);
    EXPECT_EQ(kVstClockValid, 32768);
}

TEST(Abi, PrivateOpcodeBlock) {
    EXPECT_EQ(ortOpIdentify, 42302988);
    EXPECT_EQ(ortOpWriteProgram, 42302989);
    EXPECT_EQ(ortOpReadProgram, 42302990);
    EXPECT_EQ(ortIdentifyAnswer, 42303209);
    EXPECT_EQ(ortOpFirstPrivate, 0x2857E10);
    EXPECT_GT(ortOpLastPrivate, ortOpFirstPrivate);
}
