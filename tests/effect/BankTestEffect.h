// A small effect on the shared layer, for the tests: three morphable values
// ("level", "time", "tone") in a little record layout of its own, with a
// synchronisable time, an older chunk layout and a mono ID the stereo build
// also reads. Built as real plug-in libraries like a deliverable.
#pragma once

#include <array>
#include <cstdio>
#include <cstring>

#include "core/PresetBankEffect.h"
#include "core/SharedParameters.h"

namespace ort::test {

namespace bank_kinds {
// A normalised 0 to 1 maps to 0 to 1000 ms and back, so 0.25 reads as 250 ms; second answers 1000,
// the millisecond value of a normalised 1.
inline float milliseconds(float v, const KindContext&) { return 1000.0f * v; }
inline float fromMilliseconds(float ms, const KindContext&) { return ms / 1000.0f; }
// A normalised 0 to 1 maps to 0 to 30 s, so the preset speed 1/30 reads as 1 s.
inline float seconds(float v, const KindContext&) { return 30.0f * v; }
inline float fromSeconds(float s, const KindContext&) { return s / 30.0f; }
inline float second(const KindContext&) { return 1000.0f; }
inline const ParameterKind kSlider{"%6.4f", "%", identity, identity, 0.0f, 0.0f, 0.0f, unlimited, "%f"};
inline const ParameterKind kSpeed{"%3.1f", "s", seconds, fromSeconds, 0.0f, 0.0f, 0.0f, unlimited, "%f"};
inline const ParameterKind kLevel{"%3.0f", "%", percentOf, fromPercent, 1.0f, 10.0f, 0.0f, hundred, "%f"};
inline const ParameterKind kTime{"%4.0f", "ms", milliseconds, fromMilliseconds, 10.0f, 100.0f, 0.0f, second, "%f"};
inline const ParameterKind kTone{"%4.2f", "", identity, identity, 0.01f, 0.1f, 0.0f, unlimited, "%4.2f"};
}  // namespace bank_kinds

template <int Channels>
struct BankTestLayout {
    // Twenty bytes of fields plus seven 12-byte sync records give the 104 bytes asserted below.
    struct Preset {
        int32_t origin;
        float level;
        float time;
        float tone;
        float speed;
        SyncRecord sync[7];
    };
    struct Program {
        float level;
        float time;
        float tone;
        float intslide;
        float speedint;
        // Two 16-bit fields fill four bytes so that chain starts at offset 24.
        int16_t loadSpeed;
        int16_t padding;
        int32_t chain[8];
        SyncRecord sync[7];
        float presetValue;  // the last value written to "preset"
        Preset presets[16];
        char name[24];
    };

