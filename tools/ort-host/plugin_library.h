// A plug-in library opened with dlopen, and its entry point. The library
// stays loaded for this object's lifetime: close every effect made from it
// first.
#pragma once

#include <string>

#include "host/vst2.h"

class PluginLibrary {
public:
    explicit PluginLibrary(const std::string& path);
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    // Calls the entry point as a sequencer would. Throws unless it answers
    // a descriptor carrying the 'VstP' magic.
    AEffect* createEffect(audioMasterCallback host) const;

private:
    typedef AEffect* (VSTCALLBACK* EntryPoint)(audioMasterCallback);

    std::string path_;
    void* handle_ = nullptr;
    EntryPoint entry_ = nullptr;
};
