// Five host programs, each with 16 presets and a chain of 8 steps; preset
// load with a timed morph, save and reset; the interpolation slider over the
// chain; chunks, program names and the program stream. Written once for
// every effect and parameterised by the effect's record layout.
//
// A Layout supplies:
//   Program, Preset          plain structs, copied byte for byte. Program has
//                            intslide, speedint (float), loadSpeed (int16),
//                            chain[8], sync[kSyncRoom], presets[16], name[24];
//                            Preset has origin (int32), speed (float) and
//                            sync[kSyncRoom].
//   kBindings                one row per parameter (ParameterBinding): its
//                            name and kind, its fields in the records, its
//                            engine group; listed in engine-update order
//   kNumParams, kSyncRoom    parameters, and room for sync records
//   kSyncable                the parameters that may follow the host tempo
//   kSliderSyncParams        parameters whose sync record follows the slider
//   kLoadSpeedParam          index of "load speed"
//   kUniqueId, kAcceptAlsoId the stream IDs read (kAcceptAlsoId 0: none)
//   kOlder                   an older chunk layout (recordSize 0: none)
//   kChannels, kCanMono      the build's inputs, and whether it offers mono
//   kEffectName, kProductString   what the host shows
//   kInitialProgramName      the name of every fresh program
//   kComparedValues          the values that tell one program's sound apart
//   kPresetValueOffset       where four bytes of Program that no field uses
//                            keep the last value written to "preset"
#pragma once

#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <type_traits>

#include "core/Normalised.h"
#include "core/ParameterBinding.h"
#include "core/SharedParameters.h"
#include "core/ParameterKind.h"
#include "core/ProgramStream.h"
#include "core/myEffectVST.h"

namespace ort {

constexpr int kPresetCount = 16;
constexpr int kProgramCount = 5;
constexpr int kNameLength = 24;

enum PresetCommand { kPresetLoad = 0, kPresetSave = 1, kPresetReset = 2 };
enum PresetOrigin : int32_t { kOriginSaved = 1, kOriginInitial = 2 };

// An older program layout: its head is laid out as the first headBytes of
// the current record; then its presets, presetBytes each, which hold the
// first presetBytes of the current preset record. Conversion copies these
// and leaves everything else of the destination as it was.
struct OlderProgramLayout {
    size_t recordSize;
    size_t headBytes;
    size_t presetBytes;
};

// The one older layout the effects have known: records from before sync
// records, whose head ends where the sync records now start, whose presets
// end likewise, and which close with the name.
template <class Program, class Preset>
struct ProgramBeforeSync {
    unsigned char head[offsetof(Program, sync)];
    unsigned char presets[kPresetCount][offsetof(Preset, sync)];
    char name[kNameLength];
};

template <class Program, class Preset>
constexpr OlderProgramLayout programBeforeSync() {
    using Older = ProgramBeforeSync<Program, Preset>;
    return {sizeof(Older), sizeof(Older::head), sizeof(Older::presets[0])};
}

// No older layout: nothing but the current records is read.
constexpr OlderProgramLayout kNoOlderLayout = {0, 0, 0};

template <class Layout>
class PresetBankEffect : public myEffectVST {
public:
    using Program = typename Layout::Program;
    using Preset = typename Layout::Preset;
    using Binding = ParameterBinding<Program, Preset>;
    static constexpr int kNumParams = Layout::kNumParams;
    static constexpr int kSyncRoom = Layout::kSyncRoom;

    static_assert(std::is_trivially_copyable<Program>::value && std::is_standard_layout<Program>::value,
                  "program records are copied byte for byte");
    static_assert(std::is_trivially_copyable<Preset>::value && std::is_standard_layout<Preset>::value,
                  "preset records are copied byte for byte");
    static_assert(sizeof(Program::name) == kNameLength, "24-byte program name");
    static_assert(Layout::kNumParams <= kSyncRoom, "one sync record per parameter");
    static_assert(Layout::kNumParams <= 64, "one bit per parameter in a 64-bit mask");
    static_assert(sizeof(Program) % 4 == 0, "streams count 32-bit words");
    static_assert(Layout::kPresetValueOffset % 4 == 0 && Layout::kPresetValueOffset + 4 <= offsetof(Program, presets),
                  "the preset parameter's value lives in the program's head");
    static constexpr double kMorphArrival = 1e-6;
    // Every effect starts with a live slide time of two seconds, whatever
    // its program records hold.
    static constexpr float kInitialSlideSpeed = 1.0f / 15.0f;

