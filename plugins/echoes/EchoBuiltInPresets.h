// The 16 built-in presets every program starts with, kept as the texts a
// user would type and converted through the parameter kinds.
#pragma once

#include "plugins/echoes/EchoRecords.h"

namespace ort::echoes {

constexpr int kBuiltInPresetCount = 16;

// Fills a preset with built-in row `row` (0..15): origin "initial", the
// eleven values, slide speed 0 (an instant morph: the rows carry none) and
// the initial sync records.
void fillBuiltInPreset(Preset& preset, int row);

// Every parameter's sync record as a fresh program or preset has it: off,
// one quarter note; only "speedint", "first" and "last" may follow the tempo.
void initialSyncRecords(SyncRecord (&records)[kParameterCount]);

}  // namespace ort::echoes
