// The three parameters that may follow the host tempo and how their values
// meet the tempo grid: InterSpd and time are durations in seconds, circ fre
// is one orbit per duration, its sign the direction of travel. Values pass
// through display texts, so what is stored is what a user would read.
#pragma once

#include "core/TempoSync.h"
#include "host/vst2.h"

namespace ort::transit {

bool isTempoSyncable(VstInt32 index);

// circ fre below 0.5 travels backwards; a snapped or re-applied orbit keeps
// that direction.
bool runsBackwards(VstInt32 index, float v);

// Snaps v onto the grid: its duration at the displayed precision becomes
// whole bars (1 to 19) or the longest note value not above it, written into
// `record` (count, note); the duration comes back through "%5.2f" and the
// parameter's text conversion. An orbit never stops: at the shortest it
// takes one orbit per T/64. Other parameters keep v.
float snapToGrid(VstInt32 index, float v, const TempoGrid& grid, SyncRecord& record);

// The value `record` stands for on the grid, its duration written with
// `format` in the parameter's display unit and read back.
float syncedValue(VstInt32 index, const SyncRecord& record, const TempoGrid& grid, bool backwards,
                  const char* format);

// "%d bar" or the note name; a backwards orbit shows "- " before them.
void formatSyncedValue(const SyncRecord& record, bool backwards, char* text, int maxLength);

}  // namespace ort::transit
