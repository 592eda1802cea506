// What process reads: the file named IN, or the built-in demo when IN is
// the literal name "demo" (a file of that name is still reachable as
// ./demo). The demo plays at --rate, 44100 Hz unless given.
#pragma once

#include <memory>

#include "options.h"
#include "sample_source.h"

std::unique_ptr<SampleSource> openProcessInput(const Options& options);
