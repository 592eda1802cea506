#include "options.h"

#include <cstring>
#include <set>

#include "number_parsing.h"
#include "text_trim.h"
#include "tool_error.h"

namespace {

// Which subcommands take an option, as a bit set.
constexpr unsigned kInfo = 1u << 0;
constexpr unsigned kProcess = 1u << 1;
constexpr unsigned kSaveChunk = 1u << 2;
constexpr unsigned kTone = 1u << 3;
constexpr unsigned kPluginCommands = kInfo | kProcess | kSaveChunk;

constexpr int kMaxBlockSize = 65536;
constexpr double kMaxSeconds = 3600.0;
constexpr int kMaxToneRate = 768000;

struct CommandName {
    const char* name;
    Command command;
    unsigned bit;
    const char* positionals;  // as the synopsis names them
    std::size_t positionalCount;
};

constexpr CommandName kCommands[] = {
    {"info", Command::Info, kInfo, "LIB", 1},
    {"process", Command::Process, kProcess, "LIB IN OUT", 3},
    {"save-chunk", Command::SaveChunk, kSaveChunk, "LIB OUT", 2},
    {"tone", Command::Tone, kTone, "OUT", 1},
};

[[noreturn]] void badValue(const std::string& option, const std::string& value, const char* wanted) {
    throw ToolError("bad " + option + " value \"" + value + "\": give " + wanted);
}

double numberIn(const std::string& option, const std::string& value, double low, double high,
                const char* wanted) {
    const auto number = parseFiniteNumber(value);
    if (!number || *number < low || *number > high) {
        badValue(option, value, wanted);
    }
    return *number;
}

double positiveNumber(const std::string& option, const std::string& value, const char* wanted) {
    const auto number = parseFiniteNumber(value);
    if (!number || *number <= 0.0) {
        badValue(option, value, wanted);
    }
    return *number;
}

int wholeNumberIn(const std::string& option, const std::string& value, int low, int high, const char* wanted) {
    const auto number = parseWholeNumber(value);
    if (!number || *number < low || *number > high) {
        badValue(option, value, wanted);
    }
    return *number;
}

void readTimeSignature(Options& options, const std::string& value) {
    static const char* const wanted = "N/D, N from 1 to 99 and D one of 1, 2, 4, 8, 16, 32, 64";
    const auto slash = value.find('/');
    if (slash == std::string::npos) {
        badValue("--timesig", value, wanted);
    }
    const auto numerator = parseWholeNumber(value.substr(0, slash));
    const auto denominator = parseWholeNumber(value.substr(slash + 1));
    const bool powerOfTwo = denominator && *denominator >= 1 && *denominator <= 64 &&
                            (*denominator & (*denominator - 1)) == 0;
    if (!numerator || *numerator < 1 || *numerator > 99 || !powerOfTwo) {
        badValue("--timesig", value, wanted);
    }
    options.host.timeSigNumerator = *numerator;
    options.host.timeSigDenominator = *denominator;
}

void readSetting(Options& options, const std::string& value) {
    // Values never contain '=', names might: the last '=' splits.
    const auto equals = value.rfind('=');
    const std::string key = equals == std::string::npos ? std::string() : trimBlanks(value.substr(0, equals));
    if (key.empty()) {
        throw ToolError("bad --set \"" + value + "\": give NAME=VALUE or INDEX=VALUE");
    }
    const std::string text = value.substr(equals + 1);
    const auto number = parseFiniteNumber(text);
    if (!number) {
        throw ToolError("bad --set value \"" + text + "\" for " + key + ": give a finite number");
    }
    options.settings.push_back({key, *number});
}

struct KnownOption {
    const char* name;
    unsigned commands;
    bool repeatable;
    bool takesValue;
    void (*apply)(Options&, const std::string& value);
};

const KnownOption kKnownOptions[] = {
    {"--set", kPluginCommands, true, true, readSetting},
    {"--tempo", kPluginCommands, false, true,
     [](Options& o, const std::string& v) {
         o.host.tempo = positiveNumber("--tempo", v, "a number of beats per minute above 0");
     }},
    {"--timesig", kPluginCommands, false, true, readTimeSignature},
    {"--no-time", kPluginCommands, false, false, [](Options& o, const std::string&) { o.host.timeAvailable = false; }},
    {"--verbose", kPluginCommands, false, false, [](Options& o, const std::string&) { o.host.verbose = true; }},
    {"--program", kPluginCommands, false, true,
     [](Options& o, const std::string& v) {
         o.program = wholeNumberIn("--program", v, 0, 999999999, "a program number from 0");
     }},
    {"--bank", kProcess | kSaveChunk, false, false, [](Options& o, const std::string&) { o.bank = true; }},
    {"--chunk", kProcess, false, true, [](Options& o, const std::string& v) { o.chunkFile = v; }},
    {"--block", kProcess, false, true,
     [](Options& o, const std::string& v) {
         o.blockSize = wholeNumberIn("--block", v, 1, kMaxBlockSize, "a whole number from 1 to 65536");
     }},
    {"--tail", kProcess, false, true,
     [](Options& o, const std::string& v) {
         o.tailSeconds = numberIn("--tail", v, 0.0, kMaxSeconds, "a number of seconds from 0 to 3600");
     }},
    {"--accumulate", kProcess, false, false, [](Options& o, const std::string&) { o.accumulate = true; }},
    {"--overwrite", kProcess | kSaveChunk | kTone, false, false,
     [](Options& o, const std::string&) { o.overwrite = true; }},
    {"--freq", kTone, false, true,
     [](Options& o, const std::string& v) {
         o.toneFrequency = positiveNumber("--freq", v, "a number of hertz above 0");
     }},
    {"--seconds", kTone, false, true,
     [](Options& o, const std::string& v) {
         o.toneSeconds = numberIn("--seconds", v, 0.0, kMaxSeconds, "a number of seconds from 0 to 3600");
     }},
    {"--rate", kTone, false, true,
     [](Options& o, const std::string& v) {
         o.toneRate = wholeNumberIn("--rate", v, 1, kMaxToneRate, "a whole number of hertz from 1 to 768000");
     }},
    {"--amplitude", kTone, false, true,
     [](Options& o, const std::string& v) {
         o.toneAmplitude = numberIn("--amplitude", v, -1e6, 1e6, "a number from -1000000 to 1000000");
     }},
};

const KnownOption* findOption(const std::string& name) {
    for (const KnownOption& option : kKnownOptions) {
        if (name == option.name) {
            return &option;
        }
    }
    return nullptr;
}

bool isHelp(const std::string& argument) { return argument == "--help" || argument == "-h"; }

void assignPositionals(Options& options, const CommandName& command, const std::vector<std::string>& positionals) {
    if (positionals.size() < command.positionalCount) {
        throw ToolError(std::string(command.name) + " needs " + command.positionals + " (see ort-host --help)");
    }
    if (positionals.size() > command.positionalCount) {
        throw ToolError("unexpected argument \"" + positionals[command.positionalCount] + "\" for " + command.name);
    }
    switch (options.command) {
        case Command::Info:
            options.library = positionals[0];
            break;
        case Command::Process:
            options.library = positionals[0];
            options.input = positionals[1];
            options.output = positionals[2];
            break;
        case Command::SaveChunk:
            options.library = positionals[0];
            options.output = positionals[1];
            break;
        case Command::Tone:
            options.output = positionals[0];
            break;
        case Command::Help:
            break;
    }
}

}  // namespace

