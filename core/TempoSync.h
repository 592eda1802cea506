// Tempo synchronisation of time parameters: the per-parameter sync record,
// the note-value table and the arithmetic on the host's tempo grid.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/ParameterKind.h"

namespace ort {

// One record per parameter, stored as it is inside programs and presets.
struct SyncRecord {
    int16_t available;  // the parameter may follow the host tempo
    int16_t on;
    int32_t count;      // number of note values, or of bars when note is 0
    int32_t note;       // index into the note-value table; 0 = whole bars
};
static_assert(sizeof(SyncRecord) == 12, "sync record layout");
static_assert(offsetof(SyncRecord, count) == 4 && offsetof(SyncRecord, note) == 8, "sync record layout");

constexpr int kNoteValueCount = 22;  // index 0 stands for whole bars
constexpr int kShortestNote = 21;
constexpr int kMaxSyncCount = 19;

// Display names from the longest ("bar") to the shortest ("T/64"); a point
// marks a dotted value, a T a triplet.
extern const char* const kNoteNames[kNoteValueCount];
// Fractions of a whole note (entry 0 is unused: bars depend on the metre).
extern const float kNoteFractions[kNoteValueCount];

// The host's tempo and metre as the effects keep them.
struct TempoGrid {
    float wholeNoteMs = 4000.0f;  // 240000 / tempo: 60 bpm until a host says otherwise
    int32_t barNumerator = 4;
    float barDenominator = 4.0f;

    float barMs() const { return static_cast<float>(barNumerator) * wholeNoteMs / barDenominator; }
    // The length a record stands for, in milliseconds.
    float durationMs(const SyncRecord& record) const;
};

// Snaps a duration onto the grid: whole bars (1 to 19) when it is at least
// one bar long, else the longest note value not above it, else nothing
// (count 0 on the shortest note). Writes count and note; returns the
// snapped length in milliseconds.
float quantiseToGrid(const TempoGrid& grid, float durationMs, SyncRecord& record);

// A synchronised value as its text reads it back: the duration snapped onto
// the grid (the record takes the note), written with `format` in units of
// `msPerUnit` milliseconds, and parsed through the parameter's kind, so the
// value is exactly what a user typing the shown text would get.
float quantiseThroughText(const TempoGrid& grid, float durationMs, SyncRecord& record, const char* format,
                          float msPerUnit, const ParameterKind& kind, const KindContext& context);

// What a quantise step chose (switch, count and note) kept in a program's
// record, whose availability stays its own.
inline void keepSyncChoice(SyncRecord& stored, const SyncRecord& live) {
    stored.on = live.on;
    stored.count = live.count;
    stored.note = live.note;
}

// A record's display: "%d bar" for bars, the note name for a note value,
// "0" for a zero count.
void formatSyncDisplay(const SyncRecord& record, char* text, int maxLength);

// Brings a record read from outside within the tables: count 0..19,
// note 0..21.
void clampSyncRecord(SyncRecord& record);

}  // namespace ort
