/*
 * Holds the parts the fuzz drivers share, and every random choice in them draws from one seeded
 * Rng, in a fixed order. That fixed order is what lets a seed replay a run. Run keeps a pointer to
 * the input in hand in file-level globals, so that a failed check, a fatal signal or a sanitizer's
 * death callback can all write that input out. Library opens a plug-in with dlopen, calls its
 * entry point with a small host callback, and readies it for processing. checkAfterLoad then reads
 * every parameter, processes audio, pokes the parameters and programs, and round-trips the chunks.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#include <sanitizer/common_interface_defs.h>
#define ORT_FUZZ_SANITIZED 1
#endif

namespace ort::fuzz {

std::uint64_t Rng::next() {
    // The state advances by a fixed odd increment, and the output is that state mixed by
    // xor-shifts and multiplies. The sequence therefore depends on the seed alone.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

namespace {

std::uint32_t bitsOf(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Words that readers of records must survive: non-finite, huge, negative
// and denormal floats; indices one past the ends and negative.
std::uint32_t interestingWord(Rng& rng) {
    // The last entry draws rng.next() each time the array is built, before below picks an index.
    // That draw is part of the replayed sequence.
    const std::uint32_t words[] = {
        bitsOf(std::numeric_limits<float>::quiet_NaN()),
        bitsOf(std::numeric_limits<float>::infinity()),
        bitsOf(-std::numeric_limits<float>::infinity()),
        bitsOf(1e30f),
        bitsOf(-1e30f),
        bitsOf(-1.0f),
        bitsOf(2.0f),
        bitsOf(1.0f),
        bitsOf(0.0f),
        bitsOf(std::numeric_limits<float>::denorm_min()),
        0x80000000u,
        0x7FFFFFFFu,
        0xFFFFFFFFu,
        0xFFFFFFFEu,
        16u,
        5u,
        24u,
        0x00010000u,
        static_cast<std::uint32_t>(rng.next()),
    };
    return words[rng.below(sizeof words / sizeof words[0])];
}

void mutateOnce(Bytes& data, const Bytes& other, Rng& rng, bool changeSize) {
    // Cases 0 to 3 keep the size. Cases 4, 5 and the default change it, so they can only be picked
    // when changeSize is true.
    const int kinds = changeSize ? 7 : 4;
    switch (rng.below(static_cast<std::size_t>(kinds))) {
        case 0:  // bit flips
            // Between 1 and 8 flips, each of one random bit in a random byte. Empty data is left
            // alone.
            for (std::size_t n = 1 + rng.below(8); n > 0 && !data.empty(); --n)
                data[rng.below(data.size())] ^= static_cast<unsigned char>(1u << rng.below(8));
            break;
        case 1:  // an interesting word on a word boundary (records are words)
            if (data.size() >= 4) {
                const std::uint32_t word = interestingWord(rng);
                // The offset is a multiple of 4, so the word always fits. For example, with 10
                // bytes the offset is 0 or 4, and the last two bytes are never written this way.
                std::memcpy(&data[rng.below(data.size() / 4) * 4], &word, 4);
            }
            break;
        case 2:  // random bytes in a run
            if (!data.empty()) {
                const std::size_t at = rng.below(data.size());
                // The run is clamped so it ends within the data. For example, at = 90 in 100 bytes
                // allows at most 10 bytes.
                const std::size_t run = std::min<std::size_t>(1 + rng.below(64), data.size() - at);
                for (std::size_t i = 0; i < run; ++i) data[at + i] = static_cast<unsigned char>(rng.next());
            }
            break;
        case 3:  // splice a piece of the other input in, same size
            if (!data.empty() && !other.empty()) {
                const std::size_t from = rng.below(other.size());
                const std::size_t at = rng.below(data.size());
                const std::size_t run =
                    std::min({static_cast<std::size_t>(1 + rng.below(4096)), other.size() - from, data.size() - at});
                std::memcpy(&data[at], &other[from], run);
            }
            break;
        case 4:  // truncation
            // The new size is anywhere in 0..size, so the data may become empty.
            data.resize(rng.below(data.size() + 1));
            break;
        case 5:  // extension, with random bytes or with the other input's
            // Half the time up to 16 bytes are added, otherwise up to 4096. Each byte is random,
            // or is copied from a random place in other when other is not empty.
            for (std::size_t n = 1 + rng.below(rng.chance(50) ? 16 : 4096); n > 0; --n)
                data.push_back(other.empty() || rng.chance(50) ? static_cast<unsigned char>(rng.next())
                                                               : other[rng.below(other.size())]);
            break;
        default:  // a whole random input, of a size near this one or small
            // Half the time the new size is under 64 bytes. Otherwise it is under the current size
            // plus 64. Every byte is then overwritten with a random one.
            data.resize(rng.chance(50) ? rng.below(64) : rng.below(data.size() + 64));
            for (unsigned char& byte : data) byte = static_cast<unsigned char>(rng.next());
            break;
    }
}

}  // namespace

void mutate(Bytes& data, const Bytes& other, Rng& rng, bool changeSize) {
    // Applies 1 to 4 rounds, one after another, so a round works on the output of the round before
    // it.
    for (std::size_t n = 1 + rng.below(4); n > 0; --n) mutateOnce(data, other, rng, changeSize);
}

Bytes readFile(const std::string& path) {
    Bytes bytes;
    // A file that cannot be opened gives an empty result, the same as an empty file. A read error
    // just ends the loop.
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        unsigned char block[65536];
        for (std::size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;)
            bytes.insert(bytes.end(), block, block + got);
        std::fclose(file);
    }
    return bytes;
}

bool writeFile(const std::string& path, const Bytes& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    // The file is closed even after a short write. The result is true only when both the write and
    // the close succeed.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

std::vector<Seed> readSeeds(const std::string& directory, const std::string& prefix) {
    std::vector<Seed> seeds;
    if (DIR* dir = opendir(directory.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            // A leading '.' skips ".", ".." and hidden files. An empty prefix matches every name.
            if (name[0] == '.' || name.compare(0, prefix.size(), prefix) != 0) continue;
            seeds.push_back({name, readFile(directory + "/" + name)});
        }
        closedir(dir);
    }
    // Sorting by name keeps corpus indices the same whatever order readdir returns them in. The
    // drivers pick seeds by index, so this keeps a replay stable.
    std::sort(seeds.begin(), seeds.end(), [](const Seed& a, const Seed& b) { return a.name < b.name; });
    return seeds;
}

Options parseOptions(int argc, char** argv) {
    Options options;
    // Arguments are taken as key and value pairs. Parsing stops before a key that has no value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const char* value = argv[i + 1];
        if (key == "--seconds") options.seconds = std::atof(value);
        else if (key == "--iterations") options.iterations = std::atol(value);
        else if (key == "--seed") options.seed = std::strtoull(value, nullptr, 0);
        else if (key == "--corpus") options.corpus = value;
        else if (key == "--write-seeds") options.writeSeeds = value;
        else {
            std::fprintf(stderr, "unknown option %s\n", key.c_str());
            std::exit(2);
        }
    }
    // An odd number of arguments leaves argc even. For example, "prog --seed" gives argc = 2: the
    // loop takes nothing, and this prints the usage and exits with 2.
    if (argc % 2 == 0) {
        std::fprintf(stderr, "usage: %s [--seconds S] [--iterations N] [--seed X] [--corpus DIR] [--write-seeds DIR]\n",
                     argv[0]);
        std::exit(2);
    }
    return options;
}

// --- the input in hand, kept where a dying process can still write it ------

namespace {

// These are globals rather than Run members, so that writeHeldInput can reach them from a signal
// handler or a death callback, which take no context. Until a Run names the file, the default path
// is used.
const Bytes* heldInput = nullptr;
char heldPath[256] = "fuzz-failure.bin";

// Only async-signal-safe calls: it also runs from a signal handler.
void writeHeldInput() {
    if (!heldInput) return;
    const int fd = ::open(heldPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    std::size_t done = 0;
    // Loops because write may take only part of the buffer. Stops on an error or a zero-byte
    // write.
    while (done < heldInput->size()) {
        const ssize_t wrote = ::write(fd, heldInput->data() + done, heldInput->size() - done);
        if (wrote <= 0) break;
        done += static_cast<std::size_t>(wrote);
    }
    ::close(fd);
}

#ifndef ORT_FUZZ_SANITIZED
void onFatalSignal(int signalNumber) {
    writeHeldInput();
    // Restoring the default action and raising the signal again ends the process by that same
    // signal, after the input has been written.
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
}
#endif

}  // namespace

Run::Run(const char* driver, const Options& options) : driver_(driver), options_(options) {
    // snprintf truncates a long driver name to fit the fixed buffer, so the path stays terminated.
    std::snprintf(heldPath, sizeof heldPath, "fuzz-failure-%s.bin", driver);
#ifdef ORT_FUZZ_SANITIZED
    // In sanitizer builds the input is written from the sanitizer's death callback. Only in other
    // builds are handlers installed for the five fatal signals.
    __sanitizer_set_death_callback(writeHeldInput);
#else
    for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) signal(s, onFatalSignal);
#endif
    // The time budget is fixed here, so it counts from construction.
    end_ = std::chrono::steady_clock::now() + std::chrono::microseconds(static_cast<long long>(options.seconds * 1e6));
    std::printf("%s: seed %llu, %.0f s\n", driver, static_cast<unsigned long long>(options.seed), options.seconds);
    std::fflush(stdout);
}

bool Run::more() {
    // iteration_ starts at -1, so the first call makes it 0. With --iterations N, exactly N calls
    // return true, for iterations 0 to N-1. With no limit, the time budget decides.
    ++iteration_;
    if (options_.iterations >= 0) return iteration_ < options_.iterations;
    return std::chrono::steady_clock::now() < end_;
}

void Run::holding(const Bytes& input, const std::string& what) {
    // Only the address is kept, so the vector must outlive the holding, up to finish. Its contents
    // may change in between: whatever it holds at the moment of death is what gets written.
    heldInput = &input;
    (void)what;
}

void Run::fail(const std::string& message) {
    writeHeldInput();
    // Replaying needs iterations up to and including the failing one. For example, a failure at
    // iteration 41 prints --iterations 42.
    std::fprintf(stderr, "%s: FAILED at iteration %ld: %s\n  input written to %s; replay with --seed %llu --iterations %ld\n",
                 driver_, iteration_, message.c_str(), heldPath, static_cast<unsigned long long>(options_.seed),
                 iteration_ + 1);
    std::exit(1);
}

void Run::finish() {
    // Clearing the pointer means a fatal signal after the run no longer writes a stale input.
    heldInput = nullptr;
    std::printf("%s: %ld iterations (%ld inputs taken), no fault\n", driver_, iteration_, taken_);
}

// --- a library loaded as a host loads it ----------------------------------

namespace {

VstTimeInfo hostTime{};

// Answers only the version and the time query. The time is a fixed 44100 Hz, 120 BPM, 4/4, with
// the transport playing. Every other opcode gets 0.
VstIntPtr hostCallback(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void*, float) {
    switch (opcode) {
        case audioMasterVersion:
            return 2400;
        case audioMasterGetTime:
            // hostTime is static, so the pointer returned still points at live storage after the
            // callback returns. It is refilled on every query.
            hostTime.sampleRate = 44100.0;
            hostTime.tempo = 120.0;
            hostTime.timeSigNumerator = 4;
            hostTime.timeSigDenominator = 4;
            hostTime.flags = kVstTempoValid | kVstTimeSigValid | kVstTransportPlaying;
            return reinterpret_cast<VstIntPtr>(&hostTime);
        default:
            return 0;
    }
}

std::string baseName(const std::string& path) {
    // When the path has no '/', rfind gives npos, and npos + 1 wraps to 0, so the whole string is
    // kept. Cutting at the first '.' turns "/x/EchoesStereo.so" into "EchoesStereo".
    std::string name = path.substr(path.rfind('/') + 1);
    return name.substr(0, name.find('.'));
}

}  // namespace

Library::Library(const std::string& path) : name_(baseName(path)) {
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto entry = handle_ ? reinterpret_cast<AEffect* (*)(audioMasterCallback)>(dlsym(handle_, "VSTPluginMain")) : nullptr;
    effect_ = entry ? entry(hostCallback) : nullptr;
    // If dlopen, dlsym or the entry point fails, effect_ stays null and loaded() is false. Every
    // call goes through effect_, so callers must check loaded() before calling it.
    if (!effect_) return;
    call(effOpen);
    // The clock is set to manual before the rate, block size and mains-on calls. After that, only
    // ortOpClockAdvance moves it.
    call(ortOpClockSetManual, 0, 0);
    call(effSetSampleRate, 0, 0, nullptr, 44100.0f);
    call(effSetBlockSize, 0, 1024);
    call(effMainsChanged, 0, 1);
}

Library::~Library() {
    if (effect_) {
        // Shutdown reverses the startup: mains off, then close, then unloading the library.
        call(effMainsChanged, 0, 0);
        call(effClose);
    }
    if (handle_) dlclose(handle_);
}

VstIntPtr Library::call(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt) {
    return effect_->dispatcher(effect_, opcode, index, value, ptr, opt);
}

Bytes Library::chunk(bool program) {
    void* data = nullptr;
    // Index 1 asks for the program chunk, 0 for the bank. The bytes are copied into the result. A
    // null pointer or a size that is not positive gives an empty result.
    const VstIntPtr size = call(effGetChunk, program ? 1 : 0, 0, &data);
    if (!data || size <= 0) return {};
    const auto* bytes = static_cast<const unsigned char*>(data);
    return Bytes(bytes, bytes + size);
}

// --- the checks after each load ---------------------------------------------

namespace {

// Writes into a buffer four times the limit, filled with a non-zero byte,
// and asks for a terminating zero within the limit.
template <class Write>
bool terminatedWithin(int limit, Write write) {
    char text[4 * kOrtMaxParamTextLen + 64];
    // The buffer is filled with a non-zero byte so that no stale zero can pass for a terminator.
    // The buffer is sized well past the limit, so an overlong write still lands inside it.
    std::memset(text, 0x7F, sizeof text);
    write(text);
    // Only the first limit bytes are searched for a zero.
    return std::memchr(text, '\0', static_cast<std::size_t>(limit)) != nullptr;
}

std::string readEveryParameter(Library& library) {
    AEffect* effect = library.effect();
    for (VstInt32 i = 0; i < effect->numParams; ++i) {
        const float value = effect->getParameter(effect, i);
        // Written as a negated range test so that NaN, which fails both comparisons, is also
        // reported.
        if (!(value >= 0.0f && value <= 1.0f))
            return "parameter " + std::to_string(i) + " reads " + std::to_string(value);
        for (VstInt32 opcode : {effGetParamName, effGetParamLabel, effGetParamDisplay})
            if (!terminatedWithin(kOrtMaxParamTextLen, [&](char* text) { library.call(opcode, i, 0, text); }))
                return "parameter " + std::to_string(i) + " text (opcode " + std::to_string(opcode) +
                       ") is not terminated";
    }
    if (!terminatedWithin(kVstMaxProgNameLen, [&](char* text) { library.call(effGetProgramName, 0, 0, text); }))
        return "the program name is not terminated";
    for (VstInt32 p = 0; p < effect->numPrograms; ++p)
        if (!terminatedWithin(kVstMaxProgNameLen,
                              [&](char* text) { library.call(effGetProgramNameIndexed, p, 0, text); }))
            return "program " + std::to_string(p) + "'s name is not terminated";
    return "";
}

std::string processSome(Library& library, Rng& rng) {
    AEffect* effect = library.effect();
    constexpr int kMaxFrames = 1024;
    // Both pointer arrays get the larger of the two channel counts, and each buffer holds 1024
    // frames, enough for any block size drawn below.
    const int channels = std::max(effect->numInputs, effect->numOutputs);
    std::vector<std::vector<float>> in(static_cast<std::size_t>(channels), std::vector<float>(kMaxFrames));
    std::vector<std::vector<float>> out(static_cast<std::size_t>(channels), std::vector<float>(kMaxFrames));
    std::vector<float*> inputs;
    std::vector<float*> outputs;
    for (int c = 0; c < channels; ++c) {
        inputs.push_back(in[static_cast<std::size_t>(c)].data());
        outputs.push_back(out[static_cast<std::size_t>(c)].data());
    }
    float phase = rng.unit();
    for (std::size_t block = 0, blocks = 1 + rng.below(4); block < blocks; ++block) {
        const int frames = 1 + static_cast<int>(rng.below(kMaxFrames));
        for (auto& channel : in)
            for (int i = 0; i < frames; ++i) {
                // The phase carries on across channels and blocks, so the signal is continuous
                // rather than restarting each time.
                phase += 0.0137f;
                channel[static_cast<std::size_t>(i)] = 0.5f * std::sin(6.2831853f * phase) + 0.4f * (rng.unit() - 0.5f);
            }
        // Outputs are zeroed before every block, so frames the plug-in does not write read back as
        // 0. Only the first numOutputs channels are checked.
        for (auto& channel : out) std::fill(channel.begin(), channel.end(), 0.0f);
        effect->processReplacing(effect, inputs.data(), outputs.data(), frames);
        for (int c = 0; c < effect->numOutputs; ++c)
            for (int i = 0; i < frames; ++i)
                if (!std::isfinite(out[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)]))
                    return "output channel " + std::to_string(c) + " frame " + std::to_string(i) + " is " +
                           std::to_string(out[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)]);
        // The morph and the slider move on audio time and the clock.
        library.call(ortOpClockAdvance, 0, 1 + static_cast<VstIntPtr>(rng.below(200)));
    }
    return "";
}

}  // namespace

std::string checkAfterLoad(Library& library, Rng& rng) {
    std::string fault = readEveryParameter(library);
    if (fault.empty()) fault = processSome(library, rng);
    if (!fault.empty()) return fault;
    // A host pokes at what it loaded: the slider over the chain, another
    // program; then reads and plays it again.
    AEffect* effect = library.effect();
    // Sets parameter 1 to a random value in [0, 1).
    effect->setParameter(effect, 1, rng.unit());
    // 30% of the time, switches to a random program from 0 to 4 before the second round of reads
    // and processing.
    if (rng.chance(30)) library.call(effSetProgram, 0, static_cast<VstIntPtr>(rng.below(5)));
    fault = readEveryParameter(library);
    if (fault.empty()) fault = processSome(library, rng);
    if (!fault.empty()) return fault;
    // What the library hands out, it takes back.
    for (bool program : {true, false}) {
        Bytes own = library.chunk(program);
        if (own.empty()) return std::string("no ") + (program ? "program" : "bank") + " chunk";
        if (library.call(effSetChunk, program ? 1 : 0, static_cast<VstIntPtr>(own.size()), own.data()) != 1)
            return std::string("its own ") + (program ? "program" : "bank") + " chunk is refused";
    }
    // A final read checks that parameters and names are still sound after the chunks were loaded
    // back.
    return readEveryParameter(library);
}

std::vector<std::string> pluginPaths() {
    // ORT_FUZZ_PLUGINS expands to the comma-separated list of library paths.
    const char* paths[] = {ORT_FUZZ_PLUGINS};
    return std::vector<std::string>(std::begin(paths), std::end(paths));
}

}  // namespace ort::fuzz
