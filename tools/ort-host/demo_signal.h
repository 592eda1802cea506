// The built-in demo: eight seconds of mono material synthesised here, so an
// effect can be heard and compared without any sound file. It is laid out
// to show what the project's effects do: notes to capture and repeat,
// transients and silence for echoes, several pitches for a filter bank and
// long decays for a moving-source delay.
//
//   0.00-2.90 s  a plucked phrase in A minor, a note every quarter second
//                (each rings over the next two), ending on a two-note chord
//   3.00-3.40 s  a noise burst with a fast exponential decay
//   3.40-5.00 s  silence: exact zeros
//   5.00-7.90 s  bell notes with long decays, a low A3 under the last two
//   7.90-8.00 s  silence
//
// The samples depend only on the sample rate: everything is computed in
// double from a fixed score and the noise comes from the demo's own
// generator. At most three notes sound at once and none peaks above 0.24,
// so no sample reaches 0.8.
#pragma once

#include <cstdint>
#include <vector>

constexpr double kDemoSeconds = 8.0;

// The demo's length at `sampleRate`: 8 s to the nearest frame.
std::int64_t demoFrames(int sampleRate);

std::vector<float> synthesiseDemo(int sampleRate);
