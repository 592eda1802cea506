/*
 * Implements the Transit effect for both the mono and the stereo build: it fills preset records
 * from the built-in rows, turns each stored parameter value into motion-engine settings, and keeps
 * the slide time, glide time and orbit speed on the tempo grid while they are synchronised.
 * Incoming values pass through writeOwn or applyOwn into storeValue, which writes the live state
 * and the current program; engineChanged then leads to updateEngine for that index. The live sync
 * records are copied into the current program whenever a value snaps or is re-synchronised. Source
 * positions are published through a triple buffer after every audio block, and once in the
 * constructor.
 */
#include "plugins/transit/Transit.h"

#include <cstdio>

#include "gui/EditorFactory.h"
#include "plugins/transit/BuiltInPresets.h"
#include "plugins/transit/ParameterMapping.h"
#include "plugins/transit/TempoSyncedValues.h"
#include "plugins/transit/TransitEditor.h"

namespace ort::transit {
namespace {

// Every record starts from the same default, and only the indices listed in kSyncable then get
// available set to 1.
void initialSync(SyncRecord (&records)[kSyncRoom]) {
    for (SyncRecord& r : records) r = SyncRecord{0, 0, 1, 4};
    for (int index : TransitLayoutCommon::kSyncable) records[index].available = 1;
}

}  // namespace

// The engine is reset before the first publish, so an editor that reads sourcePositions before any
// audio block sees the reset engine and not an unset buffer.
template <int Channels>
Transit<Channels>::Transit(audioMasterCallback host) : Base(host) {
    this->describeEffect();
    this->editor = gui::createEditor<TransitEditor<Channels>>(this);
    this->initialiseBank();
    this->engine.reset();
    published.publish(enginePositions());
    // The live morph time starts at two seconds; the program keeps its own.
    this->setLiveSpeed(Base::kInitialSlideSpeed);
}

// --- records ------------------------------------------------------------------

template <int Channels>
void Transit<Channels>::initPreset(Preset& record, int preset) {
    // Morph fields first take the parameter defaults; the built-in row then overwrites only the
    // columns it lists.
    record.origin = kOriginInitial;
    for (int k = 0; k < Base::morphCount(); ++k)
        record.*Base::morphPresetField(k) = this->getParameterDefault(Base::morphParam(k));
    // An out-of-range preset number, such as -1, falls back to row 0.
    const BuiltInRow& row = kBuiltInRows[preset >= 0 && preset < kBuiltInRowCount ? preset : 0];
    for (size_t c = 0; c < kBuiltInColumns.size(); ++c) {
        const VstInt32 index = kBuiltInColumns[c];
        // Each row cell is text, so it goes through the parameter's own text-to-value conversion;
        // the slide time is the one column kept in speed rather than in its binding's preset
        // field.
        const float v = this->textToValue(index, row[c]);
        if (index == kInterSpd) record.speed = v;
        else record.*Base::binding(index)->presetField = v;
    }
    initialSync(record.sync);
}

// --- parameters ---------------------------------------------------------------

template <int Channels>
bool Transit<Channels>::writeOwn(VstInt32 index, float v) {
    // With sync off this returns false and stores nothing; with sync on, the value is replaced by
    // its grid position before it reaches the engine.
    if (!this->isSyncOn(index)) return false;
    storeValue(index, snap(index, v));
    this->engineChanged(index);
    return true;
}

template <int Channels>
void Transit<Channels>::storeValue(VstInt32 index, float v) {
    // The slide time is written three ways: the live value, the current program's speedint, and
    // the morph rate, so a later morph runs at the new speed.
    if (index == kInterSpd) {
        this->setValue(kInterSpd, v);
        current().speedint = v;
        this->setMorphRate(v);
        return;
    }
    this->store(index, v);
}

template <int Channels>
void Transit<Channels>::updateEngine(VstInt32 index) {
    MotionEngine<Channels>& engine = this->engine;
    const float v = value(index);
    switch (index) {
        case kWetDry:
            engine.setWetShare(v);
            break;
        case kVolume:
            engine.setVolumeGain(volumeGain(v));
            break;
        case kAmpVar:
            engine.setAttenuationDepth(v);
            break;
        case kMovVar:
            engine.setDelayDepth(v);
            break;
        case kTime:
            // Both this case and circ fre depend on the sample rate, which is why setSampleRate
            // re-triggers them.
            engine.setCentreGlideCoefficient(centreGlideCoefficient(v, this->sampleRate));
            break;
        case kCircAmp:
            engine.setOrbitRadius(v);
            break;
        case kCircFre:
            engine.setOrbitPhaseIncrement(orbitPhaseIncrement(orbitFrequency(v), this->sampleRate));
            break;
        case kXPos:
            engine.setCentreX(v);
            break;
        case kYPos:
            engine.setCentreY(v);
            break;
        case kSeparation:  // in mono, index 12 is "load speed", which never gets here
            // if constexpr keeps the mono build from instantiating the stereo-only setters.
            if constexpr (Channels == 2) engine.setSeparation(v);
            break;
        case kDephasage:
            if constexpr (Channels == 2) engine.setPhaseOffset(phaseOffsetSteps(v));
            break;
        default:
            break;
    }
}

// The glide and the orbit run per sample: a new rate would otherwise leave
// them at the old rate's speed (and the orbit's pitch movement with them)
// until someone moved "time" or "circ fre".
template <int Channels>
void Transit<Channels>::setSampleRate(float rate) {
    // The base runs first, so sampleRate already holds the new rate when the two engine updates
    // recompute from it.
    Base::setSampleRate(rate);
    this->engineChanged(kTime);
    this->engineChanged(kCircFre);
}

template <int Channels>
void Transit<Channels>::getDisplayFor(VstInt32 index, float value, char* text) {
    // Values are clamped before formatting, so the preset reads from 1 (v = 0) to 16 (v = 1); the
    // slider shows the raw normalised value, e.g. 0.5 as "0.5000 %".
    const float v = clampNormalised(value);
    char buffer[64];
    if (index == kPreset) {
        std::snprintf(buffer, sizeof buffer, "%2.0f", static_cast<double>(15.0f * v + 1.0f));
    } else if (index == kSuperS) {
        std::snprintf(buffer, sizeof buffer, "%6.4f %%", static_cast<double>(v));
    } else {
        Base::getDisplayFor(index, v, text);
        return;
    }
    vstStringCopy(text, buffer, kOrtMaxParamTextLen);
}

// --- morph and programs -------------------------------------------------------

// A synchronised value follows its sync record instead of the blend.
template <int Channels>
bool Transit<Channels>::applyOwn(VstInt32 index, float v) {
    // Always reports the value as handled, even when a synchronised value is skipped;
    // valuesApplied then re-derives time and circ fre from their records.
    if (!(isTempoSyncable(index) && this->isSyncOn(index))) storeValue(index, clampNormalised(v));
    return true;
}

template <int Channels>
void Transit<Channels>::valuesApplied() {
    for (VstInt32 index : {kTime, kCircFre})
        if (this->isSyncOn(index)) applySync(index, "%5.2f");
}

template <int Channels>
typename Transit<Channels>::SourcePositions Transit<Channels>::enginePositions() const {
    SourcePositions positions{};
    for (int s = 0; s < Channels; ++s) positions.sources[s] = toEditorSquare(this->engine.sourcePosition(s));
    positions.delayChange = this->engine.delayChange();
    return positions;
}

// --- tempo synchronisation ----------------------------------------------------

template <int Channels>
float Transit<Channels>::snap(VstInt32 index, float v) {
    if (!isTempoSyncable(index)) return v;
    // snapToGrid may rewrite the live record, which is then copied into the current program so the
    // program keeps the chosen note.
    SyncRecord& record = this->liveSync[index];
    const float snapped = snapToGrid(index, v, this->tempo, record);
    current().sync[index] = record;
    return snapped;
}

template <int Channels>
void Transit<Channels>::applySync(VstInt32 index, const char* format) {
    const SyncRecord& record = this->liveSync[index];
    current().sync[index] = record;
    // The direction is read from the value before it is replaced, so a backwards-running parameter
    // stays backwards.
    storeValue(index, syncedValue(index, record, this->tempo, runsBackwards(index, value(index)), format));
}

template <int Channels>
void Transit<Channels>::announceIfChanged(VstInt32 index, float before) {
    const float now = value(index);
    // Exact comparison: the host hears only a real change, while the editor is redrawn either way.
    if (now != before) this->callHost(audioMasterAutomate, index, 0, nullptr, now);
    this->editorRedraw();
}

template <int Channels>
void Transit<Channels>::setSyncOn(VstInt32 index, bool on) {
    if (!isTempoSyncable(index)) {
        Base::setSyncOn(index, on);
        return;
    }
    // The old value is captured before the switch so announceIfChanged can compare against it.
    const float before = value(index);
    Base::setSyncOn(index, on);
    // Checked again rather than trusting `on`, so a switch the base did not turn on applies
    // nothing.
    if (this->isSyncOn(index)) {
        applySync(index, "%f");
        this->engineChanged(index);
    }
    announceIfChanged(index, before);
}

// A new tempo or metre, or a sync step. On a tempo change this runs on the
// audio thread, so it makes no host callback: the host reads the new values
// when it next asks.
template <int Channels>
void Transit<Channels>::syncChanged() {
    for (VstInt32 index : {kCircFre, kTime, kInterSpd}) {
        if (!this->isSyncOn(index)) continue;
        applySync(index, "%5.2f");
        this->engineChanged(index);
    }
    this->editorRedraw();
}

template <int Channels>
void Transit<Channels>::syncLonger(VstInt32 index) {
    // For a parameter that cannot sync, `before` is never used.
    const float before = isTempoSyncable(index) ? value(index) : 0.0f;
    Base::syncLonger(index);
    if (isTempoSyncable(index)) announceIfChanged(index, before);
}

// An orbit cannot stand still on the grid: at the shortest note it stays
// one orbit per T/64 instead of dropping to a zero count.
template <int Channels>
void Transit<Channels>::syncShorter(VstInt32 index) {
    const float before = isTempoSyncable(index) ? value(index) : 0.0f;
    SyncRecord* record = this->syncRecord(index);
    // The record may be null, so it is tested before its note is read.
    if (index == kCircFre && record && record->note == kShortestNote) {
        record->count = 1;
        syncChanged();
    } else {
        Base::syncShorter(index);
    }
    if (isTempoSyncable(index)) announceIfChanged(index, before);
}

template <int Channels>
void Transit<Channels>::getSyncDisplay(VstInt32 index, char* text) {
    const SyncRecord* record = this->syncRecord(index);
    // A parameter without a sync record shows an empty text.
    if (!record) {
        text[0] = '\0';
        return;
    }
    formatSyncedValue(*record, runsBackwards(index, value(index)), text, kOrtMaxParamTextLen);
}

// These explicit instantiations pair with the extern template declarations, so each build's code
// is compiled here once.
template class Transit<1>;
template class Transit<2>;

}  // namespace ort::transit
