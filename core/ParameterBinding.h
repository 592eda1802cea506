// Parameters as data: one row per parameter says what a user reads of it
// (name, kind, default) and where its value lives: its field in the program
// record, its field in a preset when it morphs, and which engine update it
// shares with its neighbours. An effect lists its rows in the order their
// engine updates run when a whole program or morph step is applied; the
// shared bank writes every plain parameter's set, get and apply from them.
#pragma once

#include "core/ParameterKind.h"
#include "host/vst2.h"

namespace ort {

template <class Program, class Preset>
struct ParameterBinding {
    VstInt32 index;
    ParameterRow row;
    // The value in the program record; null for the bank's own parameters
    // and for triggers and switches kept elsewhere.
    float Program::*field = nullptr;
    // The value in a preset: the parameter morphs. Null: it does not.
    float Preset::*presetField = nullptr;
    // Parameters whose engine update is one call (the two ends of a span,
    // pitch with its offsets) name the first of them here; -1: their own.
    VstInt32 engineGroup = -1;
    // What the program keeps of a written value; null: the value itself.
    float (*stored)(float) = nullptr;
};

}  // namespace ort
