/*
 * Holds the sixteen built-in presets as rows of the texts a user would type. Filling a preset
 * parses each text through its parameter's kind into a stored value, derives last from first plus
 * span, and resets the sync records. Because the texts go through the same parsing as user input,
 * the presets follow any change to the kinds' mappings.
 */
#include "plugins/echoes/EchoBuiltInPresets.h"

#include "core/Normalised.h"
#include "plugins/echoes/EchoParameters.h"

namespace ort::echoes {
namespace {

struct Row {
    const char* first;
    const char* span;  // last minus first
    const char* gain;
    const char* wetDry;
    const char* nrOfDel;
    const char* ampDis;
    const char* delDis;
    const char* ranDel;
    const char* varRate;
    const char* feedback;
    const char* stereo;
};

// first ms, span ms, gain dB, wet/dry, nr of del, amp dis, del dis, ran del
// ms, var rate ms, feedback %, stereo %.
const Row kRows[kBuiltInPresetCount] = {
    {"0", "200", "0", "100", "14", "1", "1", "0", "0", "0", "100"},
    {"0", "3329", "0", "100", "24", "0.829", "1", "0", "0", "0", "100"},
    {"0", "3229", "0", "100", "24", "1.198", "1", "0", "0", "0", "100"},
    {"0", "3229", "0", "100", "24", "1.198", "0.888", "0", "0", "0", "100"},
    {"0", "3229", "0", "100", "24", "0.764", "1.079", "0", "0", "0", "100"},
    {"583", "4838", "0", "100", "24", "0.835", "1.056", "96.1", "11", "0", "100"},
    {"583", "4838", "0", "100", "24", "1.108", "0.937", "96.1", "11", "100", "100"},
    {"1137", "1244", "0", "100", "24", "1.079", "1.557", "0", "0", "0", "100"},
    {"0", "200", "0", "100", "50", "1", "1", "0.6", "0", "0", "100"},
    {"0", "200", "0", "100", "40", "1", "0.985", "0", "0", "0", "100"},
    {"0", "1000", "0", "100", "68", "1", "0.989", "0", "0", "0", "100"},
    {"0", "1000", "0", "100", "68", "1.035", "0.989", "0", "0", "0", "100"},
    {"0", "1000", "0", "100", "68", "1.035", "0.916", "0", "0", "0", "100"},
    {"0", "1000", "0", "100", "68", "0.888", "1.003", "0", "0", "0", "100"},
    {"0", "1000", "0", "100", "68", "0.888", "1.003", "1000", "0", "0", "100"},
    {"10", "1000", "0", "100", "68", "0.888", "1.003", "1000", "0", "100", "100"},
};

// Parsed with a default KindContext: no host or tempo context takes part.
float parsed(const ParameterKind& kind, const char* text) { return parseParameter(kind, text, KindContext{}); }

}  // namespace

void initialSyncRecords(SyncRecord (&records)[kParameterCount]) {
    // Each record first takes the same values; the three lines below then mark only speedint,
    // first and last as available.
    for (SyncRecord& r : records) r = SyncRecord{0, 0, 1, 4};
    records[kSpeedInt].available = 1;
    records[kFirst].available = 1;
    records[kLast].available = 1;
}

void fillBuiltInPreset(Preset& preset, int row) {
    // An out-of-range row is clamped, e.g. -3 gives row 0 and 20 gives row 15.
    const Row& r = kRows[row < 0 ? 0 : (row >= kBuiltInPresetCount ? kBuiltInPresetCount - 1 : row)];
    preset.origin = kOriginInitial;
    preset.first = parsed(kMillisecondsKind, r.first);
    // The span is parsed into its own value and added to first's value; a sum past the top of the
    // normalised range stops at the top.
    preset.last = clampNormalised(preset.first + parsed(kMillisecondsKind, r.span));
    preset.gain = parsed(kDecibelKind, r.gain);
    // Stored through the decibel kind, so "100" clamps to fully wet.
    preset.wetDry = parsed(kDecibelKind, r.wetDry);
    preset.nrOfDel = parsed(kCountKind, r.nrOfDel);
    preset.ampDis = parsed(kRatioKind, r.ampDis);
    preset.delDis = parsed(kRatioKind, r.delDis);
    preset.ranDel = parsed(kRandomDeviationKind, r.ranDel);
    preset.varRate = parsed(kPeriodKind, r.varRate);
    preset.feedback = parsed(kPercentKind, r.feedback);
    preset.stereo = parsed(kPercentKind, r.stereo);
    preset.speed = 0.0f;
    // The sync records are rebuilt too, so filling a preset drops any tempo sync it had before.
    initialSyncRecords(preset.sync);
}

}  // namespace ort::echoes
