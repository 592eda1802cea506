// A small effect used only by the tests: a gain and a soft-clipping drive,
// built as real plug-in libraries the same way a deliverable is, so the
// whole VST 2 boundary is exercised through the entry point.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/AudioEffectX.h"
#include "host/LibraryContext.h"

namespace ort::test {

template <int Channels>
class TestEffect : public AudioEffectX {
    // Mono builds take one input, stereo builds two; both always write two outputs.
    static_assert(Channels == 1 || Channels == 2, "mono or stereo build");

public:
    static constexpr VstInt32 kNumPrograms = 2;
    static constexpr VstInt32 kNumParams = 3;
    enum Param { kGain, kDrive, kTempo };

    // A program is exactly the three normalised values, 12 bytes, which the chunk calls pass as
    // raw memory; the bank of both programs is 24 bytes.
    struct Program {
        float values[kNumParams];
    };
    static_assert(sizeof(Program) == 12, "program chunk record");

    // Every program starts with gain 0.5, which setParameter turns into gain 1 (0 dB). The host
    // tempo is read once here and then again in every block.
    explicit TestEffect(audioMasterCallback host) : AudioEffectX(host, kNumPrograms, kNumParams) {
        setNumInputs(Channels);
        setNumOutputs(2);
        setUniqueID(Channels == 1 ? vstFourCC('O', 't', 'T', '1') : vstFourCC('O', 't', 'T', '2'));
        hasVu(true);
        canMono(Channels == 1);
        canProcessReplacing(true);
        programsAreChunks(true);
        for (Program& p : programs) p = Program{{0.5f, 0.0f, 0.0f}};
        readTempo();
    }

    static LibraryContext& library() {
        static LibraryContext context;
        return context;
    }

    // Tempo is read-only, so values[kTempo] keeps its initial 0. Gain spans 0 to 2 and drive 0 to
    // 9; for example, a gain value of 0.25 gives 0.5.
    void setParameter(VstInt32 index, float value) override {
        if (index == kTempo) return;
        programs[curProgram].values[index] = value;
        if (index == kGain) gain = 2.0f * value;
        if (index == kDrive) drive = 9.0f * value;
    }
    // Returns the stored normalised value, not the derived gain or drive.
    float getParameter(VstInt32 index) override { return programs[curProgram].values[index]; }

    void getParameterName(VstInt32 index, char* text) override {
        static const char* const names[kNumParams] = {"gain", "drive", "tempo"};
        vstStringCopy(text, names[index], kVstMaxParamStrLen);
    }
    void getParameterLabel(VstInt32 index, char* text) override {
        static const char* const labels[kNumParams] = {"dB", "", "bpm"};
        vstStringCopy(text, labels[index], kVstMaxParamStrLen);
    }
    // Gain is shown in dB: value 0.5 gives gain 1 and "0.00", and value 0.25 gives "-6.02". Gain 0
    // shows "-oo", since log10 of 0 is not finite. Tempo shows "none" until the host reports one.
    void getParameterDisplay(VstInt32 index, char* text) override {
        char buffer[32];
        switch (index) {
            case kGain:
                if (gain <= 0.0f) {
                    vstStringCopy(text, "-oo", kOrtMaxParamTextLen);
                    return;
                }
                std::snprintf(buffer, sizeof buffer, "%.2f", 20.0 * std::log10(static_cast<double>(gain)));
                break;
            case kDrive:
                std::snprintf(buffer, sizeof buffer, "%5.2f", static_cast<double>(drive));
                break;
            default:
                if (tempo <= 0.0) std::snprintf(buffer, sizeof buffer, "none");
                else std::snprintf(buffer, sizeof buffer, "%5.1f", tempo);
                break;
        }
        vstStringCopy(text, buffer, kOrtMaxParamTextLen);
    }

    // Each value is replayed through setParameter so that gain and drive follow the newly selected
    // program.
    void setProgram(VstInt32 program) override {
        curProgram = program;
        for (VstInt32 i = 0; i < kNumParams; ++i) setParameter(i, programs[program].values[i]);
    }
    void getProgramName(char* name) override { vstStringCopy(name, programName(curProgram), kVstMaxProgNameLen); }
    bool getProgramNameIndexed(VstInt32, VstInt32 index, char* text) override {
        if (index < 0 || index >= kNumPrograms) return false;
        vstStringCopy(text, programName(index), kVstMaxProgNameLen);
        return true;
    }