    PresetBankEffect(audioMasterCallback audioMaster, EffectLibrary& library)
        : myEffectVST(audioMaster, kProgramCount, Layout::kNumParams, library) {
        syncTable = liveSync;
        std::memset(programs, 0, sizeof programs);
        std::memset(livePresets, 0, sizeof livePresets);
        std::memset(liveSync, 0, sizeof liveSync);
        std::memset(&morphTargetPreset, 0, sizeof morphTargetPreset);
        for (int i = 0; i < kChainSteps; ++i) {
            chainStepPositions[i] = static_cast<float>(i) * (1.0f / 7.0f);
            liveChain[i] = i;
        }
    }

    // --- hooks every effect supplies ---------------------------------------

    // The engine values derived from one parameter (and the rest of its
    // engine group), read from the parameters' slots.
    virtual void updateEngine(VstInt32 index) = 0;
    // A write of a parameter with logic of its own (a span, a switch, a
    // trigger): true when the effect took it.
    virtual bool writeOwn(VstInt32, float) { return false; }
    // The value the host reads of such a parameter: true when the effect
    // answered.
    virtual bool readOwn(VstInt32, float&) { return false; }
    // A morphable value of an applied program, morph step or slider
    // position: true when the effect keeps it itself (say until both ends
    // of a span have arrived); the bank stores the others.
    virtual bool applyOwn(VstInt32, float) { return false; }
    // Every applied value is stored; the engine updates follow.
    virtual void valuesApplied() {}
    // The engine updates of an applied program are done.
    virtual void afterApply() {}
    // Fills a preset with the effect's initial values for slot `preset`
    // (origin, values, slide speed, sync records).
    virtual void initPreset(Preset& record, int preset) = 0;
    // Fills the head of a fresh program, whose presets are already there:
    // by default the first preset's values and sync records, the slider at
    // 0, no slide time, load speed off and the effect's initial name.
    // Effects add the values derived from those (center, width...).
    virtual void initProgramHead(Program& record) {
        const Preset& first = record.presets[0];
        for (int k = 0; k < morphCount(); ++k) record.*morphField(k) = first.*morphPresetField(k);
        std::memcpy(record.sync, first.sync, sizeof record.sync);
        record.intslide = 0.0f;
        // The slide time a fresh instance shows is the one it saves.
        record.speedint = kInitialSlideSpeed;
        record.loadSpeed = 0;
        copyName(record.name, Layout::kInitialProgramName);
    }

    // --- what the host sees -------------------------------------------------

    bool getEffectName(char* text) override {
        vstStringCopy(text, Layout::kEffectName, kVstMaxEffectNameLen);
        return true;
    }
    bool getProductString(char* text) override {
        vstStringCopy(text, Layout::kProductString, kVstMaxProductStrLen);
        return true;
    }

    // Whether a record in program layout sounds like the current program.
    bool matchesProgram(const void* values) override {
        if (!values) return false;
        const Program& other = *static_cast<const Program*>(values);
        for (auto field : Layout::kComparedValues)
            if (other.*field != current().*field) return false;
        return true;
    }

    // --- parameters --------------------------------------------------------

    // Hosts write from their user-interface, automation and audio threads.
    // A write that finds the state held elsewhere never waits: it is left
    // for the holder, which takes it when it gives the state back (or the
    // next audio block does).
    void setParameter(VstInt32 index, float value) override {
        if (index < 0 || index >= kNumParams) return;
        if (!this->state.tryLock()) {
            deferredValues[index].store(value, std::memory_order_relaxed);
            deferredWrites.fetch_or(uint64_t{1} << index, std::memory_order_release);
            return;
        }
        writeParameter(index, value);
        this->releaseState();
    }

    // Reads only atomic values: any thread, at any time.
    float getParameter(VstInt32 index) override {
        float v = 0.0f;
        if (getSharedParameter(index, v) || readOwn(index, v)) return v;
        return index >= 0 && index < kNumParams ? value(index) : 0.0f;
    }

    // Applies morphable values (in morph-slot order) to the slots, the
    // current program record and the engine: every value first, then the
    // engine updates in the rows' order, one per engine group.
    void applyValues(const float* values) {
        for (int k = 0; k < morphCount(); ++k) {
            const VstInt32 index = morphParam(k);
            if (!applyOwn(index, values[k])) store(index, values[k]);
        }
        valuesApplied();
        engineChangedFor(bindingTable().programFields);
        afterApply();
        editorRedraw();
    }

    // Every text query of a parameter writes a terminated text, empty where
    // the parameter has nothing to show: a host prints whatever its buffer
    // held before.
    void getParameterName(VstInt32 index, char* text) override {
        const ParameterRow* row = parameterRow(index);
        if (text && row) vstStringCopy(text, row->name ? row->name : "", kOrtMaxParamTextLen);
    }

    // The unit a user reads; none while the value follows the host tempo.
    void getParameterLabel(VstInt32 index, char* text) override {
        const ParameterRow* row = parameterRow(index);
        if (text && row) vstStringCopy(text, row->kind && !isSyncOn(index) ? row->kind->label : "", kOrtMaxParamTextLen);
    }

