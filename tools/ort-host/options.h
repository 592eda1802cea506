// The command line, read into one record. Every value is checked here, so a
// command starts only with arguments it can use; anything wrong throws
// ToolError naming the problem.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host_settings.h"

enum class Command { Help, Info, Process, SaveChunk, Tone };

// One --set: the parameter as typed (name or index, blanks trimmed) and
// the normalised value to pass on.
struct ParameterSetting {
    std::string key;
    double value = 0.0;
};

struct Options {
    Command command = Command::Help;

    std::string library;  // info, process, save-chunk
    std::string input;    // process
    std::string output;   // process, save-chunk, tone

    HostSettings host;
    std::vector<ParameterSetting> settings;
    std::optional<int> program;
    std::optional<std::string> chunkFile;
    bool bank = false;
    int blockSize = 512;
    double tailSeconds = 0.0;
    bool accumulate = false;
    bool overwrite = false;

    double toneFrequency = 220.0;
    double toneSeconds = 2.0;
    int toneRate = 44100;
    double toneAmplitude = 0.5;
};

// argv[0] is the program; an empty argument list is an error (the caller
// shows the synopsis for it).
Options parseOptions(int argc, const char* const* argv);