    // The pointer aims into the effect's own program array; a preset is the current 12-byte
    // program, a bank both programs.
    VstInt32 getChunk(void** data, bool isPreset) override {
        *data = isPreset ? static_cast<void*>(&programs[curProgram]) : static_cast<void*>(programs);
        return isPreset ? sizeof(Program) : sizeof programs;
    }
    // Data of any other size is refused with 0 and leaves the programs untouched; after the copy,
    // setProgram re-derives gain and drive.
    VstInt32 setChunk(void* data, VstInt32 size, bool isPreset) override {
        if (size != (isPreset ? VstInt32(sizeof(Program)) : VstInt32(sizeof programs))) return 0;
        std::memcpy(isPreset ? static_cast<void*>(&programs[curProgram]) : static_cast<void*>(programs), data,
                    static_cast<size_t>(size));
        setProgram(curProgram);
        return 1;
    }

    float getVu() override { return vu; }
    void suspend() override { vu = 0.0f; }

    bool getEffectName(char* text) override {
        vstStringCopy(text, Channels == 1 ? "OrtTest" : "OrtTestStereo", kVstMaxEffectNameLen);
        return true;
    }
    bool getVendorString(char* text) override {
        vstStringCopy(text, "Ortolab", kVstMaxVendorStrLen);
        return true;
    }
    bool getProductString(char* text) override {
        vstStringCopy(text, "ORT Test Effect", kVstMaxProductStrLen);
        return true;
    }
    VstInt32 getVendorVersion() override { return 2; }

    void process(float** inputs, float** outputs, VstInt32 frames) override { run<true>(inputs, outputs, frames); }
    void processReplacing(float** inputs, float** outputs, VstInt32 frames) override {
        run<false>(inputs, outputs, frames);
    }

    // Test hooks: what the effect saw of its host.
    float sampleRateSeen() const { return sampleRate; }
    VstInt32 blockSizeSeen() const { return blockSize; }
    int derivedSampleRateCalls = 0;
    // Each call is counted before being forwarded to the base.
    void setSampleRate(float rate) override {
        ++derivedSampleRateCalls;
        AudioEffectX::setSampleRate(rate);
    }
    void setVuForTest(float value) { vu = value; }

private:
    static const char* programName(VstInt32 index) { return index == 0 ? "Init Test" : "Second Test"; }

    // When the host returns null or no valid tempo, the previous tempo is kept.
    void readTempo() {
        const VstTimeInfo* time = getTimeInfo(kVstTempoValid | kVstTimeSigValid);
        if (time && (time->flags & kVstTempoValid)) tempo = time->tempo;
    }

    // Dividing by tanh(drive) maps ±1 to ±1 (at drive 9, 0.1 becomes about 0.716); drive 0 passes
    // the signal through instead of dividing 0 by 0.
    float shape(float x) const { return drive == 0.0f ? x : std::tanh(drive * x) / std::tanh(drive); }

    template <bool Accumulate>
    void run(float** inputs, float** outputs, VstInt32 frames) {
        readTempo();
        float peak = 0.0f;
        for (VstInt32 i = 0; i < frames; ++i) {
            float left, right;
            // The mono build writes the left output inverted to the right.
            if constexpr (Channels == 1) {
                left = gain * shape(inputs[0][i]);
                right = -left;
            } else {
                left = gain * shape(inputs[0][i]);
                right = gain * shape(inputs[1][i]);
            }
            if constexpr (Accumulate) {
                outputs[0][i] += left;
                outputs[1][i] += right;
            } else {
                outputs[0][i] = left;
                outputs[1][i] = right;
            }
            // The VU meter shows the absolute peak of the left output over the block.
            peak = std::fmax(peak, std::fabs(left));
        }
        vu = peak;
    }

    Program programs[kNumPrograms];
    float gain = 1.0f;
    float drive = 0.0f;
    double tempo = 0.0;
    float vu = 0.0f;
};

}  // namespace ort::test