    void getParameterDisplay(VstInt32 index, char* text) override {
        if (!text || !parameterRow(index)) return;
        text[0] = '\0';
        displayValue(index, getParameter(index), text);
    }

    float getParameterDefault(VstInt32 index) override {
        const ParameterRow* row = parameterRow(index);
        if (!row || !row->kind || !row->defaultText) return 0.0f;
        return parseParameter(*row->kind, row->defaultText, kindContext());
    }

    // The display text of any value, for the editor's own displays.
    virtual void getDisplayFor(VstInt32 index, float value, char* text) {
        if (parameterRow(index)) displayValue(index, value, text);
    }

    // What a value box does with a typed text, and its step buttons.
    float textToValue(VstInt32 index, const char* text) {
        const ParameterRow* row = parameterRow(index);
        return row && row->kind ? parseParameter(*row->kind, text, kindContext()) : 0.0f;
    }
    void stepText(VstInt32 index, char* text, int maxLength, int direction, bool coarse) {
        const ParameterRow* row = parameterRow(index);
        if (row && row->kind) stepParameterText(*row->kind, text, maxLength, direction, coarse, kindContext());
    }

    // --- preset commands, morph, slider ------------------------------------

    virtual void presetCommand(VstInt32 preset, VstInt32 command) {
        if (preset < 0 || preset >= kPresetCount) return;
        Preset& live = livePresets[preset];
        switch (command) {
            case kPresetLoad:
                startMorph(preset);
                break;
            case kPresetSave:
                live.origin = kOriginSaved;
                for (int k = 0; k < morphCount(); ++k) live.*morphPresetField(k) = current().*morphField(k);
                live.speed = slideSpeed();
                std::memcpy(live.sync, liveSync, sizeof liveSync);
                current().presets[preset] = live;
                editorPresetsChanged();
                break;
            case kPresetReset:
                initPreset(live, preset);
                live.origin = kOriginInitial;
                current().presets[preset] = live;
                editorPresetsChanged();
                break;
            default:
                break;
        }
    }

    // One step of a running morph. The morph runs on the audio this
    // instance has processed, not on the wall clock, so an offline export
    // and a real-time playback glide alike.
    virtual void morphStep() {
        const uint64_t now = processedFrames.load(std::memory_order_relaxed);
        if (now == morphFrames) return;
        if (morphPosition < 1.0) {
            const double elapsedMs = static_cast<double>(now - morphFrames) * 1000.0 / static_cast<double>(sampleRate);
            morphPosition += elapsedMs * morphRate;
            // Rates come from float speeds and positions add up block by
            // block: within a millionth (less than one tick of the slowest
            // morph) counts as arrived, so a 30 s morph ends at 30 s.
            if (morphPosition >= 1.0 - kMorphArrival) {
                morphPosition = 1.0;
                // The slider follows onto the chain step holding the target;
                // that move must not blend.
                for (int i = 0; i < kChainSteps; ++i) {
                    if (liveChain[i] != morphTarget) continue;
                    sliderInterpolationEnabled = 0;
                    setParameter(kSliderParam, chainStepPositions[i]);
                }
            }
        }
        float values[kNumParams];
        const double position = morphPosition;
        for (int k = 0; k < morphCount(); ++k)
            values[k] = static_cast<float>(position * morphTargetPreset.*morphPresetField(k) +
                                           (1.0 - position) * morphSource[k]);
        applyValues(values);
        morphFrames = now;
    }

    // Blends the presets of the occupied chain steps on either side of the
    // slider. With no occupied step on one side, the nearest occupied step
    // on the other side is the result; with no occupied step, nothing moves.
    virtual void interpolateChain() {
        const float s = sliderPosition();
        // Each step is read once: the editor may change the chain meanwhile,
        // and a step checked as occupied must be the step used.
        VstInt32 chain[kChainSteps];
        for (int i = 0; i < kChainSteps; ++i) chain[i] = __atomic_load_n(&liveChain[i], __ATOMIC_RELAXED);
        int hi = static_cast<int>(7.0f * s + 1.0f);
        if (hi > 7) hi = 7;
        while (hi < kChainSteps && chain[hi] < 0) ++hi;
        int lo = static_cast<int>(7.0f * s);
        if (lo > 7) lo = 7;
        while (lo >= 0 && chain[lo] < 0) --lo;
        if (hi >= kChainSteps && lo < 0) return;
        float t;
        if (hi >= kChainSteps) {
            hi = lo;
            t = 1.0f;
        } else if (lo < 0) {
            lo = hi;
            t = 0.0f;
        } else if (s == 1.0f || hi == lo) {
            t = 0.0f;
        } else {
            t = (chainStepPositions[hi] - s) / (chainStepPositions[hi] - chainStepPositions[lo]);
        }
        const Preset& presetLo = livePresets[chain[lo]];
        const Preset& presetHi = livePresets[chain[hi]];
        for (int param : Layout::kSliderSyncParams) liveSync[param] = (t < 0.5f ? presetHi : presetLo).sync[param];
        float values[kNumParams];
        for (int k = 0; k < morphCount(); ++k)
            values[k] = t * presetLo.*morphPresetField(k) + (1.0f - t) * presetHi.*morphPresetField(k);
        applyValues(values);
    }