Options parseOptions(int argc, const char* const* argv) {
    Options options;
    if (argc < 2) {
        throw ToolError("no subcommand given (see ort-host --help)");
    }
    const std::string first = argv[1];
    if (isHelp(first)) {
        return options;
    }
    const CommandName* command = nullptr;
    for (const CommandName& candidate : kCommands) {
        if (first == candidate.name) {
            command = &candidate;
        }
    }
    if (command == nullptr) {
        throw ToolError("unknown subcommand \"" + first + "\" (see ort-host --help)");
    }
    options.command = command->command;

    std::vector<std::string> positionals;
    std::set<std::string> seen;
    bool optionsEnded = false;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            positionals.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (isHelp(argument)) {
            options.command = Command::Help;
            return options;
        }
        // "--name value" and "--name=value" are both accepted.
        const auto equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const KnownOption* option = findOption(name);
        if (option == nullptr) {
            throw ToolError("unknown option " + name + " (see ort-host --help)");
        }
        if ((option->commands & command->bit) == 0) {
            throw ToolError(std::string(command->name) + " does not take " + name);
        }
        if (!option->repeatable && !seen.insert(name).second) {
            throw ToolError(name + " is given twice");
        }
        std::string value;
        if (option->takesValue) {
            if (equals != std::string::npos) {
                value = argument.substr(equals + 1);
            } else if (i + 1 < argc) {
                value = argv[++i];
            } else {
                throw ToolError(name + " needs a value");
            }
        } else if (equals != std::string::npos) {
            throw ToolError(name + " takes no value");
        }
        option->apply(options, value);
    }
    assignPositionals(options, *command, positionals);
    if (options.command == Command::Process && options.bank && !options.chunkFile) {
        throw ToolError("--bank on process goes with --chunk FILE");
    }
    return options;
}
