// A minimal host that loads a plug-in library through its entry point,
// drives the dispatcher, renders a generated signal and writes the raw
// interleaved float output. The same source builds for Linux and Windows,
// so the two builds of a plug-in can be compared sample for sample.
//
//   raw_render render LIB OUT [INDEX=VALUE[@FRAME]]...
//       VALUE normalised; with @FRAME the change lands at the first block
//       boundary at or after that frame, as host automation would
//   raw_render compare A B TOLERANCE             (exit 0 when within tolerance)
//   raw_render flags LIB                         (prints the descriptor's flags)
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "host/vst2.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

// This is the signature of the plug-in's entry point: it receives the host callback and returns
// the effect descriptor.
typedef AEffect*(VSTCALLBACK* EntryProc)(audioMasterCallback);

// Zero-initialised. render fills it before loading the plug-in, while flags leaves it all zero
// with no valid flags.
VstTimeInfo timeInfo;

// Answers only the version (2400) and the time query, which returns the address of the one static
// timeInfo; every other opcode gets 0.
VstIntPtr VSTCALLBACK hostCallback(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void*, float) {
    switch (opcode) {
        case audioMasterVersion:
            return 2400;
        case audioMasterGetTime:
            return reinterpret_cast<VstIntPtr>(&timeInfo);
        default:
            return 0;
    }
}

// Looks for VSTPluginMain first and falls back to the symbol main. Returns null when the library
// does not load or neither symbol exists. The library stays loaded for the rest of the process.
EntryProc findEntry(const char* path) {
#ifdef _WIN32
    HMODULE module = LoadLibraryA(path);
    if (!module) return nullptr;
    FARPROC proc = GetProcAddress(module, "VSTPluginMain");
    if (!proc) proc = GetProcAddress(module, "main");
    return reinterpret_cast<EntryProc>(reinterpret_cast<void*>(proc));
#else
    void* module = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!module) return nullptr;
    void* proc = dlsym(module, "VSTPluginMain");
    if (!proc) proc = dlsym(module, "main");
    return reinterpret_cast<EntryProc>(proc);
#endif
}

// A deterministic test signal: two sines, a decaying burst and a ramp of
// steps, loud enough to reach the non-linear parts of an effect.
float testSignal(int channel, int i) {
    // Time is counted at a fixed 44100 Hz. Channel 0 carries 220 Hz and channel 1 carries 330 Hz,
    // both with a 1375 Hz partial added.
    const double t = i / 44100.0;
    double s = 0.6 * std::sin(2 * 3.141592653589793 * (220.0 + 110.0 * channel) * t) +
               0.3 * std::sin(2 * 3.141592653589793 * 1375.0 * t);
    // The first 512 samples of every 4096 add a burst that starts at 0.5 and falls by a factor of
    // e every 100 samples, so the peak can reach 0.6 + 0.3 + 0.5 = 1.4, past full scale.
    if (i % 4096 < 512) s += 0.5 * std::exp(-(i % 4096) / 100.0);
    return static_cast<float>(s);
}

