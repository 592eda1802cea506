// A plug-in library loaded as a host loads it: dlopen, the entry point,
// the descriptor's dispatcher. Closes the effect and the library at the end.
#pragma once

#include <dlfcn.h>

#include "host/vst2.h"

namespace ort::test {

class LoadedPlugin {
public:
    typedef AEffect* (*Entry)(audioMasterCallback);

    LoadedPlugin(const char* path, audioMasterCallback host, const char* entryName = "VSTPluginMain")
        : handle(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {
        auto entry = reinterpret_cast<Entry>(symbol(entryName));
        effect = entry ? entry(host) : nullptr;
    }
    ~LoadedPlugin() {
        if (effect) call(effClose);
        if (handle) dlclose(handle);
    }
    LoadedPlugin(const LoadedPlugin&) = delete;
    LoadedPlugin& operator=(const LoadedPlugin&) = delete;

    void* symbol(const char* name) const { return handle ? dlsym(handle, name) : nullptr; }
    VstIntPtr call(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr,
                   float opt = 0.0f) {
        return effect->dispatcher(effect, opcode, index, value, ptr, opt);
    }

    void* handle;
    AEffect* effect = nullptr;
};

}  // namespace ort::test
