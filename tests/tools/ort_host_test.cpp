/*
 * Gives each test a fresh directory made with mkdtemp, with a "work" subdirectory inside it.
 * ort-host runs in work, and its stdout and stderr are captured in the parent directory, so work
 * holds only what the test and ort-host wrote there. TearDown deletes the whole tree. The helpers
 * read and write files by their name inside work.
 */
#include "ort_host_test.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

void OrtHostTest::SetUp() {
    char pattern[] = "/tmp/ort-host-test-XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` then holds the new path. If it fails, the
    // assertion stops SetUp.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    work_ = root_ + "/work";
    std::filesystem::create_directory(work_);
}

// This also removes the captured stdout and stderr files.
void OrtHostTest::TearDown() { std::filesystem::remove_all(root_); }

RunResult OrtHostTest::run(const std::vector<std::string>& arguments) const {
    return runOrtHost(arguments, work_, root_);
}

// Returns bare names, so tests can check that no temporary or stray files remain.
std::set<std::string> OrtHostTest::filesInWorkDirectory() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(work_)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::vector<char> OrtHostTest::bytesOf(const std::string& name) const {
    std::ifstream stream(path(name), std::ios::binary);
    // The extra parentheses keep this from parsing as a function declaration. A missing file gives
    // an empty vector.
    return std::vector<char>((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

void OrtHostTest::writeBytes(const std::string& name, const std::vector<char>& bytes) const {
    std::ofstream stream(path(name), std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

Audio OrtHostTest::rampInput(std::size_t frames, int sampleRate, int channels) {
    Audio audio{channels, sampleRate, SF_FORMAT_WAV | SF_FORMAT_FLOAT, {}};
    for (std::size_t i = 0; i < frames; ++i) {
        // i % 101 runs from 0 to 100, so x runs from -50/64 to 50/64 and repeats every 101 frames.
        // For example, frame 0 gives -0.78125, frame 50 gives 0, and frame 101 gives -0.78125
        // again.
        const float x = static_cast<float>(static_cast<int>(i % 101) - 50) / 64.0f;
        audio.samples.push_back(x);
        // Stereo samples are interleaved left then right. At frame 0 the right sample is 0.390625
        // + 0.125 = 0.515625.
        if (channels == 2) {
            audio.samples.push_back(-0.5f * x + 0.125f);  // a different signal on the right
        }
    }
    return audio;
}
