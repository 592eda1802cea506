// ort-host: an offline command-line VST 2 host.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "commands.h"
#include "editor_command.h"
#include "options.h"
#include "tool_error.h"
#include "usage.h"

namespace {

// The exit status for every failure: a bad command line, a thrown error, or a command value
// outside the enum.
constexpr int kFailure = 2;

// Messages can carry text from the system or the plug-in; the report stays
// one line.
std::string oneLine(std::string message) {
    for (char& c : message) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return message;
}

// Hands off to the command's runner. Help prints the synopsis to stdout and succeeds, and the
// final return is reached only for a value outside the enum.
int run(const Options& options) {
    switch (options.command) {
        case Command::Help:
            std::fputs(kUsage, stdout);
            return 0;
        case Command::Info:
            return runInfo(options);
        case Command::Process:
            return runProcess(options);
        case Command::SaveChunk:
            return runSaveChunk(options);
        case Command::SavePreset:
            return runSavePreset(options);
        case Command::Tone:
            return runTone(options);
        case Command::Demo:
            return runDemo(options);
        case Command::Bench:
            return runBench(options);
    }
    return kFailure;
}

}  // namespace

int main(int argc, char** argv) {
    // With no subcommand, the synopsis goes to stdout and the complaint goes to stderr.
    if (argc < 2) {
        std::fputs(kUsage, stdout);
        std::fputs("ort-host: no subcommand given\n", stderr);
        return kFailure;
    }
    try {
        // The editor command reads its own arguments.
        if (std::strcmp(argv[1], "editor") == 0) return runEditor(argc, argv);
        return run(parseOptions(argc, argv));
    } catch (const ToolError& error) {
        std::fprintf(stderr, "ort-host: %s\n", oneLine(error.what()).c_str());
    } catch (const std::bad_alloc&) {
        std::fputs("ort-host: out of memory\n", stderr);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ort-host: %s\n", oneLine(error.what()).c_str());
    }
    return kFailure;
}
