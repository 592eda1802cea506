/*
 * Turns argv into one Options record in a single pass. The first argument picks the subcommand
 * from kCommands. Each later argument is either a positional or an option looked up in
 * kKnownOptions, then checked against the subcommand's bit, the repeat rule and its value count,
 * and applied through its function pointer. Positionals are assigned only after the loop, and then
 * the rules that span several options are checked. Every rejection throws ToolError naming the
 * option and the form it wants.
 */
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
constexpr unsigned kDemo = 1u << 4;
constexpr unsigned kBench = 1u << 5;
constexpr unsigned kSavePreset = 1u << 6;
// These are the commands that load a plug-in. tone and demo are left out, so plug-in options such
// as --set are refused for them.
constexpr unsigned kPluginCommands = kInfo | kProcess | kSaveChunk | kSavePreset | kBench;

// These limits also appear as literal numbers in the messages below, so changing one means
// changing its message text too.
constexpr int kMaxBlockSize = 65536;
constexpr double kMaxSeconds = 3600.0;
constexpr int kMaxRate = 768000;
constexpr int kMaxRuns = 100;

// One subcommand: its name as typed, its bit in the option masks, and the positional names shown
// when too few are given, with how many it needs.
struct CommandName {
    const char* name;
    Command command;
    unsigned bit;
    const char* positionals;  // as the synopsis names them
    std::size_t positionalCount;
};

// Names must be unique, because the lookup in parseOptions keeps the last match.
constexpr CommandName kCommands[] = {
    {"info", Command::Info, kInfo, "LIB", 1},
    {"process", Command::Process, kProcess, "LIB IN OUT", 3},
    {"save-chunk", Command::SaveChunk, kSaveChunk, "LIB OUT", 2},
    {"save-preset", Command::SavePreset, kSavePreset, "LIB OUT", 2},
    {"tone", Command::Tone, kTone, "OUT", 1},
    {"demo", Command::Demo, kDemo, "OUT", 1},
    {"bench", Command::Bench, kBench, "LIB", 1},
};

// Quotes the offending text back, e.g. bad --tempo value "fast": give a number of beats per minute
// above 0.
[[noreturn]] void badValue(const std::string& option, const std::string& value, const char* wanted) {
    throw ToolError("bad " + option + " value \"" + value + "\": give " + wanted);
}

// Both bounds are inclusive. A non-number, inf or nan fails with the same message as an
// out-of-range value.
double numberIn(const std::string& option, const std::string& value, double low, double high,
                const char* wanted) {
    const auto number = parseFiniteNumber(value);
    if (!number || *number < low || *number > high) {
        badValue(option, value, wanted);
    }
    return *number;
}

// Must be strictly above zero. There is no upper limit beyond the finiteness parseFiniteNumber
// requires.
double positiveNumber(const std::string& option, const std::string& value, const char* wanted) {
    const auto number = parseFiniteNumber(value);
    if (!number || *number <= 0.0) {
        badValue(option, value, wanted);
    }
    return *number;
}

// parseWholeNumber refuses a sign and more than nine digits, so low and high only narrow a range
// that is already non-negative.
int wholeNumberIn(const std::string& option, const std::string& value, int low, int high, const char* wanted) {
    const auto number = parseWholeNumber(value);
    if (!number || *number < low || *number > high) {
        badValue(option, value, wanted);
    }
    return *number;
}

void readTimeSignature(Options& options, const std::string& value) {
    static const char* const wanted = "N/D, N from 1 to 99 and D one of 1, 2, 4, 8, 16, 32, 64";
    // find takes the first slash, so in "4/4/4" the denominator text is "4/4", which
    // parseWholeNumber refuses.
    const auto slash = value.find('/');
    if (slash == std::string::npos) {
        badValue("--timesig", value, wanted);
    }
    const auto numerator = parseWholeNumber(value.substr(0, slash));
    const auto denominator = parseWholeNumber(value.substr(slash + 1));
    // d & (d - 1) is zero only for powers of two: 8 & 7 is 0, but 6 & 5 is 4. The >= 1 check keeps
    // out 0, which the bit test alone would let through.
    const bool powerOfTwo = denominator && *denominator >= 1 && *denominator <= 64 &&
                            (*denominator & (*denominator - 1)) == 0;
    if (!numerator || *numerator < 1 || *numerator > 99 || !powerOfTwo) {
        badValue("--timesig", value, wanted);
    }
    // Both fields are written only after both parts pass, so a bad value leaves the defaults in
    // place.
    options.host.timeSigNumerator = *numerator;
    options.host.timeSigDenominator = *denominator;
}

