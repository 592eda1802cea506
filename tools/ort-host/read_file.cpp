/*
 * Reads a whole file into memory 64 KiB at a time. A read interrupted by a signal is retried. An
 * open or read failure becomes a ToolError with strerror's text.
 */
#include "read_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tool_error.h"

namespace {

[[noreturn]] void cannotRead(const std::string& path, int error) {
    throw ToolError("cannot read \"" + path + "\": " + std::strerror(error));
}

}  // namespace

std::vector<char> readWholeFile(const std::string& path) {
    // O_CLOEXEC keeps the descriptor from passing into any program started with exec meanwhile.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        cannotRead(path, errno);
    }
    std::vector<char> bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) {
            break;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            // errno is saved first, because close may change it.
            const int error = errno;
            ::close(fd);
            cannotRead(path, error);
        }
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    ::close(fd);
    return bytes;
}
