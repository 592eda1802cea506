// The Transit effect: 13 (mono) or 15 (stereo) parameters over the shared
// preset bank, driving the motion engine. One template serves both builds;
// what differs between them lives in TransitLayout.
#pragma once

#include <array>

#include "core/EngineEffect.h"
#include "core/TripleBuffer.h"
#include "plugins/transit/MotionEngine.h"
#include "plugins/transit/PlanePoint.h"
#include "plugins/transit/TransitParameters.h"
#include "plugins/transit/TransitRecords.h"

namespace ort::transit {

template <int Channels>
class Transit : public EngineEffect<TransitLayout<Channels>, MotionEngine<Channels>> {
    using Base = EngineEffect<TransitLayout<Channels>, MotionEngine<Channels>>;
    using Layout = TransitLayout<Channels>;

public:
    using Program = typename Layout::Program;
    using Preset = typename Layout::Preset;
    static constexpr VstInt32 kLoadSpeed = Layout::kLoadSpeedParam;
    static constexpr VstInt32 kParameterCount = Layout::kNumParams;

    explicit Transit(audioMasterCallback host);

    void setSampleRate(float rate) override;

    // Tempo synchronisation of InterSpd, time and circ fre.
    void setSyncOn(VstInt32 index, bool on) override;
    void syncChanged() override;
    void syncLonger(VstInt32 index) override;
    void syncShorter(VstInt32 index) override;
    void getSyncDisplay(VstInt32 index, char* text) override;

    // The editor's own displays: the preset number and the slider with its unit.
    void getDisplayFor(VstInt32 index, float value, char* text) override;
    void initPreset(Preset& record, int preset) override;

    // Where the trajectory control draws the sources, and how far the delay
    // moved during the last block (in line lengths), as the last audio block
    // left them. For the editor's thread only: the audio thread publishes a
    // whole set after each block, so x and y always belong together.
    struct SourcePositions {
        std::array<EditorSquarePoint, Channels> sources;
        float delayChange;
    };
    SourcePositions sourcePositions() { return published.read(); }

    const MotionEngine<Channels>& motionEngine() const { return this->engine; }

protected:
    float quantiseSpeed(float v) override { return snap(kInterSpd, v); }
    // The engine values derived from one parameter.
    void updateEngine(VstInt32 index) override;
    // A synchronised value snaps onto the tempo grid on its way in.
    bool writeOwn(VstInt32 index, float v) override;
    bool applyOwn(VstInt32 index, float v) override;
    void valuesApplied() override;
    void afterBlock() override { published.publish(enginePositions()); }

private:
    using Base::current;
    using Base::value;

    // A value into the live state and the current program; the slide time
    // also sets the morph's rate.
    void storeValue(VstInt32 index, float v);
    // Onto the tempo grid, the record copied into the current program.
    float snap(VstInt32 index, float v);
    // The synchronised duration becomes the value; `format` writes the
    // duration on its way through the parameter's text conversion.
    void applySync(VstInt32 index, const char* format);
    // Tells the host about a value the effect changed itself (when it did
    // change), and the editor in any case.
    void announceIfChanged(VstInt32 index, float before);
    SourcePositions enginePositions() const;

    TripleBuffer<SourcePositions> published;
};

using TransitVST = Transit<1>;
using TransitStereoVST = Transit<2>;

extern template class Transit<1>;
extern template class Transit<2>;

}  // namespace ort::transit
