#include "plugins/transit/LookupTables.h"

#include <cmath>

namespace ort::transit {

// Built in double and rounded once, so every platform stores the same floats
// whatever its float sin and sqrt do in the last bit.
LookupTables::LookupTables() {
    const double twoPi = 2.0 * std::acos(-1.0);
    for (int i = 0; i < kTableSize; ++i) {
        const double angle = twoPi * i / kTableSize;
        sine[i] = static_cast<float>(std::sin(angle));
        cosine[i] = static_cast<float>(std::cos(angle));
        root[i] = static_cast<float>(std::sqrt(static_cast<double>(i) / kTableSize));
        const double spread = 1.0 + 0.005 * i;
        attenuation[i] = static_cast<float>(1.0 / (spread * spread));
    }
}

}  // namespace ort::transit
