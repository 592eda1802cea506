// A sample one thread writes while another reads it (the recorded sound the
// editor draws while the audio thread records): relaxed atomic accesses,
// which compile to plain moves but tell the compiler and the thread checker
// that the value is shared.
#pragma once

namespace ort::dsp {

inline void storeShared(float* at, float value) { __atomic_store(at, &value, __ATOMIC_RELAXED); }

inline float loadShared(const float* at) {
    float value;
    __atomic_load(at, &value, __ATOMIC_RELAXED);
    return value;
}

}  // namespace ort::dsp
