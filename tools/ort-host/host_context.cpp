/*
 * Holds the transport a plug-in asks for and counts automation per parameter. The host callback
 * reaches it through a file-level pointer that CurrentHostContext sets for a scope. Without a
 * current context, a time request answers 0 and automation is dropped. Every other opcode answers
 * 0.
 */
#include "host_context.h"

#include <cstdio>

namespace {

// The version of the interface this host speaks (2.4).
constexpr VstIntPtr kHostVersion = 2400;

// Only one context is current at a time; a newer CurrentHostContext replaces it, and any
// destructor clears it.
HostContext* current = nullptr;

}  // namespace

HostContext::HostContext(const HostSettings& settings, double sampleRate) : settings_(settings) {
    time_.sampleRate = sampleRate;
    time_.tempo = settings.tempo;
    time_.timeSigNumerator = settings.timeSigNumerator;
    time_.timeSigDenominator = settings.timeSigDenominator;
    // Only tempo and time signature are flagged valid; samplePos is filled in by
    // setSamplePosition.
    time_.flags = kVstTempoValid | kVstTimeSigValid;
}

// When timeAvailable is false the plug-in gets a null pointer instead of time info.
VstTimeInfo* HostContext::timeInfo() { return settings_.timeAvailable ? &time_ : nullptr; }

void HostContext::setSamplePosition(double samples) { time_.samplePos = samples; }

void HostContext::recordAutomation(VstInt32 index, float value) {
    // Counts are keyed by parameter index, so each parameter gets its own total in the report.
    ++automationCounts_[index];
    if (settings_.verbose) {
        std::fprintf(stderr, "ort-host: the plug-in automated parameter %d to %g\n", static_cast<int>(index),
                     static_cast<double>(value));
    }
}

CurrentHostContext::CurrentHostContext(HostContext& context) { current = &context; }

CurrentHostContext::~CurrentHostContext() { current = nullptr; }

// `effect` is null while the entry point runs and half-built during the
// plug-in's constructor: it is never looked at.
VstIntPtr VSTCALLBACK hostCallback(AEffect* /*effect*/, VstInt32 opcode, VstInt32 index, VstIntPtr /*value*/,
                                   void* /*ptr*/, float opt) {
    switch (opcode) {
        case audioMasterVersion:
            return kHostVersion;
        case audioMasterGetTime:
            return current == nullptr ? 0 : reinterpret_cast<VstIntPtr>(current->timeInfo());
        case audioMasterAutomate:
            if (current != nullptr) {
                current->recordAutomation(index, opt);
            }
            return 0;
        case audioMasterIdle:
            return 0;
        default:
            return 0;
    }
}

void reportAutomationCounts(const HostContext& context) {
    if (!context.verbose()) {
        return;
    }
    for (const auto& [index, count] : context.automationCounts()) {
        std::fprintf(stderr, "ort-host: parameter %d was automated %ld time%s\n", static_cast<int>(index), count,
                     count == 1 ? "" : "s");
    }
}
