#include "plugins/stasis/Stasis.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "gui/EditorFactory.h"
#include "plugins/stasis/StasisEditor.h"

namespace ort::stasis {
namespace {

// Reads back what a format prints: the value a user would see.
float printedAs(const char* format, float value) {
    char text[64];
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    return static_cast<float>(std::atof(text));
}

void initialSync(SyncRecord (&records)[kParameterCount]) {
    for (SyncRecord& r : records) r = SyncRecord{0, 0, 1, 4};
    records[kSpeedInt].available = 1;
    records[kRight].available = 1;
}

bool putWord(FILE* stream, uint32_t word) {
    unsigned char bytes[4];
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(word >> (8 * i));
    return std::fwrite(bytes, 1, 4, stream) == 4;
}

bool getWord(FILE* stream, uint32_t& word) {
    unsigned char bytes[4];
    if (std::fread(bytes, 1, 4, stream) != 4) return false;
    word = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    return true;
}

}  // namespace

template <int Channels>
Stasis<Channels>::Stasis(audioMasterCallback host) : Base(host, library()), engine(library().random) {
    if (!engine.ok()) {
        library().outOfMemory = 1;
        return;
    }
    this->describeEffect();
    this->editor = gui::createEditor<StasisEditor<Channels>>(this);
    suspend();
    this->initialiseBank();
    resetVoices();
    this->setProgram(0);
    suspend();
    this->loadSpeed = false;
    this->setLiveSpeed(Base::kInitialSlideSpeed);
}

// --- records ------------------------------------------------------------------

template <int Channels>
void Stasis<Channels>::initPreset(Preset& record, int) {
    record.origin = kOriginInitial;
    record.left = parseText(kMillisecondsKind, " 010");
    record.right = parseText(kMillisecondsKind, "1000");
    record.pitch = parseText(*kParameters[kPitch].kind, "   0");
    record.offset = parseText(*kParameters[kOffset].kind, "   0");
    record.ranpitch = parseText(*kParameters[kRanPitch].kind, "   0");
    record.randur = parseText(kRandurKind, "   8");
    record.loop = parseText(kLoopKind, "   6");
    record.stereo = parseText(*kParameters[kStereo].kind, " 100");
    record.gain = parseText(kGainKind, "   0");
    record.wetDry = 1.0f;
    record.speed = parseText(kSlideKind, "  1");
    initialSync(record.sync);
}

template <int Channels>
void Stasis<Channels>::initProgramHead(Program& record) {
    Base::initProgramHead(record);
    record.center = (record.left + record.right) / 2.0f;
    record.duration = record.right - record.left;
}

// --- parameters ---------------------------------------------------------------

template <int Channels>
void Stasis<Channels>::storeSegment(float left, float right) {
    // Records from chunks and files may hold the end before the begin: no
    // negative duration may reach the host or the voices.
    left = clampNormalised(left);
    right = std::max(left, clampNormalised(right));
    Program& p = current();
    p.left = live[kLeft] = left;
    p.right = live[kRight] = right;
    p.center = live[kCenter] = (left + right) / 2.0f;
    p.duration = live[kDuration] = right - left;
    engine.setSegment(left, right);
}

template <int Channels>
float Stasis<Channels>::syncedRight(float left, float right) {
    if (!this->isSyncOn(kRight)) return right;
    return std::min(1.0f, left + quantiseSync(kRight, right - left));
}

template <int Channels>
void Stasis<Channels>::setParameter(VstInt32 index, float value) {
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
            engine.setGainFactor(gainFactor(v));
            break;
        case kLeft:
            storeSegment(std::min(v, live[kRight]), live[kRight]);
            engine.newStarts();
            break;
        case kRight: {
            const float left = live[kLeft];
            storeSegment(left, syncedRight(left, v > left ? v : left));
            engine.newEnds();
            break;
        }
        case kCenter:
        case kDuration: {
            const float center = index == kCenter ? v : live[kCenter];
            const float duration = index == kDuration ? v : live[kDuration];
            const float left = std::clamp(center - duration / 2.0f, 0.0f, 1.0f);
            const float right = std::clamp(center + duration / 2.0f, 0.0f, 1.0f);
            storeSegment(left, syncedRight(left, right));
            // Both coordinates of the 2-D control stay as they were set:
            // recomputing the untouched one from the cut segment would
            // shrink the segment for good each time center meets an edge.
            p.center = live[kCenter] = center;
            p.duration = live[kDuration] = duration;
            engine.newStarts();
            engine.newEnds();
            break;
        }
        case kPitch:
        case kOffset:
        case kRanPitch:
            live[index] = v;
            p.pitch = live[kPitch];
            p.offset = live[kOffset];
            p.ranpitch = live[kRanPitch];
            engine.setPitch(live[kPitch], live[kOffset], live[kRanPitch]);
            engine.newRates();
            break;
        case kRanDur:
            p.randur = live[kRanDur] = v;
            engine.setRandurRange(bufferFraction(randurMilliseconds(v, kindContext()), kindContext()));
            engine.newStarts();
            engine.newEnds();
            break;
        case kLoop:
            p.loop = live[kLoop] = v;
            engine.setVoiceCount(voiceCount(v));
            break;
        case kStereo:
            p.stereo = live[kStereo] = v;
            engine.setSpread((1.0f - v) / 2.0f);
            break;
        case kCapture:
            // Hosts automate on their audio thread: the switch never waits,
            // and the editor reacts at its next idle.
            engine.setCaptured(v > 0.5f);
            captureChanges.fetch_add(1, std::memory_order_release);
            break;
        case kEditorTriggerA:
        case kEditorTriggerB: {
            // Only a new value acts, so automation that re-sends the same
            // value every block leaves the voices alone. The voices are
            // the audio thread's: it acts at its next block.
            std::atomic<float>& last = triggerValue[index - kEditorTriggerA];
            if (last.exchange(v, std::memory_order_relaxed) != v)
                phaseRequests.fetch_or(index == kEditorTriggerA ? kResetRequest : kRandomRequest,
                                       std::memory_order_release);
            break;
        }
        default:
            break;
    }
    this->editorRedraw();
}

