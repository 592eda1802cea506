/*
 * Writes a surface as a binary P6 image with each pixel as a scale-by-scale block. Each row is
 * widened once into a buffer and written scale times, and the stream's final state gives the
 * result.
 */
#include "tests/gfx/PpmWriter.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace ort::gfx::test {

bool writePpm(const Surface& surface, const std::string& path, int scale) {
    // Scales below 1 are raised to 1, so each pixel still appears once.
    scale = std::max(scale, 1);
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << surface.width() * scale << ' ' << surface.height() * scale << "\n255\n";
    std::vector<char> line(static_cast<std::size_t>(surface.width() * scale) * 3);
    for (int y = 0; y < surface.height(); ++y) {
        std::size_t at = 0;
        for (int x = 0; x < surface.width(); ++x) {
            const Color c = surface.pixel(x, y);
            for (int i = 0; i < scale; ++i) {
                line[at++] = static_cast<char>(c.red());
                line[at++] = static_cast<char>(c.green());
                line[at++] = static_cast<char>(c.blue());
            }
        }
        for (int i = 0; i < scale; ++i) out.write(line.data(), static_cast<std::streamsize>(line.size()));
    }
    return static_cast<bool>(out);
}

}  // namespace ort::gfx::test
