// A scriptable host callback for tests: records what the effect asked of
// the host and answers with values the test sets.
#pragma once

#include <vector>

#include "host/vst2.h"

namespace ort::test {

struct HostCall {
    VstInt32 opcode;
    VstInt32 index;
    VstIntPtr value;
    float opt;
};

class FakeHost {
public:
    FakeHost() { current() = this; }
    ~FakeHost() { current() = nullptr; }
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    VstIntPtr version = 2400;
    VstIntPtr pinAnswer = 0;
    bool offerTime = true;
    VstTimeInfo time{};
    std::vector<HostCall> calls;

    // Time information with a tempo and a metre, as a playing sequencer gives.
    void setTempo(double bpm, VstInt32 numerator, VstInt32 denominator) {
        time.tempo = bpm;
        time.timeSigNumerator = numerator;
        time.timeSigDenominator = denominator;
        time.flags = kVstTempoValid | kVstTimeSigValid;
    }

    int count(VstInt32 opcode) const {
        int n = 0;
        for (const HostCall& call : calls) n += call.opcode == opcode;
        return n;
    }

    static audioMasterCallback callback() { return &dispatch; }

private:
    static FakeHost*& current() {
        static FakeHost* host = nullptr;
        return host;
    }
    static VstIntPtr VSTCALLBACK dispatch(AEffect*, VstInt32 opcode, VstInt32 index, VstIntPtr value, void*,
                                          float opt) {
        FakeHost* host = current();
        if (!host) return 0;
        host->calls.push_back({opcode, index, value, opt});
        switch (opcode) {
            case audioMasterVersion:
                return host->version;
            case audioMasterPinConnected:
                return host->pinAnswer;
            case audioMasterGetTime:
                return host->offerTime ? reinterpret_cast<VstIntPtr>(&host->time) : 0;
            default:
                return 0;
        }
    }
};

}  // namespace ort::test
