// Words on streams: byte order, and success only when all four bytes move.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/LittleEndian.h"

namespace ort::test {
namespace {

TEST(LittleEndian, StreamWordsAreLeastSignificantByteFirst) {
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(writeWord(f, 0x11223344u));
    EXPECT_TRUE(writeWord(f, 0xFFFFFFFEu));
    std::rewind(f);
    unsigned char bytes[8] = {};
    ASSERT_EQ(std::fread(bytes, 1, 8, f), 8u);
    // 0x11223344 is stored as 44 33 22 11.
    const unsigned char expected[8] = {0x44, 0x33, 0x22, 0x11, 0xFE, 0xFF, 0xFF, 0xFF};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(bytes[i], expected[i]) << i;
    std::rewind(f);
    uint32_t word = 0;
    EXPECT_TRUE(readWord(f, word));
    EXPECT_EQ(word, 0x11223344u);
    EXPECT_TRUE(readWord(f, word));
    EXPECT_EQ(word, 0xFFFFFFFEu);
    // Reading at the end of the stream fails and leaves the word unchanged.
    EXPECT_FALSE(readWord(f, word));
    EXPECT_EQ(word, 0xFFFFFFFEu);
    std::fclose(f);
}

TEST(LittleEndian, ShortOrFailedTransfersReportFalse) {
    uint32_t word = 7;
    // A null stream fails for both reading and writing.
    EXPECT_FALSE(readWord(nullptr, word));
    EXPECT_FALSE(writeWord(nullptr, 1));

    const std::string path = ::testing::TempDir() + "ort_little_endian_short";
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // The file holds only three bytes, one short of a word.
    std::fwrite("\x01\x02\x03", 1, 3, f);
    std::fclose(f);
    f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(readWord(f, word));  // three bytes only
    // A short read assigns nothing, so the word keeps 7.
    EXPECT_EQ(word, 7u);
    std::rewind(f);
    // Writing to a stream opened only for reading fails.
    EXPECT_FALSE(writeWord(f, 1));  // a stream opened for reading
    std::fclose(f);
    std::remove(path.c_str());
}

}  // namespace
}  // namespace ort::test
