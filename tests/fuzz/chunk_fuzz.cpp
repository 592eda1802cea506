// setChunk with hostile program and bank chunks, on every deliverable.
// Inputs grow from program records: the seed corpus (fresh and edited
// programs, and the older layouts the libraries convert) and what each
// library hands out; a bank is five records of one layout. Each mutated
// chunk goes to a library, which is then read and played (checkAfterLoad).
//
//   chunk_fuzz --corpus DIR [--seconds S | --iterations N] [--seed X]
//   chunk_fuzz --write-seeds DIR    writes the corpus this tree's libraries give
#include <cstdio>
#include <memory>

#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/OlderRecords.h"

using namespace ort::fuzz;

namespace {

// Every parameter set, so that the records hold more than defaults.
void edit(Library& library, Rng& rng) {
    AEffect* effect = library.effect();
    for (VstInt32 i = 0; i < effect->numParams; ++i)
        if (i != 0) effect->setParameter(effect, i, rng.unit());
}

int writeSeeds(const std::string& directory) {
    Rng rng(2024);
    int written = 0;
    for (const std::string& path : pluginPaths()) {
        Library library(path);
        if (!library.loaded()) {
            std::fprintf(stderr, "cannot load %s\n", path.c_str());
            return 1;
        }
        for (const char* variant : {"fresh", "edited"}) {
            if (std::string(variant) == "edited") edit(library, rng);
            const Bytes record = library.chunk(true);
            const std::string base = directory + "/" + library.name() + ".";
            written += writeFile(base + variant + ".prog", record);
            const Bytes older = olderRecord(library.name(), record);
            if (!older.empty()) written += writeFile(base + "older-" + variant + ".prog", older);
        }
    }
    std::printf("%d seeds written to %s\n", written, directory.c_str());
    return 0;
}

struct Target {
    std::unique_ptr<Library> library;
    std::string path;
    std::vector<Bytes> records;  // the library's own seeds and its live chunk
};

}  // namespace

int main(int argc, char** argv) {
    const Options options = parseOptions(argc, argv);
    if (!options.writeSeeds.empty()) return writeSeeds(options.writeSeeds);
    const std::vector<Seed> corpus = readSeeds(options.corpus);
    Run run("chunks", options);
    Rng rng(options.seed);

    std::vector<Target> targets;
    for (const std::string& path : pluginPaths()) {
        Target target{std::make_unique<Library>(path), path, {}};
        if (!target.library->loaded()) run.fail("cannot load " + path);
        for (const Seed& seed : corpus)
            if (seed.name.compare(0, target.library->name().size() + 1, target.library->name() + ".") == 0)
                target.records.push_back(seed.bytes);
        if (target.records.empty()) run.fail("no seeds for " + target.library->name() + " in " + options.corpus);
        target.records.push_back(target.library->chunk(true));
        targets.push_back(std::move(target));
    }

    Bytes input;
    Bytes other;
    while (run.more()) {
        Target& target = targets[rng.below(targets.size())];
        // Now and then a fresh instance in a freshly loaded library.
        if (rng.chance(1)) {
            target.library.reset();
            target.library = std::make_unique<Library>(target.path);
        }
        const bool program = rng.chance(50);
        // Mostly the library's own records, sometimes another's.
        const Target& source = rng.chance(85) ? target : targets[rng.below(targets.size())];
        const Bytes& first = source.records[rng.below(source.records.size())];
        input = first;
        for (int record = 1; !program && record < 5; ++record) {
            const Bytes& next = source.records[rng.below(source.records.size())];
            const Bytes& same = next.size() == first.size() ? next : first;  // one layout per bank
            input.insert(input.end(), same.begin(), same.end());
        }
        const Target& spliced = targets[rng.below(targets.size())];
        other = spliced.records[rng.below(spliced.records.size())];
        mutate(input, other, rng, rng.chance(10));
        run.holding(input, target.library->name());
        run.taken(target.library->call(effSetChunk, program ? 1 : 0, static_cast<VstIntPtr>(input.size()),
                                       input.empty() ? nullptr : input.data()) == 1);
        const std::string fault = checkAfterLoad(*target.library, rng);
        if (!fault.empty())
            run.fail(target.library->name() + (program ? " program" : " bank") + " chunk of " +
                     std::to_string(input.size()) + " bytes: " + fault);
    }
    run.finish();
    return 0;
}
