// The library-wide state of one deliverable's effects: what a plug-in
// library holds once for all its instances in a host. Each effect class
// template owns one, so eight effects linked into one binary stay apart.
#pragma once

#include "core/Clock.h"
#include "core/Random.h"
#include "host/LibraryContext.h"

namespace ort {

struct EffectLibrary : LibraryContext {
    // Millisecond conversions use it: 44100 until an instance of the library
    // is given a sample rate, then that rate to the nearest integer. One
    // instance's rate therefore applies to every instance in the host.
    float displaySampleRate = 44100.0f;
    Random random;
    MillisecondClock clock;
};

}  // namespace ort
