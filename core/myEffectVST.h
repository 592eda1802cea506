// The shared effect layer between the VST 2 base classes and each effect:
// the same answers to the host for every deliverable (pins, vendor,
// capabilities), host tempo tracking, per-parameter tempo synchronisation,
// the morph state, and the operations the editor uses.
#pragma once

#include <cstddef>
#include <cstdio>

#include "core/EditorNotices.h"
#include "core/EffectLibrary.h"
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

    virtual void writeProgram(FILE* stream) = 0;                          // 122
    virtual void readProgram(FILE* stream) = 0;                           // 123
    virtual float getParameterDefault(VstInt32 index);                    // 124
    virtual float getMorphPosition();                                     // 125
    virtual void setHostMode(VstInt32 value);                             // 126
    virtual VstInt32 getHostMode();                                       // 127
    virtual VstInt32 getNumParameters();                                  // 128
    virtual bool matchesProgram(const void* values);                      // 129
    virtual void* getScratch();                                           // 130
    virtual void getParameterText(VstInt32 index, char* text);            // 131
    virtual VstInt32 getSyncCount(VstInt32 index);                        // 132
    virtual VstInt32 getSyncNote(VstInt32 index);                         // 133
    virtual bool isSyncOn(VstInt32 index);                                // 134
    virtual bool canSync(VstInt32 index);                                 // 135
    virtual void setSyncCount(VstInt32 index, VstInt32 count);            // 136
    virtual void setSyncNote(VstInt32 index, VstInt32 note);              // 137
    virtual void setSyncOn(VstInt32 index, bool on);                      // 138
    virtual bool toggleSync(VstInt32 index);                              // 139
    virtual void getSyncDisplay(VstInt32 index, char* text);              // 140
    virtual void syncChanged();                                           // 141
    virtual void syncLonger(VstInt32 index);                              // 142
    virtual void syncShorter(VstInt32 index);                             // 143
    virtual void syncFitBar(VstInt32 index);                              // 144
    virtual bool syncIsBarOrLonger(VstInt32 index);                       // 145
    virtual VstInt32 getSyncBarLimit();                                   // 146
    // A whole preset file at `path`: the program stream, and after it
    // whatever the effect keeps beside its program (Stasis: the captured
    // sound). Save answers whether everything was written; load whether
    // the file's program was taken.
    virtual bool savePresetFile(const char* path);                        // 147
    virtual bool loadPresetFile(const char* path);                        // 148

    ort::EffectLibrary& library() { return lib; }
    const ort::EffectLibrary& library() const { return lib; }
    const ort::TempoGrid& tempoGrid() const { return tempo; }
    // What the editor is to show of preset changes; see EditorNotices.
    ort::EditorNotices& editorNotices() { return notices; }

protected:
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
    VstInt32 hostModeValue = 0;
    VstInt32 hostVstVersion;
    ort::SyncRecord* syncTable = nullptr;  // numParams records, owned by the effect
    ort::TempoGrid tempo;
    int16_t hostModeFlag = 0;
    ort::EditorNotices notices;

private:
    ort::EffectLibrary& lib;
    unsigned char scratch[16] = {};
};
