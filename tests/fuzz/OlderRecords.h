// The older program records the libraries still take in chunks, made from
// a current record: for the seed corpus.
#pragma once

#include <string>

#include "tests/fuzz/FuzzSupport.h"

namespace ort::fuzz {

// Empty when the library (by file name, "TransitStereo") has no older
// layout or `current` is not one of its program records.
Bytes olderRecord(const std::string& library, const Bytes& current);

}  // namespace ort::fuzz
