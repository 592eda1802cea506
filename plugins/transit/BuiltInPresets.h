// The sixteen rows every program's grid presets start from, as the texts a
// user would type, so they pass through the parameters' own text
// conversions. The same rows serve both builds.
#pragma once

#include <array>

#include "plugins/transit/TransitRecords.h"

namespace ort::transit {

constexpr int kBuiltInRowCount = 16;

// The parameter each column is read into; the last column is the preset's
// own morph time, read as InterSpd seconds.
constexpr std::array<VstInt32, 9> kBuiltInColumns = {kXPos,    kYPos,    kAmpVar, kMovVar,  kTime,
                                                     kCircAmp, kCircFre, kVolume, kInterSpd};

using BuiltInRow = std::array<const char*, kBuiltInColumns.size()>;

extern const BuiltInRow kBuiltInRows[kBuiltInRowCount];

}  // namespace ort::transit
