/*
 * Moves the tempo-syncable parameters between normalised values and tempo-grid records. kindOf
 * gives each parameter's kind, which supplies its unit conversion and display format. snapToGrid
 * turns the displayed value into milliseconds, quantises that into the record, then rebuilds the
 * value through syncedValue. syncedValue prints the record's duration in the parameter's unit and
 * parses the text back, so the stored value is one the display can show.
 */
#include "plugins/transit/TempoSyncedValues.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/AudioEffect.h"
#include "plugins/transit/TransitParameters.h"

namespace ort::transit {
namespace {

// Only these three indices have a kind. For any other, the null result makes snapToGrid return v
// unchanged and syncedValue return 0.
const ParameterKind* kindOf(VstInt32 index) {
    switch (index) {
        case kInterSpd:
            return &kMorphTimeKind;
        case kTime:
            return &kGlideTimeKind;
        case kCircFre:
            return &kOrbitKind;
        default:
            return nullptr;
    }
}

// The number a display format shows, read back.
float printedAs(const char* format, float value) {
    // With "%5.2f", 1.234 prints as " 1.23" and reads back as 1.23, so snapping starts from the
    // digits the user saw.
    char text[64];
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    return static_cast<float>(std::atof(text));
}

// An orbit's duration: a still orbit (0 Hz) lasts for ever and snaps to
// the longest grid value.
float displayedDurationMs(const ParameterKind& kind, VstInt32 index, float v) {
    const float unit = printedAs(kind.displayFormat, kind.toUnit(v, KindContext{}));
    // circ fre is in Hz, so its duration is one period: 2 Hz and −2 Hz both give 500 ms.
    return index == kCircFre ? 1000.0f / std::fabs(unit) : unit * 1000.0f;
}

// A record with a zero duration cannot be an orbit: it stands for the
// shortest one.
float orbitDurationMs(const SyncRecord& record, const TempoGrid& grid) {
    const float ms = grid.durationMs(record);
    return ms > 0.0f ? ms : grid.wholeNoteMs * kNoteFractions[kShortestNote];
}

}  // namespace

bool isTempoSyncable(VstInt32 index) { return kindOf(index) != nullptr; }

bool runsBackwards(VstInt32 index, float v) { return index == kCircFre && v < 0.5f; }

float snapToGrid(VstInt32 index, float v, const TempoGrid& grid, SyncRecord& record) {
    const ParameterKind* kind = kindOf(index);
    if (!kind) return v;
    record.count = 1;
    quantiseToGrid(grid, displayedDurationMs(*kind, index, v), record);
    // An orbit left with a zero count gets one, so a snapped orbit never stands still.
    if (index == kCircFre && record.count == 0) record.count = 1;
    return syncedValue(index, record, grid, runsBackwards(index, v), "%5.2f");
}

float syncedValue(VstInt32 index, const SyncRecord& record, const TempoGrid& grid, bool backwards,
                  const char* format) {
    const ParameterKind* kind = kindOf(index);
    if (!kind) return 0.0f;
    float unit;
    if (index == kCircFre) {
        unit = 1000.0f / orbitDurationMs(record, grid);
        if (backwards) unit = -unit;
    } else {
        // InterSpd and time display seconds, so milliseconds are scaled down by 1000.
        unit = grid.durationMs(record) * 0.001f;
    }
    char text[64];
    std::snprintf(text, sizeof text, format, static_cast<double>(unit));
    return parseParameter(*kind, text, KindContext{});
}

void formatSyncedValue(const SyncRecord& record, bool backwards, char* text, int maxLength) {
    char plain[32];
    formatSyncDisplay(record, plain, sizeof plain);
    // A zero duration has no direction.
    if (!backwards || std::strcmp(plain, "0") == 0) {
        vstStringCopy(text, plain, maxLength);
        return;
    }
    char withDirection[40];
    std::snprintf(withDirection, sizeof withDirection, "- %s", plain);
    vstStringCopy(text, withDirection, maxLength);
}

}  // namespace ort::transit
