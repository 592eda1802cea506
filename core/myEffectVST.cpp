/*
 * Adapts the VST 2 base class to the project's effects by answering the host's generic questions,
 * such as pins, names, capabilities and sample rate, the same way for every effect. Every host
 * call except events and the meter runs through dispatcher, which holds the state lock and then
 * hands it back through releaseState, so that parameter writes deferred while the lock was held
 * get applied. The host's tempo grid is read once at construction and then by trackHostTempo, and
 * the sync getters, setters and stepping methods all resolve a parameter through syncRecord and
 * measure note lengths against that grid.
 */
#include "core/myEffectVST.h"

#include "core/dsp/SimdPath.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

myEffectVST::myEffectVST(audioMasterCallback audioMaster, VstInt32 numPrograms, VstInt32 numParams,
                         ort::EffectLibrary& library)
    : AudioEffectX(audioMaster, numPrograms, numParams), lib(library) {
    lib.outOfMemory = 0;
    editor = nullptr;
    hostVstVersion = getMasterVersion();
    // If the host offers no usable tempo here, tempo keeps its default grid until trackHostTempo
    // first succeeds.
    readHostTempo(tempo);
}

bool myEffectVST::readHostTempo(ort::TempoGrid& grid) {
    // The `!(tempo > 0.0)` form also rejects a NaN tempo, which a `tempo <= 0.0` test would let
    // through.
    const VstTimeInfo* time = getTimeInfo(kVstTempoValid | kVstTimeSigValid);
    // A host without transport information, or with a tempo or metre no
    // duration can be computed from, leaves the last values in place.
    if (!time || !(time->tempo > 0.0) || time->timeSigDenominator <= 0 || time->timeSigNumerator <= 0)
        return false;
    // A whole note is four beats: at 120 BPM, 240000 / 120 = 2000 ms.
    grid.wholeNoteMs = static_cast<float>(240000.0 / time->tempo);
    grid.barNumerator = time->timeSigNumerator;
    grid.barDenominator = static_cast<float>(time->timeSigDenominator);
    return true;
}

VstIntPtr myEffectVST::dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt) {
    // Events come on the audio thread, and the meter reads an atomic: neither
    // waits for the state.
    if (opcode == effProcessEvents || opcode == effGetVu)
        return AudioEffectX::dispatcher(opcode, index, value, ptr, opt);
    state.lock();
    const VstIntPtr answer = AudioEffectX::dispatcher(opcode, index, value, ptr, opt);
    // releaseState rather than a plain unlock, so that writes deferred during this call are
    // applied before the state is free.
    releaseState();
    return answer;
}

void myEffectVST::releaseState() {
    // A nested hold only drops one level; deferred writes wait for the outermost release.
    if (!state.outermost()) {
        state.unlock();
        return;
    }
    // A write left between the last look and the release is taken by the
    // next holder; looking again after the release leaves none behind while
    // the state is free.
    do {
        applyDeferredWrites();
        state.unlock();
    } while (hasDeferredWrites() && state.tryLock());
}

VstIntPtr myEffectVST::privateOpcode(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt) {
    switch (opcode) {
        case ortOpClockSetManual:
            lib.clock.setManual(static_cast<uint32_t>(value));
            return 1;
        case ortOpClockAdvance:
            // Advancing is refused on the system clock and for negative steps, since the cast to
            // uint32_t would turn those into huge advances.
            if (!lib.clock.isManual() || value < 0) return 0;
            lib.clock.advance(static_cast<uint32_t>(value));
            return 1;
        case ortOpClockSystem:
            lib.clock.setSystem();
            return 1;
        case ortOpRandomReset:
            // A seed of 0 is replaced by 1.
            lib.random.reset(value != 0 ? static_cast<uint32_t>(value) : 1u);
            return 1;
        case ortOpMorphPosition:
            // The morph position in millionths, for the project's host.
            return static_cast<VstIntPtr>(morphPosition * 1e6);
        case ortOpSimdPath:
            // Library-wide, like the clock: the tests run every path.
            if (value >= 0) ort::dsp::setSimdPath(static_cast<ort::dsp::SimdPath>(value));
            return static_cast<VstIntPtr>(ort::dsp::simdPath());
        case ortOpSavePresetFile:
        case ortOpLoadPresetFile: {
            // The path comes from another program: it must end within the
            // longest path a system takes.
            const char* path = static_cast<const char*>(ptr);
            // If strnlen returns the bound, no terminating zero was found in the first
            // kLongestPresetPath bytes. Empty paths are refused as well.
            if (!path || strnlen(path, kLongestPresetPath) == kLongestPresetPath || path[0] == '\0') return 0;
            return (opcode == ortOpSavePresetFile ? savePresetFile(path) : loadPresetFile(path)) ? 1 : 0;
        }
        default:
            if (editor)
                if (const VstIntPtr answer = editor->privateOpcode(opcode, index, value, ptr, opt)) return answer;
            return AudioEffectX::privateOpcode(opcode, index, value, ptr, opt);
    }
}