    // --- programs ----------------------------------------------------------

    void setProgram(VstInt32 program) override {
        if (program < 0 || program >= kProgramCount) return;
        if (program != curProgram) std::memcpy(current().chain, liveChain, sizeof liveChain);
        curProgram = program;
        Program& p = current();
        setValue(kPresetParam, presetValue(p));
        std::memcpy(livePresets, p.presets, sizeof livePresets);
        std::memcpy(liveChain, p.chain, sizeof liveChain);
        editorPresetsChanged();
        std::memcpy(liveSync, p.sync, sizeof liveSync);
        float values[kNumParams];
        for (int k = 0; k < morphCount(); ++k) values[k] = p.*morphField(k);
        applyValues(values);
        // The stored slider position comes back without blending: the values
        // just applied are the program's own.
        sliderInterpolationEnabled = 0;
        setParameter(kSliderParam, p.intslide);
        setParameter(kSpeedParam, p.speedint);
        setParameterAutomated(Layout::kLoadSpeedParam, p.loadSpeed ? 1.0f : 0.0f);
        setSyncOn(kSpeedParam, liveSync[kSpeedParam].on != 0);
        editorRedraw();
    }

    void setProgramName(char* name) override { copyName(current().name, name); }
    void getProgramName(char* name) override { vstStringCopy(name, current().name, kNameLength); }

    bool getProgramNameIndexed(VstInt32, VstInt32 index, char* text) override {
        if (index < 0 || index >= kProgramCount) return false;
        vstStringCopy(text, programs[index].name, kNameLength);
        return true;
    }

    bool copyProgram(VstInt32 destination) override {
        if (destination < 0 || destination >= kProgramCount) return false;
        std::memcpy(current().chain, liveChain, sizeof liveChain);
        if (destination != curProgram) programs[destination] = current();
        return true;
    }

    // --- chunks ------------------------------------------------------------

    // The host reads the chunk after the call: it gets a copy that only
    // its next request replaces, not records a morph may be writing.
    VstInt32 getChunk(void** data, bool isPreset) override {
        std::memcpy(current().chain, liveChain, sizeof liveChain);
        if (isPreset) {
            chunkCopy[0] = current();
            *data = chunkCopy;
            return static_cast<VstInt32>(sizeof(Program));
        }
        std::memcpy(chunkCopy, programs, sizeof programs);
        *data = chunkCopy;
        return static_cast<VstInt32>(sizeof programs);
    }

    VstInt32 setChunk(void* data, VstInt32 byteSize, bool isPreset) override {
        // An empty or missing chunk is refused: nothing to copy from.
        if (!data || byteSize <= 0) return 0;
        const size_t size = static_cast<size_t>(byteSize);
        Program* first = isPreset ? &current() : programs;
        const size_t count = isPreset ? 1 : kProgramCount;
        if (size == count * sizeof(Program)) {
            std::memcpy(first, data, size);
        } else if (!convertOlderChunk(static_cast<const unsigned char*>(data), size, first, count)) {
            return 0;
        }
        for (size_t i = 0; i < count; ++i) sanitise(first[i]);
        setProgram(curProgram);
        editorReload();
        return 1;
    }

    // --- program stream and preset files -----------------------------------

    void writeProgram(FILE* stream) override { writeProgramTo(stream); }
    void readProgram(FILE* stream) override { readProgramFrom(stream); }

    bool savePresetFile(const char* path) override {
        FILE* file = path ? std::fopen(path, "wb") : nullptr;
        if (!file) return false;
        bool written = writeProgramTo(file) && writePresetExtra(file);
        written = std::fflush(file) == 0 && written;
        return std::fclose(file) == 0 && written;
    }

    // What follows the program is read only when the program was taken: a
    // refused file's bytes mean nothing to this build.
    bool loadPresetFile(const char* path) override {
        FILE* file = path ? std::fopen(path, "rb") : nullptr;
        if (!file) return false;
        const bool taken = readProgramFrom(file);
        if (taken) readPresetExtra(file);
        std::fclose(file);
        return taken;
    }

    // --- tempo synchronisation of the slide speed ---------------------------

