// Writes a surface as a binary PPM (P6) image, so that a person can look
// at what a test drew. Each pixel becomes a scale x scale block, since the
// editors' pixels are too small to judge at their own size.
#pragma once

#include <string>

#include "gfx/Surface.h"

namespace ort::gfx::test {

// False when the file cannot be written.
bool writePpm(const Surface& surface, const std::string& path, int scale = 1);

}  // namespace ort::gfx::test