    // These four rows plus the shared kPresetParam, kSliderParam and kSpeedParam rows listed first
    // in kBindings make up the seven of kNumParams.
    enum Param : VstInt32 { kLevel = 3, kTime = 4, kTone = 5, kLoadSpeed = 6 };
    static constexpr VstInt32 kNumParams = 7;
    // Each sync array holds one record per parameter index, so initialSync can index it by
    // kSpeedParam and kTime directly.
    static constexpr int kSyncRoom = 7;
    using Row = ParameterBinding<Program, Preset>;
    // Only level, time and tone carry member pointers into Program and Preset; the other four rows
    // have none.
    static constexpr Row kBindings[kNumParams] = {
        Row{kPresetParam, {"preset", nullptr, nullptr}},
        Row{kSliderParam, {"intslide", &bank_kinds::kSlider, nullptr}},
        Row{kSpeedParam, {"speedint", &bank_kinds::kSpeed, nullptr}},
        Row{kLevel, {"level", &bank_kinds::kLevel, "50"}, &Program::level, &Preset::level},
        Row{kTime, {"time", &bank_kinds::kTime, "250"}, &Program::time, &Preset::time},
        Row{kTone, {"tone", &bank_kinds::kTone, "0.5"}, &Program::tone, &Preset::tone},
        Row{kLoadSpeed, {"load speed", &kOnOffKind, nullptr}},
    };
    // Speed and time are the two synchronisable parameters, and they are the only ones initialSync
    // marks as available.
    static constexpr std::array<int, 2> kSyncable = {kSpeedParam, kTime};
    static constexpr std::array<int, 1> kSliderSyncParams = {kTime};
    static constexpr VstInt32 kLoadSpeedParam = kLoadSpeed;
    // The mono and stereo builds get different IDs; the stereo build lists the mono ID in
    // kAcceptAlsoId, while the mono build leaves it 0.
    static constexpr VstInt32 kUniqueId = Channels == 1 ? vstFourCC('O', 't', 'B', '1') : vstFourCC('O', 't', 'B', '2');
    static constexpr int kChannels = Channels;
    static constexpr bool kCanMono = Channels == 1;
    static constexpr const char* kEffectName = Channels == 1 ? "BankTest" : "BankTestStereo";
    static constexpr const char* kProductString = "ORT PlugIn";
    static constexpr const char* kInitialProgramName = Channels == 1 ? "Init BankTest" : "Init BankTestStereo";
    static constexpr float Program::*kComparedValues[] = {&Program::level, &Program::time, &Program::tone};
    static constexpr VstInt32 kAcceptAlsoId = Channels == 1 ? 0 : vstFourCC('O', 't', 'B', '1');
    // The older layout: the head up to the chain, then presets without
    // their sync records, then a name the conversion does not read.
    static constexpr OlderProgramLayout kOlder = programBeforeSync<Program, Preset>();
    // By the asserted layout this is 140: sync ends at 56 + 7 * 12 = 140, and presets start right
    // after at 144.
    static constexpr size_t kPresetValueOffset = offsetof(Program, presetValue);
};

using BankLayout = BankTestLayout<1>;
// These asserts pin the record layout: 24 head bytes + 32 chain + 84 sync + 4 presetValue = 144,
// then 16 * 104 presets + 24 name bytes = 1832.
static_assert(sizeof(BankLayout::Preset) == 104, "test preset record");
static_assert(offsetof(BankLayout::Program, chain) == 24, "test program record: chain");
static_assert(offsetof(BankLayout::Program, sync) == 56, "test program record: sync records");
static_assert(offsetof(BankLayout::Program, presets) == 144, "test program record: presets");
static_assert(sizeof(BankLayout::Program) == 1832, "test program record");

template <int Channels>
class BankTestEffect : public PresetBankEffect<BankTestLayout<Channels>> {
    using Base = PresetBankEffect<BankTestLayout<Channels>>;
    using Layout = BankTestLayout<Channels>;

public:
    using typename Base::Preset;
    using typename Base::Program;
    using Param = typename Layout::Param;

    // The three setup calls run in this order once the base has the shared library context.
    explicit BankTestEffect(audioMasterCallback host) : Base(host, library()) {
        this->describeEffect();
        this->initialiseBank();
        this->setLiveSpeed(Base::kInitialSlideSpeed);
    }

    // A function-local static gives one context per loaded library, shared by every instance and
    // built on the first call.
    static EffectLibrary& library() {
        static EffectLibrary context;
        return context;
    }

    // The test effect's engine is its level.
    void updateEngine(VstInt32 index) override {
        // Only level feeds the audio path; run turns it into a gain of 2 * level.
        if (index == Layout::kLevel) level = this->value(Layout::kLevel);
    }

    // Writes to time are taken over only while its sync is on, storing the grid-quantised value;
    // every other case returns false.
    bool writeOwn(VstInt32 index, float v) override {
        if (index != Layout::kTime || !this->isSyncOn(Layout::kTime)) return false;
        this->store(Layout::kTime, quantiseTime(v));
        return true;
    }

    // Time is claimed under the same condition as in writeOwn, so the base leaves it alone while
    // it is synchronised.
    bool applyOwn(VstInt32 index, float) override { return index == Layout::kTime && this->isSyncOn(Layout::kTime); }

    // A synchronised time is re-derived from the tempo after each apply, and applyCount lets the
    // tests count the applies.
    void valuesApplied() override {
        if (this->isSyncOn(Layout::kTime)) applySyncedTime();
        ++applyCount;
    }

