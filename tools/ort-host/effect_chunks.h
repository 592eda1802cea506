// A plug-in's state as the opaque bytes of effGetChunk / effSetChunk:
// one program (index 1) or the whole bank (index 0).
#pragma once

#include <string>
#include <vector>

#include "effect.h"

std::vector<char> takeChunk(Effect& effect, bool bank);

// Throws when the plug-in answers 0, i.e. it did not take the bytes.
void giveChunk(Effect& effect, std::vector<char> bytes, bool bank, const std::string& source);