// `option` names the option in messages: --set and --set-at share the form.
ParameterSetting parseSetting(const std::string& option, const std::string& value) {
    // Values never contain '=', names might: the last '=' splits.
    const auto equals = value.rfind('=');
    // A missing '=' and a blank name both give an empty key. For example, "gain = 0.5" gives the
    // trimmed key "gain" but the value text " 0.5", which is refused for its leading blank.
    const std::string key = equals == std::string::npos ? std::string() : trimBlanks(value.substr(0, equals));
    if (key.empty()) {
        throw ToolError("bad " + option + " \"" + value + "\": give NAME=VALUE or INDEX=VALUE");
    }
    // If no '=' was found, the throw above has already run, so equals + 1 is always a real split
    // point here.
    const std::string text = value.substr(equals + 1);
    const auto number = parseFiniteNumber(text);
    if (!number) {
        throw ToolError("bad " + option + " value \"" + text + "\" for " + key + ": give a finite number");
    }
    return {key, *number};
}

// The time is kept as typed for later messages. Only its lower bound is checked here;
// ParameterSchedule checks it against the render length.
void readTimedSetting(Options& options, const std::string& time, const std::string& setting) {
    const auto seconds = parseFiniteNumber(time);
    if (!seconds || *seconds < 0.0) {
        throw ToolError("bad --set-at time \"" + time + "\": give a number of seconds from 0");
    }
    // The time is checked before the setting, so a bad time is reported even when the setting is
    // bad too.
    options.timedSettings.push_back({time, *seconds, parseSetting("--set-at", setting)});
}

void readClock(Options& options, const std::string& value) {
    if (value == "manual") {
        options.clock = ClockMode::Manual;
    } else if (value == "system") {
        options.clock = ClockMode::System;
    } else {
        badValue("--clock", value, "manual or system");
    }
}

using Values = std::vector<std::string>;

// One option's rules: which subcommands take it, whether it may repeat, how many values follow it,
// the phrase used when a value is missing, and the function that stores what was given.
struct KnownOption {
    const char* name;
    unsigned commands;
    bool repeatable;
    int valueCount;    // 0, 1, or 2 for --set-at's time and setting
    const char* shape;  // what a missing value should have been
    void (*apply)(Options&, const Values& values);
};

// parseOptions gathers exactly valueCount values before calling apply, so each lambda can index
// v[0] and v[1] without checks.
const KnownOption kKnownOptions[] = {
    {"--set", kPluginCommands, true, 1, "a value",
     [](Options& o, const Values& v) { o.settings.push_back(parseSetting("--set", v[0])); }},
    {"--set-at", kProcess, true, 2, "SECONDS and NAME|INDEX=VALUE",
     [](Options& o, const Values& v) { readTimedSetting(o, v[0], v[1]); }},
    {"--clock", kProcess, false, 1, "a value", [](Options& o, const Values& v) { readClock(o, v[0]); }},
    {"--tempo", kPluginCommands, false, 1, "a value",
     [](Options& o, const Values& v) {
         o.host.tempo = positiveNumber("--tempo", v[0], "a number of beats per minute above 0");
     }},
    {"--timesig", kPluginCommands, false, 1, "a value",
     [](Options& o, const Values& v) { readTimeSignature(o, v[0]); }},
    {"--no-time", kPluginCommands, false, 0, "", [](Options& o, const Values&) { o.host.timeAvailable = false; }},
    {"--verbose", kPluginCommands, false, 0, "", [](Options& o, const Values&) { o.host.verbose = true; }},
    {"--program", kPluginCommands, false, 1, "a value",
     [](Options& o, const Values& v) {
         // The cap matches the nine digits parseWholeNumber allows. The plug-in's own program
         // count is checked later, in selectProgram.
         o.program = wholeNumberIn("--program", v[0], 0, 999999999, "a program number from 0");
     }},
    {"--bank", kProcess | kSaveChunk | kSavePreset, false, 0, "", [](Options& o, const Values&) { o.bank = true; }},
    {"--chunk", kProcess | kSavePreset, false, 1, "a value", [](Options& o, const Values& v) { o.chunkFile = v[0]; }},
    {"--preset", kProcess | kSavePreset, false, 1, "a value", [](Options& o, const Values& v) { o.presetFile = v[0]; }},
    {"--block", kProcess | kBench, false, 1, "a value",
     [](Options& o, const Values& v) {
         o.blockSize = wholeNumberIn("--block", v[0], 1, kMaxBlockSize, "a whole number from 1 to 65536");
     }},
    {"--tail", kProcess, false, 1, "a value",
     [](Options& o, const Values& v) {
         o.tailSeconds = numberIn("--tail", v[0], 0.0, kMaxSeconds, "a number of seconds from 0 to 3600");
     }},
    {"--accumulate", kProcess, false, 0, "", [](Options& o, const Values&) { o.accumulate = true; }},
    {"--overwrite", kProcess | kSaveChunk | kSavePreset | kTone | kDemo, false, 0, "",
     [](Options& o, const Values&) { o.overwrite = true; }},
    {"--freq", kTone, false, 1, "a value",
     [](Options& o, const Values& v) {
         o.toneFrequency = positiveNumber("--freq", v[0], "a number of hertz above 0");
     }},
    {"--seconds", kTone | kBench, false, 1, "a value",
     [](Options& o, const Values& v) {
         // Zero passes here. bench refuses it after the loop, while tone is left to accept it.
         o.seconds = numberIn("--seconds", v[0], 0.0, kMaxSeconds, "a number of seconds from 0 to 3600");
     }},
    {"--rate", kTone | kDemo | kBench | kProcess, false, 1, "a value",
     [](Options& o, const Values& v) {
         o.rate = wholeNumberIn("--rate", v[0], 1, kMaxRate, "a whole number of hertz from 1 to 768000");
     }},
    {"--amplitude", kTone, false, 1, "a value",
     [](Options& o, const Values& v) {
         o.toneAmplitude = numberIn("--amplitude", v[0], -1e6, 1e6, "a number from -1000000 to 1000000");
     }},
    {"--runs", kBench, false, 1, "a value",
     [](Options& o, const Values& v) {
         o.benchRuns = wholeNumberIn("--runs", v[0], 1, kMaxRuns, "a whole number from 1 to 100");
     }},
    {"--silence", kBench, false, 0, "", [](Options& o, const Values&) { o.benchSilence = true; }},
};