    // The flag goes to the live record and the current program; switched on,
    // the slide speed takes the record's length at once.
    void setSyncOn(VstInt32 index, bool on) override {
        SyncRecord* record = syncRecord(index);
        if (!record) return;
        record->on = on ? 1 : 0;
        if (index < kSyncRoom) current().sync[index] = *record;
        if (index == kSpeedParam && on && record->available) applySyncedSpeed();
        editorRedraw();
    }

    // The editor's switch takes the same path, so the current program keeps
    // the flag and a synchronised value follows at once.
    bool toggleSync(VstInt32 index) override {
        const SyncRecord* record = syncRecord(index);
        if (!record) return false;
        setSyncOn(index, record->on == 0);
        return record->on != 0;
    }

    // A new tempo or metre, or a sync step: synchronised values follow.
    void syncChanged() override {
        if (isSyncOn(kSpeedParam)) applySyncedSpeed();
    }

    // --- the audio block's start -------------------------------------------

    // Host tempo first (its change re-applies synchronised values), then the
    // block's frames count as processed and one morph step runs while a
    // morph runs, then one refresh request to the editor.
    // Held elsewhere, the state's news (the tempo, the morph, parameter
    // writes) wait for the next block, which finds the frames counted.
    void beginBlock(VstInt32 frames) {
        if (frames > 0) processedFrames.fetch_add(static_cast<uint64_t>(frames), std::memory_order_relaxed);
        if (!this->state.tryLock()) return;
        applyDeferredWrites();
        trackHostTempo();
        if (morphPosition < 1.0) morphStep();
        applyEngineChanges();
        this->releaseState();
        if (editor) editor->postUpdate();
    }

    // From a host's resume to its suspend the audio thread owns the engine:
    // other threads leave their engine updates for the start of its next
    // block. Suspended, the host processes nothing, and updates act at once.
    void resume() override { engineOnAudioThread.store(true, std::memory_order_relaxed); }
    void suspend() override {
        engineOnAudioThread.store(false, std::memory_order_relaxed);
        applyEngineChanges();
    }

    // Whether a process call names every channel this build reads and
    // writes: hosts have passed null channel pointers, and such a call
    // processes nothing.
    static bool channelsPresent(float** inputs, float** outputs) {
        if (!inputs || !outputs || !outputs[0] || !outputs[1]) return false;
        for (int c = 0; c < Layout::kChannels; ++c)
            if (!inputs[c]) return false;
        return true;
    }

    // --- what the tests and the editor read --------------------------------

    const Program& program(int index) const { return programs[index]; }
    Program& currentProgram() { return current(); }
    const Preset& livePreset(int index) const { return livePresets[index]; }
    VstInt32 chainStep(int step) const { return liveChain[step]; }
    void setChainStep(int step, VstInt32 preset) {
        if (step >= 0 && step < kChainSteps && preset >= -1 && preset < kPresetCount)
            __atomic_store_n(&liveChain[step], preset, __ATOMIC_RELAXED);
    }
    bool loadSpeedOn() const { return value(Layout::kLoadSpeedParam) >= 0.5f; }
    float slideSpeed() const { return value(kSpeedParam); }
    float sliderPosition() const { return value(kSliderParam); }

protected:
    // The descriptor every effect fills alike: two outputs, chunks, a VU,
    // replacing processing, its inputs and identifier.
    void describeEffect() {
        programsAreChunks(true);
        setNumInputs(Layout::kChannels);
        setNumOutputs(2);
        hasVu(true);
        canMono(Layout::kCanMono);
        canProcessReplacing(true);
        setUniqueID(Layout::kUniqueId);
    }

    const ParameterRow* parameterRow(VstInt32 index) const {
        const Binding* b = binding(index);
        return b ? &b->row : nullptr;
    }
    KindContext kindContext() const { return KindContext{myEffectVST::library().displaySampleRate}; }

    // A synchronised value shows its note value or bars; everything else its
    // kind's text; a parameter without a kind writes nothing.
    void displayValue(VstInt32 index, float value, char* text) {
        if (isSyncOn(index)) getSyncDisplay(index, text);
        else if (const ParameterKind* kind = binding(index)->row.kind)
            formatParameter(*kind, value, kindContext(), text, kOrtMaxParamTextLen);
    }

    // Builds every program and the live bank; the effect's constructor calls
    // it last, once its hooks can run.
    void initialiseBank() {
        for (Program& p : programs) initialiseProgram(p);
        std::memcpy(livePresets, programs[0].presets, sizeof livePresets);
        for (int i = 0; i < kChainSteps; ++i) chainStepPositions[i] = static_cast<float>(i) * (1.0f / 7.0f);
        sliderInterpolationEnabled = 1;
        morphPosition = 1.0;
        morphRate = 1.0;
        curProgram = 0;
        setProgram(0);
    }

