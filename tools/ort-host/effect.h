// One plug-in instance, driven through its descriptor. The destructor
// suspends and closes it (effClose is how a plug-in frees itself), so an
// error anywhere still ends the instance the way a sequencer would.
#pragma once

#include <string>
#include <vector>

#include "host/vst2.h"

class Effect {
public:
    explicit Effect(AEffect* effect);
    ~Effect();
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;

    const AEffect& descriptor() const { return *effect_; }
    VstIntPtr dispatch(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr,
                       float opt = 0.0f);

    // A string opcode answered into a zero-filled 256-byte buffer; `answer`
    // receives what the dispatcher returned.
    std::string text(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, VstIntPtr* answer = nullptr);

    std::vector<std::string> parameterNames();
    void setParameter(int index, float value);

    // The descriptor's processReplacing, or its accumulating `process`.
    void processReplacing(float** inputs, float** outputs, int frames);
    void processAccumulating(float** inputs, float** outputs, int frames);

    void resume();   // effMainsChanged(1)
    void suspend();  // effMainsChanged(0)
    void close();    // effClose; the descriptor is gone afterwards

private:
    AEffect* effect_;
    bool resumed_ = false;
    bool closed_ = false;
};