// Names must match exactly; a shortened option name is unknown.
const KnownOption* findOption(const std::string& name) {
    for (const KnownOption& option : kKnownOptions) {
        if (name == option.name) {
            return &option;
        }
    }
    return nullptr;
}

// -h is the only short form recognised.
bool isHelp(const std::string& argument) { return argument == "--help" || argument == "-h"; }

// The counts are checked before the switch, so each case can index its positionals without bounds
// checks. The first surplus argument is the one named in the error.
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
        case Command::SavePreset:
            options.library = positionals[0];
            options.output = positionals[1];
            break;
        case Command::Bench:
            options.library = positionals[0];
            break;
        case Command::Tone:
        case Command::Demo:
            options.output = positionals[0];
            break;
        // Not reached from parseOptions, because both help paths return before assignPositionals.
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
    // Help as the subcommand returns the default options, whose command is already Help.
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
        // A lone "-" and anything not starting with '-' are positionals, so "-" can be a file
        // name. After "--", every argument is a positional.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            positionals.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Help among the options stops parsing at once, even after other options were applied, and
        // skips the positional checks.
        if (isHelp(argument)) {
            options.command = Command::Help;
            return options;
        }
        // "--name value" and "--name=value" are both accepted.
        const auto equals = argument.find('=');
        // With no '=', substr(0, npos) is the whole argument. Splitting at the first '=' sends
        // "--set=a=b=1" to --set as "a=b=1".
        const std::string name = argument.substr(0, equals);
        const KnownOption* option = findOption(name);
        if (option == nullptr) {
            throw ToolError("unknown option " + name + " (see ort-host --help)");
        }
        // The command check comes before the repeat check, so an option the command does not take
        // is reported as such even when it is given twice.
        if ((option->commands & command->bit) == 0) {
            throw ToolError(std::string(command->name) + " does not take " + name);
        }
        // seen holds only non-repeatable names, and insert fails on the second use of one.
        if (!option->repeatable && !seen.insert(name).second) {
            throw ToolError(name + " is given twice");
        }
        Values values;
        // An inline value counts as the first value, so "--set-at=1.5 gain=0" takes its setting
        // from the next argument.
        if (equals != std::string::npos) {
            if (option->valueCount == 0) {
                throw ToolError(name + " takes no value");
            }
            values.push_back(argument.substr(equals + 1));
        }
        while (static_cast<int>(values.size()) < option->valueCount) {
            if (i + 1 >= argc) {
                throw ToolError(name + " needs " + option->shape);
            }
            // The next argument is taken as a value even when it starts with '-', which is what
            // lets "--amplitude -0.5" work.
            values.push_back(argv[++i]);
        }
        option->apply(options, values);
    }
    // Positionals are assigned after every option has been read, so options may come before,
    // between or after them.
    assignPositionals(options, *command, positionals);
    // Rules that involve two options are checked only once the whole line is read, so the order of
    // the options does not matter.
    if ((options.command == Command::Process || options.command == Command::SavePreset) && options.bank &&
        !options.chunkFile) {
        throw ToolError("--bank on " + std::string(command->name) + " goes with --chunk FILE");
    }
    // Any --rate trips this for a file input, even one equal to the file's own rate.
    if (options.command == Command::Process && options.rate && options.input != kDemoInput) {
        throw ToolError("--rate on process goes with the demo input; a file plays at its own rate");
    }
    // Only an explicit zero is refused here; leaving --seconds out keeps the bench default.
    if (options.command == Command::Bench && options.seconds && *options.seconds == 0.0) {
        throw ToolError("bench needs --seconds above 0");
    }
    return options;
}
