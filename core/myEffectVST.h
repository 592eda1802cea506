// The shared effect layer between the VST 2 base classes and each effect:
// the same answers to the host for every deliverable (pins, vendor,
// capabilities), host tempo tracking, per-parameter tempo synchronisation,
// the morph state, and the operations the editor uses.
#pragma once

#include <cstddef>
#include <cstdio>

#include "core/EditorNotices.h"
#include "core/EffectLibrary.h"
#include "core/StateLock.h"
#include "core/TempoSync.h"
#include "host/AudioEffectX.h"

class myEffectVST : public AudioEffectX {
public:
    static constexpr int kChainSteps = 8;
    // Preset file paths end within this many bytes, the terminating zero
    // included (the longest path Linux takes).
    static constexpr size_t kLongestPresetPath = 4096;
    // Sample rates below this are refused.
    static constexpr float kLowestSampleRate = 1000.0f;

    myEffectVST(audioMasterCallback audioMaster, VstInt32 numPrograms, VstInt32 numParams,
                ort::EffectLibrary& library);

    // Every opcode but the audio thread's holds the effect's state (see
    // StateLock) while it runs.
    VstIntPtr dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt) override;
    VstIntPtr privateOpcode(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt) override;
    void setEditor(AEffEditor* editor) override;
    void setSampleRate(float rate) override;
    bool getInputProperties(VstInt32 index, VstPinProperties* properties) override;
    bool getOutputProperties(VstInt32 index, VstPinProperties* properties) override;
    bool getEffectName(char* name) override;
    bool getVendorString(char* text) override;
    bool getProductString(char* text) override;
    VstInt32 getVendorVersion() override;
    VstInt32 canDo(char* text) override;
    bool keysRequired() override;

    virtual void writeProgram(FILE* stream) = 0;
    virtual void readProgram(FILE* stream) = 0;
    virtual float getParameterDefault(VstInt32 index);
    virtual float getMorphPosition();
    virtual VstInt32 getNumParameters();
    virtual bool matchesProgram(const void* values);
    virtual void getParameterText(VstInt32 index, char* text);
    virtual VstInt32 getSyncCount(VstInt32 index);
    virtual VstInt32 getSyncNote(VstInt32 index);
    virtual bool isSyncOn(VstInt32 index);
    virtual bool canSync(VstInt32 index);
    virtual void setSyncCount(VstInt32 index, VstInt32 count);
    virtual void setSyncNote(VstInt32 index, VstInt32 note);
    virtual void setSyncOn(VstInt32 index, bool on);
    virtual bool toggleSync(VstInt32 index);
    virtual void getSyncDisplay(VstInt32 index, char* text);
    virtual void syncChanged();
    virtual void syncLonger(VstInt32 index);
    virtual void syncShorter(VstInt32 index);
    virtual void syncFitBar(VstInt32 index);
    virtual bool syncIsBarOrLonger(VstInt32 index);
    // A whole preset file at `path`: the program stream, and after it
    // whatever the effect keeps beside its program (Stasis: the captured
    // sound). Save answers whether everything was written; load whether
    // the file's program was taken.
    virtual bool savePresetFile(const char* path);
    virtual bool loadPresetFile(const char* path);

    ort::EffectLibrary& library() { return lib; }
    const ort::EffectLibrary& library() const { return lib; }
    const ort::TempoGrid& tempoGrid() const { return tempo; }
    // What the editor is to show of preset changes; see EditorNotices.
    ort::EditorNotices& editorNotices() { return notices; }
    // What the editor holds while it runs on the user-interface thread.
    ort::StateLock& stateLock() { return state; }

protected:
    // Gives the state back; an outermost hold first takes the parameter
    // writes that arrived while it was held.
    void releaseState();
    // Parameter writes another thread left while the state was held.
    virtual void applyDeferredWrites() {}
    virtual bool hasDeferredWrites() const { return false; }

    // Reads the host's tempo and metre; on a change stores them and calls
    // syncChanged. Run at the start of every audio block.
    void trackHostTempo();
    // Fills the grid from the host's time information; false (grid
    // untouched) when the host offers none that can be used.
    bool readHostTempo(ort::TempoGrid& grid);
    // The sync record of a parameter, or null when there is no table or the
    // index is outside it.
    ort::SyncRecord* syncRecord(VstInt32 index);
    // The library's millisecond clock.
    uint32_t nowMs() const { return lib.clock.now(); }

    VstInt32 morphTarget = 0;
    double morphPosition = 1.0;  // 1.0: no morph running
    double morphRate = 1.0;      // progress per millisecond
    float chainStepPositions[kChainSteps] = {};
    int16_t sliderInterpolationEnabled = 1;
    VstInt32 hostVstVersion;
    ort::SyncRecord* syncTable = nullptr;  // numParams records, owned by the effect
    ort::TempoGrid tempo;
    ort::EditorNotices notices;

    ort::StateLock state;

private:
    ort::EffectLibrary& lib;
};
