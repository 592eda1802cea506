/*
 * Wraps one AEffect, forwarding each call to the descriptor's function pointers. Two flags ensure
 * that suspend and close each send their opcode at most once. The destructor ends an instance that
 * was not closed, suspending first as a host does.
 */
#include "effect.h"

#include <cstring>

namespace {
constexpr std::size_t kTextBufferSize = 256;
}

Effect::Effect(AEffect* effect) : effect_(effect) {}

Effect::~Effect() {
    if (!closed_) {
        suspend();
        close();
    }
}

VstIntPtr Effect::dispatch(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt) {
    return effect_->dispatcher(effect_, opcode, index, value, ptr, opt);
}

// The zero fill and the strnlen bound mean that a plug-in writing 256 bytes with no NUL still
// yields at most 256 characters.
std::string Effect::text(VstInt32 opcode, VstInt32 index, VstIntPtr value, VstIntPtr* answer) {
    char buffer[kTextBufferSize] = {};
    const VstIntPtr result = dispatch(opcode, index, value, buffer);
    if (answer != nullptr) {
        *answer = result;
    }
    return std::string(buffer, strnlen(buffer, sizeof buffer));
}

std::vector<std::string> Effect::parameterNames() {
    std::vector<std::string> names;
    for (VstInt32 i = 0; i < effect_->numParams; ++i) {
        names.push_back(text(effGetParamName, i));
    }
    return names;
}

void Effect::setParameter(int index, float value) { effect_->setParameter(effect_, index, value); }

void Effect::processReplacing(float** inputs, float** outputs, int frames) {
    effect_->processReplacing(effect_, inputs, outputs, frames);
}

void Effect::processAccumulating(float** inputs, float** outputs, int frames) {
    effect_->process(effect_, inputs, outputs, frames);
}

void Effect::resume() {
    dispatch(effMainsChanged, 0, 1);
    resumed_ = true;
}

// Does nothing unless resume was called since the last suspend.
void Effect::suspend() {
    if (resumed_) {
        dispatch(effMainsChanged, 0, 0);
        resumed_ = false;
    }
}

void Effect::close() {
    if (!closed_) {
        dispatch(effClose);
        closed_ = true;
    }
}
