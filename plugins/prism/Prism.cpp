#include "plugins/prism/Prism.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gui/EditorFactory.h"
#include "plugins/prism/ParameterMapping.h"
#include "plugins/prism/PrismEditor.h"
#include "plugins/prism/PrismPresets.h"

namespace ort::prism {

template <int Channels>
Prism<Channels>::Prism(audioMasterCallback host) : Base(host, library()), engine(library().random) {
    this->describeEffect();
    this->editor = gui::createEditor<PrismEditor<Channels>>(this);
    // Selecting program 0 sets every engine value, the resonance included,
    // before the first block.
    this->initialiseBank();
    this->setLiveSpeed(Base::kInitialSlideSpeed);
    publishFilterLines();
}

// --- records ------------------------------------------------------------------

template <int Channels>
void Prism<Channels>::initPreset(Preset& record, int preset) {
    fillPreset(record, preset);
}

template <int Channels>
void Prism<Channels>::initProgramHead(Program& record) {
    Base::initProgramHead(record);
    record.center = (record.left + record.right) / 2.0f;
    record.width = record.right - record.left;
}

// --- parameters ---------------------------------------------------------------

template <int Channels>
void Prism<Channels>::storeEnds(float left, float right) {
    Program& p = current();
    p.left = live[kLeft] = left;
    p.right = live[kRight] = right;
    engine.setPositions(left, right);
}

template <int Channels>
void Prism<Channels>::storeRange(float left, float right) {
    storeEnds(left, right);
    Program& p = current();
    p.center = live[kCenter] = (left + right) / 2.0f;
    p.width = live[kWidth] = right - left;
}

template <int Channels>
void Prism<Channels>::setParameter(VstInt32 index, float value) {
    if (index < 0 || index >= kParameterCount) return;
    const float v = this->beginParameterWrite(index, value);
    if (this->setSharedParameter(index, v)) {
        this->editorRedraw();
        return;
    }
    Program& p = current();
    switch (index) {
        case kGain:
            p.gain = live[kGain] = v;
            engine.setGainTarget(linearGain(v));
            break;
        case kWetDry:
            p.wetDry = live[kWetDry] = v;
            engine.setWetDry(v);
            break;
        case kLeft:
            storeRange(std::min(v, live[kRight]), live[kRight]);
            break;
        case kRight:
            storeRange(live[kLeft], std::max(v, live[kLeft]));
            break;
        case kCenter:
        case kWidth: {
            if (index == kCenter) p.center = live[kCenter] = v;
            else p.width = live[kWidth] = v;
            const float center = live[kCenter];
            const float half = live[kWidth] / 2.0f;
            storeEnds(std::clamp(center - half, 0.0f, 1.0f), std::clamp(center + half, 0.0f, 1.0f));
            break;
        }
        case kFrDis:
            p.frDis = live[kFrDis] = v;
            engine.setSpacingCurve(spacingCurve(v));
            break;
        case kRanFr:
            p.ranFr = live[kRanFr] = v;
            engine.setRandomDepth(randomAmount(v));
            break;
        case kRanAmp:
            p.ranAmp = live[kRanAmp] = v;
            engine.setRedrawChance(randomAmount(v));
            break;
        case kLoop:
            p.loop = live[kLoop] = v;
            engine.setLineCount(lineCount(v));
            break;
        case kResonance:
            p.resonance = live[kResonance] = v;
            engine.setResonance(v);
            break;
        case kMode:
            p.mode = live[kMode] = modeValue(v);
            engine.setMode(live[kMode]);
            break;
        case kStereo:
            p.stereo = live[kStereo] = v;
            engine.setCrossMix(crossMix(v));
            break;
        default:
            break;
    }
    this->editorRedraw();
}

template <int Channels>
float Prism<Channels>::getParameter(VstInt32 index) {
    float value = 0.0f;
    if (this->getSharedParameter(index, value)) return value;
    if (index >= kGain && index <= kStereo) return live[index];
    return 0.0f;
}

// --- morph, slider and programs -----------------------------------------------

template <int Channels>
void Prism<Channels>::applyValues(const float* values) {
    Program& p = current();
    // Records from chunks and files may hold the top below the bottom: no
    // negative width may reach the host or the filters.
    p.left = live[kLeft] = clampNormalised(values[0]);
    p.right = live[kRight] = std::max(live[kLeft], clampNormalised(values[1]));
    p.frDis = live[kFrDis] = values[2];
    p.ranFr = live[kRanFr] = values[3];
    p.ranAmp = live[kRanAmp] = values[4];
    p.resonance = live[kResonance] = values[5];
    // The record keeps the blend itself, so a morph or the slider moves on
    // from where it is.
    p.mode = live[kMode] = values[6];
    p.loop = live[kLoop] = values[7];
    p.stereo = live[kStereo] = values[8];
    p.gain = live[kGain] = values[9];
    p.center = live[kCenter] = (live[kLeft] + live[kRight]) / 2.0f;
    p.width = live[kWidth] = live[kRight] - live[kLeft];
    p.wetDry = live[kWetDry] = values[10];
    engine.setLineCount(lineCount(live[kLoop]));
    engine.setPositions(live[kLeft], live[kRight]);
    engine.setSpacingCurve(spacingCurve(live[kFrDis]));
    engine.setCrossMix(crossMix(live[kStereo]));
    engine.setGainTarget(linearGain(live[kGain]));
    engine.setRandomDepth(randomAmount(live[kRanFr]));
    engine.setRedrawChance(randomAmount(live[kRanAmp]));
    engine.setResonance(live[kResonance]);
    // Between two types the bank plays the one the display names: read
    // as it is, every value between would sound high-pass for the whole
    // slide, even from band-pass to low-pass.
    engine.setMode(modeValue(live[kMode]));
    engine.setWetDry(live[kWetDry]);
    this->editorRedraw();
}

// --- tempo synchronisation ----------------------------------------------------

template <int Channels>
float Prism<Channels>::quantiseSpeed(float v) {
    SyncRecord& record = this->liveSync[kSpeedInt];
    const float ms = quantiseToGrid(this->tempo, 30000.0f * v, record);
    char text[32];
    std::snprintf(text, sizeof text, "%5.2f", static_cast<double>(ms / 1000.0f));
    current().sync[kSpeedInt] = record;
    return parseParameter(kSlideKind, text, this->kindContext());
}

// --- the editor's view --------------------------------------------------------

template <int Channels>
int Prism<Channels>::getFilterLines(float* positions, int capacity) const {
    const int lines = engine.lineCount();
    if (positions)
        for (int i = 0; i < lines && i < capacity; ++i) positions[i] = engine.linePosition(i);
    return lines;
}

// --- audio --------------------------------------------------------------------

template <int Channels>
void Prism<Channels>::run(float** inputs, float** outputs, VstInt32 frames, bool accumulate) {
    if (!this->channelsPresent(inputs, outputs)) return;
    this->beginBlock(frames);
    if (frames <= 0) return;
    engine.process(inputs, outputs, frames, accumulate);
    publishFilterLines();
}

template <int Channels>
void Prism<Channels>::publishFilterLines() {
    DisplayLines& lines = filterLines.writeSlot();
    lines.count = std::min(getFilterLines(lines.position, DisplayLines::kCapacity), DisplayLines::kCapacity);
    for (int i = 0; i < lines.count; ++i) lines.height[i] = 0.5f;
    filterLines.publish();
}

template class Prism<1>;
template class Prism<2>;

}  // namespace ort::prism
