// The layer every effect stands on: the shared preset bank with the
// effect's engine, the library-wide context, and the audio callbacks. An
// effect adds its parameter hooks and, around each block, what it shows its
// editor.
#pragma once

#include <type_traits>
#include <utility>

#include "core/EffectLibrary.h"
#include "core/PresetBankEffect.h"

namespace ort {

template <class Layout, class Engine>
class EngineEffect : public PresetBankEffect<Layout> {
    using Base = PresetBankEffect<Layout>;

public:
    // One context per library: each effect template instance is its own
    // library.
    static EffectLibrary& library() {
        static EffectLibrary context;
        return context;
    }

    void process(float** inputs, float** outputs, VstInt32 frames) override { run(inputs, outputs, frames, true); }
    void processReplacing(float** inputs, float** outputs, VstInt32 frames) override {
        run(inputs, outputs, frames, false);
    }
    float getVu() override { return engine.takePeak(); }
    // An engine without a suspend keeps ringing across a host's stop.
    void suspend() override {
        Base::suspend();
        if constexpr (hasSuspend<Engine>(0)) engine.suspend();
    }

protected:
    template <class... EngineArgs>
    explicit EngineEffect(audioMasterCallback host, EngineArgs&&... engineArgs)
        : Base(host, library()), engine(std::forward<EngineArgs>(engineArgs)...) {}

    // Around each block on the audio thread: requests the editor left for
    // the engine, and what the editor shows of the block.
    virtual void beforeBlock() {}
    virtual void afterBlock() {}

    Engine engine;

private:
    template <class E>
    static constexpr auto hasSuspend(int) -> decltype(std::declval<E&>().suspend(), bool()) {
        return true;
    }
    template <class E>
    static constexpr bool hasSuspend(...) {
        return false;
    }

    void run(float** inputs, float** outputs, VstInt32 frames, bool accumulate) {
        if (!engineReady() || !this->channelsPresent(inputs, outputs)) return;
        this->beginBlock(frames);
        beforeBlock();
        if (frames > 0) engine.process(inputs, outputs, frames, accumulate);
        afterBlock();
    }

    bool engineReady() const {
        if constexpr (hasOk<Engine>(0)) return engine.ok();
        return true;
    }
    template <class E>
    static constexpr auto hasOk(int) -> decltype(std::declval<const E&>().ok(), bool()) {
        return true;
    }
    template <class E>
    static constexpr bool hasOk(...) {
        return false;
    }
};

}  // namespace ort
