// The extended base class: answers the VST 2 extended opcodes, carries the
// default answers of a VST 2 effect and the host wrappers the effects use.
// Host-only wrappers that no effect calls are left out.
#pragma once

#include "host/AudioEffect.h"

class AudioEffectX : public AudioEffect {
public:
    AudioEffectX(audioMasterCallback audioMaster, VstInt32 numPrograms, VstInt32 numParams)
        : AudioEffect(audioMaster, numPrograms, numParams) {}

    VstIntPtr dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt) override;

    virtual VstTimeInfo* getTimeInfo(VstInt32 filter);                                // 48
    virtual VstInt32 processEvents(VstEvents* events);                                // 50
    virtual bool canParameterBeAutomated(VstInt32 index);                             // 53
    virtual bool string2parameter(VstInt32 index, char* text);                        // 54
    virtual float getChannelParameter(VstInt32 channel, VstInt32 index);              // 55
    virtual VstInt32 getNumCategories();                                              // 56
    virtual bool getProgramNameIndexed(VstInt32 category, VstInt32 index, char* text);  // 57
    virtual bool copyProgram(VstInt32 destination);                                   // 58
    virtual VstInt32 updateSampleRate();                                              // 62
    virtual VstInt32 updateBlockSize();                                               // 63
    virtual void inputConnected(VstInt32 index, bool state);                          // 68
    virtual void outputConnected(VstInt32 index, bool state);                         // 69
    virtual bool getInputProperties(VstInt32 index, VstPinProperties* properties);    // 70
    virtual bool getOutputProperties(VstInt32 index, VstPinProperties* properties);   // 71
    virtual VstInt32 getPlugCategory();                                               // 72
    virtual void wantAsyncOperation(bool state);                                      // 76
    virtual void hasExternalBuffer(bool state);                                       // 77
    virtual VstInt32 reportCurrentPosition();                                         // 78
    virtual float* reportDestinationBuffer();                                         // 79
    virtual bool offlineNotify(void* audioFile, VstInt32 numAudioFiles, bool start);  // 85
    virtual bool offlinePrepare(void* offline, VstInt32 count);                       // 86
    virtual bool offlineRun(void* offline, VstInt32 count);                           // 87
    virtual VstInt32 offlineGetNumPasses();                                           // 88
    virtual VstInt32 offlineGetNumMetaPasses();                                       // 89
    virtual void isSynth(bool state);                                                 // 97
    virtual void noTail(bool state);                                                  // 98
    virtual bool processVariableIo(VstVariableIo* io);                                // 104
    virtual bool setSpeakerArrangement(VstSpeakerArrangement* in, VstSpeakerArrangement* out);  // 105
    virtual void setBlockSizeAndSampleRate(VstInt32 size, float rate);                // 106
    virtual bool setBypass(bool onOff);                                               // 107
    virtual bool getEffectName(char* name);                                           // 108
    virtual bool getErrorText(char* text);                                            // 109
    virtual bool getVendorString(char* text);                                         // 110
    virtual bool getProductString(char* text);                                        // 111
    virtual VstInt32 getVendorVersion();                                              // 112
    virtual VstIntPtr vendorSpecific(VstInt32 index, VstIntPtr value, void* ptr, float opt);  // 113
    virtual VstInt32 canDo(char* text);                                               // 114
    virtual void* getIcon();                                                          // 115
    virtual bool setViewPosition(VstInt32 x, VstInt32 y);                             // 116
    virtual VstInt32 getGetTailSize();                                                // 117
    virtual VstInt32 fxIdle();                                                        // 118
    virtual bool getParameterProperties(VstInt32 index, VstParameterProperties* properties);  // 119
    virtual bool keysRequired();                                                      // 120
    virtual VstInt32 getVstVersion();                                                 // 121

    // The project's private channel (opcodes ortOpFirstPrivate to
    // ortOpLastPrivate): tests and ort-host reach a loaded library through
    // it. Layers above add their opcodes; anything unknown answers 0.
    virtual VstIntPtr privateOpcode(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt);

    // Host wrappers (not slots): something the host shows of the effect
    // changed without a parameter write; a control's gesture on a parameter
    // begins or ends.
    bool updateDisplay() { return callHost(audioMasterUpdateDisplay) != 0; }
    bool beginEdit(VstInt32 index) { return callHost(audioMasterBeginEdit, index) != 0; }
    bool endEdit(VstInt32 index) { return callHost(audioMasterEndEdit, index) != 0; }
};
