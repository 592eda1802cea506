// State that is "process-wide" in a plug-in library. Each deliverable owns
// one context (a static of its effect class), so several effects linked into
// one binary keep apart exactly as separate libraries would.
#pragma once

#include <cstdint>

namespace ort {

struct LibraryContext {
    // Set by a constructor whose fixed allocation failed; the entry point
    // then discards the half-built effect and answers null.
    int16_t outOfMemory = 0;
};

}  // namespace ort
