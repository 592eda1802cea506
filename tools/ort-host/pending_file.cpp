/*
 * Writes an output into a temporary file that mkstemp makes beside the target, and renames it onto
 * the target only in commit. The constructor checks the target, creates the file and registers it
 * for removal on a fatal signal. writeAll fills it through the descriptor, and commit closes and
 * renames it. Until commit succeeds, the destructor closes and deletes the file and drops the
 * signal registration.
 */
#include "pending_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "signal_cleanup.h"
#include "tool_error.h"

namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// A path without a slash is in the current directory; "/out.wav" gives "/" and "a/b.wav" gives
// "a".
std::string directoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string fileNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// lstat, so a dangling symbolic link still counts as existing; the constructor then refuses it as
// not a regular file, because stat fails on it.
bool exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

// Through links: what writing at the path would end up replacing.
bool isRegularFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// Compares device and inode, so the same file reached through another name or link is caught; a
// path that cannot be stat'ed never counts as the same file.
bool sameFile(const std::string& a, const std::string& b) {
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

}  // namespace

PendingFile::PendingFile(const std::string& target, bool overwrite, const std::vector<std::string>& inputs)
    : target_(target), overwrite_(overwrite) {
    if (exists(target)) {
        if (!isRegularFile(target)) throw ToolError(quoted(target) + " exists and is not a regular file");
        for (const std::string& input : inputs)
            if (sameFile(target, input)) throw ToolError(quoted(target) + " is the input " + quoted(input));
        if (!overwrite) throw ToolError(quoted(target) + " already exists; give --overwrite to replace it");
    }
    // The temporary file sits in the target's own directory, so the final rename stays on one file
    // system; "out/mix.wav" gives "out/.mix.wav.ort-host-XXXXXX".
    std::string pattern = directoryOf(target) + "/." + fileNameOf(target) + ".ort-host-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd_ = mkstemp(name.data());
    if (fd_ < 0) {
        throw ToolError("cannot write " + quoted(target) + ": " + std::strerror(errno));
    }
    temporary_ = name.data();
    // mkstemp makes the file private; an output should get the usual mode.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd_, 0666 & ~mask);
    removeOnSignal(temporary_.c_str());
}

PendingFile::~PendingFile() {
    if (!committed_) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        ::unlink(temporary_.c_str());
        stopRemovingOnSignal();
    }
}

void PendingFile::writeAll(const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        // write may take fewer bytes than asked, so the loop resumes from where it stopped until
        // `size` reaches 0.
        const ssize_t written = ::write(fd_, bytes, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw ToolError("cannot write " + quoted(target_) + ": " + std::strerror(errno));
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

void PendingFile::commit() {
    // fd_ is cleared before close, so the destructor never closes the descriptor again, even when
    // close fails and commit throws.
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        throw ToolError("cannot write " + quoted(target_) + ": " + std::strerror(errno));
    }
    // Without --overwrite, a file that appeared at the target meanwhile is
    // still not replaced.
    const unsigned flags = overwrite_ ? 0 : RENAME_NOREPLACE;
    int result = renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, target_.c_str(), flags);
    if (result != 0 && errno == EINVAL && flags != 0) {
        // The file system cannot refuse atomically; the check made at the
        // start stands.
        result = ::rename(temporary_.c_str(), target_.c_str());
    }
    if (result != 0) {
        const int error = errno;
        if (error == EEXIST) {
            throw ToolError(quoted(target_) + " already exists; give --overwrite to replace it");
        }
        throw ToolError("cannot write " + quoted(target_) + ": " + std::strerror(error));
    }
    committed_ = true;
    stopRemovingOnSignal();
}