    void initialiseProgram(Program& p) {
        std::memset(&p, 0, sizeof p);
        for (int i = 0; i < kPresetCount; ++i) initPreset(p.presets[i], i);
        for (int i = 0; i < kChainSteps; ++i) p.chain[i] = i;
        initProgramHead(p);
        setPresetValue(p, 0.0f);
    }

    // The start of every parameter write: the value is limited to 0..1 and
    // any write but the slide speed stops a running morph where it is.
    float beginParameterWrite(VstInt32 index, float value) {
        // "preset" decides for itself: a re-sent value leaves the morph it
        // started running.
        if (index != kSpeedParam && index != kPresetParam) morphPosition = 1.0;
        return clampNormalised(value);
    }

    // Writes of the parameters the bank owns ("preset", "intslide",
    // "speedint", "load speed"); false for every other index.
    bool setSharedParameter(VstInt32 index, float v) {
        if (index == kPresetParam) {
            // A host playing automation writes the same value again and
            // again, and a ramp writes many values for one preset: neither
            // may restart the morph, or it never gets anywhere.
            if (v == presetValue(current())) return true;
            setPresetValue(current(), v);
            setValue(kPresetParam, v);
            VstInt32 preset = static_cast<VstInt32>(15.0f * v);
            if (preset > kPresetCount - 1) preset = kPresetCount - 1;
            if (morphPosition < 1.0 && morphTarget == preset) return true;
            morphPosition = 1.0;
            presetCommand(preset, kPresetLoad);
            editorPresetLoaded(preset);
            return true;
        }
        if (index == kSliderParam) {
            setValue(kSliderParam, v);
            current().intslide = v;
            if (sliderInterpolationEnabled) interpolateChain();
            sliderInterpolationEnabled = 1;
            return true;
        }
        if (index == kSpeedParam) {
            if (isSyncOn(kSpeedParam)) v = clampNormalised(quantiseSpeed(v));
            setValue(kSpeedParam, v);
            current().speedint = v;
            setMorphRate(v);
            return true;
        }
        if (index == Layout::kLoadSpeedParam) {
            setLoadSpeed(v >= 0.5f);
            return true;
        }
        return false;
    }

    // Reads of the same parameters.
    bool getSharedParameter(VstInt32 index, float& value) const {
        if (index == kPresetParam) value = this->value(kPresetParam);
        else if (index == kSliderParam) value = sliderPosition();
        else if (index == kSpeedParam) value = slideSpeed();
        else if (index == Layout::kLoadSpeedParam) value = loadSpeedOn() ? 1.0f : 0.0f;
        else return false;
        return true;
    }

    // Snaps a synchronised slide speed onto the tempo grid; the effect's
    // rule for turning it into text and back decides the exact value.
    virtual float quantiseSpeed(float v) { return v; }

    // The live slide speed without the rest of a parameter write (effects
    // start with their own speed while the program keeps its value).
    void setLiveSpeed(float v) {
        setValue(kSpeedParam, v);
        setMorphRate(v);
    }

    // No slide time arrives at the next block with audio, however short.
    void setMorphRate(float v) {
        morphRate = v != 0.0f ? 1.0 / (static_cast<double>(kSlideRangeSeconds) * static_cast<double>(v) * 1000.0) : std::numeric_limits<double>::infinity();
    }

    Program& current() { return programs[curProgram]; }

    // --- parameter slots and binding rows -----------------------------------

    // A parameter's live value. Slots are atomic so that a host may write
    // from its user-interface or automation thread while audio runs.
    float value(VstInt32 index) const { return slots[index].load(std::memory_order_relaxed); }
    void setValue(VstInt32 index, float v) { slots[index].store(v, std::memory_order_relaxed); }

    // A value into its slot and its field of the current program, as the
    // row says the program keeps it.
    void store(VstInt32 index, float v) {
        const Binding* b = binding(index);
        if (b && b->stored) v = b->stored(v);
        setValue(index, v);
        if (b && b->field) current().*(b->field) = v;
    }

    // An engine value derived from a parameter changed: updated now, or at
    // the audio thread's next block while that thread owns the engine.
    void engineChanged(VstInt32 index) { engineChangedFor(uint64_t{1} << index); }
    // The same for a set of parameters, one bit each.
    void engineChangedFor(uint64_t parameters) {
        if (engineOnAudioThread.load(std::memory_order_relaxed))
            engineUpdates.fetch_or(parameters, std::memory_order_relaxed);
        else
            updateGroups(parameters);
    }
    bool engineDeferred() const { return engineOnAudioThread.load(std::memory_order_relaxed); }

    // The updates left for the engine, one per engine group in the rows'
    // order, then the effect's own requests; with the state held.
    void applyEngineChanges() {
        updateGroups(engineUpdates.exchange(0, std::memory_order_relaxed));
        applyEngineRequests();
    }

