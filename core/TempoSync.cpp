/*
 * Holds the note-value tables and the grid arithmetic. durationMs turns a record into
 * milliseconds, quantiseToGrid snaps a duration back onto whole bars or a note value, and
 * quantiseThroughText passes that length through the parameter's text. Display and clamping use
 * the same tables.
 */
#include "core/TempoSync.h"

#include <cstdio>

#include "host/AudioEffect.h"

namespace ort {

const char* const kNoteNames[kNoteValueCount] = {
    "bar", "./1", "1/1", "./2", "T/1", "1/2", "./4", "T/2", "1/4", "./8", "T/4",
    "1/8", "./16", "T/8", "1/16", "./32", "T/16", "1/32", "./64", "T/32", "1/64", "T/64",
};

const float kNoteFractions[kNoteValueCount] = {
    0.0f,        1.5f,          1.0f,         0.75f,        2.0f / 3.0f,  0.5f,
    0.375f,      1.0f / 3.0f,   0.25f,        0.1875f,      1.0f / 6.0f,  0.125f,
    0.09375f,    1.0f / 12.0f,  0.0625f,      0.046875f,    1.0f / 24.0f, 0.03125f,
    0.0234375f,  1.0f / 48.0f,  0.015625f,    1.0f / 96.0f,
};

float TempoGrid::durationMs(const SyncRecord& record) const {
    const float count = static_cast<float>(record.count);
    // Note 0 and any out-of-table index count as bars: on the default grid (4000 ms whole note,
    // 4/4), count 2 on note 8 gives 2000 ms, count 2 on note 0 gives 8000 ms.
    if (record.note > 0 && record.note < kNoteValueCount) return count * wholeNoteMs * kNoteFractions[record.note];
    return count * wholeNoteMs * static_cast<float>(barNumerator) / barDenominator;
}

float quantiseToGrid(const TempoGrid& grid, float durationMs, SyncRecord& record) {
    const float bar = grid.barMs();
    if (durationMs >= bar) {
        // Adds bars while the next one still fits, stopping at 19: 9000 ms on a 4000 ms bar gives
        // 2 bars, 8000 ms.
        int32_t count = 1;
        while (static_cast<float>(count + 1) * bar <= durationMs && count < kMaxSyncCount) ++count;
        record.count = count;
        record.note = 0;
        return static_cast<float>(count) * bar;
    }
    // The fractions fall from entry 1 to 21, so the first one that fits is the longest: 900 ms at
    // 4000 ms per whole note picks note 9, 750 ms.
    for (int32_t note = 1; note <= kShortestNote; ++note) {
        const float length = grid.wholeNoteMs * kNoteFractions[note];
        if (length <= durationMs) {
            record.count = 1;
            record.note = note;
            return length;
        }
    }
    // Durations below a T/64 (about 41.7 ms on the default grid) snap to nothing.
    record.count = 0;
    record.note = kShortestNote;
    return 0.0f;
}

void formatSyncDisplay(const SyncRecord& record, char* text, int maxLength) {
    char buffer[32];
    if (record.note == 0) std::snprintf(buffer, sizeof buffer, "%d bar", static_cast<int>(record.count));
    else if (record.count == 0) std::snprintf(buffer, sizeof buffer, "0");
    else
        std::snprintf(buffer, sizeof buffer, "%s",
                      record.note > 0 && record.note < kNoteValueCount ? kNoteNames[record.note] : "?");
    vstStringCopy(text, buffer, maxLength);
}

void clampSyncRecord(SyncRecord& record) {
    if (record.count < 0) record.count = 0;
    if (record.count > kMaxSyncCount) record.count = kMaxSyncCount;
    if (record.note < 0) record.note = 0;
    if (record.note > kShortestNote) record.note = kShortestNote;
}

float quantiseThroughText(const TempoGrid& grid, float durationMs, SyncRecord& record, const char* format,
                          float msPerUnit, const ParameterKind& kind, const KindContext& context) {
    const float ms = quantiseToGrid(grid, durationMs, record);
    char text[32];
    std::snprintf(text, sizeof text, format, static_cast<double>(ms / msPerUnit));
    return parseParameter(kind, text, context);
}

}  // namespace ort
