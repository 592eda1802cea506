// The Echoes effect: 17 parameters over the shared preset bank, driving the
// multi-tap echo engine. One template serves both builds.
#pragma once

#include "core/DisplayLines.h"
#include "core/EngineEffect.h"
#include "plugins/echoes/EchoEngine.h"
#include "plugins/echoes/EchoParameters.h"
#include "plugins/echoes/EchoRecords.h"

namespace ort::echoes {

template <int Channels>
class Echoes : public EngineEffect<EchoLayout<Channels>, EchoEngine<Channels>> {
    using Base = EngineEffect<EchoLayout<Channels>, EchoEngine<Channels>>;

public:
    using Program = typename Base::Program;
    using Preset = typename Base::Preset;

    explicit Echoes(audioMasterCallback host);

    void setSyncOn(VstInt32 index, bool on) override;
    void syncChanged() override;

    void initPreset(Preset& record, int preset) override;
    void initProgramHead(Program& record) override;

    // Snaps a value of "speedint", "first" or "last" (the span) onto the
    // tempo grid, updating the parameter's sync record; other indices pass.
    float quantiseSync(VstInt32 index, float value);

    // The editor's tap view: each tap's time in use as a fraction of the
    // memory and its amplitude scaled by 0.8, for up to `room` taps.
    // Returns the tap count.
    int getTapDisplay(float* fractions, float* amplitudes, int room) const;

    // The tap table of the last audio block (the one the constructor made
    // before any), for the editor's thread only.
    const DisplayLines& displayLines() { return tapLines.read(); }

    const EchoEngine<Channels>& echoEngine() const { return this->engine; }

protected:
    float quantiseSpeed(float v) override { return quantiseSync(kSpeedInt, v); }
    void updateEngine(VstInt32 index) override;
    bool writeOwn(VstInt32 index, float v) override;
    bool readOwn(VstInt32 index, float& v) override;
    bool applyOwn(VstInt32 index, float v) override;
    void valuesApplied() override;
    void afterBlock() override { publishTapLines(); }

private:
    using Base::current;
    using Base::value;

    // Stores first and last (kept in order within 0..1); center and width
    // follow unless the write came through them.
    void storeSpan(float first, float last, bool shapeFromTimes);
    // A write of first, last (the span), center or width, with the tempo
    // sync of first and last applied.
    void writeTimes(VstInt32 index, float v);
    // A synchronised time from its sync record, as its text stores it.
    float syncedTime(VstInt32 index);
    void applySyncedTimes();
    // Copies the taps in use for the editor; on the audio thread once it runs.
    void publishTapLines();

    // The ends of the span an applied program brings, until both are there.
    float appliedFirst = 0.0f;
    float appliedLast = 0.0f;
    DisplayLinesBuffer tapLines;
};

using EchoVST = Echoes<1>;
using EchoStereoVST = Echoes<2>;

extern template class Echoes<1>;
extern template class Echoes<2>;

}  // namespace ort::echoes
