// Preset files (the program stream, and Stasis's sound after it) loaded by
// every deliverable through the private load opcode, which reads them as
// readProgram and readSound do. Inputs grow from the seed corpus (program
// streams of fresh and edited programs) and from a file each library saves
// at the start; one library's file also goes to the others. The file is
// handed over in memory (a memfd named by /proc/self/fd).
//
//   preset_fuzz --corpus DIR [--seconds S | --iterations N] [--seed X]
//   preset_fuzz --write-seeds DIR    writes the corpus this tree's libraries give
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "tests/fuzz/FuzzSupport.h"

using namespace ort::fuzz;

namespace {

// A file the library saves now; for the corpus only its program stream
// (eight bytes of header and the record), which keeps the seeds small.
Bytes savedFile(Library& library, int memory, bool programOnly) {
    const std::string path = "/proc/self/fd/" + std::to_string(memory);
    if (ftruncate(memory, 0) != 0) return {};
    if (library.call(ortOpSavePresetFile, 0, 0, const_cast<char*>(path.c_str())) != 1) return {};
    Bytes file = readFile(path);
    if (programOnly) file.resize(std::min(file.size(), 8 + library.chunk(true).size()));
    return file;
}

int writeSeeds(const std::string& directory, int memory) {
    Rng rng(2025);
    int written = 0;
    for (const std::string& path : pluginPaths()) {
        Library library(path);
        if (!library.loaded()) return 1;
        written += writeFile(directory + "/" + library.name() + ".fresh.ort", savedFile(library, memory, true));
        AEffect* effect = library.effect();
        for (VstInt32 i = 1; i < effect->numParams; ++i) effect->setParameter(effect, i, rng.unit());
        written += writeFile(directory + "/" + library.name() + ".edited.ort", savedFile(library, memory, true));
    }
    std::printf("%d seeds written to %s\n", written, directory.c_str());
    return 0;
}

bool put(int memory, const Bytes& bytes) {
    if (ftruncate(memory, 0) != 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = pwrite(memory, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

struct Target {
    std::unique_ptr<Library> library;
    std::vector<Bytes> files;
};

}  // namespace

int main(int argc, char** argv) {
    const Options options = parseOptions(argc, argv);
    const int memory = memfd_create("preset", 0);
    if (memory < 0) {
        std::perror("memfd_create");
        return 1;
    }
    if (!options.writeSeeds.empty()) return writeSeeds(options.writeSeeds, memory);
    const std::vector<Seed> corpus = readSeeds(options.corpus);
    Run run("presets", options);
    Rng rng(options.seed);
    const std::string path = "/proc/self/fd/" + std::to_string(memory);

    std::vector<Target> targets;
    for (const std::string& library : pluginPaths()) {
        Target target{std::make_unique<Library>(library), {}};
        if (!target.library->loaded()) run.fail("cannot load " + library);
        const std::string prefix = target.library->name() + ".";
        for (const Seed& seed : corpus)
            if (seed.name.compare(0, prefix.size(), prefix) == 0) target.files.push_back(seed.bytes);
        if (target.files.empty()) run.fail("no seeds for " + target.library->name() + " in " + options.corpus);
        target.files.push_back(savedFile(*target.library, memory, false));
        targets.push_back(std::move(target));
    }

    Bytes input;
    while (run.more()) {
        Target& target = targets[rng.below(targets.size())];
        const Target& source = rng.chance(80) ? target : targets[rng.below(targets.size())];
        input = source.files[rng.below(source.files.size())];
        const Target& spliced = targets[rng.below(targets.size())];
        mutate(input, spliced.files[rng.below(spliced.files.size())], rng, rng.chance(30));
        run.holding(input, target.library->name());
        if (!put(memory, input)) run.fail("cannot write the preset file in memory");
        run.taken(target.library->call(ortOpLoadPresetFile, 0, 0, const_cast<char*>(path.c_str())) == 1);
        const std::string fault = checkAfterLoad(*target.library, rng);
        if (!fault.empty())
            run.fail(target.library->name() + " preset file of " + std::to_string(input.size()) + " bytes: " + fault);
    }
    run.finish();
    return 0;
}
