// The editor base every effect editor derives from. The effect owns its
// editor and reaches it only through these operations.
#pragma once

#include <atomic>

#include "host/vst2.h"

class AudioEffect;

class AEffEditor {
public:
    explicit AEffEditor(AudioEffect* effect) : effect(effect) {}
    virtual ~AEffEditor() = default;

    // Reports the editor's rectangle; the base has none to report.
    virtual VstIntPtr getRect(ERect** rect) {
        if (rect) *rect = nullptr;
        return 0;
    }
    virtual VstIntPtr open(void* parentWindow) {
        systemWindow = parentWindow;
        return 0;
    }
    virtual void close() { systemWindow = nullptr; }
    virtual void idle() {}
    virtual void update() {}
    // The effect raises the flag from any thread (the audio thread at every
    // block); the editor redraws at its next idle call.
    virtual void postUpdate() { updateFlag.store(1, std::memory_order_release); }

    bool isOpen() const { return systemWindow != nullptr; }

    // The project's private channel reaches the editor through the effect;
    // an editor without such opcodes answers 0.
    virtual VstIntPtr privateOpcode(VstInt32, VstInt32, VstIntPtr, void*, float) { return 0; }

protected:
    AudioEffect* effect;
    void* systemWindow = nullptr;
    std::atomic<VstInt32> updateFlag{0};
};
