// The first base class of every effect: it holds the descriptor the host
// sees, turns the basic dispatcher opcodes into virtual operations and wraps
// the host callback. Virtual operations are declared in their slot order.
#pragma once

#include "host/AEffEditor.h"
#include "host/vst2.h"

class AudioEffect {
public:
    AudioEffect(audioMasterCallback audioMaster, VstInt32 numPrograms, VstInt32 numParams);
    virtual ~AudioEffect();  // slot 0: deletes the editor

    virtual void setParameter(VstInt32 index, float value);                 // 1
    virtual float getParameter(VstInt32 index);                             // 2
    virtual void setParameterAutomated(VstInt32 index, float value);        // 3
    virtual void setEditor(AEffEditor* editor);                             // 4
    virtual void process(float** inputs, float** outputs, VstInt32 frames) = 0;  // 5
    virtual void processReplacing(float** inputs, float** outputs, VstInt32 frames);  // 6
    virtual VstIntPtr dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                 float opt);                                // 7
    virtual void open();                                                    // 8
    virtual void close();                                                   // 9
    virtual VstInt32 getProgram();                                          // 10
    virtual void setProgram(VstInt32 program);                              // 11
    virtual void setProgramName(char* name);                                // 12
    virtual void getProgramName(char* name);                                // 13
    virtual void getParameterLabel(VstInt32 index, char* label);            // 14
    virtual void getParameterDisplay(VstInt32 index, char* text);           // 15
    virtual void getParameterName(VstInt32 index, char* text);              // 16
    virtual float getVu();                                                  // 17
    virtual VstInt32 getChunk(void** data, bool isPreset);                  // 18
    virtual VstInt32 setChunk(void* data, VstInt32 byteSize, bool isPreset);  // 19
    virtual void setSampleRate(float rate);                                 // 20
    virtual void setBlockSize(VstInt32 size);                               // 21
    virtual void suspend();                                                 // 22
    virtual void resume();                                                  // 23
    virtual void setUniqueID(VstInt32 id);                                  // 24
    virtual void setNumInputs(VstInt32 inputs);                             // 25
    virtual void setNumOutputs(VstInt32 outputs);                           // 26
    virtual void hasVu(bool state);                                         // 27
    virtual void hasClip(bool state);                                       // 28
    virtual void canMono(bool state);                                       // 29
    virtual void canProcessReplacing(bool state);                           // 30
    virtual void programsAreChunks(bool state);                             // 31
    virtual void setRealtimeQualities(VstInt32 qualities);                  // 32
    virtual void setOfflineQualities(VstInt32 qualities);                   // 33
    virtual void setInitialDelay(VstInt32 delay);                           // 34
    virtual float getSampleRate();                                          // 35
    virtual VstInt32 getBlockSize();                                        // 36
    virtual VstInt32 getMasterVersion();                                    // 37
    virtual VstInt32 getCurrentUniqueId();                                  // 38
    virtual void masterIdle();                                              // 39
    virtual bool isInputConnected(VstInt32 input);                          // 40
    virtual bool isOutputConnected(VstInt32 output);                        // 41
    virtual void dB2string(float value, char* text);                        // 42
    virtual void Hz2string(float samples, char* text);                      // 43
    virtual void ms2string(float samples, char* text);                      // 44
    virtual void float2string(float value, char* text);                     // 45
    virtual void long2string(VstInt32 value, char* text);                   // 46

    AEffect* getAeffect() { return &cEffect; }
    AEffEditor* getEditor() const { return editor; }

    // The descriptor's entry points. Each finds the effect through the
    // descriptor's object field; a null or foreign descriptor does nothing.
    static VstIntPtr VSTCALLBACK dispatchEffClass(AEffect* e, VstInt32 opcode, VstInt32 index,
                                                  VstIntPtr value, void* ptr, float opt);
    static void VSTCALLBACK processClass(AEffect* e, float** inputs, float** outputs, VstInt32 frames);
    static void VSTCALLBACK processClassReplacing(AEffect* e, float** inputs, float** outputs,
                                                  VstInt32 frames);
    static void VSTCALLBACK setParameterClass(AEffect* e, VstInt32 index, float value);
    static float VSTCALLBACK getParameterClass(AEffect* e, VstInt32 index);

protected:
    // Calls the host, or answers 0 when there is no host callback.
    VstIntPtr callHost(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr,
                       float opt = 0.0f);
    void setFlag(VstInt32 flag, bool state);

    float sampleRate = 44100.0f;
    AEffEditor* editor = nullptr;
    audioMasterCallback audioMaster;
    VstInt32 numPrograms;
    VstInt32 numParams;
    VstInt32 curProgram = 0;
    VstInt32 blockSize = 1024;
    AEffect cEffect;

private:
    static AudioEffect* fromDescriptor(AEffect* e);
};

// Copies at most maxLength - 1 characters and always terminates.
void vstStringCopy(char* destination, const char* source, int maxLength);
