// save-preset and process --preset: preset files written and read by the
// plug-ins themselves. A file is the unique ID and the record's length in
// 32-bit words (both little-endian), the program record, and for Stasis the
// captured sound after it.
#include <cstdint>

#include "ort_host_test.h"

namespace {

// Holds the expected sizes for one library. fileBytes is recordBytes plus the 8 header bytes, for
// example 5848 + 8 = 5856. For the Stasis builds the file is far larger because the captured sound
// follows the record.
struct PresetFile {
    std::string library;
    std::size_t recordBytes;
    std::size_t fileBytes;
};

std::ostream& operator<<(std::ostream& out, const PresetFile& p) {
    // Prints only the file name so parameterised test names stay short. If there is no '/', rfind
    // returns npos, npos + 1 wraps to 0, and the whole path is printed.
    return out << p.library.substr(p.library.rfind('/') + 1);
}

const std::string kTransit = ORT_PLUGIN_DIR "/transit/Transit.so";
const std::string kTransitStereo = ORT_PLUGIN_DIR "/transit/TransitStereo.so";

const PresetFile kPresetFiles[] = {
    {ORT_PLUGIN_DIR "/stasis/Stasis.so", 5780, 530090},
    {ORT_PLUGIN_DIR "/stasis/StasisStereo.so", 5780, 1054378},
    {ORT_PLUGIN_DIR "/echoes/Echoes.so", 5848, 5856},
    {ORT_PLUGIN_DIR "/echoes/EchoesStereo.so", 5848, 5856},
    {ORT_PLUGIN_DIR "/prism/Prism.so", 5916, 5924},
    {ORT_PLUGIN_DIR "/prism/PrismStereo.so", 5916, 5924},
    {kTransit, 5704, 5712},
    {kTransitStereo, 5840, 5848},
};

// Four bytes from `offset`, the first the least significant.
std::uint32_t wordAt(const std::vector<char>& bytes, std::size_t offset) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Going through unsigned char keeps bytes of 0x80 and above from sign-extending into the
        // upper bits.
        word |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    }
    return word;
}

// An ID as info shows it: four characters from the most significant.
std::uint32_t idWord(const std::string& id) {
    std::uint32_t word = 0;
    // The first character ends up in the top byte. The file stores the word little-endian, so its
    // first byte is the ID's last character.
    for (const char c : id) word = word << 8 | static_cast<unsigned char>(c);
    return word;
}

class PresetTest : public OrtHostTest {
protected:
    RunResult savePreset(const std::string& library, const std::string& out, std::vector<std::string> extra = {}) {
        std::vector<std::string> arguments = {"save-preset", library, out};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return run(arguments);
    }
};

class EveryPlugin : public PresetTest, public testing::WithParamInterface<PresetFile> {};

// Saves a.ort and checks its size. Then it checks the header: the ID matches info and the length
// matches the record. Finally it loads a.ort, saves it again as b.ort, and requires identical
// bytes with no other files left behind.
TEST_P(EveryPlugin, WritesItsProgramAndReadsItBackUnchanged) {
    const PresetFile& expected = GetParam();
    const RunResult saved = savePreset(expected.library, "a.ort");
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    // A successful save prints nothing on either stream.
    EXPECT_EQ(saved.out + saved.err, "");
    const std::vector<char> a = bytesOf("a.ort");
    ASSERT_EQ(a.size(), expected.fileBytes);

    const RunResult info = run({"info", expected.library});
    ASSERT_EQ(info.out.substr(0, 4), "id: ");
    // Info's first line is "id: " followed by four characters, which are turned into the word the
    // file must start with.
    EXPECT_EQ(wordAt(a, 0), idWord(info.out.substr(4, 4)));
    // The header counts 32-bit words, for example 5780 / 4 = 1445 for Stasis.
    EXPECT_EQ(wordAt(a, 4), expected.recordBytes / 4);

    // Reading the preset and writing it straight back must reproduce a.ort exactly.
    const RunResult again = savePreset(expected.library, "b.ort", {"--preset", "a.ort"});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(bytesOf("b.ort"), a);
    EXPECT_EQ(filesInWorkDirectory(), (std::set<std::string>{"a.ort", "b.ort"}));
}

