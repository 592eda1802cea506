// The Prism effect: 17 parameters over the shared preset bank, driving the
// filter-bank engine. One template serves both builds: the mono build runs
// up to 64 filters from its one input, the stereo build up to 64 pairs.
#pragma once

#include "core/DisplayLines.h"
#include "core/EngineEffect.h"
#include "plugins/prism/FilterBankEngine.h"
#include "plugins/prism/PrismParameters.h"
#include "plugins/prism/PrismRecords.h"

namespace ort::prism {

template <int Channels>
class Prism : public EngineEffect<PrismLayout<Channels>, FilterBankEngine<Channels>> {
    using Base = EngineEffect<PrismLayout<Channels>, FilterBankEngine<Channels>>;

public:
    using Program = typename Base::Program;
    using Preset = typename Base::Preset;

    explicit Prism(audioMasterCallback host);


    void initPreset(Preset& record, int preset) override;
    void initProgramHead(Program& record) override;

    // The editor's filter view: the position 0..1 of each line in use, from
    // the coefficients of the last block (random detuning included), at most
    // `capacity` of them. Returns the line count.
    int getFilterLines(float* positions, int capacity) const;

    // The lines of the last audio block (the constructor's before any), for
    // the editor's thread only.
    const DisplayLines& displayLines() { return filterLines.read(); }

    const FilterBankEngine<Channels>& filterBank() const { return this->engine; }

protected:
    // A synchronised slide speed snaps onto the tempo grid, and comes back
    // through its seconds text "%5.2f" as a typed value would.
    float quantiseSpeed(float v) override;
    void updateEngine(VstInt32 index) override;
    bool writeOwn(VstInt32 index, float v) override;
    bool applyOwn(VstInt32 index, float v) override;
    void valuesApplied() override;
    void afterBlock() override { publishFilterLines(); }

private:
    using Base::current;
    using Base::value;
    // Both ends, the middle and the distance.
    void storeRange(float left, float right);
    // Copies the lines in use for the editor; on the audio thread once it
    // runs. Every line reaches half the view's height.
    void publishFilterLines();

    DisplayLinesBuffer filterLines;
};

using PrismeVST = Prism<1>;
using PrismeStereoVST = Prism<2>;

extern template class Prism<1>;
extern template class Prism<2>;

}  // namespace ort::prism
