// The Transit parameters as data: each one's name, kind (mapping, display,
// text conversion, steps) and reset default. Both builds' tables share the
// rows of indices 0 to 11.
#pragma once

#include "core/ParameterKind.h"
#include "plugins/transit/TransitRecords.h"

namespace ort::transit {

// The degree sign: one byte of the Windows code page, which Windows hosts
// print, and its UTF-8 form for Linux hosts, which read UTF-8. A Volume
// text starting with "-" and the degree sign reads as the floor, -96 dB.
#if defined(_WIN32)
inline constexpr const char* kDegreeSign = "\xB0";
inline constexpr const char* kVolumeFloorPrefix = "-\xB0";
#else
inline constexpr const char* kDegreeSign = "\xC2\xB0";
inline constexpr const char* kVolumeFloorPrefix = "-\xC2\xB0";
#endif

// Kinds the tempo synchronisation reaches directly.
extern const ParameterKind kMorphTimeKind;  // "InterSpd": 0..30 s
extern const ParameterKind kGlideTimeKind;  // "time": 0..10 s on the display
extern const ParameterKind kOrbitKind;      // "circ fre": −100..+100 Hz, exponential

}  // namespace ort::transit
