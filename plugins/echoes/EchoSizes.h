// The fixed sizes of the echo engine. The memory length is a power of two so
// a read or write position wraps with one mask and can never leave it.
#pragma once

namespace ort::echoes {

constexpr int kEchoMemoryLength = 262144;
constexpr int kEchoMemoryMask = kEchoMemoryLength - 1;
constexpr int kMaxTaps = 128;
constexpr int kMaxTapPairs = kMaxTaps / 2;

// Millisecond texts always count samples at this rate, whatever the host's.
constexpr float kDisplayRate = 44100.0f;

}  // namespace ort::echoes
