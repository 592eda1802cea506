// ort-host bench: the shape of its report (the figures vary from run to run
// and machine to machine; only their form and their relation are checked).
#include <regex>
#include <sstream>

#include "ort_host_test.h"

namespace {

using BenchTest = OrtHostTest;

// std::getline drops each '\n' and yields no empty final element after a trailing newline, so a
// report of five newline-terminated lines gives exactly five entries.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// "<ratio>x real time (<audio> s in <cpu> s)" with the audio length fixed.
std::string speedPattern(const std::string& audioSeconds) {
    // Capture group 1 is the ratio, which must have exactly one decimal digit. The CPU time only
    // has to be made of digits, dots, 'e', '+' and '-', so a time printed in exponent form still
    // matches.
    return "([0-9]+\\.[0-9])x real time \\(" + audioSeconds + " s in [0-9.e+-]+ s\\)";
}

// rfind finds the last ": ", so a run line or the summary line yields just its "<ratio>x real time
// (...)" tail, and the two tails can be compared as strings.
std::string afterLastColon(const std::string& line) { return line.substr(line.rfind(": ") + 2); }

TEST_F(BenchTest, ReportsEachRunThenTheBest) {
    // Four 2-second runs should print four run lines followed by one summary line.
    const RunResult result = run({"bench", kMonoEffect, "--seconds", "2", "--runs", "4"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::vector<std::string> lines = linesOf(result.out);
    ASSERT_EQ(lines.size(), 5u) << result.out;
    double best = 0.0;
    std::string bestSpeed;
    for (int run = 1; run <= 4; ++run) {
        const std::string& line = lines[static_cast<std::size_t>(run - 1)];
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match,
                                     std::regex("ort-host bench: run " + std::to_string(run) + " of 4: " +
                                                speedPattern("2"))))
            << line;
        // The strict '>' keeps the earliest of equal ratios. For example, ratios 31.2, 35.0, 35.0,
        // 30.1 leave run 2's tail in bestSpeed.
        if (std::stod(match[1]) > best) {
            best = std::stod(match[1]);
            bestSpeed = afterLastColon(line);
        }
    }
    // The summary names the effect OrtTest, the default 44100 Hz rate and block 512.
    EXPECT_TRUE(std::regex_match(lines[4], std::regex("ort-host bench: OrtTest 44100 Hz block 512: " +
                                                      speedPattern("2"))))
        << lines[4];
    // The summary must repeat the fastest run's text exactly, CPU seconds included, not recompute
    // it.
    EXPECT_EQ(afterLastColon(lines[4]), bestSpeed);
}

TEST_F(BenchTest, SummaryNamesRateAndBlock) {
    const RunResult result = run({"bench", kStereoEffect, "--silence", "--rate", "48000", "--block", "64",
                                  "--seconds", "0.5", "--runs", "1", "--set", "gain=0.25"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> lines = linesOf(result.out);
    // With --runs 1 there is one run line plus the summary.
    ASSERT_EQ(lines.size(), 2u) << result.out;
    EXPECT_TRUE(std::regex_match(lines[1], std::regex("ort-host bench: OrtTestStereo 48000 Hz block 64: " +
                                                      speedPattern("0.5"))))
        << lines[1];
}

TEST_F(BenchTest, RunsShorterThanOneBlockAndBlocksOfOneFrame) {
    for (const char* block : {"4096", "1"}) {
        // 0.05 s at 44100 Hz is 2205 frames, less than one 4096-frame block. Block "1" processes
        // the same audio one frame at a time.
        const RunResult result = run({"bench", kBankEffect, "--seconds", "0.05", "--runs", "1", "--block", block});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        // The leading "\n" and the trailing "\n$" require the summary to be the last line and to
        // have a line before it.
        EXPECT_TRUE(std::regex_search(result.out, std::regex("\nort-host bench: BankTest 44100 Hz block " +
                                                             std::string(block) + ": " + speedPattern("0.05") +
                                                             "\n$")))
            << result.out;
    }
}

}  // namespace
