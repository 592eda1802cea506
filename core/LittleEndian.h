// 32-bit words as program streams and preset files store them: least
// significant byte first, whatever the byte order of the machine.
#pragma once

#include <cstdint>
#include <cstdio>

namespace ort {

inline void putWord(unsigned char* bytes, uint32_t word) {
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(word >> (8 * i));
}

inline uint32_t getWord(const unsigned char* bytes) {
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

// True only when all four bytes were written; a null stream writes nothing.
inline bool writeWord(FILE* stream, uint32_t word) {
    if (!stream) return false;
    unsigned char bytes[4];
    putWord(bytes, word);
    return std::fwrite(bytes, 1, sizeof bytes, stream) == sizeof bytes;
}

// True only when all four bytes were read; `word` is untouched otherwise.
inline bool readWord(FILE* stream, uint32_t& word) {
    if (!stream) return false;
    unsigned char bytes[4];
    if (std::fread(bytes, 1, sizeof bytes, stream) != sizeof bytes) return false;
    word = getWord(bytes);
    return true;
}

}  // namespace ort
