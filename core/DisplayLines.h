// What an effect shows its editor as vertical lines (the echo taps, the
// filter frequencies): for each line its place across the view and its
// height, both as fractions 0..1 of the view. The audio thread writes a
// fresh table after every block through a TripleBuffer; the editor reads
// the newest whole table.
#pragma once

#include "core/TripleBuffer.h"

namespace ort {

struct DisplayLines {
    static constexpr int kCapacity = 128;

    int count = 0;  // lines in use, at most kCapacity
    float position[kCapacity] = {};
    float height[kCapacity] = {};
};

using DisplayLinesBuffer = TripleBuffer<DisplayLines>;

}  // namespace ort
