// A plug-in library with the one effect made from it, and the start-up steps
// the plug-in commands share.
#pragma once

#include <string>
#include <vector>

#include "effect.h"
#include "options.h"
#include "plugin_library.h"

class LoadedPlugin {
public:
    // Calls the entry point with hostCallback: make a HostContext current first.
    explicit LoadedPlugin(const std::string& path);
    Effect& effect() { return effect_; }

private:
    // Declared in this order so the effect closes before the library unloads.
    PluginLibrary library_;
    Effect effect_;
};

// effOpen, effSetSampleRate, effSetBlockSize.
void startEffect(Effect& effect, double sampleRate, int blockSize);

// effSetProgram, after checking the plug-in has that program.
void selectProgram(Effect& effect, int program);

// Every --set, through the descriptor's setParameter. All names are resolved
// before any value is set, so a bad one leaves the plug-in untouched.
void applySettings(Effect& effect, const std::vector<ParameterSetting>& settings);
