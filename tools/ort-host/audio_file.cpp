#include "audio_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "tool_error.h"

namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// libsndfile's messages end with a full stop; ours do not.
std::string libraryMessage(SNDFILE* file) {
    std::string message = sf_strerror(file);
    if (!message.empty() && message.back() == '.') {
        message.pop_back();
    }
    return message;
}

}  // namespace

AudioReader::AudioReader(const std::string& path) : path_(path) {
    // Opened here so a missing or unreadable file is reported in the
    // system's own words.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        throw ToolError("cannot read " + quoted(path) + ": " + std::strerror(errno));
    }
    file_ = sf_open_fd(fd_, SFM_READ, &info_, SF_FALSE);
    if (file_ == nullptr) {
        const std::string message = libraryMessage(nullptr);
        ::close(fd_);
        throw ToolError("cannot read " + quoted(path) + ": " + message);
    }
    if (endsBeforeItsHeader())
        std::fprintf(stderr, "ort-host: warning: %s ends before its header says; only the %lld frames there are are read\n",
                     quoted(path).c_str(), static_cast<long long>(info_.frames));
}

// A file cut short (a copy that did not finish) holds fewer frames than its
// header says: the library counts only those there are, which are read,
// and its log of the header shows the difference.
bool AudioReader::endsBeforeItsHeader() const {
    char log[4096] = {};
    sf_command(file_, SFC_GET_LOG_INFO, log, sizeof log);
    const char* data = std::strstr(log, "\ndata :");
    const char* lineEnd = data ? std::strchr(data + 1, '\n') : nullptr;
    const char* shouldBe = data ? std::strstr(data, "(should be ") : nullptr;
    return shouldBe && (!lineEnd || shouldBe < lineEnd);
}

AudioReader::~AudioReader() {
    sf_close(file_);
    ::close(fd_);
}

void AudioReader::read(float* interleaved, std::int64_t frames) {
    const sf_count_t got = sf_readf_float(file_, interleaved, static_cast<sf_count_t>(frames));
    if (got != frames) {
        throw ToolError("cannot read " + quoted(path_) + ": the file ends early");
    }
}

FloatWavWriter::FloatWavWriter(int fd, const std::string& shownName, int channels, int sampleRate)
    : shownName_(shownName) {
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = sampleRate;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    file_ = sf_open_fd(fd, SFM_WRITE, &info, SF_FALSE);
    if (file_ == nullptr) {
        throw ToolError("cannot write " + quoted(shownName) + ": " + libraryMessage(nullptr));
    }
    // The PEAK chunk carries the time of writing: without it the same
    // render gives the same bytes, and renders compare with cmp.
    sf_command(file_, SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);
}

FloatWavWriter::~FloatWavWriter() {
    if (file_ != nullptr) {
        sf_close(file_);
    }
}

void FloatWavWriter::write(const float* interleaved, sf_count_t frames) {
    if (sf_writef_float(file_, interleaved, frames) != frames) {
        throw ToolError("cannot write " + quoted(shownName_) + ": " + libraryMessage(file_));
    }
}

void FloatWavWriter::finish() {
    SNDFILE* file = file_;
    file_ = nullptr;
    if (sf_close(file) != 0) {
        throw ToolError("cannot write " + quoted(shownName_) + ": the header could not be completed");
    }
}