// The editor pointer itself is stored by the effect's constructor; a
// registering editor only announces itself to the host.
void myEffectVST::setEditor(AEffEditor* newEditor) { setFlag(effFlagsHasEditor, newEditor != nullptr); }

void myEffectVST::setSampleRate(float rate) {
    // A host's nonsense (zero, negative, not a number, or a rate so low it
    // rounds toward 0 Hz) would poison every millisecond conversion of the
    // library: the last good rate stays.
    if (!(std::isfinite(rate) && rate >= kLowestSampleRate)) return;
    AudioEffectX::setSampleRate(rate);
    // Rounded to the nearest hertz, so that 44099.6 is shown as 44100.
    lib.displaySampleRate = std::floor(rate + 0.5f);
}

bool myEffectVST::getInputProperties(VstInt32 index, VstPinProperties* properties) {
    if (index != 0) return false;
    // There is a single input pin, labelled "My 1 In"; snprintf truncates the label to the field's
    // size.
    std::snprintf(properties->label, sizeof properties->label, "My %ld In", static_cast<long>(index + 1));
    properties->flags = kVstPinIsActive;
    return true;
}

bool myEffectVST::getOutputProperties(VstInt32 index, VstPinProperties* properties) {
    // There are two output pins, "My 1 Out" and "My 2 Out".
    if (index != 0 && index != 1) return false;
    std::snprintf(properties->label, sizeof properties->label, "My %ld Out", static_cast<long>(index + 1));
    properties->flags = kVstPinIsActive;
    return true;
}

bool myEffectVST::getEffectName(char* name) {
    vstStringCopy(name, "PlugIn ORT", kVstMaxEffectNameLen);
    return true;
}

bool myEffectVST::getVendorString(char* text) {
    vstStringCopy(text, "Ortolab", kVstMaxVendorStrLen);
    return true;
}

bool myEffectVST::getProductString(char* text) {
    vstStringCopy(text, "ORT PlugIn", kVstMaxProductStrLen);
    return true;
}

VstInt32 myEffectVST::getVendorVersion() { return 2; }

VstInt32 myEffectVST::canDo(char* text) {
    for (const char* can : {"receiveVstEvents", "receiveVstMidiEvent", "receiveVstTimeInfo"})
        if (std::strcmp(text, can) == 0) return 1;
    // -1 tells the host that the capability is not supported, as opposed to 0, which means
    // unknown.
    return -1;
}

bool myEffectVST::keysRequired() { return false; }

float myEffectVST::getParameterDefault(VstInt32) { return 0.5f; }
float myEffectVST::getMorphPosition() { return static_cast<float>(morphPosition); }

VstInt32 myEffectVST::getNumParameters() { return numParams; }
bool myEffectVST::matchesProgram(const void*) { return true; }

void myEffectVST::getParameterText(VstInt32 index, char* text) {
    char display[64] = {};
    char label[64] = {};
    getParameterDisplay(index, display);
    getParameterLabel(index, label);
    // The buffer is large enough for both 64-byte fields and the space between them; the host's
    // text is then cut to twice the parameter text length.
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "%s %s", display, label);
    vstStringCopy(text, buffer, 2 * kOrtMaxParamTextLen);
}

ort::SyncRecord* myEffectVST::syncRecord(VstInt32 index) {
    if (!syncTable || index < 0 || index >= numParams) return nullptr;
    return &syncTable[index];
}

VstInt32 myEffectVST::getSyncCount(VstInt32 index) {
    const ort::SyncRecord* r = syncRecord(index);
    // Without a table entry, or for a parameter that cannot sync, the getters answer a neutral
    // count of 1 and note 4.
    return r && r->available ? r->count : 1;
}

VstInt32 myEffectVST::getSyncNote(VstInt32 index) {
    const ort::SyncRecord* r = syncRecord(index);
    return r && r->available ? r->note : 4;
}

bool myEffectVST::isSyncOn(VstInt32 index) {
    const ort::SyncRecord* r = syncRecord(index);
    return r && r->available && r->on;
}

