// `ort-host info` prints one fact per line, in this order and format:
//
//   id: OtT1                       uniqueID as four characters, most
//                                  significant first (as 0x%08X when any
//                                  byte is not printable)
//   inputs: 1
//   outputs: 2
//   flags: HasVu CanMono ...       names of the set bits, in bit order;
//                                  unnamed bits as 0x...; "none" for none
//   programs: 2
//   parameters: 3
//   name: OrtTest                  effGetEffectName
//   vendor: Ortolab                effGetVendorString
//   product: ORT Test Effect       effGetProductString
//   vendor version: 2              effGetVendorVersion
//   parameter 0: name "gain" display "0.00" label "dB"
//   ...                            one per parameter
//   program 0: "Init Test"
//   ...                            one per program
//
// Parameter and program texts are quoted because plug-ins pad them and the
// padding is part of what the plug-in shows; '"', '\' and bytes outside
// printable ASCII appear as \", \\ and \xNN.
#include <cstdio>
#include <string>

#include "commands.h"
#include "host_context.h"
#include "loaded_plugin.h"

namespace {

constexpr double kInfoSampleRate = 44100.0;
constexpr int kInfoBlockSize = 512;

struct FlagName {
    VstInt32 bit;
    const char* name;
};

constexpr FlagName kFlagNames[] = {
    {effFlagsHasEditor, "HasEditor"},
    {effFlagsHasClip, "HasClip"},
    {effFlagsHasVu, "HasVu"},
    {effFlagsCanMono, "CanMono"},
    {effFlagsCanReplacing, "CanReplacing"},
    {effFlagsProgramChunks, "ProgramChunks"},
    {effFlagsIsSynth, "IsSynth"},
    {effFlagsNoSoundInStop, "NoSoundInStop"},
    {effFlagsExtIsAsync, "ExtIsAsync"},
    {effFlagsExtHasBuffer, "ExtHasBuffer"},
    {effFlagsCanDoubleReplacing, "CanDoubleReplacing"},
};

bool printable(unsigned char c) { return c >= 0x20 && c < 0x7F; }

std::string quoted(const std::string& text) {
    std::string result = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            result += '\\';
            result += c;
        } else if (printable(byte)) {
            result += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            result += escaped;
        }
    }
    return result + "\"";
}

std::string fourCharacters(VstInt32 id) {
    const auto bits = static_cast<std::uint32_t>(id);
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const auto byte = static_cast<unsigned char>((bits >> shift) & 0xFFu);
        if (!printable(byte)) {
            char hex[11];
            std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(bits));
            return hex;
        }
        text += static_cast<char>(byte);
    }
    return text;
}

std::string flagNames(VstInt32 flags) {
    std::string text;
    auto add = [&text](const std::string& name) { text += (text.empty() ? "" : " ") + name; };
    for (int bit = 0; bit < 32; ++bit) {
        const auto mask = static_cast<VstInt32>(1u << bit);
        if ((flags & mask) == 0) {
            continue;
        }
        const char* name = nullptr;
        for (const FlagName& known : kFlagNames) {
            if (known.bit == mask) {
                name = known.name;
            }
        }
        if (name != nullptr) {
            add(name);
        } else {
            char hex[11];
            std::snprintf(hex, sizeof hex, "0x%X", static_cast<unsigned>(mask));
            add(hex);
        }
    }
    return text.empty() ? "none" : text;
}

void printDescriptor(const AEffect& descriptor) {
    std::printf("id: %s\n", fourCharacters(descriptor.uniqueID).c_str());
    std::printf("inputs: %d\n", static_cast<int>(descriptor.numInputs));
    std::printf("outputs: %d\n", static_cast<int>(descriptor.numOutputs));
    std::printf("flags: %s\n", flagNames(descriptor.flags).c_str());
    std::printf("programs: %d\n", static_cast<int>(descriptor.numPrograms));
    std::printf("parameters: %d\n", static_cast<int>(descriptor.numParams));
}

void printIdentity(Effect& effect) {
    std::printf("name: %s\n", effect.text(effGetEffectName).c_str());
    std::printf("vendor: %s\n", effect.text(effGetVendorString).c_str());
    std::printf("product: %s\n", effect.text(effGetProductString).c_str());
    std::printf("vendor version: %ld\n", static_cast<long>(effect.dispatch(effGetVendorVersion)));
}

void printParameters(Effect& effect) {
    for (VstInt32 i = 0; i < effect.descriptor().numParams; ++i) {
        const std::string name = effect.text(effGetParamName, i);
        const std::string display = effect.text(effGetParamDisplay, i);
        const std::string label = effect.text(effGetParamLabel, i);
        std::printf("parameter %d: name %s display %s label %s\n", static_cast<int>(i), quoted(name).c_str(),
                    quoted(display).c_str(), quoted(label).c_str());
    }
}

// Plug-ins that cannot name a program they are not on answer the indexed
// query with 0; those programs are visited and the current one restored.
void printProgramNames(Effect& effect) {
    const VstInt32 count = effect.descriptor().numPrograms;
    const VstIntPtr current = effect.dispatch(effGetProgram);
    bool moved = false;
    for (VstInt32 i = 0; i < count; ++i) {
        VstIntPtr answer = 0;
        std::string name = effect.text(effGetProgramNameIndexed, i, -1, &answer);
        if (answer == 0) {
            effect.dispatch(effSetProgram, 0, i);
            moved = true;
            name = effect.text(effGetProgramName);
        }
        std::printf("program %d: %s\n", static_cast<int>(i), quoted(name).c_str());
    }
    if (moved) {
        effect.dispatch(effSetProgram, 0, current);
    }
}

}  // namespace

int runInfo(const Options& options) {
    HostContext host(options.host, kInfoSampleRate);
    CurrentHostContext currentHost(host);
    LoadedPlugin plugin(options.library);
    Effect& effect = plugin.effect();
    startEffect(effect, kInfoSampleRate, kInfoBlockSize);
    if (options.program) {
        selectProgram(effect, *options.program);
    }
    applySettings(effect, options.settings);

    printDescriptor(effect.descriptor());
    printIdentity(effect);
    printParameters(effect);
    printProgramNames(effect);
    std::fflush(stdout);

    effect.close();
    reportAutomationCounts(host);
    return 0;
}