    // One engine update per group among `parameters`, in the rows' order.
    void updateGroups(uint64_t parameters) {
        bool updated[kNumParams] = {};
        for (int r = 0; r < kNumParams && parameters; ++r) {
            const Binding& b = Layout::kBindings[r];
            if (!(parameters & (uint64_t{1} << b.index))) continue;
            const VstInt32 group = b.engineGroup >= 0 ? b.engineGroup : b.index;
            if (updated[group]) continue;
            updated[group] = true;
            updateEngine(b.index);
        }
    }
    // The effect's own requests to its engine (new voice draws...).
    virtual void applyEngineRequests() {}

    void applyDeferredWrites() override {
        uint64_t due = deferredWrites.exchange(0, std::memory_order_acquire);
        for (VstInt32 index = 0; due; ++index, due >>= 1)
            if (due & 1u) writeParameter(index, deferredValues[index].load(std::memory_order_relaxed));
    }
    bool hasDeferredWrites() const override { return deferredWrites.load(std::memory_order_relaxed) != 0; }

    // The "load speed" switch: live and in the current program.
    void setLoadSpeed(bool on) {
        setValue(Layout::kLoadSpeedParam, on ? 1.0f : 0.0f);
        current().loadSpeed = on ? 1 : 0;
    }

    static const Binding* binding(VstInt32 index) {
        return index >= 0 && index < kNumParams ? bindingTable().byIndex[index] : nullptr;
    }
    static int morphCount() { return bindingTable().morphCount; }
    static VstInt32 morphParam(int slot) { return bindingTable().morphParams[slot]; }
    static auto morphField(int slot) -> float Program::* { return binding(morphParam(slot))->field; }
    static auto morphPresetField(int slot) -> float Preset::* { return binding(morphParam(slot))->presetField; }

    // What a preset file holds after the program stream (Stasis: its
    // captured sound); nothing by default.
    virtual bool writePresetExtra(FILE*) { return true; }
    virtual void readPresetExtra(FILE*) {}

    // Editor notifications. They may come on the audio thread, so they only
    // record what changed (EditorNotices); every one is safe without an
    // editor.
    void editorPresetLoaded(VstInt32 preset) {
        notices.presetLoaded(preset);
        editorRedraw();
    }
    // The grid's slots and the chain are shown anew from the live bank.
    void editorPresetsChanged() {
        uint32_t full = 0;
        for (int i = 0; i < kPresetCount; ++i)
            if (livePresets[i].origin == kOriginSaved) full |= 1u << i;
        notices.presetSlots(full);
        notices.post(EditorNotices::kChain);
        editorRedraw();
    }
    // A chunk or a file replaced the program: the grid is drawn anew.
    void editorReload() {
        notices.post(EditorNotices::kReload);
        editorRedraw();
    }
    void editorRedraw() {
        if (editor) editor->postUpdate();
    }

    // The last value written to "preset", kept in bytes of the program
    // record no field uses: older records hold 0 there.
    static float presetValue(const Program& p) {
        float v;
        std::memcpy(&v, reinterpret_cast<const unsigned char*>(&p) + Layout::kPresetValueOffset, sizeof v);
        return v;
    }
    static void setPresetValue(Program& p, float v) {
        std::memcpy(reinterpret_cast<unsigned char*>(&p) + Layout::kPresetValueOffset, &v, sizeof v);
    }

    Program programs[kProgramCount];
    Program chunkCopy[kProgramCount];
    Preset livePresets[kPresetCount];
    SyncRecord liveSync[kSyncRoom];
    VstInt32 liveChain[kChainSteps];
    Preset morphTargetPreset;
    float morphSource[kNumParams] = {};
    std::atomic<uint64_t> processedFrames{0};  // audio frames this instance has processed
    uint64_t morphFrames = 0;      // processedFrames at the morph's last step

private:
    // The rows by parameter index, and the morph slots: the rows with a
    // preset field, in row order.
    struct BindingTable {
        const Binding* byIndex[kNumParams] = {};
        VstInt32 morphParams[kNumParams] = {};
        int morphCount = 0;
        uint64_t programFields = 0;  // the parameters a program record keeps
    };
    static const BindingTable& bindingTable() {
        static const BindingTable table = [] {
            BindingTable t;
            for (int r = 0; r < kNumParams; ++r) {
                const Binding& b = Layout::kBindings[r];
                t.byIndex[b.index] = &b;
                if (b.presetField) t.morphParams[t.morphCount++] = b.index;
                if (b.field) t.programFields |= uint64_t{1} << b.index;
            }
            return t;
        }();
        return table;
    }

    std::atomic<float> slots[kNumParams] = {};
    std::atomic<float> deferredValues[kNumParams] = {};
    std::atomic<uint64_t> deferredWrites{0};
    std::atomic<uint64_t> engineUpdates{0};
    std::atomic<bool> engineOnAudioThread{false};

