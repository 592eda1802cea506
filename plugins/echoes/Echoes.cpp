#include "plugins/echoes/Echoes.h"

#include <algorithm>
#include <cstdio>

#include "core/Span.h"
#include "gui/EditorFactory.h"
#include "plugins/echoes/EchoBuiltInPresets.h"
#include "plugins/echoes/EchoEditor.h"
#include "plugins/echoes/EchoParameterMappings.h"

namespace ort::echoes {

template <int Channels>
Echoes<Channels>::Echoes(audioMasterCallback host) : Base(host, Base::library().random) {
    if (!this->engine.ok()) {
        Base::library().outOfMemory = 1;
        return;
    }
    this->describeEffect();
    this->editor = gui::createEditor<EchoEditor<Channels>>(this);
    this->suspend();
    this->initialiseBank();
    this->suspend();
    // Nothing has been heard yet: the taps may start on the first program's
    // times instead of crowding time 0 until the switcher has moved them.
    this->engine.settleTaps();
    // The live slide time starts at two seconds; the records keep their own.
    this->setLiveSpeed(Base::kInitialSlideSpeed);
    publishTapLines();
}

// --- records ------------------------------------------------------------------

template <int Channels>
void Echoes<Channels>::initPreset(Preset& record, int preset) {
    fillBuiltInPreset(record, preset);
}

template <int Channels>
void Echoes<Channels>::initProgramHead(Program& record) {
    Base::initProgramHead(record);
    record.center = (record.first + record.last) / 2.0f;
    record.width = record.last - record.first;
}

// --- parameters ---------------------------------------------------------------

template <int Channels>
void Echoes<Channels>::updateEngine(VstInt32 index) {
    EchoEngine<Channels>& engine = this->engine;
    const float v = value(index);
    switch (index) {
        case kWetDry:
            engine.setWetDry(v);
            break;
        case kGain:
            engine.setGainTarget(gainTargetFor(v));
            break;
        case kFirst:
        case kLast:
        case kCenter:
        case kWidth:
            engine.setTapSpan(value(kFirst), value(kLast));
            break;
        case kNrOfDel:
            // Rebuilds both tap tables for the new count.
            engine.setTapPairs(tapPairsFor(v));
            break;
        case kAmpDis:
            engine.setAmplitudeRatio(distributionRatio(v));
            break;
        case kDelDis:
            engine.setPositionRatio(distributionRatio(v));
            break;
        case kRanDel:
            engine.setRandomScale(randomScaleFor(v));
            break;
        case kVarRate:
            engine.setRedrawPeriod(redrawPeriodSamples(v));
            break;
        case kFeedback:
            engine.setFeedback(v);
            break;
        case kStereo:
            engine.setCrossMix(crossMixFor(v));
            break;
        default:
            break;
    }
}

// The span's four parameters are the effect's own: moving one end moves the
// others with it, and the ends may follow the tempo.
template <int Channels>
bool Echoes<Channels>::writeOwn(VstInt32 index, float v) {
    if (index != kFirst && index != kLast && index != kCenter && index != kWidth) return false;
    writeTimes(index, v);
    this->engineChanged(kFirst);
    return true;
}

// The host moves the span, so it reads the span back. The two ends are read
// one after the other while another thread may be moving them: the span
// stays within 0..1 whatever pair it reads.
template <int Channels>
bool Echoes<Channels>::readOwn(VstInt32 index, float& v) {
    if (index != kLast) return false;
    v = clampNormalised(value(kLast) - value(kFirst));
    return true;
}

template <int Channels>
void Echoes<Channels>::writeTimes(VstInt32 index, float v) {
    float first = value(kFirst);
    float last = value(kLast);
    if (index == kFirst) {
        const float span = last - first;
        first = this->isSyncOn(kFirst) ? quantiseSync(kFirst, v) : v;
        last = std::min(first + span, 1.0f);
    } else if (index == kLast) {
        last = std::min(first + (this->isSyncOn(kLast) ? quantiseSync(kLast, v) : v), 1.0f);
    } else {
        this->store(index, v);
        const Span span = spanFromShape(value(kCenter), value(kWidth), [this](float& low, float& high) {
            if (this->isSyncOn(kFirst)) low = quantiseSync(kFirst, low);
            if (this->isSyncOn(kLast)) high = std::min(low + quantiseSync(kLast, high - low), 1.0f);
        });
        storeSpan(span.low, span.high, false);
        return;
    }
    storeSpan(first, last, true);
}

template <int Channels>
void Echoes<Channels>::storeSpan(float first, float last, bool shapeFromTimes) {
    const Span span = spanFromEnds(first, last);
    this->store(kFirst, span.low);
    this->store(kLast, span.high);
    if (shapeFromTimes) {
        this->store(kCenter, span.center);
        this->store(kWidth, span.width);
    }
}

template <int Channels>
int Echoes<Channels>::getTapDisplay(float* fractions, float* amplitudes, int room) const {
    const EchoEngine<Channels>& engine = this->engine;
    const int count = engine.tapCount();
    if (!fractions || !amplitudes) return count;
    for (int i = 0; i < count && i < room; ++i) {
        fractions[i] = engine.tapTimeFraction(i);
        amplitudes[i] = engine.tapDisplayAmplitude(i);
    }
    return count;
}

// --- morph, slider and programs -----------------------------------------------

template <int Channels>
bool Echoes<Channels>::applyOwn(VstInt32 index, float v) {
    if (index == kFirst) appliedFirst = v;
    else if (index == kLast) appliedLast = v;
    else return false;
    return true;
}

// A synchronised time follows its sync record (which a preset load or the
// slider may just have replaced) rather than the blend.
template <int Channels>
void Echoes<Channels>::valuesApplied() {
    const float first = this->isSyncOn(kFirst) ? syncedTime(kFirst) : appliedFirst;
    const float last = this->isSyncOn(kLast) ? std::min(first + syncedTime(kLast), 1.0f) : appliedLast;
    storeSpan(first, last, true);
}

// --- tempo synchronisation ----------------------------------------------------

template <int Channels>
float Echoes<Channels>::quantiseSync(VstInt32 index, float value) {
    if (index != kSpeedInt && index != kFirst && index != kLast) return value;
    SyncRecord& record = this->liveSync[index];
    const KindContext context{};
    const float v =
        index == kSpeedInt
            ? quantiseThroughText(this->tempo, kSlideTimeKind.toUnit(value, context) * 1000.0f, record, "%5.2f",
                                  1000.0f, kSlideTimeKind, context)
            : quantiseThroughText(this->tempo, kMillisecondsKind.toUnit(value, context), record,
                                  kMillisecondsKind.displayFormat, 1.0f, kMillisecondsKind, context);
    keepSyncChoice(current().sync[index], record);
    return v;
}

template <int Channels>
float Echoes<Channels>::syncedTime(VstInt32 index) {
    current().sync[index] = this->liveSync[index];
    return millisecondsText(this->tempo.durationMs(this->liveSync[index]));
}

template <int Channels>
void Echoes<Channels>::applySyncedTimes() {
    float first = value(kFirst);
    float last = value(kLast);
    if (this->isSyncOn(kFirst)) {
        const float span = last - first;
        first = syncedTime(kFirst);
        last = std::min(first + span, 1.0f);
    }
    if (this->isSyncOn(kLast)) last = std::min(first + syncedTime(kLast), 1.0f);
    storeSpan(first, last, true);
    this->engineChanged(kFirst);
}

template <int Channels>
void Echoes<Channels>::setSyncOn(VstInt32 index, bool on) {
    Base::setSyncOn(index, on);
    if ((index == kFirst || index == kLast) && on && this->canSync(index)) applySyncedTimes();
}

// A new tempo or metre, or a sync step: synchronised times take their
// records' lengths on the new grid.
template <int Channels>
void Echoes<Channels>::syncChanged() {
    Base::syncChanged();
    if (this->isSyncOn(kFirst) || this->isSyncOn(kLast)) applySyncedTimes();
}

// --- the editor's view --------------------------------------------------------

template <int Channels>
void Echoes<Channels>::publishTapLines() {
    DisplayLines& lines = tapLines.writeSlot();
    lines.count = getTapDisplay(lines.position, lines.height, DisplayLines::kCapacity);
    tapLines.publish();
}

template class Echoes<1>;
template class Echoes<2>;

}  // namespace ort::echoes