bool myEffectVST::canSync(VstInt32 index) {
    const ort::SyncRecord* r = syncRecord(index);
    return r && r->available;
}

void myEffectVST::setSyncCount(VstInt32 index, VstInt32 count) {
    // The setters do not check availability; clampSyncRecord keeps the count and note within their
    // ranges.
    if (ort::SyncRecord* r = syncRecord(index)) {
        r->count = count;
        ort::clampSyncRecord(*r);
    }
}

void myEffectVST::setSyncNote(VstInt32 index, VstInt32 note) {
    if (ort::SyncRecord* r = syncRecord(index)) {
        r->note = note;
        ort::clampSyncRecord(*r);
    }
}

void myEffectVST::setSyncOn(VstInt32 index, bool on) {
    if (ort::SyncRecord* r = syncRecord(index)) r->on = on ? 1 : 0;
}

bool myEffectVST::toggleSync(VstInt32 index) {
    ort::SyncRecord* r = syncRecord(index);
    if (!r) return false;
    r->on = r->on ? 0 : 1;
    // Returns the new state, and false when the index has no record.
    return r->on != 0;
}

void myEffectVST::getSyncDisplay(VstInt32 index, char* text) {
    const ort::SyncRecord* r = syncRecord(index);
    if (!r) {
        text[0] = '\0';
        return;
    }
    ort::formatSyncDisplay(*r, text, kOrtMaxParamTextLen);
}

void myEffectVST::syncChanged() {}

void myEffectVST::syncLonger(VstInt32 index) {
    ort::SyncRecord* r = syncRecord(index);
    if (!r) return;
    // A nonzero note steps one index down, which makes the value longer, and restarts the count at
    // 1. Once that reaches a bar or more, note 0 is used, which syncIsBarOrLonger treats as bar
    // length. On note 0, only the count grows, up to kMaxSyncCount.
    if (r->note != 0) {
        r->count = 1;
        r->note = r->note - 1;
        if (syncIsBarOrLonger(index)) r->note = 0;
    } else {
        r->count = r->count + 1 > ort::kMaxSyncCount ? ort::kMaxSyncCount : r->count + 1;
    }
    syncChanged();
}

void myEffectVST::syncShorter(VstInt32 index) {
    ort::SyncRecord* r = syncRecord(index);
    if (!r) return;
    if (r->note != 0) {
        r->note = r->note + 1;
        // Stepping past the shortest note pins the record there.
        if (r->note > ort::kShortestNote) {
            r->count = 0;
            r->note = ort::kShortestNote;
        }
    } else {
        r->count = r->count - 1;
        // Counting down below one bar switches from counting bars to the longest note that fits
        // inside one bar.
        if (r->count <= 0) {
            r->count = 1;
            syncFitBar(index);
        }
    }
    syncChanged();
}

void myEffectVST::syncFitBar(VstInt32 index) {
    ort::SyncRecord* r = syncRecord(index);
    if (!r) return;
    const float bar = tempo.barMs();
    // Note indices are scanned from 1 upward, and the first one shorter than the bar is taken. If
    // no note is shorter, the record is left as it was.
    for (int32_t note = 1; note <= ort::kShortestNote; ++note) {
        if (tempo.wholeNoteMs * ort::kNoteFractions[note] < bar) {
            r->note = note;
            r->count = 1;
            return;
        }
    }
}

bool myEffectVST::syncIsBarOrLonger(VstInt32 index) {
    const ort::SyncRecord* r = syncRecord(index);
    if (!r || r->note == 0) return true;
    if (r->note < 0 || r->note >= ort::kNoteValueCount) return false;
    // For example, with a whole note of 2000 ms, a fraction of 0.25 and a count of 3, the length
    // is 1500 ms, which falls short of a 2000 ms bar.
    return static_cast<float>(r->count) * tempo.wholeNoteMs * ort::kNoteFractions[r->note] >= tempo.barMs();
}

// Effects with programs write and read their files; a bare effect has none.
bool myEffectVST::savePresetFile(const char*) { return false; }
bool myEffectVST::loadPresetFile(const char*) { return false; }

void myEffectVST::trackHostTempo() {
    // The host's values are read into a copy, so a failed read leaves tempo untouched.
    ort::TempoGrid host = tempo;
    if (!readHostTempo(host)) return;
    // Exact comparison: syncChanged runs only when some value really differs, not on every block.
    if (host.wholeNoteMs == tempo.wholeNoteMs && host.barNumerator == tempo.barNumerator &&
        host.barDenominator == tempo.barDenominator)
        return;
    tempo = host;
    syncChanged();
}
