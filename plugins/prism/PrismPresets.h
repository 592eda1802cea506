// The 16 built-in presets, kept as the texts a user would type and read
// back through each parameter's text conversion. Every program starts from
// the first row and fills its 16 preset slots from the rows in order.
#pragma once

#include "plugins/prism/PrismRecords.h"

namespace ort::prism {

struct PresetRow {
    const char* left;  // Hz
    const char* right; // Hz
    const char* gain;  // dB
    const char* loop;  // line count
    const char* frDis; // %
    const char* ranFr;
    const char* ranAmp;
    const char* resonance;
    const char* mode;
    const char* stereo; // %
};

constexpr int kPresetRowCount = 16;

// Every row is fully wet ("100" %).
inline constexpr PresetRow kPresetRows[kPresetRowCount] = {
    {"215", "5413", "0", "22", "50", "0", "0", "0.32", "band-pass", "100"},
    {"140", "969", "-3", "22", "100", "0", "0", "0.51", "high-pass", "100"},
    {"59", "1692", "0", "22", "100", "0", "0", "0.72", "high-pass", "100"},
    {"429", "1460", "0", "22", "100", "0", "0", "0.51", "high-pass", "100"},
    {"615", "2380", "0", "22", "100", "0", "0", "0.77", "band-pass", "100"},
    {"615", "2380", "0", "22", "-97", "0", "0", "0.87", "band-pass", "100"},
    {"1757", "6381", "0", "22", "100", "0.26", "0.004", "0.57", "low-pass", "100"},
    {"59", "15000", "0", "36", "0", "0", "0", "0.83", "band-pass", "100"},
    {"59", "15000", "0", "36", "100", "0", "0", "0.83", "band-pass", "100"},
    {"59", "15000", "-4", "36", "-80", "0", "0", "0.91", "band-pass", "100"},
    {"462", "726", "0", "20", "0", "0", "0", "0.87", "band-pass", "100"},
    {"119", "187", "0", "20", "0", "0", "0", "0.87", "band-pass", "100"},
    {"2749", "4317", "0", "20", "0", "0", "0", "0.87", "band-pass", "100"},
    {"2749", "4317", "0", "20", "0", "1", "0.007", "0.87", "band-pass", "100"},
    {"165", "4755", "0", "20", "0", "1", "0.002", "0.87", "band-pass", "100"},
    {"59", "15000", "0", "36", "0", "0", "0", "0.83", "band-pass", "100"},
};

// Slot `row` (0..15) as built in: origin "initial", the row's values, fully
// wet, an instant slide and the initial sync records.
void fillPreset(Preset& preset, int row);

// The sync records every new program and preset starts with: only the slide
// speed may follow the tempo.
void initialSync(SyncRecord (&records)[kParameterCount]);

}  // namespace ort::prism
