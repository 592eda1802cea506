// Preset files, which the plug-in writes and reads itself through the
// project's private opcodes (ortOpSavePresetFile, ortOpLoadPresetFile): the
// program stream, and for Stasis its captured sound after it.
#pragma once

#include <string>

#include "effect.h"

// Throws unless the file can be read, so a missing file is reported before
// any plug-in is loaded.
void requireReadablePresetFile(const std::string& path);

// Throws when the plug-in does not speak the private channel, cannot read
// the file or does not take its program (another effect's file).
void loadPresetFile(Effect& effect, const std::string& path);

// Writes to `path`; `shownName` is the file the user asked for, named in
// messages. Throws unless the plug-in wrote the whole file.
void savePresetFile(Effect& effect, const std::string& path, const std::string& shownName);
