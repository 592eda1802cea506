// What the bounded random drivers share: a seeded generator, the mutations,
// seed files, the time budget, a plug-in library loaded as a host loads it,
// and the checks every driver makes after each load.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "host/vst2.h"

namespace ort::fuzz {

using Bytes = std::vector<unsigned char>;

// splitmix64: one 64-bit word of state, so a run is replayed from its seed.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // Uniform in [0, bound); 0 when bound is 0.
    std::size_t below(std::size_t bound) { return bound ? static_cast<std::size_t>(next() % bound) : 0; }
    bool chance(int percent) { return below(100) < static_cast<std::size_t>(percent); }
    float unit() { return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f); }

private:
    std::uint64_t state_;
};

// One to four of: bit flips, interesting 32-bit words (non-finite and huge
// floats, out-of-range indices), random bytes, a splice from `other`, a
// truncation, an extension, or a whole random input. Size-changing
// mutations only with `changeSize`, since readers that take exact sizes
// refuse the rest at once.
void mutate(Bytes& data, const Bytes& other, Rng& rng, bool changeSize);

// The files of `directory` whose names start with `prefix`, sorted by name.
struct Seed {
    std::string name;
    Bytes bytes;
};
std::vector<Seed> readSeeds(const std::string& directory, const std::string& prefix = "");
Bytes readFile(const std::string& path);
bool writeFile(const std::string& path, const Bytes& bytes);

// --seconds S, --iterations N, --seed X, --corpus DIR, --write-seeds DIR.
struct Options {
    double seconds = 10.0;
    long iterations = -1;  // no limit but the time
    std::uint64_t seed = 1;
    std::string corpus;
    std::string writeSeeds;
};
Options parseOptions(int argc, char** argv);

// The run's budget, and what a failing run leaves for replay: the input in
// hand is written to fuzz-failure-<driver>.bin in the working directory
// when the driver fails a check or a sanitizer ends the process.
class Run {
public:
    Run(const char* driver, const Options& options);
    bool more();
    long iteration() const { return iteration_; }
    void holding(const Bytes& input, const std::string& what);
    // Whether the input was taken (not refused), for the closing count.
    void taken(bool taken) { taken_ += taken ? 1 : 0; }
    // Prints the failure with the replay command and ends the process.
    [[noreturn]] void fail(const std::string& message);
    void finish();

private:
    const char* driver_;
    Options options_;
    long iteration_ = -1;
    long taken_ = 0;
    std::chrono::steady_clock::time_point end_;
};

// A plug-in library loaded through its entry point and made ready to
// process as a sequencer does (open, rate, block size, on), with its clock
// held still so that a seed replays the same run.
class Library {
public:
    explicit Library(const std::string& path);
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    bool loaded() const { return effect_ != nullptr; }
    VstIntPtr call(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr, float opt = 0.0f);
    AEffect* effect() const { return effect_; }
    // The chunk the library hands out now.
    Bytes chunk(bool program);
    // File name without directory and extension: "EchoesStereo".
    const std::string& name() const { return name_; }

private:
    void* handle_ = nullptr;
    AEffect* effect_ = nullptr;
    std::string name_;
};

// After each load: every parameter reads back in 0..1 with its name, label
// and display terminated within the system's text length, every program
// name terminated, the library's own chunk taken back, and some blocks of
// ordinary input (sizes 1 to 1024) give finite output. Returns what failed,
// or an empty string.
std::string checkAfterLoad(Library& library, Rng& rng);

// The eight deliverables, as built in this tree.
std::vector<std::string> pluginPaths();

}  // namespace ort::fuzz