    // Level rises and tone falls linearly across the 16 presets: preset 0 gives level 0 and tone
    // 1, preset 15 gives level 1 and tone 0.
    void initPreset(Preset& record, int preset) override {
        record.origin = kOriginInitial;
        record.level = static_cast<float>(preset) / 15.0f;
        record.time = 0.5f;
        record.tone = 1.0f - static_cast<float>(preset) / 15.0f;
        record.speed = 1.0f / 30.0f;
        initialSync(record.sync);
    }

    // Time 0.25 is 250 ms under milliseconds, matching the "250" in its binding row.
    void initProgramHead(Program& record) override {
        record.level = 0.5f;
        record.time = 0.25f;
        record.tone = 0.5f;
        initialSync(record.sync);
        vstStringCopy(record.name, Channels == 1 ? "Init BankTest" : "Init BankTestStereo", kNameLength);
    }

    // Switching time's sync on snaps its value to the tempo at once, but only when canSync allows
    // it for that index.
    void setSyncOn(VstInt32 index, bool on) override {
        Base::setSyncOn(index, on);
        if (index == Layout::kTime && on && this->canSync(index)) applySyncedTime();
    }

    void syncChanged() override {
        Base::syncChanged();
        if (this->isSyncOn(Layout::kTime)) applySyncedTime();
    }

    float getVu() override { return vu; }

    void process(float** inputs, float** outputs, VstInt32 frames) override { run<true>(inputs, outputs, frames); }
    void processReplacing(float** inputs, float** outputs, VstInt32 frames) override {
        run<false>(inputs, outputs, frames);
    }

    int applyCount = 0;
    const TempoGrid& grid() const { return this->tempo; }

protected:
    // Speed is scaled by 30000 ms, quantised, and its live sync record is copied into the current
    // record; for example 1/30 becomes 1000 ms. Unlike time, the result is not clamped.
    float quantiseSpeed(float v) override {
        const float ms = quantiseToGrid(this->tempo, 30000.0f * v, this->liveSync[kSpeedParam]);
        this->current().sync[kSpeedParam] = this->liveSync[kSpeedParam];
        return ms / 30000.0f;
    }

private:
    // All seven records start as {0, 0, 1, 4}, and only speed and time are then marked available.
    static void initialSync(SyncRecord (&records)[7]) {
        for (SyncRecord& r : records) r = SyncRecord{0, 0, 1, 4};
        records[kSpeedParam].available = 1;
        records[Layout::kTime].available = 1;
    }

    // Uses the 1000 ms scale of kTime; clampNormalised keeps the result a normalised value
    // whatever the grid returns.
    float quantiseTime(float v) {
        const float ms = quantiseToGrid(this->tempo, 1000.0f * v, this->liveSync[Layout::kTime]);
        this->current().sync[Layout::kTime] = this->liveSync[Layout::kTime];
        return clampNormalised(ms / 1000.0f);
    }

    // The tempo's duration for the live sync record becomes the time, so 500 ms stores 0.5.
    void applySyncedTime() {
        this->store(Layout::kTime, clampNormalised(this->tempo.durationMs(this->liveSync[Layout::kTime]) / 1000.0f));
    }

    // With Accumulate set, the output is added to what the buffers already hold (process); without
    // it, the output overwrites them (processReplacing).
    template <bool Accumulate>
    void run(float** inputs, float** outputs, VstInt32 frames) {
        this->beginBlock(frames);
        // Level 0.5 gives a gain of 1, so the input passes through unchanged.
        const float gain = 2.0f * level;
        float peak = 0.0f;
        for (VstInt32 i = 0; i < frames; ++i) {
            const float left = gain * inputs[0][i];
            // In mono, Channels - 1 is 0, so both outputs take the single input.
            const float right = gain * inputs[Channels - 1][i];
            if constexpr (Accumulate) {
                outputs[0][i] += left;
                outputs[1][i] += right;
            } else {
                outputs[0][i] = left;
                outputs[1][i] = right;
            }
            // The peak follows only positive left samples from 0, so a block with no positive left
            // sample sets vu to 0.
            peak = left > peak ? left : peak;
        }
        vu = peak;
    }

    float level = 0.5f;
    float vu = 0.0f;
};

}  // namespace ort::test
