// The records Transit keeps in its host programs and grid presets, byte for
// byte as chunks and preset files carry them, and the layout the shared
// preset bank works on. Everything that differs between the mono and the
// stereo build is here: parameter count and indices, record layouts, the
// older layout, identity and names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/ParameterBinding.h"
#include "core/PresetBankEffect.h"
#include "core/TempoSync.h"

namespace ort::transit {

// Indices 0 to 11 are the same in both builds; separation and dephasage
// exist only in stereo, so "load speed" is 12 in mono and 14 in stereo.
enum Param : VstInt32 {
    kPreset = kPresetParam,
    kSuperS = kSliderParam,
    kInterSpd = kSpeedParam,
    kWetDry = 3,
    kVolume = 4,
    kAmpVar = 5,
    kMovVar = 6,
    kTime = 7,
    kCircAmp = 8,
    kCircFre = 9,
    kXPos = 10,
    kYPos = 11,
    kSeparation = 12,
    kDephasage = 13,
};

constexpr int kMonoParameterCount = 13;
constexpr int kStereoParameterCount = 15;
// Sync records have room for more parameters than either build has.
constexpr int kSyncRoom = 24;

// --- stereo -----------------------------------------------------------------

struct StereoPreset {
    int32_t origin;
    float ampVar;
    float movVar;
    float time;
    float circAmp;
    float circFre;
    float xPos;
    float yPos;
    float separation;
    float dephasage;
    float volume;
    float wetDry;
    float speed;
    SyncRecord sync[kSyncRoom];
};

struct StereoProgram {
    float ampVar;
    float movVar;
    float time;
    float circAmp;
    float circFre;
    float xPos;
    float yPos;
    float separation;
    float dephasage;
    float volume;
    float intslide;
    float speedint;
    int16_t loadSpeed;
    int16_t padding;
    float wetDry;
    int32_t chain[8];
    SyncRecord sync[kSyncRoom];
    StereoPreset presets[16];
    char name[24];
};

static_assert(sizeof(StereoPreset) == 340, "stereo grid preset");
static_assert(offsetof(StereoPreset, separation) == 32 && offsetof(StereoPreset, volume) == 40, "stereo grid preset");
static_assert(offsetof(StereoPreset, speed) == 48 && offsetof(StereoPreset, sync) == 52, "stereo grid preset");
static_assert(sizeof(StereoProgram) == 5840, "stereo program");
static_assert(offsetof(StereoProgram, volume) == 36 && offsetof(StereoProgram, loadSpeed) == 48, "stereo program");
static_assert(offsetof(StereoProgram, wetDry) == 52 && offsetof(StereoProgram, chain) == 56, "stereo program");
static_assert(offsetof(StereoProgram, sync) == 88 && offsetof(StereoProgram, presets) == 376, "stereo program");
static_assert(offsetof(StereoProgram, name) == 5816, "stereo program");

// --- mono -------------------------------------------------------------------

struct MonoPreset {
    int32_t origin;
    float ampVar;
    float movVar;
    float time;
    float circAmp;
    float circFre;
    float xPos;
    float yPos;
    float volume;
    float wetDry;
    float speed;
    SyncRecord sync[kSyncRoom];
};

struct MonoProgram {
    float ampVar;
    float movVar;
    float time;
    float circAmp;
    float circFre;
    float xPos;
    float yPos;
    float volume;
    float intslide;
    float speedint;
    int16_t loadSpeed;
    int16_t padding;
    float wetDry;
    int32_t chain[8];
    SyncRecord sync[kSyncRoom];
    MonoPreset presets[16];
    char name[24];
};

static_assert(sizeof(MonoPreset) == 332, "mono grid preset");
static_assert(offsetof(MonoPreset, volume) == 32 && offsetof(MonoPreset, speed) == 40, "mono grid preset");
static_assert(offsetof(MonoPreset, sync) == 44, "mono grid preset");
static_assert(sizeof(MonoProgram) == 5704, "mono program");
static_assert(offsetof(MonoProgram, volume) == 28 && offsetof(MonoProgram, loadSpeed) == 40, "mono program");
static_assert(offsetof(MonoProgram, wetDry) == 44 && offsetof(MonoProgram, chain) == 48, "mono program");
static_assert(offsetof(MonoProgram, sync) == 80 && offsetof(MonoProgram, presets) == 368, "mono program");
static_assert(offsetof(MonoProgram, name) == 5680, "mono program");

// The parameter tables, in record order.
extern const std::array<ParameterBinding<MonoProgram, MonoPreset>, kMonoParameterCount> kMonoBindings;
extern const std::array<ParameterBinding<StereoProgram, StereoPreset>, kStereoParameterCount> kStereoBindings;

// --- the layouts the preset bank takes ---------------------------------------

struct TransitLayoutCommon {
    static constexpr int kSyncRoom = transit::kSyncRoom;
    static constexpr std::array<int, 3> kSyncable = {kInterSpd, kTime, kCircFre};
    // The motion's timing follows the slider with its sync records.
    static constexpr std::array<int, 2> kSliderSyncParams = {kTime, kCircFre};
    // A program stream is read only from the build that wrote it.
    static constexpr VstInt32 kAcceptAlsoId = 0;
};

template <int Channels>
struct TransitLayout;

template <>
struct TransitLayout<1> : TransitLayoutCommon {
    using Program = MonoProgram;
    using Preset = MonoPreset;
    static constexpr VstInt32 kNumParams = kMonoParameterCount;
    static constexpr VstInt32 kLoadSpeedParam = 12;
    static constexpr const auto& kBindings = kMonoBindings;
    static constexpr VstInt32 kUniqueId = vstFourCC('O', 'k', 'w', '1');
    // The layout before sync records: the head (values and chain), then 16
    // presets of tag, values and morph time, then the name.
    static constexpr OlderProgramLayout kOlder = programBeforeSync<Program, Preset>();
    static_assert(kOlder.recordSize == 808, "the older mono program record");
    // The last sync record: no parameter has it.
    static constexpr size_t kPresetValueOffset = offsetof(Program, sync) + (kSyncRoom - 1) * sizeof(SyncRecord);
    static_assert(kNumParams < kSyncRoom, "a spare sync record");
    static constexpr int kChannels = 1;
    static constexpr bool kCanMono = true;
    // What tells one program's sound from another's: the morphable values
    // but wet/dry.
    static constexpr float Program::*kComparedValues[] = {
        &Program::ampVar, &Program::movVar, &Program::time, &Program::circAmp,
        &Program::circFre, &Program::xPos,  &Program::yPos, &Program::volume};
    static constexpr const char* kEffectName = "Transit";
    static constexpr const char* kProductString = "ORT Transit";
    static constexpr const char* kInitialProgramName = "Init Transit";
};

template <>
struct TransitLayout<2> : TransitLayoutCommon {
    using Program = StereoProgram;
    using Preset = StereoPreset;
    static constexpr VstInt32 kNumParams = kStereoParameterCount;
    static constexpr VstInt32 kLoadSpeedParam = 14;
    static constexpr const auto& kBindings = kStereoBindings;
    static constexpr VstInt32 kUniqueId = vstFourCC('O', 'k', 'w', '2');
    // As in mono, with separation and dephasage.
    static constexpr OlderProgramLayout kOlder = programBeforeSync<Program, Preset>();
    static_assert(kOlder.recordSize == 944, "the older stereo program record");
    // The last sync record: no parameter has it.
    static constexpr size_t kPresetValueOffset = offsetof(Program, sync) + (kSyncRoom - 1) * sizeof(SyncRecord);
    static_assert(kNumParams < kSyncRoom, "a spare sync record");
    static constexpr int kChannels = 2;
    static constexpr bool kCanMono = false;
    static constexpr float Program::*kComparedValues[] = {
        &Program::ampVar, &Program::movVar, &Program::time,       &Program::circAmp,   &Program::circFre,
        &Program::xPos,   &Program::yPos,   &Program::separation, &Program::dephasage, &Program::volume};
    static constexpr const char* kEffectName = "Transit Stereo";
    static constexpr const char* kProductString = "ORT Transit Stereo";
    static constexpr const char* kInitialProgramName = "Init TransitStereo";
};

}  // namespace ort::transit