template <int Channels>
float Stasis<Channels>::getParameter(VstInt32 index) {
    float value = 0.0f;
    if (this->getSharedParameter(index, value)) return value;
    if (index == kCapture) return engine.isCaptured() ? 1.0f : 0.0f;
    if (index == kEditorTriggerA || index == kEditorTriggerB)
        return triggerValue[index - kEditorTriggerA].load(std::memory_order_relaxed);
    if (index >= kWetDry && index <= kStereo) return live[index];
    return 0.0f;
}

template <int Channels>
void Stasis<Channels>::setParameterAutomated(VstInt32 index, float value) {
    // In host mode the switch and the editor triggers only tell the host.
    if (this->hostModeFlag && index >= kCapture && index <= kEditorTriggerB) {
        this->callHost(audioMasterAutomate, index, 0, nullptr, value);
        return;
    }
    Base::setParameterAutomated(index, value);
}

template <int Channels>
void Stasis<Channels>::getDisplayFor(VstInt32 index, float value, char* text) {
    char buffer[64];
    if (index == kIntSlide) {
        std::snprintf(buffer, sizeof buffer, "%6.4f %%", static_cast<double>(value));
    } else if (index == kSpeedInt && !this->isSyncOn(kSpeedInt)) {
        std::snprintf(buffer, sizeof buffer, "%4.1f s", 30.0 * static_cast<double>(value));
    } else {
        Base::getDisplayFor(index, value, text);
        return;
    }
    vstStringCopy(text, buffer, kOrtMaxParamTextLen);
}

// --- morph and programs -------------------------------------------------------

template <int Channels>
void Stasis<Channels>::applyValues(const float* values) {
    Program& p = current();
    const float left = values[0];
    if (this->isSyncOn(kRight)) {
        storeSegment(left, std::max(left, live[kRight]));
        applyRightSync();
    } else {
        storeSegment(left, values[1]);
    }
    p.pitch = live[kPitch] = values[2];
    p.offset = live[kOffset] = values[3];
    p.ranpitch = live[kRanPitch] = values[4];
    p.randur = live[kRanDur] = values[5];
    p.loop = live[kLoop] = values[6];
    p.stereo = live[kStereo] = values[7];
    p.gain = live[kGain] = values[8];
    p.wetDry = live[kWetDry] = values[9];
    engine.setVoiceCount(voiceCount(live[kLoop]));
    engine.setRandurRange(bufferFraction(randurMilliseconds(live[kRanDur], kindContext()), kindContext()));
    engine.setPitch(live[kPitch], live[kOffset], live[kRanPitch]);
    engine.newStarts();
    engine.newEnds();
    engine.newRates();
    engine.setSpread((1.0f - live[kStereo]) / 2.0f);
    engine.setGainFactor(gainFactor(live[kGain]));
    engine.setWetDry(live[kWetDry]);
    this->editorRedraw();
}

template <int Channels>
void Stasis<Channels>::resetVoices() {
    this->loadSpeed = false;
    this->setLiveSpeed(Base::kInitialSlideSpeed);
    engine.resetVoices();
}

// --- tempo synchronisation ----------------------------------------------------

