// The records Stasis keeps in its host programs and presets, byte for byte
// as chunks and preset files carry them, and the layout the shared preset
// bank works on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/ParameterBinding.h"
#include "core/PresetBankEffect.h"
#include "core/TempoSync.h"

namespace ort::stasis {

constexpr int kParameterCount = 19;

enum Param : VstInt32 {
    kPreset = kPresetParam,
    kIntSlide = kSliderParam,
    kSpeedInt = kSpeedParam,
    kWetDry = 3,
    kGain = 4,
    kLeft = 5,
    kRight = 6,
    kCenter = 7,
    kDuration = 8,
    kPitch = 9,
    kOffset = 10,
    kRanPitch = 11,
    kRanDur = 12,
    kLoop = 13,
    kStereo = 14,
    kCapture = 15,
    kEditorTriggerA = 16,
    kEditorTriggerB = 17,
    kLoadSpeed = 18,
};

struct Preset {
    int32_t origin;
    float left;
    float right;
    float pitch;
    float offset;
    float ranpitch;
    float randur;
    float loop;
    float stereo;
    float gain;
    float wetDry;
    float speed;
    SyncRecord sync[kParameterCount];
    uint8_t unused[60];
};

struct Program {
    float left;
    float right;
    float center;
    float duration;
    float pitch;
    float offset;
    float ranpitch;
    float randur;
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
    uint8_t unused[60];
    Preset presets[16];
    char name[24];
};

static_assert(sizeof(Preset) == 336, "preset record");
static_assert(offsetof(Preset, speed) == 44 && offsetof(Preset, sync) == 48, "preset record");
static_assert(sizeof(Program) == 5780, "host-program record");
static_assert(offsetof(Program, loadSpeed) == 52 && offsetof(Program, wetDry) == 56, "host-program record");
static_assert(offsetof(Program, chain) == 60 && offsetof(Program, sync) == 92, "host-program record");
static_assert(offsetof(Program, presets) == 380 && offsetof(Program, name) == 5756, "host-program record");

// The parameter table, in the order the engine takes a whole program.
extern const ParameterBinding<Program, Preset> kBindings[kParameterCount];

template <int Channels>
struct StasisLayout {
    using Program = stasis::Program;
    using Preset = stasis::Preset;
    static constexpr VstInt32 kNumParams = kParameterCount;
    static constexpr int kSyncRoom = kParameterCount;
    static constexpr std::array<int, 2> kSyncable = {kSpeedInt, kRight};
    // The loop's length follows the slider with its sync record.
    static constexpr std::array<int, 1> kSliderSyncParams = {kRight};
    static constexpr VstInt32 kLoadSpeedParam = kLoadSpeed;
    static constexpr const ParameterBinding<Program, Preset>* kBindings = stasis::kBindings;
    static constexpr VstInt32 kUniqueId = Channels == 1 ? vstFourCC('O', 'k', 'x', '1') : vstFourCC('O', 'k', 'x', '2');
    static constexpr int kChannels = Channels;
    static constexpr bool kCanMono = Channels == 1;
    static constexpr const char* kEffectName = Channels == 1 ? "Stasis" : "StasisStereo";
    static constexpr const char* kProductString = Channels == 1 ? "ORT Stasis" : "ORT Stasis Stereo";
    static constexpr const char* kInitialProgramName = Channels == 1 ? "Init Stasis" : "Init StasisStereo";
    // What tells one program's sound from another's (wet/dry does not).
    static constexpr float Program::*kComparedValues[] = {
        &Program::left,   &Program::right, &Program::pitch,  &Program::offset, &Program::ranpitch,
        &Program::randur, &Program::loop,  &Program::stereo, &Program::gain};
    // The stereo build also reads programs the mono build wrote.
    static constexpr VstInt32 kAcceptAlsoId = Channels == 1 ? 0 : vstFourCC('O', 'k', 'x', '1');
    // The older program: the head up to the chain as now, then 16 presets of
    // origin, values and slide speed, then the name.
    static constexpr OlderProgramLayout kOlder = programBeforeSync<Program, Preset>();
    static_assert(kOlder.recordSize == 884, "the older program record");
    static constexpr size_t kPresetValueOffset = offsetof(Program, unused);
};

}  // namespace ort::stasis
