/*
 * Runs the built ort-host binary as a child process. The child sends its stdout and stderr into
 * two files in the capture directory, changes into the work directory and execs the binary with
 * the given arguments. The parent waits for the child, records how it ended, and reads both files
 * back. Any failure in the child before exec ends it with status 127, which the caller sees as
 * exit code 127.
 */
#include "ort_host_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace {

// Copies the whole file unchanged. If it cannot be opened, nothing is copied and the result is an
// empty string.
std::string contents(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

}  // namespace

RunResult runOrtHost(const std::vector<std::string>& arguments, const std::string& workDirectory,
                     const std::string& captureDirectory) {
    const std::string outPath = captureDirectory + "/stdout";
    const std::string errPath = captureDirectory + "/stderr";
    std::vector<char*> argv;
    // argv[0] is the binary path. The pointers point into `arguments`, which stays alive until
    // execv returns.
    argv.push_back(const_cast<char*>(ORT_HOST_BINARY));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    // execv needs the argument list to end with a null pointer.
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        // O_TRUNC clears what an earlier run in the same capture directory left behind.
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The files are opened before chdir, so a relative capture path still resolves against the
        // caller's directory.
        if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 || chdir(workDirectory.c_str()) != 0) {
            // _exit skips the atexit handlers and stdio flushing the child inherited from the test
            // process.
            _exit(127);
        }
        execv(argv[0], argv.data());
        // This line is reached only when execv fails.
        _exit(127);
    }
    RunResult result;
    int status = 0;
    // If fork or waitpid fails, exitCode stays -1 and signal stays 0.
    if (child > 0 && waitpid(child, &status, 0) == child) {
        if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    }
    result.out = contents(outPath);
    result.err = contents(errPath);
    return result;
}
