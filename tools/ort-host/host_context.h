// The host's side of a session: the transport it reports and what the
// plug-in told it.
#pragma once

#include <map>

#include "host/vst2.h"
#include "host_settings.h"

class HostContext {
public:
    HostContext(const HostSettings& settings, double sampleRate);

    // What audioMasterGetTime answers: null when the user said --no-time.
    VstTimeInfo* timeInfo();
    void setSamplePosition(double samples);

    void recordAutomation(VstInt32 index, float value);
    const std::map<VstInt32, long>& automationCounts() const { return automationCounts_; }
    bool verbose() const { return settings_.verbose; }

private:
    HostSettings settings_;
    VstTimeInfo time_{};
    std::map<VstInt32, long> automationCounts_;
};

// The plug-in calls back before its descriptor exists (from inside the
// entry point and its constructor), so the callback cannot find the host
// through the descriptor's `user` field; it answers from the one context
// made current by this guard for the guard's lifetime.
class CurrentHostContext {
public:
    explicit CurrentHostContext(HostContext& context);
    ~CurrentHostContext();
    CurrentHostContext(const CurrentHostContext&) = delete;
    CurrentHostContext& operator=(const CurrentHostContext&) = delete;
};

VstIntPtr VSTCALLBACK hostCallback(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                   float opt);

// With --verbose: one stderr line per parameter the plug-in automated.
void reportAutomationCounts(const HostContext& context);
