// The four curves the sample loop reads instead of calling sin, cos, sqrt or
// pow: one 4096-entry table each, indexed by truncated positions.
#pragma once

#include <array>

namespace ort::transit {

inline constexpr int kTableSize = 4096;
inline constexpr int kTableMask = kTableSize - 1;

struct LookupTables {
    LookupTables();

    // sin and cos of 2π·i/4096: one orbit is 4096 phase steps.
    std::array<float, kTableSize> sine;
    std::array<float, kTableSize> cosine;
    // sqrt(i/4096): indexed by squared distance × 2048, it gives the distance
    // divided by √2, so the plane's corner (distance √2) sits near the end.
    std::array<float, kTableSize> root;
    // (1 + 0.005·i)^−2: the inverse-square level law.
    std::array<float, kTableSize> attenuation;
};

}  // namespace ort::transit
