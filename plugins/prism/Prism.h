// The Prism effect: 17 parameters over the shared preset bank, driving the
// filter-bank engine. One template serves both builds: the mono build runs
// up to 64 filters from its one input, the stereo build up to 64 pairs.
#pragma once

#include "core/DisplayLines.h"
#include "core/PresetBankEffect.h"
#include "plugins/prism/FilterBankEngine.h"
#include "plugins/prism/PrismParameters.h"
#include "plugins/prism/PrismRecords.h"

namespace ort::prism {

template <int Channels>
class Prism : public PresetBankEffect<PrismLayout<Channels>> {
    using Base = PresetBankEffect<PrismLayout<Channels>>;

public:
    explicit Prism(audioMasterCallback host);

    static EffectLibrary& library() {
        static EffectLibrary context;
        return context;
    }

    void setParameter(VstInt32 index, float value) override;
    float getParameter(VstInt32 index) override;
    float getVu() override { return engine.takeVu(); }
    // suspend() stays the base's no-op: the filters ring on across a host
    // stop.
    void process(float** inputs, float** outputs, VstInt32 frames) override { run(inputs, outputs, frames, true); }
    void processReplacing(float** inputs, float** outputs, VstInt32 frames) override {
        run(inputs, outputs, frames, false);
    }

    void applyValues(const float* values) override;
    void initPreset(Preset& record, int preset) override;
    void initProgramHead(Program& record) override;

    // The editor's filter view: the position 0..1 of each line in use, from
    // the coefficients of the last block (random detuning included), at most
    // `capacity` of them. Returns the line count.
    int getFilterLines(float* positions, int capacity) const;

    // The lines of the last audio block (the constructor's before any), for
    // the editor's thread only.
    const DisplayLines& displayLines() { return filterLines.read(); }

    const FilterBankEngine<Channels>& filterBank() const { return engine; }

protected:
    // A synchronised slide speed snaps onto the tempo grid, and comes back
    // through its seconds text "%5.2f" as a typed value would.
    float quantiseSpeed(float v) override;

private:
    using Base::current;
    // "left" or "right" moved: both ends, then the middle and the distance.
    void storeRange(float left, float right);
    // "center" or "width" moved: the ends follow, clamped to the scale,
    // while both knobs keep their own values.
    void storeEnds(float left, float right);
    void run(float** inputs, float** outputs, VstInt32 frames, bool accumulate);
    // Copies the lines in use for the editor; on the audio thread once it
    // runs. Every line reaches half the view's height.
    void publishFilterLines();

    FilterBankEngine<Channels> engine;
    float live[kParameterCount] = {};
    DisplayLinesBuffer filterLines;
};

using PrismeVST = Prism<1>;
using PrismeStereoVST = Prism<2>;

extern template class Prism<1>;
extern template class Prism<2>;

}  // namespace ort::prism
