#include "plugins/echoes/Echoes.h"

#include <algorithm>
#include <cstdio>

#include "gui/EditorFactory.h"
#include "plugins/echoes/EchoBuiltInPresets.h"
#include "plugins/echoes/EchoEditor.h"
#include "plugins/echoes/EchoParameterMappings.h"

namespace ort::echoes {

template <int Channels>
Echoes<Channels>::Echoes(audioMasterCallback host) : Base(host, library()), engine(library().random) {
    if (!engine.ok()) {
        library().outOfMemory = 1;
        return;
    }
    this->describeEffect();
    this->editor = gui::createEditor<EchoEditor<Channels>>(this);
    suspend();
    this->initialiseBank();
    suspend();
    // Nothing has been heard yet: the taps may start on the first program's
    // times instead of crowding time 0 until the switcher has moved them.
    engine.settleTaps();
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
void Echoes<Channels>::setParameter(VstInt32 index, float value) {
    if (index < 0 || index >= kParameterCount) return;
    const float v = this->beginParameterWrite(index, value);
    if (this->setSharedParameter(index, v)) {
        this->editorRedraw();
        return;
    }
    Program& p = current();
    switch (index) {
        case kWetDry:
            p.wetDry = live[kWetDry] = v;
            engine.setWetDry(v);
            break;
        case kGain:
            p.gain = live[kGain] = v;
            engine.setGainTarget(gainTargetFor(v));
            break;
        case kFirst:
        case kLast:
        case kCenter:
        case kWidth:
            writeTimes(index, v);
            break;
        case kNrOfDel:
            writeTapPairs(v);
            break;
        case kAmpDis:
            p.ampDis = live[kAmpDis] = v;
            engine.setAmplitudeRatio(distributionRatio(v));
            break;
        case kDelDis:
            p.delDis = live[kDelDis] = v;
            engine.setPositionRatio(distributionRatio(v));
            break;
        case kRanDel:
            p.ranDel = live[kRanDel] = storedRandomDeviation(v);
            engine.setRandomScale(randomScaleFor(live[kRanDel]));
            break;
        case kVarRate:
            p.varRate = live[kVarRate] = v;
            engine.setRedrawPeriod(redrawPeriodSamples(v));
            break;
        case kFeedback:
            p.feedback = live[kFeedback] = v;
            engine.setFeedback(v);
            break;
        case kStereo:
            p.stereo = live[kStereo] = v;
            engine.setCrossMix(crossMixFor(v));
            break;
        default:
            break;
    }
    this->editorRedraw();
}

template <int Channels>
float Echoes<Channels>::getParameter(VstInt32 index) {
    float value = 0.0f;
    if (this->getSharedParameter(index, value)) return value;
    // The host moves the span, so it reads the span back.
    if (index == kLast) return live[kLast] - live[kFirst];
    if (index >= kWetDry && index < kLoadSpeed) return live[index];
    return 0.0f;
}

template <int Channels>
void Echoes<Channels>::writeTimes(VstInt32 index, float v) {
    float first = live[kFirst];
    float last = live[kLast];
    bool shapeFromTimes = true;
    if (index == kFirst) {
        const float span = last - first;
        first = this->isSyncOn(kFirst) ? quantiseSync(kFirst, v) : v;
        last = std::min(first + span, 1.0f);
    } else if (index == kLast) {
        last = std::min(first + (this->isSyncOn(kLast) ? quantiseSync(kLast, v) : v), 1.0f);
    } else {
        // The two-dimensional control keeps both its coordinates; only the
        // times are cut at the memory's ends.
        (index == kCenter ? current().center : current().width) = live[index] = v;
        const float center = live[kCenter];
        const float width = live[kWidth];
        first = std::clamp(center - width / 2.0f, 0.0f, 1.0f);
        last = std::clamp(center + width / 2.0f, 0.0f, 1.0f);
        if (this->isSyncOn(kFirst)) first = quantiseSync(kFirst, first);
        if (this->isSyncOn(kLast)) last = std::min(first + quantiseSync(kLast, last - first), 1.0f);
        shapeFromTimes = false;
    }
    storeSpan(first, last, shapeFromTimes);
}

template <int Channels>
void Echoes<Channels>::storeSpan(float first, float last, bool shapeFromTimes) {
    // Records from chunks may hold a last before the first: no negative
    // span may reach the host or the taps.
    first = clampNormalised(first);
    last = std::max(first, clampNormalised(last));
    Program& p = current();
    p.first = live[kFirst] = first;
    p.last = live[kLast] = last;
    if (shapeFromTimes) {
        p.center = live[kCenter] = (first + last) / 2.0f;
        p.width = live[kWidth] = last - first;
    }
    engine.setTapSpan(first, last);
}

template <int Channels>
void Echoes<Channels>::writeTapPairs(float v) {
    current().nrOfDel = live[kNrOfDel] = v;
    // Rebuilds both tap tables for the new count.
    engine.setTapPairs(tapPairsFor(v));
}

template <int Channels>
int Echoes<Channels>::getTapDisplay(float* fractions, float* amplitudes, int room) const {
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
void Echoes<Channels>::applyValues(const float* values) {
    Program& p = current();
    // A synchronised time follows its sync record (which a preset load or
    // the slider may just have replaced) rather than the blend.
    const float first = this->isSyncOn(kFirst) ? syncedTime(kFirst) : values[kMorphFirst];
    const float last = this->isSyncOn(kLast) ? std::min(first + syncedTime(kLast), 1.0f) : values[kMorphLast];
    p.nrOfDel = live[kNrOfDel] = values[kMorphNrOfDel];
    p.ampDis = live[kAmpDis] = values[kMorphAmpDis];
    p.delDis = live[kDelDis] = values[kMorphDelDis];
    p.ranDel = live[kRanDel] = storedRandomDeviation(values[kMorphRanDel]);
    p.varRate = live[kVarRate] = values[kMorphVarRate];
    p.feedback = live[kFeedback] = values[kMorphFeedback];
    p.stereo = live[kStereo] = values[kMorphStereo];
    p.gain = live[kGain] = values[kMorphGain];
    p.wetDry = live[kWetDry] = values[kMorphWetDry];
    engine.setTapPairs(tapPairsFor(live[kNrOfDel]));
    engine.setAmplitudeRatio(distributionRatio(live[kAmpDis]));
    engine.setPositionRatio(distributionRatio(live[kDelDis]));
    storeSpan(first, last, true);
    engine.setGainTarget(gainTargetFor(live[kGain]));
    engine.setRandomScale(randomScaleFor(live[kRanDel]));
    engine.setRedrawPeriod(redrawPeriodSamples(live[kVarRate]));
    engine.setCrossMix(crossMixFor(live[kStereo]));
    engine.setFeedback(live[kFeedback]);
    engine.setWetDry(live[kWetDry]);
    this->editorRedraw();
}

// --- tempo synchronisation ----------------------------------------------------

template <int Channels>
float Echoes<Channels>::quantiseSync(VstInt32 index, float value) {
    if (index != kSpeedInt && index != kFirst && index != kLast) return value;
    SyncRecord& record = this->liveSync[index];
    const KindContext context{};
    float v;
    if (index == kSpeedInt) {
        const float ms = quantiseToGrid(this->tempo, kSlideKind.toUnit(value, context) * 1000.0f, record);
        char text[32];
        std::snprintf(text, sizeof text, "%5.2f", static_cast<double>(ms / 1000.0f));
        v = parseParameter(kSlideKind, text, context);
    } else {
        v = millisecondsText(quantiseToGrid(this->tempo, kMillisecondsKind.toUnit(value, context), record));
    }
    SyncRecord& stored = current().sync[index];
    stored.on = record.on;
    stored.count = record.count;
    stored.note = record.note;
    return v;
}

template <int Channels>
float Echoes<Channels>::syncedTime(VstInt32 index) {
    current().sync[index] = this->liveSync[index];
    return millisecondsText(this->tempo.durationMs(this->liveSync[index]));
}

template <int Channels>
void Echoes<Channels>::applySyncedTimes() {
    float first = live[kFirst];
    float last = live[kLast];
    if (this->isSyncOn(kFirst)) {
        const float span = last - first;
        first = syncedTime(kFirst);
        last = std::min(first + span, 1.0f);
    }
    if (this->isSyncOn(kLast)) last = std::min(first + syncedTime(kLast), 1.0f);
    storeSpan(first, last, true);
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

// --- audio --------------------------------------------------------------------

template <int Channels>
void Echoes<Channels>::run(float** inputs, float** outputs, VstInt32 frames, bool accumulate) {
    if (!engine.ok() || !this->channelsPresent(inputs, outputs)) return;
    this->beginBlock(frames);
    engine.process(inputs, outputs, frames, accumulate);
    publishTapLines();
}

template <int Channels>
void Echoes<Channels>::publishTapLines() {
    DisplayLines& lines = tapLines.writeSlot();
    lines.count = getTapDisplay(lines.position, lines.height, DisplayLines::kCapacity);
    tapLines.publish();
}

template class Echoes<1>;
template class Echoes<2>;

}  // namespace ort::echoes
