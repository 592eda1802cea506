/*
 * Builds the plug-in's effect from a loaded library and readies it for a command: the start-up
 * dispatches, a range-checked program choice, and --set values applied by name or index. runInfo
 * calls them in that order, startEffect then selectProgram then applySettings, so the settings
 * land on the chosen program.
 */
#include "loaded_plugin.h"

#include "host_context.h"
#include "parameters.h"
#include "tool_error.h"

// library_ is built before effect_ because of their declaration order, so the library is already
// loaded when createEffect calls the entry point.
LoadedPlugin::LoadedPlugin(const std::string& path) : library_(path), effect_(library_.createEffect(hostCallback)) {}

void startEffect(Effect& effect, double sampleRate, int blockSize) {
    effect.dispatch(effOpen);
    effect.dispatch(effSetSampleRate, 0, 0, nullptr, static_cast<float>(sampleRate));
    effect.dispatch(effSetBlockSize, 0, blockSize);
}

void selectProgram(Effect& effect, int program) {
    const VstInt32 count = effect.descriptor().numPrograms;
    // Only the upper bound is checked here, because --program already refuses a sign and so gives
    // 0 or more.
    if (program >= count) {
        if (count <= 0) {
            throw ToolError("program " + std::to_string(program) + " is out of range: the plug-in has no programs");
        }
        throw ToolError("program " + std::to_string(program) + " is out of range: the plug-in has programs 0 to " +
                        std::to_string(count - 1));
    }
    effect.dispatch(effSetProgram, 0, program);
}

void applySettings(Effect& effect, const std::vector<ParameterSetting>& settings) {
    if (settings.empty()) {
        return;
    }
    const std::vector<std::string> names = effect.parameterNames();
    std::vector<int> indices;
    for (const ParameterSetting& setting : settings) {
        indices.push_back(resolveParameter(setting.key, names));
    }
    for (std::size_t i = 0; i < settings.size(); ++i) {
        effect.setParameter(indices[i], static_cast<float>(settings[i].value));
    }
}
