// Every kind of bad input: exit status 2, exactly one stderr line naming the
// problem, nothing on stdout, and the work directory exactly as it was (no
// output, no temporary file).
#include <sys/stat.h>

#include "ort_host_test.h"

namespace {

// One bad command line. Its label is shown on failure and also names the generated test.
struct BadInput {
    const char* label;
    std::vector<std::string> arguments;
    // The stderr line after "ort-host: "; a trailing '*' means "starts with".
    std::string expected;
};

// Lets gtest print a case by its label instead of its raw bytes.
std::ostream& operator<<(std::ostream& stream, const BadInput& bad) { return stream << bad.label; }

class BadInputTest : public OrtHostTest, public testing::WithParamInterface<BadInput> {
protected:
    // Builds every input the cases refer to, in the work directory the test compares before and
    // after.
    void SetUp() override {
        OrtHostTest::SetUp();
        // in.wav is a 100-frame mono ramp at 44100 Hz, and stereo.wav is its two-channel twin,
        // which the mono effect refuses.
        writeAudio(path("in.wav"), rampInput(100, 44100));
        writeAudio(path("stereo.wav"), rampInput(100, 44100, 2));
        // 30 samples over 3 channels make 10 frames, refused by any effect for the channel count
        // alone.
        writeAudio(path("three.wav"), Audio{3, 44100, SF_FORMAT_WAV | SF_FORMAT_FLOAT, std::vector<float>(30, 0.0f)});
        // notes.txt serves both as a non-audio input and as a file that is not a preset.
        writeBytes("notes.txt", {'n', 'o', 't', ' ', 'a', 'u', 'd', 'i', 'o', '\n'});
        // 200 bytes of 'x' under a library name, so loading it fails with the loader's own
        // message.
        writeBytes("text.so", std::vector<char>(200, 'x'));
        // A WAV with no frames, so process has nothing to render without --tail.
        writeAudio(path("empty.wav"), Audio{1, 44100, SF_FORMAT_WAV | SF_FORMAT_FLOAT, {}});
        // The FIFO is an existing file that is not a regular one, so an output named after it must
        // be refused.
        ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    }
};

// Paths of plug-in libraries built for the entry-point and magic cases, taken from build macros.
const std::string kNoEntry = ORT_FIXTURE_NO_ENTRY;
const std::string kNullEntry = ORT_FIXTURE_NULL_ENTRY;
const std::string kBadMagic = ORT_FIXTURE_BAD_MAGIC;

// Prepends "process", the mono effect, in.wav and out.wav to `extra`. For example, {"--block",
// "0"} gives process LIB in.wav out.wav --block 0.
std::vector<std::string> processMono(std::vector<std::string> extra) {
    std::vector<std::string> arguments = {"process", kMonoEffect, "in.wav", "out.wav"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return arguments;
}

TEST_P(BadInputTest, FailsWithOneLineAndLeavesNothing) {
    const BadInput& bad = GetParam();
    // The listing before the run must equal the one after, so a refused run leaves no output and
    // no temporary file.
    const std::set<std::string> before = filesInWorkDirectory();
    const RunResult result = run(bad.arguments);
    // Every case must exit with status 2 and write nothing to stdout.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    const std::string expected = "ort-host: " + bad.expected;
    // A trailing '*' marks messages that end in text from the system, such as a loader or decoder
    // error. Only the part before the '*' is compared.
    if (!expected.empty() && expected.back() == '*') {
        const std::string prefix = expected.substr(0, expected.size() - 1);
        // If stderr is shorter than the prefix, substr returns all of it and the comparison fails.
        EXPECT_EQ(result.err.substr(0, prefix.size()), prefix) << result.err;
        // The only newline must be the last character, so the message is exactly one line.
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    } else {
        // Otherwise stderr must be exactly the prefixed message and one newline.
        EXPECT_EQ(result.err, expected + "\n");
    }
    EXPECT_EQ(filesInWorkDirectory(), before);
}

// Timed cases use in.wav's length of 100/44100 = 0.00226757 s. With --tail 1 the render ends at
// 1.00227 s. 0.002257 s is about 99.5 frames, which reaches the end, so it is refused as well. "
// mix =1" shows that spaces around a name are dropped before matching. The mono effect has
// parameters 0 to 2 and programs 0 to 1, which sets the range messages.
const BadInput kBadInputs[] = {
    // The library and its entry point.
    {"MissingLibrary", {"info", "missing.so"}, "cannot load plug-in \"missing.so\": No such file or directory"},
    {"NotALibrary", {"process", "text.so", "in.wav", "out.wav"}, "cannot load plug-in \"text.so\": *"},
    {"NoEntryPoint", {"save-chunk", kNoEntry, "out.chunk"},
     "plug-in \"" + kNoEntry + "\" has no entry point (neither VSTPluginMain nor main)"},
    {"EntryReturnsNull", {"process", kNullEntry, "in.wav", "out.wav"},
     "plug-in \"" + kNullEntry + "\" made no effect: its entry point returned null"},
    {"BadMagic", {"info", kBadMagic},
     "plug-in \"" + kBadMagic + "\" is not a VST 2 effect: its descriptor's magic is not 'VstP'"},
    // The audio files.
    {"MissingInput", {"process", kMonoEffect, "missing.wav", "out.wav"},
     "cannot read \"missing.wav\": No such file or directory"},
    {"InputNotAudio", {"process", kMonoEffect, "notes.txt", "out.wav"}, "cannot read \"notes.txt\": *"},
    {"ThreeChannels", {"process", kStereoEffect, "three.wav", "out.wav"},
     "\"three.wav\" has 3 channels; ort-host reads mono and stereo files only"},
    {"StereoIntoOneInput", {"process", kMonoEffect, "stereo.wav", "out.wav"},
     "the input file is stereo but the plug-in has one input; give it a mono file"},
    {"OutputDirectoryMissing", {"process", kMonoEffect, "in.wav", "nowhere/out.wav"},
     "cannot write \"nowhere/out.wav\": No such file or directory"},
    {"OutputExists", {"tone", "in.wav"}, "\"in.wav\" already exists; give --overwrite to replace it"},
    // A device or a FIFO is never replaced by a file, nor the input by the output.
    {"OutputIsAFifo", {"tone", "fifo", "--overwrite"}, "\"fifo\" exists and is not a regular file"},
    {"OutputIsTheInputByAnotherPath", {"process", kMonoEffect, "in.wav", "./in.wav", "--overwrite"},
     "\"./in.wav\" is the input \"in.wav\""},
    {"InputWithoutAudio", {"process", kMonoEffect, "empty.wav", "out.wav"},
     "\"empty.wav\" holds no audio; give --tail to render the plug-in's tail"},
    // Parameters.
    {"UnknownName", processMono({"--set", "foo=1"}), "no parameter named \"foo\"; give it by index (see ort-host info)"},
    {"SharedName", {"process", kPlainEffect, "in.wav", "out.wav", "--set", " mix =1"},
     "\"mix\" names parameters 1 and 2; give it by index"},
    {"IndexOutOfRange", processMono({"--set", "3=0.5"}),
     "parameter index 3 is out of range: the plug-in has parameters 0 to 2"},
    {"ValueNotANumber", processMono({"--set", "gain=loud"}), "bad --set value \"loud\" for gain: give a finite number"},
    {"ValueInfinite", processMono({"--set", "gain=inf"}), "bad --set value \"inf\" for gain: give a finite number"},
    {"ValueNan", {"save-chunk", kMonoEffect, "out.chunk", "--set", "0=nan"},
     "bad --set value \"nan\" for 0: give a finite number"},
    {"SetWithoutValue", processMono({"--set", "gain"}), "bad --set \"gain\": give NAME=VALUE or INDEX=VALUE"},
    // Numeric options.
    {"BlockZero", processMono({"--block", "0"}), "bad --block value \"0\": give a whole number from 1 to 65536"},
    {"BlockTooLarge", processMono({"--block", "65537"}),
     "bad --block value \"65537\": give a whole number from 1 to 65536"},
    {"BlockFraction", processMono({"--block=2.5"}), "bad --block value \"2.5\": give a whole number from 1 to 65536"},
    {"TailNegative", processMono({"--tail", "-1"}), "bad --tail value \"-1\": give a number of seconds from 0 to 3600"},
    {"ProgramNegative", processMono({"--program", "-1"}), "bad --program value \"-1\": give a program number from 0"},
    {"ProgramOutOfRange", processMono({"--program", "2"}),
     "program 2 is out of range: the plug-in has programs 0 to 1"},
    {"TempoZero", processMono({"--tempo", "0"}), "bad --tempo value \"0\": give a number of beats per minute above 0"},
    {"TimeSigDenominator", {"info", kMonoEffect, "--timesig", "4/3"},
     "bad --timesig value \"4/3\": give N/D, N from 1 to 99 and D one of 1, 2, 4, 8, 16, 32, 64"},
    {"TimeSigShape", {"info", kMonoEffect, "--timesig", "4"},
     "bad --timesig value \"4\": give N/D, N from 1 to 99 and D one of 1, 2, 4, 8, 16, 32, 64"},
    {"ToneRate", {"tone", "out.wav", "--rate", "0"},
     "bad --rate value \"0\": give a whole number of hertz from 1 to 768000"},
    // Timed changes and the clock. in.wav is 100 frames: 0.00226757 s.
    {"SetAtAfterTheEnd", processMono({"--set-at", "1", "gain=0.5"}),
     "--set-at 1 is after the end of the render (0.00226757 s)"},
    {"SetAtRoundingToTheEnd", processMono({"--set-at", "0.002257", "gain=0.5", "--tail", "0"}),
     "--set-at 0.002257 is after the end of the render (0.00226757 s)"},
    {"SetAtAfterTheTail", processMono({"--tail", "1", "--set-at", "2e0", "gain=0.5"}),
     "--set-at 2e0 is after the end of the render (1.00227 s)"},
    {"SetAtNegative", processMono({"--set-at", "-0.001", "gain=0.5"}),
     "bad --set-at time \"-0.001\": give a number of seconds from 0"},
    {"SetAtNotANumber", processMono({"--set-at", "soon", "gain=0.5"}),
     "bad --set-at time \"soon\": give a number of seconds from 0"},
    {"SetAtNan", processMono({"--set-at", "nan", "gain=0.5"}),
     "bad --set-at time \"nan\": give a number of seconds from 0"},
    {"SetAtWithoutSetting", processMono({"--set-at", "0"}), "--set-at needs SECONDS and NAME|INDEX=VALUE"},
    {"SetAtSettingWithoutValue", processMono({"--set-at", "0", "gain"}),
     "bad --set-at \"gain\": give NAME=VALUE or INDEX=VALUE"},
    {"SetAtValueNotANumber", processMono({"--set-at=0", "gain=loud"}),
     "bad --set-at value \"loud\" for gain: give a finite number"},
    {"SetAtUnknownName", processMono({"--set-at", "0.001", "level=1"}),
     "no parameter named \"level\"; give it by index (see ort-host info)"},
    {"SetAtOnSaveChunk", {"save-chunk", kMonoEffect, "out.chunk", "--set-at", "0", "gain=1"},
     "save-chunk does not take --set-at"},
    {"ClockUnknown", processMono({"--clock", "wall"}), "bad --clock value \"wall\": give manual or system"},
    // The demo and bench.
    {"RateWithAFile", processMono({"--rate", "48000"}),
     "--rate on process goes with the demo input; a file plays at its own rate"},
    {"DemoRateZero", {"demo", "out.wav", "--rate", "0"},
     "bad --rate value \"0\": give a whole number of hertz from 1 to 768000"},
    {"DemoOverExistingFile", {"demo", "in.wav"}, "\"in.wav\" already exists; give --overwrite to replace it"},
    {"DemoTakesNoBlock", {"demo", "out.wav", "--block", "64"}, "demo does not take --block"},
    {"BenchRunsZero", {"bench", kMonoEffect, "--runs", "0"},
     "bad --runs value \"0\": give a whole number from 1 to 100"},
    {"BenchSecondsZero", {"bench", kMonoEffect, "--seconds", "0"}, "bench needs --seconds above 0"},
    {"BenchNeedsALibrary", {"bench"}, "bench needs LIB (see ort-host --help)"},
    {"BenchMissingLibrary", {"bench", "missing.so"}, "cannot load plug-in \"missing.so\": No such file or directory"},
    // Chunks and processing calls.
    {"MissingChunkFile", processMono({"--chunk", "missing.chunk"}),
     "cannot read \"missing.chunk\": No such file or directory"},
    {"ChunkIsADirectory", processMono({"--chunk", "."}), "cannot read \".\": Is a directory"},
    {"BankWithoutChunk", processMono({"--bank"}), "--bank on process goes with --chunk FILE"},
    // Preset files.
    {"PresetWithoutThePrivateChannel", {"save-preset", kPlainEffect, "out.ort"},
     "the plug-in does not answer ORT's private opcodes; it cannot save preset files"},
    {"MissingPresetFile", processMono({"--preset", "missing.ort"}),
     "cannot read \"missing.ort\": No such file or directory"},
    {"NotAPresetFile", {"save-preset", kBankEffect, "out.ort", "--preset", "notes.txt"},
     "the plug-in refused the preset file \"notes.txt\""},
    {"SavePresetBankWithoutChunk", {"save-preset", kBankEffect, "out.ort", "--bank"},
     "--bank on save-preset goes with --chunk FILE"},
    {"PresetOnInfo", {"info", kBankEffect, "--preset", "notes.txt"}, "info does not take --preset"},
    {"NoAccumulatingCall", {"process", kPlainEffect, "in.wav", "out.wav", "--accumulate"},
     "the plug-in has no accumulating process call; leave out --accumulate"},
    // The command line itself.
    {"UnknownOption", processMono({"--loud"}), "unknown option --loud (see ort-host --help)"},
    {"OptionOfAnotherCommand", {"tone", "out.wav", "--block", "4"}, "tone does not take --block"},
    {"MissingOptionValue", processMono({"--block"}), "--block needs a value"},
    {"RepeatedOption", processMono({"--tail", "1", "--tail", "2"}), "--tail is given twice"},
    {"MissingArgument", {"process", kMonoEffect, "in.wav"}, "process needs LIB IN OUT (see ort-host --help)"},
    {"ExtraArgument", {"info", kMonoEffect, "in.wav"}, "unexpected argument \"in.wav\" for info"},
    {"UnknownSubcommand", {"render", kMonoEffect}, "unknown subcommand \"render\" (see ort-host --help)"},
};

// Each case becomes its own test named by its label. gtest needs these names to be unique and made
// of letters, digits and underscores, and all labels here are.
INSTANTIATE_TEST_SUITE_P(AllCases, BadInputTest, testing::ValuesIn(kBadInputs),
                         [](const testing::TestParamInfo<BadInput>& info) { return std::string(info.param.label); });

}  // namespace
