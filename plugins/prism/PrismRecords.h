// The records Prism keeps in its host programs and presets, byte for byte
// as chunks and preset files carry them, and the layout the shared preset
// bank works on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/ParameterBinding.h"
#include "core/PresetBankEffect.h"
#include "core/TempoSync.h"

namespace ort::prism {

constexpr int kParameterCount = 17;

enum Param : VstInt32 {
    kPreset = kPresetParam,
    kIntSlide = kSliderParam,
    kSpeedInt = kSpeedParam,
    kGain = 3,
    kWetDry = 4,
    kLeft = 5,
    kRight = 6,
    kCenter = 7,
    kWidth = 8,
    kFrDis = 9,
    kRanFr = 10,
    kRanAmp = 11,
    kLoop = 12,
    kResonance = 13,
    kMode = 14,
    kStereo = 15,
    kLoadSpeed = 16,
};

// Both records leave room for 24 sync records; the bytes past the 17 in use
// travel with the record untouched.
constexpr int kUnusedSyncBytes = (24 - kParameterCount) * 12;

struct Preset {
    int32_t origin;
    float left;
    float right;
    float frDis;
    float spare;  // no parameter sets it; kept as stored
    float ranFr;
    float ranAmp;
    float resonance;
    float mode;
    float loop;
    float stereo;
    float gain;
    float wetDry;
    float speed;
    SyncRecord sync[kParameterCount];
    uint8_t unused[kUnusedSyncBytes];
};

struct Program {
    float left;
    float right;
    float center;
    float width;
    float frDis;
    float spare;  // no parameter sets it; kept as stored
    float ranFr;
    float ranAmp;
    float resonance;
    float mode;
    float loop;
    float stereo;
    float gain;
    float intslide;
    float speedint;
    int16_t loadSpeed;
    int16_t padding;
    float wetDry;
    int32_t chain[8];
    SyncRecord sync[kParameterCount];
    uint8_t unused[kUnusedSyncBytes];
    Preset presets[16];
    char name[24];
};

static_assert(sizeof(Preset) == 344, "preset record");
static_assert(offsetof(Preset, left) == 4 && offsetof(Preset, spare) == 16 && offsetof(Preset, ranFr) == 20,
              "preset record");
static_assert(offsetof(Preset, wetDry) == 48 && offsetof(Preset, speed) == 52 && offsetof(Preset, sync) == 56,
              "preset record");
static_assert(sizeof(Program) == 5916, "host-program record");
static_assert(offsetof(Program, spare) == 20 && offsetof(Program, ranFr) == 24 && offsetof(Program, mode) == 36,
              "host-program record");
static_assert(offsetof(Program, gain) == 48 && offsetof(Program, speedint) == 56, "host-program record");
static_assert(offsetof(Program, loadSpeed) == 60 && offsetof(Program, wetDry) == 64, "host-program record");
static_assert(offsetof(Program, chain) == 68 && offsetof(Program, sync) == 100, "host-program record");
static_assert(offsetof(Program, presets) == 388 && offsetof(Program, name) == 5892, "host-program record");

// The parameter table, in the order the bank takes a whole program.
extern const ParameterBinding<Program, Preset> kBindings[kParameterCount];

template <int Channels>
struct PrismLayout {
    using Program = prism::Program;
    using Preset = prism::Preset;
    static constexpr VstInt32 kNumParams = kParameterCount;
    static constexpr int kSyncRoom = kParameterCount;
    static constexpr std::array<int, 1> kSyncable = {kSpeedInt};
    // Only the slide speed follows the tempo, and it does not follow the slider.
    static constexpr std::array<int, 0> kSliderSyncParams = {};
    static constexpr VstInt32 kLoadSpeedParam = kLoadSpeed;
    static constexpr const ParameterBinding<Program, Preset>* kBindings = prism::kBindings;
    static constexpr VstInt32 kUniqueId = Channels == 1 ? vstFourCC('O', 'k', 'z', '1') : vstFourCC('O', 'k', 'z', '2');
    static constexpr int kChannels = Channels;
    static constexpr bool kCanMono = Channels == 1;
    static constexpr const char* kEffectName = Channels == 1 ? "Prism" : "PrismStereo";
    static constexpr const char* kProductString = Channels == 1 ? "ORT Prism" : "ORT Prism Stereo";
    static constexpr const char* kInitialProgramName = "Init Prisme";
    // What tells one program's sound from another's (wet/dry, center and
    // width do not).
    static constexpr float Program::*kComparedValues[] = {
        &Program::left,      &Program::right, &Program::frDis, &Program::ranFr,  &Program::ranAmp,
        &Program::resonance, &Program::mode,  &Program::loop,  &Program::stereo, &Program::gain};
    // The stereo build also reads programs the mono build wrote.
    static constexpr VstInt32 kAcceptAlsoId = Channels == 1 ? 0 : vstFourCC('O', 'k', 'z', '1');
    static constexpr OlderProgramLayout kOlder = kNoOlderLayout;
    static constexpr size_t kPresetValueOffset = offsetof(Program, unused);
};

}  // namespace ort::prism