template <int Channels>
float Stasis<Channels>::quantiseSync(VstInt32 index, float value) {
    if (index != kSpeedInt && index != kRight) return value;
    SyncRecord& record = this->liveSync[index];
    const KindContext context = kindContext();
    float v;
    if (index == kRight) {
        const float ms = quantiseToGrid(this->tempo, printedAs("%4.0f", bufferMilliseconds(value, context)), record);
        char text[32];
        std::snprintf(text, sizeof text, "%4.0f", static_cast<double>(ms));
        v = parseText(kMillisecondsKind, text);
    } else {
        const float ms = quantiseToGrid(this->tempo, printedAs("%3.1f", 30.0f * value) * 1000.0f, record);
        v = clampNormalised(printedAs("%5.2f", ms / 1000.0f) / 30.0f);
    }
    current().sync[index].on = record.on;
    current().sync[index].count = record.count;
    current().sync[index].note = record.note;
    return v;
}

template <int Channels>
void Stasis<Channels>::applyRightSync() {
    const float length = bufferFraction(this->tempo.durationMs(this->liveSync[kRight]), kindContext());
    const float left = live[kLeft];
    storeSegment(left, std::min(1.0f, left + length));
    engine.newEnds();
}

template <int Channels>
void Stasis<Channels>::setSyncOn(VstInt32 index, bool on) {
    Base::setSyncOn(index, on);
    if (index == kRight && on && this->canSync(kRight)) applyRightSync();
}

template <int Channels>
void Stasis<Channels>::syncChanged() {
    Base::syncChanged();
    if (this->isSyncOn(kRight)) applyRightSync();
}

// --- the captured sound -------------------------------------------------------

template <int Channels>
int Stasis<Channels>::getOverview(float* values, int count, bool whole) {
    const uint32_t now = this->nowMs();
    const uint32_t elapsed = now - lastOverviewMs;
    lastOverviewMs = now;
    return engine.overview(values, count, whole, elapsed);
}

template <int Channels>
void Stasis<Channels>::setBuffer(const float* samples, int32_t writeIndex, bool captured, int channel) {
    engine.loadBuffer(channel, samples);
    engine.setCaptureState(writeIndex, captured);
    captureChanges.fetch_add(1, std::memory_order_release);
    this->editorRedraw();
}

template <int Channels>
const float* Stasis<Channels>::getBuffer(int32_t& writeIndex, bool& captured, int channel) const {
    writeIndex = engine.writePosition();
    captured = engine.isCaptured();
    return channel >= 0 && channel < Channels ? engine.buffer(channel) : nullptr;
}

template <int Channels>
bool Stasis<Channels>::writeSound(FILE* stream) {
    if (!stream || !engine.ok()) return false;
    bool written = putWord(stream, static_cast<uint32_t>(StasisLayout<Channels>::kUniqueId)) &&
                   putWord(stream, kBufferLength) && putWord(stream, static_cast<uint32_t>(engine.writePosition()));
    const int16_t captured = engine.isCaptured() ? 1 : 0;
    const unsigned char flag[2] = {static_cast<unsigned char>(captured), 0};
    written = written && std::fwrite(flag, 1, 2, stream) == 2;
    for (int c = 0; c < Channels; ++c)
        written = written && std::fwrite(engine.buffer(c), sizeof(float), kBufferLength, stream) == kBufferLength;
    return written;
}

template <int Channels>
void Stasis<Channels>::readSound(FILE* stream) {
    if (!stream || !engine.ok()) return;
    uint32_t id = 0, length = 0, index = 0;
    unsigned char flag[2];
    if (!getWord(stream, id) || !getWord(stream, length) || !getWord(stream, index)) return;
    if (std::fread(flag, 1, 2, stream) != 2) return;
    if (static_cast<VstInt32>(id) != StasisLayout<Channels>::kUniqueId || length != kBufferLength) return;
    // The whole sound is read before anything changes: a stream that ends
    // early leaves the current sound as it was.
    std::vector<float> samples(static_cast<size_t>(Channels) * kBufferLength);
    if (std::fread(samples.data(), sizeof(float), samples.size(), stream) != samples.size()) return;
    const bool captured = (flag[0] | flag[1] << 8) != 0;
    for (int c = 0; c < Channels; ++c)
        setBuffer(samples.data() + static_cast<size_t>(c) * kBufferLength, static_cast<int32_t>(index), captured, c);
}

// --- audio --------------------------------------------------------------------

template <int Channels>
void Stasis<Channels>::run(float** inputs, float** outputs, VstInt32 frames, bool accumulate) {
    if (!engine.ok() || !this->channelsPresent(inputs, outputs)) return;
    this->beginBlock(frames);
    const uint32_t requests = phaseRequests.exchange(0, std::memory_order_acquire);
    if (requests & kResetRequest) engine.resetPhases();
    if (requests & kRandomRequest) engine.randomPhases();
    engine.process(inputs, outputs, frames, accumulate);
}

template class Stasis<1>;
template class Stasis<2>;

}  // namespace ort::stasis