// Runs the round-trip test once for each plug-in build listed in kPresetFiles.
INSTANTIATE_TEST_SUITE_P(AllPlugins, EveryPlugin, testing::ValuesIn(kPresetFiles));

// Renders the same demo input three ways: with the settings given directly, with the preset saved
// from those settings, and with neither. The test depends on two renders with the same settings
// giving identical bytes.
TEST_F(PresetTest, APresetRendersLikeTheSettingsItHolds) {
    const std::vector<std::string> settings = {"--set", "amp var=0",  "--set", "mov var=0",   "--set",
                                               "circ amp=0.7", "--set", "circ fre=0.6", "--set", "volume=0.8"};
    ASSERT_EQ(savePreset(kTransit, "a.ort", settings).exitCode, 0);
    auto render = [&](const std::string& out, std::vector<std::string> extra) {
        std::vector<std::string> arguments = {"process", kTransit, "demo", out, "--clock", "manual"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const RunResult result = run(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return bytesOf(out);
    };
    const std::vector<char> direct = render("direct.wav", settings);
    EXPECT_EQ(render("loaded.wav", {"--preset", "a.ort"}), direct);
    // The plain render must differ, otherwise matching the preset would prove nothing.
    EXPECT_NE(render("plain.wav", {}), direct);
}

// both.ort gives --set before --preset, yet its bytes equal high.ort. So the value from --set wins
// over the one in low.ort.
TEST_F(PresetTest, SetAppliesAfterThePresetWhereverItIsGiven) {
    ASSERT_EQ(savePreset(kBankEffect, "low.ort", {"--set", "level=0.2"}).exitCode, 0);
    ASSERT_EQ(savePreset(kBankEffect, "high.ort", {"--set", "level=0.7"}).exitCode, 0);
    ASSERT_EQ(savePreset(kBankEffect, "both.ort", {"--set", "level=0.7", "--preset", "low.ort"}).exitCode, 0);
    EXPECT_EQ(bytesOf("both.ort"), bytesOf("high.ort"));
    // The two levels must save differently for the equality above to mean anything.
    EXPECT_NE(bytesOf("low.ort"), bytesOf("high.ort"));
}

// The stereo build refuses a mono preset, and the refusal is checked both when saving and when
// processing. Each refusal exits with 2 and prints one line on stderr.
TEST_F(PresetTest, RefusalsLeaveEveryFileAsItWas) {
    ASSERT_EQ(savePreset(kTransit, "mono.ort").exitCode, 0);
    const std::vector<char> mono = bytesOf("mono.ort");
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"save-preset", kTransitStereo, "stereo.ort", "--preset", "mono.ort"},
          std::vector<std::string>{"process", kTransitStereo, "demo", "out.wav", "--preset", "mono.ort"}}) {
        const RunResult foreign = run(arguments);
        EXPECT_EQ(foreign.exitCode, 2);
        EXPECT_EQ(foreign.out, "");
        EXPECT_EQ(foreign.err, "ort-host: the plug-in refused the preset file \"mono.ort\"\n");
    }
    // Without --overwrite, an existing output is refused and left unchanged.
    const RunResult existing = savePreset(kTransit, "mono.ort", {"--set", "volume=0.1"});
    EXPECT_EQ(existing.exitCode, 2);
    EXPECT_EQ(existing.err, "ort-host: \"mono.ort\" already exists; give --overwrite to replace it\n");
    EXPECT_EQ(bytesOf("mono.ort"), mono);
    // Only mono.ort exists: neither refused command left stereo.ort, out.wav or a temporary file.
    EXPECT_EQ(filesInWorkDirectory(), (std::set<std::string>{"mono.ort"}));

    ASSERT_EQ(savePreset(kTransit, "mono.ort", {"--set", "volume=0.1", "--overwrite"}).exitCode, 0);
    // With --overwrite the file is replaced, and volume 0.1 changes its bytes.
    EXPECT_NE(bytesOf("mono.ort"), mono);
}

}  // namespace
