// The program stream: the writing build's unique ID, the record's size in
// 32-bit words, then the record. Preset files are made of it.
#pragma once

#include <cstddef>
#include <cstdio>

#include "host/vst2.h"

namespace ort {

bool writeProgramStream(FILE* stream, VstInt32 uniqueId, const void* record, size_t size);

// Reads from the start of the stream. Accepts only `ownId` (or `acceptAlso`
// when it is not 0) with exactly `size` bytes announced. The record is read
// over what `record` already holds, so a stream that ends early keeps those
// bytes for the missing tail. Returns false, `record` untouched, when the
// stream is refused.
bool readProgramStream(FILE* stream, VstInt32 ownId, VstInt32 acceptAlso, void* record, size_t size);

}  // namespace ort
