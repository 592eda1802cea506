// The extended base class: answers the VST 2 extended opcodes, carries the
// default answers of a VST 2 effect and the host wrappers the effects use.
// Host wrappers and operations that nothing calls are left out; the
// dispatcher answers their opcodes itself.
#pragma once

#include "host/AudioEffect.h"

class AudioEffectX : public AudioEffect {
public:
    AudioEffectX(audioMasterCallback audioMaster, VstInt32 numPrograms, VstInt32 numParams)
        : AudioEffect(audioMaster, numPrograms, numParams) {}

    VstIntPtr dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt) override;

    virtual VstTimeInfo* getTimeInfo(VstInt32 filter);

    // Hosts send the opcodes of these operations and no effect overrides
    // them: each default (no events taken, every parameter automatable, no
    // text entry, one program category, connections ignored, the unknown
    // plug-in category, VST 2) is what every effect means. They stay
    // operations so that these answers sit beside the ones effects override.
    virtual VstInt32 processEvents(VstEvents* events);
    virtual bool canParameterBeAutomated(VstInt32 index);
    virtual bool string2parameter(VstInt32 index, char* text);
    virtual VstInt32 getNumCategories();
    virtual void inputConnected(VstInt32 index, bool state);
    virtual void outputConnected(VstInt32 index, bool state);
    virtual VstInt32 getPlugCategory();
    virtual void setBlockSizeAndSampleRate(VstInt32 size, float rate);
    virtual VstInt32 getVstVersion();

    virtual bool getProgramNameIndexed(VstInt32 category, VstInt32 index, char* text);
    virtual bool copyProgram(VstInt32 destination);
    virtual bool getInputProperties(VstInt32 index, VstPinProperties* properties);
    virtual bool getOutputProperties(VstInt32 index, VstPinProperties* properties);
    virtual bool getEffectName(char* name);
    virtual bool getVendorString(char* text);
    virtual bool getProductString(char* text);
    virtual VstInt32 getVendorVersion();
    virtual VstInt32 canDo(char* text);
    virtual bool keysRequired();
    virtual void isSynth(bool state);

    // The project's private channel (opcodes ortOpFirstPrivate to
    // ortOpLastPrivate): tests and ort-host reach a loaded library through
    // it. Layers above add their opcodes; anything unknown answers 0.
    virtual VstIntPtr privateOpcode(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt);

    // Host wrappers: something the host shows of the effect changed without
    // a parameter write; a control's gesture on a parameter begins or ends.
    bool updateDisplay() { return callHost(audioMasterUpdateDisplay) != 0; }
    bool beginEdit(VstInt32 index) { return callHost(audioMasterBeginEdit, index) != 0; }
    bool endEdit(VstInt32 index) { return callHost(audioMasterEndEdit, index) != 0; }
};
