// The program stream: ID, size in words, record; foreign and short streams.
#include <cstdio>
#include <cstring>

#include "tests/core/BankFixture.h"

namespace ort::test {
namespace {

using ProgramStream = BankFixture;
using Program = MonoBank::Program;

// Wraps an anonymous temporary file; file can be null if tmpfile fails, which is why the
// destructor checks it before closing.
struct TempStream {
    TempStream() : file(std::tmpfile()) {}
    ~TempStream() {
        if (file) std::fclose(file);
    }
    // Flushes pending writes, rewinds and reads to EOF, which leaves the position at the end of
    // the file.
    std::vector<unsigned char> bytes() {
        std::fflush(file);
        std::vector<unsigned char> out;
        std::rewind(file);
        int c;
        while ((c = std::fgetc(file)) != EOF) out.push_back(static_cast<unsigned char>(c));
        return out;
    }
    // Overwrites from the start without truncating, so shorter data would leave the old tail
    // behind; that is why the shortened and resized copies go into fresh streams.
    void write(const std::vector<unsigned char>& data) {
        std::rewind(file);
        std::fwrite(data.data(), 1, data.size(), file);
        std::fflush(file);
    }
    FILE* file;
};

// Assembles a little-endian 32-bit word; the top byte is widened to uint32_t before the shift by
// 24 so the result does not land in a signed int's sign bit.
uint32_t word(const std::vector<unsigned char>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

TEST_F(ProgramStream, WritesIdWordsAndRecord) {
    effect->setParameter(Layout::kTone, 0.125f);
    effect->setChainStep(1, 9);
    TempStream s;
    effect->writeProgram(s.file);
    const auto bytes = s.bytes();
    // Eight header bytes, the ID word and the size word, followed by the raw Program record.
    ASSERT_EQ(bytes.size(), 8 + sizeof(Program));
    EXPECT_EQ(word(bytes, 0), static_cast<uint32_t>(vstFourCC('O', 't', 'B', '1')));
    // The size word counts 4-byte words, not bytes.
    EXPECT_EQ(word(bytes, 4), sizeof(Program) / 4);
    Program p;
    std::memcpy(&p, bytes.data() + 8, sizeof p);
    EXPECT_EQ(p.tone, 0.125f);
    EXPECT_EQ(p.chain[1], 9);
}

TEST_F(ProgramStream, ReadsBackIntoTheCurrentProgram) {
    effect->setParameter(Layout::kTone, 0.125f);
    TempStream s;
    effect->writeProgram(s.file);
    MonoBank other(host.callback());
    // The stream lands in whichever program is current, here 3, while program 0 keeps its default
    // tone of 0.5.
    other.setProgram(3);
    other.readProgram(s.file);
    EXPECT_EQ(other.getParameter(Layout::kTone), 0.125f);
    EXPECT_EQ(other.program(3).tone, 0.125f);
    EXPECT_EQ(other.program(0).tone, 0.5f);
}

TEST_F(ProgramStream, StereoReadsTheMonoIdButNotTheOtherWayRound) {
    effect->setParameter(Layout::kTone, 0.875f);
    TempStream mono;
    effect->writeProgram(mono.file);
    StereoBank stereo(host.callback());
    stereo.readProgram(mono.file);
    EXPECT_EQ(stereo.getParameter(Layout::kTone), 0.875f);

    stereo.setParameter(Layout::kTone, 0.25f);
    TempStream fromStereo;
    stereo.writeProgram(fromStereo.file);
    // The stereo ID is refused by the mono build, so the tone stays at 0.875.
    effect->readProgram(fromStereo.file);
    EXPECT_EQ(tone(), 0.875f);
}

TEST_F(ProgramStream, ForeignIdsWrongSizesAndMissingStreamsChangeNothing) {
    TempStream s;
    effect->setParameter(Layout::kTone, 0.375f);
    effect->writeProgram(s.file);
    auto bytes = s.bytes();
    effect->setParameter(Layout::kTone, 0.5f);

    auto foreign = bytes;
    // One flipped bit in the ID's first byte makes the stream foreign; the length is unchanged, so
    // s can be rewritten in place.
    foreign[0] ^= 1;
    s.write(foreign);
    effect->readProgram(s.file);
    EXPECT_EQ(tone(), 0.5f);

    auto wrongSize = bytes;
    // The size word is one word off while the record is unchanged.
    wrongSize[4] += 1;
    TempStream t;
    t.write(wrongSize);
    effect->readProgram(t.file);
    EXPECT_EQ(tone(), 0.5f);

    // An empty stream, a null read and a null write all leave the program as it was.
    TempStream empty;
    effect->readProgram(empty.file);
    effect->readProgram(nullptr);
    effect->writeProgram(nullptr);
    EXPECT_EQ(tone(), 0.5f);
}

TEST_F(ProgramStream, ShortStreamKeepsDefaultsForTheMissingTail) {
    effect->setParameter(Layout::kTone, 0.375f);
    effect->setProgramName(const_cast<char*>("Edited"));
    TempStream s;
    effect->writeProgram(s.file);
    auto bytes = s.bytes();
    // Only the header and three floats survive, 12 bytes of record.
    bytes.resize(8 + 12);  // level, time, tone only
    TempStream shortStream;
    shortStream.write(bytes);
    MonoBank other(host.callback());
    other.setProgramName(const_cast<char*>("Before"));
    other.readProgram(shortStream.file);
    EXPECT_EQ(other.getParameter(Layout::kTone), 0.375f);
    char name[32];
    other.getProgramName(name);
    // Fields past the stream's end come from a freshly initialised record, so the name is the init
    // name rather than "Before", and chain step 5 holds its default of 5.
    EXPECT_STREQ(name, "Init BankTest");  // a fresh record's, not the old one's
    EXPECT_EQ(other.program(0).chain[5], 5);
}

TEST_F(ProgramStream, StreamRecordsAreSanitised) {
    TempStream s;
    effect->writeProgram(s.file);
    auto bytes = s.bytes();
    const float bad = std::nanf("");
    // A NaN tone and a chain step of 1000 are patched into the record at their field offsets;
    // reading them back gives tone 0 and step -1.
    std::memcpy(bytes.data() + 8 + offsetof(Program, tone), &bad, 4);
    const int32_t step = 1000;
    std::memcpy(bytes.data() + 8 + offsetof(Program, chain), &step, 4);
    TempStream t;
    t.write(bytes);
    effect->readProgram(t.file);
    EXPECT_EQ(tone(), 0.0f);
    EXPECT_EQ(effect->chainStep(0), -1);
}

}  // namespace
}  // namespace ort::test
