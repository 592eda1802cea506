// The Stasis effect: 19 parameters over the shared preset bank, driving the
// capture-and-replay engine. One template serves both builds.
#pragma once

#include <atomic>
#include <cstdio>
#include <vector>

#include "core/EngineEffect.h"
#include "plugins/stasis/StasisEngine.h"
#include "plugins/stasis/StasisParameters.h"
#include "plugins/stasis/StasisRecords.h"

namespace ort::stasis {

template <int Channels>
class Stasis : public EngineEffect<StasisLayout<Channels>, StasisEngine<Channels>> {
    using Base = EngineEffect<StasisLayout<Channels>, StasisEngine<Channels>>;

public:
    using Program = typename Base::Program;
    using Preset = typename Base::Preset;

    explicit Stasis(audioMasterCallback host);

    void setSyncOn(VstInt32 index, bool on) override;
    void syncChanged() override;

    // Operations the editor and the preset files use. The editor's display
    // differs from the host's for the slider and the slide time.
    void getDisplayFor(VstInt32 index, float value, char* text) override;
    void initPreset(Preset& record, int preset) override;
    void initProgramHead(Program& record) override;
    void resetVoices();
    void resetPhases() { this->engine.resetPhases(); }
    void randomPhases() { this->engine.randomPhases(); }
    int getOverview(float* values, int count, bool whole);
    bool isCapturedOrFading() const { return this->engine.isCapturedOrFading(); }
    void setBuffer(const float* samples, int32_t writeIndex, bool captured, int channel);
    const float* getBuffer(int32_t& writeIndex, bool& captured, int channel) const;
    VstInt32 getBufferLength() const { return kBufferLength; }
    // A sync change forwarded to the editor, if there is one.
    void notifyEditorA(VstInt32, VstInt32, VstInt32) { this->editorRedraw(); }
    void notifyEditorB(VstInt32, VstInt32, VstInt32) { this->editorRedraw(); }
    // Snaps a value of "speedint" or "right" onto the tempo grid.
    float quantiseSync(VstInt32 index, float value);
    // The captured-sound section of a preset file; false when not all of
    // it was written.
    bool writeSound(FILE* stream);
    void readSound(FILE* stream);

    const StasisEngine<Channels>& soundEngine() const { return this->engine; }
    // Counts the capture switch's changes (parameter, sound loaded from a
    // file), wherever they came from; the editor compares it at its idle.
    uint32_t captureChangeCount() const { return captureChanges.load(std::memory_order_acquire); }

protected:
    float quantiseSpeed(float v) override { return quantiseSync(kSpeedInt, v); }
    bool writePresetExtra(FILE* file) override { return writeSound(file); }
    void readPresetExtra(FILE* file) override { readSound(file); }
    void updateEngine(VstInt32 index) override;
    bool writeOwn(VstInt32 index, float v) override;
    bool readOwn(VstInt32 index, float& v) override;
    bool applyOwn(VstInt32 index, float v) override;
    void valuesApplied() override;
    void afterApply() override;
    // The editor's triggers act on the voices at the start of a block.
    void beforeBlock() override;
    void applyEngineRequests() override;

private:
    using Base::current;
    using Base::kindContext;
    using Base::value;
    float parseText(const ParameterKind& kind, const char* text) const {
        return parseParameter(kind, text, kindContext());
    }
    // left, right, center and duration after one of them moved.
    void storeSegment(float left, float right);
    // "right" snapped to the grid when it is synchronised.
    float syncedRight(float left, float right);
    void applyRightSync();

    enum PhaseRequest : uint32_t { kResetRequest = 1u << 0, kRandomRequest = 1u << 1 };
    // What the engine is asked for besides values, in the order it acts.
    enum EngineRequest : uint32_t {
        kCaptureSwitch = 1u << 0,
        kSoundLoaded = 1u << 2,
        kNewStarts = 1u << 3,
        kNewEnds = 1u << 4,
        kNewRates = 1u << 5,
    };
    // Acts at once, or at the next block while the audio thread owns the
    // engine.
    void requestEngine(uint32_t requests);
    void actOnEngine(uint32_t requests);

    // The ends of the segment an applied program brings, until both are
    // there.
    float appliedLeft = 0.0f;
    float appliedRight = 0.0f;
    uint32_t lastOverviewMs = 0;
    // The two editor triggers' last values, and what they asked of the
    // voices for the next audio block.
    std::atomic<float> triggerValue[2] = {0.0f, 0.0f};
    std::atomic<uint32_t> phaseRequests{0};
    std::atomic<uint32_t> captureChanges{0};
    std::atomic<uint32_t> engineRequests{0};
    // The capture switch as last written: what the host reads back at once.
    std::atomic<bool> captureSwitch{false};
    // A sound read from a file, waiting for the audio thread; touched only
    // with the state held.
    std::vector<float> loadedSound;
    int32_t loadedWriteIndex = 0;
    bool loadedCaptured = false;
};

using StasisVST = Stasis<1>;
using StasisStereoVST = Stasis<2>;

}  // namespace ort::stasis