    // One write, with the state held: the bank's own parameters, then the
    // effect's own, then a plain value stored and handed to the engine.
    void writeParameter(VstInt32 index, float value) {
        const float v = beginParameterWrite(index, value);
        if (!setSharedParameter(index, v) && !writeOwn(index, v)) {
            store(index, v);
            engineChanged(index);
        }
        editorRedraw();
    }

    bool writeProgramTo(FILE* stream) {
        if (!stream) return false;
        std::memcpy(current().chain, liveChain, sizeof liveChain);
        return writeProgramStream(stream, Layout::kUniqueId, &current(), sizeof(Program));
    }

    bool readProgramFrom(FILE* stream) {
        if (!stream) return false;
        Program fresh;
        initialiseProgram(fresh);
        if (!readProgramStream(stream, Layout::kUniqueId, Layout::kAcceptAlsoId, &fresh, sizeof fresh)) return false;
        sanitise(fresh);
        current() = fresh;
        setProgram(curProgram);
        editorReload();
        return true;
    }

    void applySyncedSpeed() {
        const float seconds = tempo.durationMs(liveSync[kSpeedParam]) / 1000.0f;
        const float v = clampNormalised(seconds / kSlideRangeSeconds);
        setValue(kSpeedParam, v);
        current().speedint = v;
        current().sync[kSpeedParam] = liveSync[kSpeedParam];
        setMorphRate(v);
    }

    void startMorph(VstInt32 preset) {
        morphTarget = preset;
        morphTargetPreset = livePresets[preset];
        const SyncRecord keptSpeedSync = liveSync[kSpeedParam];
        std::memcpy(liveSync, morphTargetPreset.sync, sizeof liveSync);
        if (loadSpeedOn()) setSharedParameter(kSpeedParam, clampNormalised(morphTargetPreset.speed));
        else liveSync[kSpeedParam] = keptSpeedSync;
        for (int k = 0; k < morphCount(); ++k) morphSource[k] = current().*morphField(k);
        morphPosition = 0.0;
        morphFrames = processedFrames.load(std::memory_order_relaxed);
    }

    bool convertOlderChunk(const unsigned char* data, size_t size, Program* first, size_t count) {
        constexpr OlderProgramLayout older = Layout::kOlder;
        if (older.recordSize == 0 || size != count * older.recordSize) return false;
        static_assert(older.recordSize == 0 || (older.headBytes <= offsetof(Program, presets) &&
                                                older.presetBytes <= sizeof(Preset) &&
                                                older.headBytes + kPresetCount * older.presetBytes <= older.recordSize),
                      "older layout fits the current one");
        for (size_t r = 0; r < count; ++r) {
            const unsigned char* old = data + r * older.recordSize;
            unsigned char* head = reinterpret_cast<unsigned char*>(&first[r]);
            std::memcpy(head, old, older.headBytes);
            for (int i = 0; i < kPresetCount; ++i)
                std::memcpy(&first[r].presets[i], old + older.headBytes + i * older.presetBytes, older.presetBytes);
            if (Layout::kPresetValueOffset >= older.headBytes) setPresetValue(first[r], 0.0f);
        }
        return true;
    }

    // Records from a chunk or a stream are untrusted bytes: bring every
    // field a value is read from within its range, and keep the rest of the
    // bytes as they came.
    static void sanitise(Program& p) {
        for (int r = 0; r < kNumParams; ++r)
            if (const auto field = Layout::kBindings[r].field) p.*field = clampNormalised(p.*field);
        p.intslide = clampNormalised(p.intslide);
        p.speedint = clampNormalised(p.speedint);
        for (VstInt32& step : p.chain)
            if (step < -1 || step >= kPresetCount) step = -1;
        // The preset value may sit in a sync record no parameter uses.
        const float value = presetValue(p);
        sanitiseSync(p.sync);
        setPresetValue(p, clampNormalised(value));
        for (Preset& preset : p.presets) {
            for (int k = 0; k < morphCount(); ++k)
                preset.*morphPresetField(k) = clampNormalised(preset.*morphPresetField(k));
            preset.speed = clampNormalised(preset.speed);
            sanitiseSync(preset.sync);
        }
        p.name[kNameLength - 1] = '\0';
    }

    static void sanitiseSync(SyncRecord (&records)[kSyncRoom]) {
        for (int i = 0; i < kSyncRoom; ++i) {
            clampSyncRecord(records[i]);
            if (!isSyncable(i)) records[i].available = 0;
        }
    }

    static bool isSyncable(int param) {
        for (int p : Layout::kSyncable)
            if (p == param) return true;
        return false;
    }

    static void copyName(char* destination, const char* source) {
        std::memset(destination, 0, kNameLength);
        vstStringCopy(destination, source, kNameLength);
    }
};

}  // namespace ort
