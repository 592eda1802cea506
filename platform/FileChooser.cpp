#include "platform/FileChooser.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace ort::platform {
namespace {

constexpr char kPresetPattern[] = "*.ort";
constexpr char kPresetExtension[] = ".ort";
// How long one look at the pipe waits before the caller's window gets its
// turn again.
constexpr int kPollMs = 20;
// More output than any path: the chooser is not what it claims to be.
constexpr std::size_t kMaxOutput = 64 * 1024;
// How long a chooser that has closed its output, or was told to end, gets
// to exit before the next step; the editor never waits on it for ever.
constexpr auto kExitGrace = std::chrono::milliseconds(1000);

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    void reset(int fd = -1) {
        if (fd_ >= 0) close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// A pipe end must not be one of the child's standard descriptors already
// (a host may run with them closed): the redirections below would then
// close it or keep its close-on-exec flag.
bool moveAboveStandardDescriptors(FileDescriptor& fd) {
    if (fd.get() > STDERR_FILENO) return true;
    const int moved = fcntl(fd.get(), F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (moved < 0) return false;
    fd.reset(moved);
    return true;
}

// True once the child has exited: reaped here, or already by the host (a
// host that ignores SIGCHLD or reaps every child itself leaves ECHILD).
bool childGone(pid_t pid) {
    int status = 0;
    const pid_t result = waitpid(pid, &status, WNOHANG);
    return result == pid || (result < 0 && errno == ECHILD);
}

bool waitForExit(pid_t pid, std::chrono::milliseconds patience) {
    const auto end = std::chrono::steady_clock::now() + patience;
    while (!childGone(pid)) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The chooser leads a process group of its own, so that what it started
// (a script's sleep, a helper) ends with it.
void signalChooser(pid_t pid, int signal) {
    if (kill(-pid, signal) != 0) kill(pid, signal);
}

void endChooser(pid_t pid) {
    if (childGone(pid)) return;
    signalChooser(pid, SIGTERM);
    if (waitForExit(pid, kExitGrace)) return;
    signalChooser(pid, SIGKILL);
    waitForExit(pid, kExitGrace);
}

enum class ReadResult { data, nothingYet, end };

// Takes what the pipe holds; an error counts as its end.
ReadResult readSome(int fd, std::string& output, bool& overflow) {
    char buffer[4096];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0) return errno == EINTR || errno == EAGAIN ? ReadResult::nothingYet : ReadResult::end;
    if (got == 0) return ReadResult::end;
    if (output.size() + static_cast<std::size_t>(got) > kMaxOutput) overflow = true;
    else output.append(buffer, static_cast<std::size_t>(got));
    return ReadResult::data;
}

std::optional<std::string> findExecutable(const char* searchPath, const char* name) {
    if (!searchPath) return std::nullopt;
    const char* start = searchPath;
    for (;;) {
        const char* end = std::strchr(start, ':');
        if (!end) end = start + std::strlen(start);
        // An empty entry would mean the host's current directory: never
        // run a chooser from there.
        if (end > start) {
            std::string candidate(start, end);
            candidate += '/';
            candidate += name;
            struct stat info;
            if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        if (*end == '\0') return std::nullopt;
        start = end + 1;
    }
}

std::string currentDirectory() {
    std::vector<char> buffer(4096);
    if (getcwd(buffer.data(), buffer.size())) return buffer.data();
    return ".";
}

bool hasExtension(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return path.find('.', slash == std::string::npos ? 0 : slash + 1) != std::string::npos;
}

}  // namespace

std::optional<FileChooserProgram> findFileChooser(const char* searchPath) {
    if (auto zenity = findExecutable(searchPath, "zenity"))
        return FileChooserProgram{FileChooserProgram::Kind::zenity, std::move(*zenity)};
    if (auto kdialog = findExecutable(searchPath, "kdialog"))
        return FileChooserProgram{FileChooserProgram::Kind::kdialog, std::move(*kdialog)};
    return std::nullopt;
}

std::vector<std::string> fileChooserArguments(const FileChooserProgram& program, FileDialogMode mode,
                                              const std::string& suggestion, const std::string& startDirectory) {
    const bool save = mode == FileDialogMode::save;
    const bool suggested = !suggestion.empty() && suggestion != kPresetPattern;
    std::vector<std::string> arguments{program.path};
    if (program.kind == FileChooserProgram::Kind::zenity) {
        arguments.emplace_back("--file-selection");
        if (save) {
            arguments.emplace_back("--save");
            arguments.emplace_back("--confirm-overwrite");
        }
        arguments.emplace_back("--file-filter=ORTTools Files | *.ort");
        arguments.emplace_back("--file-filter=All Files | *");
        if (suggested) arguments.push_back("--filename=" + suggestion);
    } else {
        arguments.emplace_back(save ? "--getsavefilename" : "--getopenfilename");
        if (!suggested) arguments.push_back(startDirectory);
        else if (suggestion[0] == '/') arguments.push_back(suggestion);
        else arguments.push_back(startDirectory + "/" + suggestion);
        arguments.emplace_back("*.ort|ORTTools Files");
    }
    return arguments;
}

FileChooserOutcome runFileChooser(const std::vector<std::string>& arguments, const FileChooserWait& wait,
                                  std::string& answer) {
    answer.clear();
    if (arguments.empty()) return FileChooserOutcome::cancelled;
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // Both ends close on exec: the child gets the write end only as its
    // stdout, and no other child of the host inherits either.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return FileChooserOutcome::cancelled;
    FileDescriptor readEnd(ends[0]);
    FileDescriptor writeEnd(ends[1]);
    if (!moveAboveStandardDescriptors(readEnd) || !moveAboveStandardDescriptors(writeEnd))
        return FileChooserOutcome::cancelled;

    // posix_spawn, not fork: nothing runs in the child between the two
    // calls, which is what a multithreaded host needs. The host's signal
    // mask and ignored signals are not the chooser's business.
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeEnd.get(), STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_init(&attributes);
    sigset_t noSignals;
    sigemptyset(&noSignals);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    sigset_t allSignals;
    sigfillset(&allSignals);
    sigdelset(&allSignals, SIGKILL);
    sigdelset(&allSignals, SIGSTOP);
    posix_spawnattr_setsigdefault(&attributes, &allSignals);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    writeEnd.reset();
    if (spawned != 0) return FileChooserOutcome::cancelled;

    std::string output;
    bool overflow = false;
    bool finished = false;
    while (!finished) {
        pollfd watched[2] = {{readEnd.get(), POLLIN, 0}, {wait.wakeFd, POLLIN, 0}};
        const int ready = poll(watched, wait.wakeFd >= 0 ? 2 : 1, kPollMs);
        if (ready < 0 && errno != EINTR) {
            endChooser(pid);
            return FileChooserOutcome::cancelled;
        }
        if (wait.keepWaiting && !wait.keepWaiting()) {
            endChooser(pid);
            return FileChooserOutcome::aborted;
        }
        if (ready > 0 && watched[0].revents != 0) {
            if (readSome(readEnd.get(), output, overflow) == ReadResult::end) {
                finished = true;
                // Its output is complete; it normally exits right away.
                if (!waitForExit(pid, kExitGrace)) endChooser(pid);
            }
        } else if (childGone(pid)) {
            // Exited while something it started still holds the pipe: what
            // it wrote is in the pipe already.
            fcntl(readEnd.get(), F_SETFL, O_NONBLOCK);
            while (readSome(readEnd.get(), output, overflow) == ReadResult::data) {
            }
            finished = true;
        }
    }

    if (!output.empty() && output.back() == '\n') output.pop_back();
    if (overflow || output.empty() || output.find('\0') != std::string::npos) return FileChooserOutcome::cancelled;
    answer = std::move(output);
    return FileChooserOutcome::chosen;
}

bool chooseFileWithDesktopChooser(FileDialogMode mode, char* path, std::size_t size, const FileChooserWait& wait) {
    if (!path || size == 0) return false;
    const std::string suggestion(path, strnlen(path, size));
    path[0] = '\0';
    const std::optional<FileChooserProgram> program = findFileChooser(std::getenv("PATH"));
    if (!program) {
        std::fputs("ORT: no file chooser found; install zenity (or kdialog) to save and load preset files\n", stderr);
        return false;
    }
    std::string answer;
    const auto arguments = fileChooserArguments(*program, mode, suggestion, currentDirectory());
    if (runFileChooser(arguments, wait, answer) != FileChooserOutcome::chosen) return false;
    if (mode == FileDialogMode::save && !hasExtension(answer)) answer += kPresetExtension;
    // A path that does not fit is refused, never cut: a shortened one would
    // name another file.
    if (answer.size() >= size) return false;
    std::memcpy(path, answer.c_str(), answer.size() + 1);
    return true;
}

}  // namespace ort::platform
