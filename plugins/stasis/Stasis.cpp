/*
 * Implements the Stasis effect for the one- and two-channel builds on top of EngineEffect.
 * Parameter writes pass through writeOwn, which keeps left, right, center and duration consistent,
 * snaps a synchronised right end to the tempo grid, and turns each change into engine requests.
 * requestEngine either acts on the engine at once or, while engineDeferred holds, collects request
 * bits for applyEngineRequests to act on later. The editor's two triggers collect phase bits
 * instead, which beforeBlock drains at the start of each block. A sound read from a file goes
 * channel by channel through setBuffer into loadedSound, and captureChanges counts capture-switch
 * changes so the editor can notice them at its idle.
 */
#include "plugins/stasis/Stasis.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/LittleEndian.h"
#include "core/Span.h"
#include "core/dsp/SharedSample.h"
#include "gui/EditorFactory.h"
#include "plugins/stasis/StasisEditor.h"

namespace ort::stasis {
namespace {

// Reads back what a format prints: the value a user would see.
float printedAs(const char* format, float value) {
    // Formats the value, then parses the text back, so the result is the rounded figure the format
    // shows: "%4.0f" turns 123.6 into " 124", which reads back as 124.0f.
    char text[64];
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    return static_cast<float>(std::atof(text));
}

// Every record starts from the same four fields. Only the records of speedint and right, the two
// parameters quantiseSync snaps, are then marked available.
void initialSync(SyncRecord (&records)[kParameterCount]) {
    for (SyncRecord& r : records) r = SyncRecord{0, 0, 1, 4};
    records[kSpeedInt].available = 1;
    records[kRight].available = 1;
}

}  // namespace

// If the engine could not be set up, the library's out-of-memory flag is raised and nothing else
// is built. The editor is created before the bank and the programs are set up.
template <int Channels>
Stasis<Channels>::Stasis(audioMasterCallback host) : Base(host, Base::library().random) {
    if (!this->engine.ok()) {
        Base::library().outOfMemory = 1;
        return;
    }
    this->describeEffect();
    this->editor = gui::createEditor<StasisEditor<Channels>>(this);
    this->suspend();
    this->initialiseBank();
    resetVoices();
    this->setProgram(0);
    this->suspend();
    // These are the same two settings resetVoices makes; they are made again after setProgram(0)
    // and the second suspend, so they hold whatever those calls left behind.
    this->setValue(kLoadSpeed, 0.0f);
    this->setLiveSpeed(Base::kInitialSlideSpeed);
}

// --- records ------------------------------------------------------------------

template <int Channels>
void Stasis<Channels>::initPreset(Preset& record, int) {
    // The values are parsed from the text a user would type, so each stored value is exactly what
    // that text parses to. Pitch goes through textToValue for its parameter instead of a kind, and
    // wet/dry is stored directly as 1.0.
    record.origin = kOriginInitial;
    record.left = parseText(kMillisecondsKind, " 010");
    record.right = parseText(kMillisecondsKind, "1000");
    record.pitch = this->textToValue(kPitch, "   0");
    record.offset = parseText(kPercentKind, "   0");
    record.ranpitch = parseText(kPercentKind, "   0");
    record.randur = parseText(kRandurKind, "   8");
    record.loop = parseText(kLoopKind, "   6");
    record.stereo = parseText(kPercentKind, " 100");
    record.gain = parseText(kGainKind, "   0");
    record.wetDry = 1.0f;
    record.speed = parseText(kSlideKind, "  1");
    initialSync(record.sync);
}

template <int Channels>
void Stasis<Channels>::initProgramHead(Program& record) {
    // Center and duration are derived from the ends the base set: left 0.1 and right 0.5 give
    // center 0.3 and duration 0.4.
    Base::initProgramHead(record);
    record.center = (record.left + record.right) / 2.0f;
    record.duration = record.right - record.left;
}

// --- parameters ---------------------------------------------------------------

template <int Channels>
void Stasis<Channels>::storeSegment(float left, float right) {
    // spanFromEnds yields low, high, center and width together. All four are stored so that the
    // four segment parameters always agree with one another.
    const Span span = spanFromEnds(left, right);
    this->store(kLeft, span.low);
    this->store(kRight, span.high);
    this->store(kCenter, span.center);
    this->store(kDuration, span.width);
}

template <int Channels>
float Stasis<Channels>::syncedRight(float left, float right) {
    // With sync on, the length right - left is snapped through quantiseSync and laid from left,
    // capped at 1. For example, left 0.8 with a snapped length of 0.3 gives 1.0, not 1.1.
    if (!this->isSyncOn(kRight)) return right;
    return std::min(1.0f, left + quantiseSync(kRight, right - left));
}

template <int Channels>
void Stasis<Channels>::updateEngine(VstInt32 index) {
    // Maps one parameter onto its engine setter. Any of the four segment parameters sends both
    // ends as they now stand, and any of the three pitch parameters sends all three.
    StasisEngine<Channels>& engine = this->engine;
    const float v = value(index);
    switch (index) {
        case kWetDry:
            engine.setWetDry(v);
            break;
        case kGain:
            engine.setGainFactor(gainFactor(v));
            break;
        case kLeft:
        case kRight:
        case kCenter:
        case kDuration:
            engine.setSegment(value(kLeft), value(kRight));
            break;
        case kPitch:
        case kOffset:
        case kRanPitch:
            engine.setPitch(value(kPitch), value(kOffset), value(kRanPitch));
            break;
        case kRanDur:
            // Randur goes from its value to milliseconds, then to a fraction of the buffer, both
            // in the current kind context.
            engine.setRandurRange(bufferFraction(randurMilliseconds(v, kindContext()), kindContext()));
            break;
        case kLoop:
            engine.setVoiceCount(voiceCount(v));
            break;
        case kStereo:
            // Stereo 1 gives a spread of 0 and stereo 0 gives 0.5; 0.6 gives 0.2.
            engine.setSpread((1.0f - v) / 2.0f);
            break;
        default:
            break;
    }
}

// The segment's four parameters move together, and each write of them, of
// the pitches or of randur draws the voices' new starts, ends or rates; the
// capture switch and the editor's triggers are not values at all.
template <int Channels>
bool Stasis<Channels>::writeOwn(VstInt32 index, float v) {
    switch (index) {
        case kLeft:
            // Left is clamped to the current right, so it can never pass it, and right stays where
            // it is. engineChanged is called with kLeft for every segment write because
            // updateEngine treats all four segment parameters alike.
            storeSegment(std::min(v, value(kRight)), value(kRight));
            this->engineChanged(kLeft);
            requestEngine(kNewStarts);
            return true;
        case kRight: {
            const float left = value(kLeft);
            // A right below left becomes left, which is a zero-width segment, before the sync snap
            // is applied.
            storeSegment(left, syncedRight(left, v > left ? v : left));
            this->engineChanged(kLeft);
            requestEngine(kNewEnds);
            return true;
        }
        case kCenter:
        case kDuration: {
            // The parameter being written takes the new value and the other keeps its stored one.
            // The lambda lets spanFromShape snap a synchronised right end while it builds the
            // ends. Center and width are then stored again from the span, so they stand as the
            // span gives them rather than as storeSegment recomputed them from the ends.
            const float center = index == kCenter ? v : value(kCenter);
            const float duration = index == kDuration ? v : value(kDuration);
            const Span span =
                spanFromShape(center, duration, [this](float& left, float& right) { right = syncedRight(left, right); });
            storeSegment(span.low, span.high);
            this->store(kCenter, span.center);
            this->store(kDuration, span.width);
            this->engineChanged(kLeft);
            requestEngine(kNewStarts | kNewEnds);
            return true;
        }
        case kPitch:
        case kOffset:
        case kRanPitch:
            this->store(index, v);
            this->engineChanged(index);
            requestEngine(kNewRates);
            return true;
        case kRanDur:
            this->store(index, v);
            this->engineChanged(index);
            requestEngine(kNewStarts | kNewEnds);
            return true;
        case kCapture:
            // Hosts automate on their audio thread: the switch never waits,
            // and the editor reacts at its next idle.
            captureSwitch.store(v > 0.5f, std::memory_order_relaxed);
            requestEngine(kCaptureSwitch);
            captureChanges.fetch_add(1, std::memory_order_release);
            return true;
        case kEditorTriggerA:
        case kEditorTriggerB: {
            // Only a new value acts, so automation that re-sends the same
            // value every block leaves the voices alone. The voices are
            // the audio thread's: it acts at its next block.
            std::atomic<float>& last = triggerValue[index - kEditorTriggerA];
            // exchange returns the previous value, so only a change sets a request bit: 0 then 1
            // acts, while 1 then 1 again does nothing. The release pairs with the acquire in
            // beforeBlock.
            if (last.exchange(v, std::memory_order_relaxed) != v)
                phaseRequests.fetch_or(index == kEditorTriggerA ? kResetRequest : kRandomRequest,
                                       std::memory_order_release);
            return true;
        }
        default:
            return false;
    }
}

template <int Channels>
bool Stasis<Channels>::readOwn(VstInt32 index, float& v) {
    // These three are not held among the stored values, so they are read from their atomics. Any
    // other index returns false and is left to the base.
    if (index == kCapture) v = captureSwitch.load(std::memory_order_relaxed) ? 1.0f : 0.0f;
    else if (index == kEditorTriggerA || index == kEditorTriggerB)
        v = triggerValue[index - kEditorTriggerA].load(std::memory_order_relaxed);
    else return false;
    return true;
}

template <int Channels>
void Stasis<Channels>::getDisplayFor(VstInt32 index, float value, char* text) {
    char buffer[64];
    // The slider shows four decimals with a percent sign. An unsynchronised slide time shows 30 ×
    // value seconds, so 0.5 shows as "15.0 s". Everything else uses the base display, and the copy
    // is limited to kOrtMaxParamTextLen.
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
bool Stasis<Channels>::applyOwn(VstInt32 index, float v) {
    // The two ends are only held here, not stored, until valuesApplied sees both of them.
    if (index == kLeft) appliedLeft = v;
    else if (index == kRight) appliedRight = v;
    else return false;
    return true;
}

// A synchronised right end keeps its length on the grid from the new left.
template <int Channels>
void Stasis<Channels>::valuesApplied() {
    const float left = appliedLeft;
    if (this->isSyncOn(kRight)) {
        // The right end is kept at least at the new left, and applyRightSync then replaces it with
        // left plus the grid length. The applied right is ignored in this case.
        storeSegment(left, std::max(left, value(kRight)));
        applyRightSync();
    } else {
        storeSegment(left, appliedRight);
    }
}

template <int Channels>
void Stasis<Channels>::afterApply() {
    // After a program or a morph is applied, the voices draw new starts, ends and rates all
    // together.
    requestEngine(kNewStarts | kNewEnds | kNewRates);
}

template <int Channels>
void Stasis<Channels>::resetVoices() {
    this->setValue(kLoadSpeed, 0.0f);
    this->setLiveSpeed(Base::kInitialSlideSpeed);
    this->engine.resetVoices();
}

// --- tempo synchronisation ----------------------------------------------------

template <int Channels>
float Stasis<Channels>::quantiseSync(VstInt32 index, float value) {
    // Only speedint and right are snapped; any other index comes back unchanged. Right is turned
    // into milliseconds and read back through "%4.0f", so the snap starts from the whole
    // milliseconds shown. Speedint becomes kSlideRangeSeconds × value, is rounded to one decimal
    // and is then scaled to milliseconds.
    if (index != kSpeedInt && index != kRight) return value;
    SyncRecord& record = this->liveSync[index];
    const KindContext context = kindContext();
    const float v =
        index == kRight
            ? quantiseThroughText(this->tempo, printedAs("%4.0f", bufferMilliseconds(value, context)), record,
                                  "%4.0f", 1.0f, kMillisecondsKind, context)
            : quantiseThroughText(this->tempo, printedAs("%3.1f", kSlideRangeSeconds * value) * 1000.0f, record,
                                  "%5.2f", 1000.0f, kSlideKind, context);
    // Passes the live record and the current program's record for this index to keepSyncChoice.
    keepSyncChoice(current().sync[index], record);
    return v;
}

template <int Channels>
void Stasis<Channels>::applyRightSync() {
    // The grid length in milliseconds comes from the tempo and the live record of right. It is
    // converted to a buffer fraction, laid from left and capped at 1.
    const float length = bufferFraction(this->tempo.durationMs(this->liveSync[kRight]), kindContext());
    const float left = value(kLeft);
    storeSegment(left, std::min(1.0f, left + length));
    this->engineChanged(kLeft);
    requestEngine(kNewEnds);
}

template <int Channels>
void Stasis<Channels>::setSyncOn(VstInt32 index, bool on) {
    Base::setSyncOn(index, on);
    // Turning right's sync on snaps it at once, provided canSync allows it.
    if (index == kRight && on && this->canSync(kRight)) applyRightSync();
}

template <int Channels>
void Stasis<Channels>::syncChanged() {
    Base::syncChanged();
    // A change of tempo or grid re-snaps a synchronised right end.
    if (this->isSyncOn(kRight)) applyRightSync();
}

// --- the captured sound -------------------------------------------------------

template <int Channels>
int Stasis<Channels>::getOverview(float* values, int count, bool whole) {
    // Uses unsigned subtraction, so the elapsed time stays correct across a wrap of nowMs. The
    // first call measures from 0.
    const uint32_t now = this->nowMs();
    const uint32_t elapsed = now - lastOverviewMs;
    lastOverviewMs = now;
    return this->engine.overview(values, count, whole, elapsed);
}

template <int Channels>
void Stasis<Channels>::setBuffer(const float* samples, int32_t writeIndex, bool captured, int channel) {
    // A bad channel or null samples is ignored. If no loaded sound is waiting yet, loadedSound is
    // cleared to zeros first, so the first channel starts a new sound and later channels fill in
    // while the kSoundLoaded bit is still pending.
    if (channel < 0 || channel >= Channels || !samples) return;
    StateHold hold(this->state);
    // Channels arrive one by one; the sound waits whole for the engine.
    if (!(engineRequests.load(std::memory_order_relaxed) & kSoundLoaded))
        loadedSound.assign(static_cast<size_t>(Channels) * kBufferLength, 0.0f);
    std::copy(samples, samples + kBufferLength, loadedSound.begin() + static_cast<std::ptrdiff_t>(channel) * kBufferLength);
    loadedWriteIndex = writeIndex;
    loadedCaptured = captured;
    // The switch follows the loaded sound, so the host reads back the loaded state at once.
    captureSwitch.store(captured, std::memory_order_relaxed);
    requestEngine(kSoundLoaded);
    captureChanges.fetch_add(1, std::memory_order_release);
    this->editorRedraw();
}

template <int Channels>
const float* Stasis<Channels>::getBuffer(int32_t& writeIndex, bool& captured, int channel) const {
    // writeIndex and captured are always filled in; only the pointer depends on the channel, and
    // it is null outside 0 to Channels - 1.
    writeIndex = this->engine.writePosition();
    captured = this->engine.isCaptured();
    return channel >= 0 && channel < Channels ? this->engine.buffer(channel) : nullptr;
}

template <int Channels>
bool Stasis<Channels>::writeSound(FILE* stream) {
    if (!stream || !this->engine.ok()) return false;
    // Layout: unique id, buffer length and write position as words, then a two-byte flag with its
    // low byte first, then each channel's kBufferLength raw floats in turn.
    bool written = writeWord(stream, static_cast<uint32_t>(StasisLayout<Channels>::kUniqueId)) &&
                   writeWord(stream, kBufferLength) && writeWord(stream, static_cast<uint32_t>(this->engine.writePosition()));
    const int16_t captured = this->engine.isCaptured() ? 1 : 0;
    const unsigned char flag[2] = {static_cast<unsigned char>(captured), 0};
    written = written && std::fwrite(flag, 1, 2, stream) == 2;
    // The audio thread may be recording into the buffer: the file gets the
    // samples as each one stands when read.
    std::vector<float> samples(kBufferLength);
    for (int c = 0; c < Channels && written; ++c) {
        const float* buffer = this->engine.buffer(c);
        for (int i = 0; i < kBufferLength; ++i) samples[static_cast<size_t>(i)] = dsp::loadShared(buffer + i);
        written = std::fwrite(samples.data(), sizeof(float), kBufferLength, stream) == kBufferLength;
    }
    return written;
}

template <int Channels>
void Stasis<Channels>::readSound(FILE* stream) {
    // A wrong id or length, or a short header, returns before anything changes.
    if (!stream || !this->engine.ok()) return;
    uint32_t id = 0, length = 0, index = 0;
    unsigned char flag[2];
    if (!readWord(stream, id) || !readWord(stream, length) || !readWord(stream, index)) return;
    if (std::fread(flag, 1, 2, stream) != 2) return;
    if (static_cast<VstInt32>(id) != StasisLayout<Channels>::kUniqueId || length != kBufferLength) return;
    // The whole sound is read before anything changes: a stream that ends
    // early leaves the current sound as it was.
    std::vector<float> samples(static_cast<size_t>(Channels) * kBufferLength);
    if (std::fread(samples.data(), sizeof(float), samples.size(), stream) != samples.size()) return;
    // The two flag bytes are joined low byte first, and any nonzero value counts as captured.
    const bool captured = (flag[0] | flag[1] << 8) != 0;
    for (int c = 0; c < Channels; ++c)
        setBuffer(samples.data() + static_cast<size_t>(c) * kBufferLength, static_cast<int32_t>(index), captured, c);
}

// --- audio --------------------------------------------------------------------

template <int Channels>
void Stasis<Channels>::requestEngine(uint32_t requests) {
    // Deferred requests are ORed together, so requests made more than once before the next block
    // act only once.
    if (this->engineDeferred()) engineRequests.fetch_or(requests, std::memory_order_relaxed);
    else actOnEngine(requests);
}

template <int Channels>
void Stasis<Channels>::applyEngineRequests() {
    // exchange clears the bits as it takes them, so each request acts once.
    if (const uint32_t requests = engineRequests.exchange(0, std::memory_order_relaxed)) actOnEngine(requests);
}

template <int Channels>
void Stasis<Channels>::actOnEngine(uint32_t requests) {
    StasisEngine<Channels>& engine = this->engine;
    // The order matters: the switch is set first, a loaded sound then overrides both the buffers
    // and the capture state, and only after that are starts, ends and rates drawn. The loaded
    // sound is used only when all of its channels are present.
    if (requests & kCaptureSwitch) engine.setCaptured(captureSwitch.load(std::memory_order_relaxed));
    if ((requests & kSoundLoaded) && loadedSound.size() == static_cast<size_t>(Channels) * kBufferLength) {
        for (int c = 0; c < Channels; ++c) engine.loadBuffer(c, loadedSound.data() + static_cast<size_t>(c) * kBufferLength);
        engine.setCaptureState(loadedWriteIndex, loadedCaptured);
    }
    if (requests & kNewStarts) engine.newStarts();
    if (requests & kNewEnds) engine.newEnds();
    if (requests & kNewRates) engine.newRates();
}

template <int Channels>
void Stasis<Channels>::beforeBlock() {
    // The acquire pairs with the release in writeOwn. When both bits are set, the phases are reset
    // and then randomised in the same block.
    const uint32_t requests = phaseRequests.exchange(0, std::memory_order_acquire);
    if (requests & kResetRequest) this->engine.resetPhases();
    if (requests & kRandomRequest) this->engine.randomPhases();
}

// Explicit instantiation makes the definitions in this file exist for the mono and stereo builds.
template class Stasis<1>;
template class Stasis<2>;

}  // namespace ort::stasis
