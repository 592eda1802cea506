/*
 * Reads a --chunk file and checks a --preset file at construction. apply then gives the effect the
 * chunk, program, preset and settings in that fixed order.
 */
#include "starting_state.h"

#include <utility>

#include "effect_chunks.h"
#include "effect_presets.h"
#include "loaded_plugin.h"
#include "read_file.h"

StartingState::StartingState(const Options& options) : options_(options) {
    if (options.chunkFile) {
        chunk_ = readWholeFile(*options.chunkFile);
    }
    if (options.presetFile) {
        requireReadablePresetFile(*options.presetFile);
    }
}

void StartingState::apply(Effect& effect) {
    if (chunk_) {
        giveChunk(effect, std::move(*chunk_), options_.bank, *options_.chunkFile);
        // The chunk is moved out and reset, so a second apply gives no chunk again.
        chunk_.reset();
    }
    if (options_.program) {
        selectProgram(effect, *options_.program);
    }
    if (options_.presetFile) {
        loadPresetFile(effect, *options_.presetFile);
    }
    applySettings(effect, options_.settings);
}
