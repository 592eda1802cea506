// The records Echoes keeps in its host programs and presets, byte for byte
// as chunks and preset files carry them, and the layout the shared preset
// bank works on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/ParameterBinding.h"
#include "core/PresetBankEffect.h"
#include "core/TempoSync.h"

namespace ort::echoes {

constexpr int kParameterCount = 17;

enum Param : VstInt32 {
    kPreset = kPresetParam,
    kIntSlide = kSliderParam,
    kSpeedInt = kSpeedParam,
    kWetDry = 3,
    kGain = 4,
    kFirst = 5,
    kLast = 6,  // the host sees the span from first to last
    kCenter = 7,
    kWidth = 8,
    kNrOfDel = 9,
    kAmpDis = 10,
    kDelDis = 11,
    kRanDel = 12,
    kVarRate = 13,
    kFeedback = 14,
    kStereo = 15,
    kLoadSpeed = 16,
};

struct Preset {
    int32_t origin;
    float first;
    float last;  // absolute, not the span
    float nrOfDel;
    float ampDis;
    float delDis;
    float ranDel;
    float varRate;
    float feedback;
    float stereo;
    float gain;
    float wetDry;
    float speed;
    SyncRecord sync[kParameterCount];
    uint8_t unused[84];
};

struct Program {
    float center;
    float width;
    float first;
    float last;  // absolute, not the span
    float nrOfDel;
    float ampDis;
    float delDis;
    float ranDel;
    float varRate;
    float feedback;
    float stereo;
    float gain;
    float intslide;
    float speedint;
    int16_t loadSpeed;
    int16_t padding;
    float wetDry;
    int32_t chain[8];
    SyncRecord sync[kParameterCount];
    uint8_t unused[84];
    Preset presets[16];
    char name[24];
};

static_assert(sizeof(Preset) == 340, "preset record");
static_assert(offsetof(Preset, first) == 4 && offsetof(Preset, wetDry) == 44, "preset record");
static_assert(offsetof(Preset, speed) == 48 && offsetof(Preset, sync) == 52, "preset record");
static_assert(sizeof(Program) == 5848, "host-program record");
static_assert(offsetof(Program, first) == 8 && offsetof(Program, gain) == 44, "host-program record");
static_assert(offsetof(Program, intslide) == 48 && offsetof(Program, speedint) == 52, "host-program record");
static_assert(offsetof(Program, loadSpeed) == 56 && offsetof(Program, wetDry) == 60, "host-program record");
static_assert(offsetof(Program, chain) == 64 && offsetof(Program, sync) == 96, "host-program record");
static_assert(offsetof(Program, presets) == 384 && offsetof(Program, name) == 5824, "host-program record");

// The parameter table, in the order the engine takes a whole program.
extern const ParameterBinding<Program, Preset> kBindings[kParameterCount];

template <int Channels>
struct EchoLayout {
    using Program = echoes::Program;
    using Preset = echoes::Preset;
    static constexpr VstInt32 kNumParams = kParameterCount;
    static constexpr int kSyncRoom = kParameterCount;
    static constexpr std::array<int, 3> kSyncable = {kSpeedInt, kFirst, kLast};
    // Both tap times follow the slider with their sync records.
    static constexpr std::array<int, 2> kSliderSyncParams = {kFirst, kLast};
    static constexpr VstInt32 kLoadSpeedParam = kLoadSpeed;
    static constexpr const ParameterBinding<Program, Preset>* kBindings = echoes::kBindings;
    static constexpr VstInt32 kUniqueId = Channels == 1 ? vstFourCC('O', 'k', 'y', '1') : vstFourCC('O', 'k', 'y', '2');
    static constexpr int kChannels = Channels;
    // The one mono build that does not announce itself for mono tracks.
    static constexpr bool kCanMono = false;
    static constexpr const char* kEffectName = "Echoes";
    static constexpr const char* kProductString = Channels == 1 ? "ORT Echoes" : "ORT Echoes Stereo";
    static constexpr const char* kInitialProgramName = "Init Echo";
    // What tells one program's sound from another's (wet/dry, center and
    // width do not).
    static constexpr float Program::*kComparedValues[] = {
        &Program::first,  &Program::last,    &Program::nrOfDel,  &Program::ampDis, &Program::delDis,
        &Program::ranDel, &Program::varRate, &Program::feedback, &Program::stereo, &Program::gain};
    // The stereo build also reads programs the mono build wrote.
    static constexpr VstInt32 kAcceptAlsoId = Channels == 1 ? 0 : vstFourCC('O', 'k', 'y', '1');
    static constexpr OlderProgramLayout kOlder = kNoOlderLayout;
    static constexpr size_t kPresetValueOffset = offsetof(Program, unused);
};

}  // namespace ort::echoes
