/*
 * Turns the built-in rows, stored as display texts, into working values by parsing each text
 * through its parameter's kind, and gives each record its starting sync entries.
 */
#include "plugins/prism/PrismPresets.h"

#include "plugins/prism/PrismParameters.h"

namespace ort::prism {
namespace {

float parsed(const ParameterKind& kind, const char* text) { return parseParameter(kind, text, KindContext{}); }

}  // namespace

void initialSync(SyncRecord (&records)[kParameterCount]) {
    // Every entry is overwritten first, so a reused record keeps no earlier sync state; after that
    // only kSpeedInt is marked available.
    for (SyncRecord& r : records) r = SyncRecord{0, 0, 1, 4};
    records[kSpeedInt].available = 1;
}

void fillPreset(Preset& preset, int row) {
    // A row out of range, such as -1 or 16, falls back to row 0 instead of reading past the table.
    const PresetRow& r = kPresetRows[row >= 0 && row < kPresetRowCount ? row : 0];
    preset.origin = kOriginInitial;
    preset.left = parsed(kFrequencyKind, r.left);
    preset.right = parsed(kFrequencyKind, r.right);
    preset.frDis = parsed(kSpacingKind, r.frDis);
    preset.ranFr = parsed(kRandomKind, r.ranFr);
    preset.ranAmp = parsed(kRandomKind, r.ranAmp);
    preset.resonance = parsed(kResonanceKind, r.resonance);
    preset.mode = parsed(kModeKind, r.mode);
    preset.loop = parsed(kLoopKind, r.loop);
    preset.stereo = parsed(kPercentKind, r.stereo);
    preset.gain = parsed(kGainKind, r.gain);
    // Wet/dry is set to 1 directly, the working value for fully wet, rather than parsed from the
    // rows.
    preset.wetDry = 1.0f;
    // The rows carry no slide speed; a loaded preset with "load speed" on
    // then arrives at once.
    preset.speed = 0.0f;
    initialSync(preset.sync);
}

}  // namespace ort::prism
