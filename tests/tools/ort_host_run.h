// Runs the built ort-host as a subprocess, as a user would.
#pragma once

#include <string>
#include <vector>

struct RunResult {
    int exitCode = -1;  // -1: did not exit normally (a crash)
    int signal = 0;     // the signal that ended it, when one did
    std::string out;
    std::string err;
};

// Runs in `workDirectory`; stdout and stderr are captured through files in
// `captureDirectory`, which must be elsewhere so the work directory holds
// only what ort-host wrote.
RunResult runOrtHost(const std::vector<std::string>& arguments, const std::string& workDirectory,
                     const std::string& captureDirectory);
