// The command line, read into one record. Every value is checked here, so a
// command starts only with arguments it can use; anything wrong throws
// ToolError naming the problem.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host_settings.h"

enum class Command { Help, Info, Process, SaveChunk, SavePreset, Tone, Demo, Bench };

// One --set: the parameter as typed (name or index, blanks trimmed) and
// the normalised value to pass on.
struct ParameterSetting {
    std::string key;
    double value = 0.0;
};

// One --set-at: the time as typed (it is quoted back in messages), its value
// in seconds (0 or more), and the setting to make then.
struct TimedSetting {
    std::string timeText;
    double seconds = 0.0;
    ParameterSetting setting;
};

// Whose millisecond clock a plug-in's timed behaviour (preset morphs) runs on.
enum class ClockMode { System, Manual };

struct Options {
    Command command = Command::Help;

    std::string library;  // info, process, save-chunk, save-preset, bench
    std::string input;    // process: a file, or kDemoInput
    std::string output;   // process, save-chunk, save-preset, tone, demo

    HostSettings host;
    std::vector<ParameterSetting> settings;
    std::vector<TimedSetting> timedSettings;
    ClockMode clock = ClockMode::System;
    std::optional<int> program;
    std::optional<std::string> chunkFile;
    bool bank = false;
    // process, save-preset: a preset file the plug-in loads after --chunk
    // and --program, before --set.
    std::optional<std::string> presetFile;
    int blockSize = 512;
    double tailSeconds = 0.0;
    bool accumulate = false;
    bool overwrite = false;

    // --rate: tone, demo, bench, and process with the demo input. A file
    // given to process plays at its own rate.
    std::optional<int> rate;
    // --seconds: tone (default 2) and bench (default 20).
    std::optional<double> seconds;

    double toneFrequency = 220.0;
    double toneAmplitude = 0.5;

    int benchRuns = 3;
    bool benchSilence = false;
};

// The input name process reads as the built-in demo instead of a file.
inline const char* const kDemoInput = "demo";
constexpr int kDefaultRate = 44100;

// argv[0] is the program; an empty argument list is an error (the caller
// shows the synopsis for it).
Options parseOptions(int argc, const char* const* argv);
