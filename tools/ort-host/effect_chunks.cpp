/*
 * Moves a plug-in's chunk out as a private copy of the plug-in's buffer and passes bytes in
 * through effSetChunk, both only for plug-ins that set effFlagsProgramChunks. Failures come back
 * as ToolErrors naming the refused size and source.
 */
#include "effect_chunks.h"

#include <cstring>
#include <limits>

#include "tool_error.h"

namespace {

// A bank uses index 0 and a single program uses index 1.
VstInt32 chunkIndex(bool bank) { return bank ? 0 : 1; }

void requireChunks(const Effect& effect) {
    if ((effect.descriptor().flags & effFlagsProgramChunks) == 0) {
        throw ToolError("the plug-in keeps no chunks (its ProgramChunks flag is not set)");
    }
}

}  // namespace

std::vector<char> takeChunk(Effect& effect, bool bank) {
    requireChunks(effect);
    void* data = nullptr;
    const VstIntPtr size = effect.dispatch(effGetChunk, chunkIndex(bank), 0, &data);
    if (size <= 0 || data == nullptr) {
        throw ToolError("the plug-in gave no chunk");
    }
    // The bytes are copied at once because the buffer belongs to the plug-in.
    std::vector<char> bytes(static_cast<std::size_t>(size));
    std::memcpy(bytes.data(), data, bytes.size());
    return bytes;
}

void giveChunk(Effect& effect, std::vector<char> bytes, bool bank, const std::string& source) {
    requireChunks(effect);
    // The size must fit VstInt32, since larger chunks are refused before reaching the plug-in.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<VstInt32>::max())) {
        throw ToolError("chunk file \"" + source + "\" is too large");
    }
    // The plug-in gets its own copy to read; an empty file still passes a
    // valid pointer.
    bytes.reserve(1);
    const auto size = static_cast<VstIntPtr>(bytes.size());
    if (effect.dispatch(effSetChunk, chunkIndex(bank), size, bytes.data()) == 0) {
        throw ToolError("the plug-in refused the chunk from \"" + source + "\" (" + std::to_string(size) +
                        " bytes)");
    }
}
