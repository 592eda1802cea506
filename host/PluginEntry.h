// The entry point a deliverable exports. Each plug-in library has one tiny
// entry file: `ORT_PLUGIN_ENTRY(StasisVST)`.
//
// The function is exported twice: as `VSTPluginMain` for current hosts and
// as `main` for older ones. C++ cannot name a function `main`, so on Linux
// the entry carries the assembler name `main` and `VSTPluginMain` is an
// alias of it; on Windows the module-definition file exports `ortPluginEntry` under
// both names. The linker keeps every other symbol hidden.
#pragma once

#include <new>

#include "host/LibraryContext.h"
#include "host/vst2.h"

namespace ort {

// Creates the effect for a host: refuses hosts older than VST 2 (they
// answer 0 to audioMasterVersion), and discards an effect whose constructor
// ran out of memory. Effect::library() is the deliverable's context.
template <class Effect>
AEffect* createEffect(audioMasterCallback host) {
    if (!host || host(nullptr, audioMasterVersion, 0, 0, nullptr, 0.0f) == 0) return nullptr;
    Effect* effect = new (std::nothrow) Effect(host);
    if (!effect) return nullptr;
    if (Effect::library().outOfMemory) {
        delete effect;
        return nullptr;
    }
    return effect->getAeffect();
}

}  // namespace ort

#if defined(_WIN32)
#define ORT_PLUGIN_ENTRY(EffectClass)                                             \
    extern "C" AEffect* VSTCALLBACK ortPluginEntry(audioMasterCallback host);     \
    extern "C" AEffect* VSTCALLBACK ortPluginEntry(audioMasterCallback host) {    \
        return ort::createEffect<EffectClass>(host);                              \
    }
#else
#define ORT_PLUGIN_ENTRY(EffectClass)                                                        \
    extern "C" __attribute__((visibility("default"))) AEffect* ortPluginEntry(              \
        audioMasterCallback host) __asm__("main");                                           \
    extern "C" __attribute__((visibility("default"))) AEffect* ortPluginEntry(              \
        audioMasterCallback host) {                                                          \
        return ort::createEffect<EffectClass>(host);                                         \
    }                                                                                        \
    extern "C" __attribute__((visibility("default"), alias("main"))) AEffect* VSTPluginMain( \
        audioMasterCallback host);
#endif
