#include "plugins/prism/Prism.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/Span.h"

#include "gui/EditorFactory.h"
#include "plugins/prism/ParameterMapping.h"
#include "plugins/prism/PrismEditor.h"
#include "plugins/prism/PrismPresets.h"

namespace ort::prism {

template <int Channels>
Prism<Channels>::Prism(audioMasterCallback host) : Base(host, Base::library().random) {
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
void Prism<Channels>::updateEngine(VstInt32 index) {
    FilterBankEngine<Channels>& engine = this->engine;
    const float v = value(index);
    switch (index) {
        case kGain:
            engine.setGainTarget(linearGain(v));
            break;
        case kWetDry:
            engine.setWetDry(v);
            break;
        case kLeft:
        case kRight:
        case kCenter:
        case kWidth:
            engine.setPositions(value(kLeft), value(kRight));
            break;
        case kFrDis:
            engine.setSpacingCurve(spacingCurve(v));
            break;
        case kRanFr:
            engine.setRandomDepth(randomAmount(v));
            break;
        case kRanAmp:
            engine.setRedrawChance(randomAmount(v));
            break;
        case kLoop:
            engine.setLineCount(lineCount(v));
            break;
        case kResonance:
            engine.setResonance(v);
            break;
        case kMode:
            // Between two types the bank plays the one the display names:
            // read as it is, every value between would sound high-pass for
            // the whole slide, even from band-pass to low-pass.
            engine.setMode(modeValue(v));
            break;
        case kStereo:
            engine.setCrossMix(crossMix(v));
            break;
        default:
            break;
    }
}

template <int Channels>
void Prism<Channels>::storeRange(float left, float right) {
    const Span span = spanFromEnds(left, right);
    this->store(kLeft, span.low);
    this->store(kRight, span.high);
    this->store(kCenter, span.center);
    this->store(kWidth, span.width);
}

// The range's four parameters move together; a written mode is one of the
// three types, while a morph or the slider keeps the blend in the record,
// so it moves on from where it is.
template <int Channels>
bool Prism<Channels>::writeOwn(VstInt32 index, float v) {
    switch (index) {
        case kLeft:
            storeRange(std::min(v, value(kRight)), value(kRight));
            break;
        case kRight:
            storeRange(value(kLeft), std::max(v, value(kLeft)));
            break;
        case kCenter:
        case kWidth: {
            // Both knobs keep their own values; the ends follow, clamped to
            // the scale.
            this->store(index, v);
            const Span span = spanFromShape(value(kCenter), value(kWidth));
            this->store(kLeft, span.low);
            this->store(kRight, span.high);
            break;
        }
        case kMode:
            this->store(kMode, modeValue(v));
            break;
        default:
            return false;
    }
    this->engineChanged(index);
    return true;
}

// --- morph, slider and programs -----------------------------------------------

template <int Channels>
bool Prism<Channels>::applyOwn(VstInt32 index, float v) {
    // The ends are kept in order once both have arrived.
    if (index != kLeft && index != kRight) return false;
    this->setValue(index, v);
    return true;
}

template <int Channels>
void Prism<Channels>::valuesApplied() {
    storeRange(value(kLeft), value(kRight));
}

// --- tempo synchronisation ----------------------------------------------------

template <int Channels>
float Prism<Channels>::quantiseSpeed(float v) {
    SyncRecord& record = this->liveSync[kSpeedInt];
    const float snapped = quantiseThroughText(this->tempo, 30000.0f * v, record, "%5.2f", 1000.0f, kSlideTimeKind,
                                              this->kindContext());
    current().sync[kSpeedInt] = record;
    return snapped;
}

// --- the editor's view --------------------------------------------------------

template <int Channels>
int Prism<Channels>::getFilterLines(float* positions, int capacity) const {
    const int lines = this->engine.lineCount();
    if (positions)
        for (int i = 0; i < lines && i < capacity; ++i) positions[i] = this->engine.linePosition(i);
    return lines;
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