int render(const char* library, const char* outPath, int argc, char** argv) {
    timeInfo.tempo = 120.0;
    timeInfo.sampleRate = 44100.0;
    timeInfo.timeSigNumerator = 4;
    timeInfo.timeSigDenominator = 4;
    timeInfo.flags = kVstTempoValid | kVstTimeSigValid;

    EntryProc entry = findEntry(library);
    if (!entry) {
        std::fprintf(stderr, "raw_render: cannot load %s\n", library);
        return 2;
    }
    AEffect* effect = entry(hostCallback);
    if (!effect || effect->magic != kEffectMagic) {
        std::fprintf(stderr, "raw_render: entry point gave no effect\n");
        return 2;
    }
    const int blockSize = 300;  // deliberately not a power of two
    effect->dispatcher(effect, effOpen, 0, 0, nullptr, 0.0f);
    effect->dispatcher(effect, effSetSampleRate, 0, 0, nullptr, 44100.0f);
    effect->dispatcher(effect, effSetBlockSize, 0, blockSize, nullptr, 0.0f);
    struct Change {
        int index, frame;
        float value;
    };
    std::vector<Change> changes;
    for (int a = 0; a < argc; ++a) {
        Change change{0, 0, 0.0f};
        // A missing @FRAME leaves frame at 0, so both INDEX=VALUE and INDEX=VALUE@0 set the
        // parameter at once, before effMainsChanged resumes the effect. Fewer than two parsed
        // fields is an error.
        const int fields = std::sscanf(argv[a], "%d=%f@%d", &change.index, &change.value, &change.frame);
        if (fields < 2) {
            std::fprintf(stderr, "raw_render: bad parameter %s\n", argv[a]);
            return 2;
        }
        if (change.frame == 0) effect->setParameter(effect, change.index, change.value);
        else changes.push_back(change);
    }
    effect->dispatcher(effect, effMainsChanged, 0, 1, nullptr, 0.0f);

    // One second at 44100 Hz. Since 44100 / 300 = 147, every block is full, and the short-block
    // case of frames only matters if either number changes.
    const int total = 44100;
    std::vector<float> in[2], out[2];
    for (int c = 0; c < 2; ++c) {
        in[c].resize(blockSize);
        out[c].resize(blockSize);
    }
    std::vector<float> interleaved;
    interleaved.reserve(2 * total);
    for (int start = 0; start < total; start += blockSize) {
        const int frames = total - start < blockSize ? total - start : blockSize;
        // A change is applied before the block that starts at the first boundary at or after its
        // frame. With blocks of 300, frame 450 fails at start 300 (450 > 300) and lands at start
        // 600. Several changes for one block apply in the order given.
        for (const Change& change : changes)
            if (change.frame > start - blockSize && change.frame <= start)
                effect->setParameter(effect, change.index, change.value);
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < frames; ++i) in[c][i] = testSignal(c, start + i);
        float* inputs[2] = {in[0].data(), in[1].data()};
        float* outputs[2] = {out[0].data(), out[1].data()};
        effect->processReplacing(effect, inputs, outputs, frames);
        for (int i = 0; i < frames; ++i) {
            interleaved.push_back(out[0][i]);
            interleaved.push_back(out[1][i]);
        }
    }
    effect->dispatcher(effect, effMainsChanged, 0, 0, nullptr, 0.0f);
    effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.0f);

    // The file holds 2 × 44100 native floats, left and right interleaved, with no header.
    FILE* file = std::fopen(outPath, "wb");
    if (!file || std::fwrite(interleaved.data(), sizeof(float), interleaved.size(), file) != interleaved.size()) {
        std::fprintf(stderr, "raw_render: cannot write %s\n", outPath);
        if (file) std::fclose(file);
        return 2;
    }
    std::fclose(file);
    return 0;
}

bool readAll(const char* path, std::vector<float>& samples) {
    FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    float buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, sizeof(float), 4096, file)) > 0) samples.insert(samples.end(), buffer, buffer + n);
    std::fclose(file);
    return true;
}

int compare(const char* a, const char* b, double tolerance) {
    std::vector<float> x, y;
    if (!readAll(a, x) || !readAll(b, y)) {
        std::fprintf(stderr, "raw_render: cannot read the files to compare\n");
        return 2;
    }
    // Different lengths, or two empty files, count as a mismatch with exit 1 rather than as a read
    // error.
    if (x.size() != y.size() || x.empty()) {
        std::fprintf(stderr, "raw_render: %zu samples against %zu\n", x.size(), y.size());
        return 1;
    }
    double worst = 0.0;
    size_t where = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        double d = std::fabs(static_cast<double>(x[i]) - y[i]);
        // With a NaN on one side, the difference becomes infinite and exceeds any finite
        // tolerance; a NaN on both sides counts as equal.
        if (std::isnan(d)) d = HUGE_VAL;  // NaN on one side only is a difference
        if (std::isnan(x[i]) && std::isnan(y[i])) d = 0.0;
        // The strict > keeps the earliest sample with the largest difference.
        if (d > worst) {
            worst = d;
            where = i;
        }
    }
    std::printf("%zu samples, largest difference %.3g at sample %zu\n", x.size(), worst, where);
    // The tolerance is inclusive: a largest difference equal to it passes.
    return worst <= tolerance ? 0 : 1;
}

}  // namespace

// Prints the descriptor's flags as a decimal integer, then closes the effect without an effOpen
// having been sent.
int flags(const char* library) {
    EntryProc entry = findEntry(library);
    AEffect* effect = entry ? entry(hostCallback) : nullptr;
    if (!effect || effect->magic != kEffectMagic) {
        std::fprintf(stderr, "raw_render: no effect from %s\n", library);
        return 2;
    }
    std::printf("%d\n", static_cast<int>(effect->flags));
    effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.0f);
    return 0;
}

int main(int argc, char** argv) {
    // render takes every argument after OUT as a parameter change.
    if (argc >= 4 && std::strcmp(argv[1], "render") == 0) return render(argv[2], argv[3], argc - 4, argv + 4);
    // atof turns an unparsable tolerance into 0, which then demands identical samples apart from
    // shared NaNs.
    if (argc == 5 && std::strcmp(argv[1], "compare") == 0) return compare(argv[2], argv[3], std::atof(argv[4]));
    if (argc == 3 && std::strcmp(argv[1], "flags") == 0) return flags(argv[2]);
    std::fprintf(stderr, "usage: raw_render render LIB OUT [INDEX=VALUE]... | compare A B TOLERANCE | flags LIB\n");
    return 2;
}
