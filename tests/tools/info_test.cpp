// `ort-host info`: the exact text for the test effect and the plain fixture.
#include "ort_host_test.h"

namespace {

using InfoTest = OrtHostTest;

// The whole output is compared byte for byte, so any change to field order, spacing, quoting or
// the trailing newline fails here. The expected drive display keeps its leading blank (" 0.00"),
// so info must print display texts untrimmed.
TEST_F(InfoTest, DescribesTheMonoTestEffectLineByLine) {
    const RunResult result = run({"info", kMonoEffect});
    EXPECT_EQ(result.exitCode, 0);
    // A successful info run writes nothing to stderr.
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out,
              "id: OtT1\n"
              "inputs: 1\n"
              "outputs: 2\n"
              "flags: HasVu CanMono CanReplacing ProgramChunks\n"
              "programs: 2\n"
              "parameters: 3\n"
              "name: OrtTest\n"
              "vendor: Ortolab\n"
              "product: ORT Test Effect\n"
              "vendor version: 2\n"
              "parameter 0: name \"gain\" display \"0.00\" label \"dB\"\n"
              "parameter 1: name \"drive\" display \" 0.00\" label \"\"\n"
              "parameter 2: name \"tempo\" display \"120.0\" label \"bpm\"\n"
              "program 0: \"Init Test\"\n"
              "program 1: \"Second Test\"\n");
}

// Only parts of the output are checked. The stereo build reports two inputs, and its flags lack
// CanMono.
TEST_F(InfoTest, DescribesTheStereoBuild) {
    const RunResult result = run({"info", kStereoEffect});
    EXPECT_EQ(result.exitCode, 0);
    // The four lines are searched as one substring, so they must appear together and in this
    // order.
    EXPECT_NE(result.out.find("id: OtT2\ninputs: 2\noutputs: 2\nflags: HasVu CanReplacing ProgramChunks\n"),
              std::string::npos)
        << result.out;
    // The newlines on both sides make the match a whole line rather than part of a longer one.
    EXPECT_NE(result.out.find("\nname: OrtTestStereo\n"), std::string::npos) << result.out;
}

TEST_F(InfoTest, ParameterDisplaysFollowHostTimeAndSetValues) {
    // Host time options change what the tempo parameter displays: with --tempo 140 it shows
    // "140.0".
    RunResult result = run({"info", kMonoEffect, "--tempo", "140", "--timesig", "7/8"});
    EXPECT_NE(result.out.find("parameter 2: name \"tempo\" display \"140.0\" label \"bpm\"\n"), std::string::npos)
        << result.out;

    // With --no-time the same parameter displays "none".
    result = run({"info", kMonoEffect, "--no-time"});
    EXPECT_NE(result.out.find("parameter 2: name \"tempo\" display \"none\" label \"bpm\"\n"), std::string::npos)
        << result.out;

    // g = 2v: v = 1 is +6.02 dB, v = 0 is silence; d = 9v.
    result = run({"info", kMonoEffect, "--set", "gain=1", "--set", "1=0.5"});
    // Gain 1 gives g = 2, and 20·log10(2) ≈ 6.0206, shown as "6.02".
    EXPECT_NE(result.out.find("parameter 0: name \"gain\" display \"6.02\" label \"dB\"\n"), std::string::npos)
        << result.out;
    // Index 1 is drive. At 0.5, d = 9·0.5 = 4.5, shown padded as " 4.50".
    EXPECT_NE(result.out.find("parameter 1: name \"drive\" display \" 4.50\" label \"\"\n"), std::string::npos)
        << result.out;
    // This is the joined "--set=NAME=VALUE" form with an upper-case name. Gain 0 makes g = 0,
    // which displays as "-oo".
    result = run({"info", kMonoEffect, "--set=GAIN=0"});
    EXPECT_NE(result.out.find("display \"-oo\""), std::string::npos) << result.out;
}

// The plain fixture covers the odd cases. An ID that is not shown as characters prints in hex, and
// the unnamed flag bit prints as 0x40. The empty product leaves "product: " with its trailing
// blank. Names with blanks and case-only duplicates appear unchanged, and a quote and a backslash
// in a label are escaped with backslashes.
TEST_F(InfoTest, ShowsOddIdsFlagsTextsAndFallbackProgramNames) {
    const RunResult result = run({"info", kPlainEffect});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out,
              "id: 0x00000001\n"
              "inputs: 1\n"
              "outputs: 1\n"
              "flags: CanReplacing 0x40\n"
              "programs: 2\n"
              "parameters: 3\n"
              "name: Plain\n"
              "vendor: Fixture\n"
              "product: \n"
              "vendor version: 2400\n"
              "parameter 0: name \"level\" display \"1.000\" label \"\"\n"
              "parameter 1: name \" Mix \" display \"0.000\" label \"\"\n"
              "parameter 2: name \"MIX\" display \"0.000\" label \"q\\\"\\\\\"\n"
              "program 0: \"First\"\n"
              "program 1: \"Other\"\n");
}

TEST_F(InfoTest, VerboseReportsAutomationTheHostWasSent) {
    // The same parameter is set twice, once by name and once by index. With --verbose, each
    // automation the plug-in reports goes to stderr, followed by a count per parameter.
    RunResult result = run({"info", kPlainEffect, "--set", "level=0.25", "--set", "0=0.5", "--verbose"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err,
              "ort-host: the plug-in automated parameter 0 to 0.25\n"
              "ort-host: the plug-in automated parameter 0 to 0.5\n"
              "ort-host: parameter 0 was automated 2 times\n");
    // Without --verbose, the same setting leaves stderr empty.
    result = run({"info", kPlainEffect, "--set", "level=0.25"});
    EXPECT_EQ(result.err, "");
}

TEST_F(InfoTest, HelpPrintsTheSynopsis) {
    const RunResult help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // Each fragment only has to occur somewhere in the help text, so the wording around it may
    // change freely.
    for (const char* line : {"ort-host info LIB", "ort-host process LIB IN OUT", "ort-host save-chunk LIB OUT",
                             "ort-host tone OUT", "ort-host demo OUT", "ort-host bench LIB", "--set-at SECONDS",
                             "--clock manual", "ort-host save-preset LIB OUT.ort", "--preset FILE.ort",
                             "answer PATH", "process MS"}) {
        EXPECT_NE(help.out.find(line), std::string::npos) << line;
    }
    // With no arguments at all, the program exits with 2, prints the same help text on stdout and
    // adds one error line on stderr.
    const RunResult bare = run({});
    EXPECT_EQ(bare.exitCode, 2);
    EXPECT_EQ(bare.out, help.out);
    EXPECT_EQ(bare.err, "ort-host: no subcommand given\n");
}

}  // namespace
