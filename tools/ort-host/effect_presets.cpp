/*
 * Preset files are loaded and saved by the plug-in itself through private opcodes, after a ping
 * confirms it speaks them. The host passes only the path and counts an answer of 1 as success.
 */
#include "effect_presets.h"

#include "read_file.h"
#include "tool_error.h"

namespace {

void requirePrivateChannel(Effect& effect, const char* what) {
    if (effect.dispatch(ortOpPing) != ortPingAnswer) {
        throw ToolError(std::string("the plug-in does not answer ORT's private opcodes; it cannot ") + what +
                        " preset files");
    }
}

}  // namespace

// The file's bytes are read and dropped, only so that an unreadable file throws early.
void requireReadablePresetFile(const std::string& path) { readWholeFile(path); }

void loadPresetFile(Effect& effect, const std::string& path) {
    requirePrivateChannel(effect, "load");
    if (effect.dispatch(ortOpLoadPresetFile, 0, 0, const_cast<char*>(path.c_str())) != 1) {
        throw ToolError("the plug-in refused the preset file \"" + path + "\"");
    }
}

void savePresetFile(Effect& effect, const std::string& path, const std::string& shownName) {
    requirePrivateChannel(effect, "save");
    if (effect.dispatch(ortOpSavePresetFile, 0, 0, const_cast<char*>(path.c_str())) != 1) {
        throw ToolError("the plug-in could not write the preset file \"" + shownName + "\"");
    }
}
