/*
 * Writes and reads the program stream: an eight-byte header holding the unique ID and the record's
 * length in 32-bit words, each stored through putWord and read through getWord, followed by the
 * raw record bytes. Reading rewinds, checks the ID and the announced length, and only then reads
 * the record.
 */
#include "core/ProgramStream.h"

#include <cstdint>

#include "core/LittleEndian.h"

namespace ort {

bool writeProgramStream(FILE* stream, VstInt32 uniqueId, const void* record, size_t size) {
    if (!stream || !record) return false;
    unsigned char header[8];
    putWord(header, static_cast<uint32_t>(uniqueId));
    // The length is announced in words, so a 64-byte record is written as 16.
    putWord(header + 4, static_cast<uint32_t>(size / 4));
    return std::fwrite(header, 1, sizeof header, stream) == sizeof header &&
           std::fwrite(record, 1, size, stream) == size;
}

bool readProgramStream(FILE* stream, VstInt32 ownId, VstInt32 acceptAlso, void* record, size_t size) {
    if (!stream || !record) return false;
    if (std::fseek(stream, 0, SEEK_SET) != 0) return false;
    unsigned char header[8];
    if (std::fread(header, 1, sizeof header, stream) != sizeof header) return false;
    const VstInt32 id = static_cast<VstInt32>(getWord(header));
    // Widened before multiplying by 4, so a large announced word count cannot wrap around onto
    // `size`.
    const uint64_t bytes = static_cast<uint64_t>(getWord(header + 4)) * 4u;
    if (id != ownId && (acceptAlso == 0 || id != acceptAlso)) return false;
    if (bytes != size) return false;
    // A stream that ends early leaves the caller's defaults in the tail.
    const size_t got = std::fread(record, 1, size, stream);
    (void)got;
    return true;
}

}  // namespace ort
