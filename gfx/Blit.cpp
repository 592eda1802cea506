#include "gfx/Blit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace ort::gfx {
namespace {

// The offsets i in [0, length) for which both start + i lies in
// [0, destinationSize) and sourceStart + i in [0, sourceSize), in 64 bits
// so that extreme positions and sizes cannot wrap.
struct Span {
    std::int64_t first;
    std::int64_t end;
};

Span commonSpan(int start, int sourceStart, int length, int destinationSize, int sourceSize) {
    const std::int64_t first = std::max<std::int64_t>({0, -std::int64_t{start}, -std::int64_t{sourceStart}});
    const std::int64_t end = std::min<std::int64_t>(
        {length, std::int64_t{destinationSize} - start, std::int64_t{sourceSize} - sourceStart});
    return {first, end};
}

}  // namespace

void copyRect(Surface& destination, int x, int y, int width, int height, const Surface& source, int sourceX,
              int sourceY) {
    const Span columns = commonSpan(x, sourceX, width, destination.width(), source.width());
    const Span rows = commonSpan(y, sourceY, height, destination.height(), source.height());
    if (columns.first >= columns.end || rows.first >= rows.end) return;

    const auto count = static_cast<std::size_t>(columns.end - columns.first);
    const auto copyRow = [&](std::int64_t j) {
        const std::uint32_t* from = source.row(static_cast<int>(sourceY + j)) + (sourceX + columns.first);
        std::uint32_t* to = destination.row(static_cast<int>(y + j)) + (x + columns.first);
        // memmove, since a scroll within one surface overlaps on the same row.
        std::memmove(to, from, count * sizeof(std::uint32_t));
    };
    // Moving a block down within one surface must start at its bottom row,
    // or the rows read later would already be overwritten.
    if (&destination == &source && y > sourceY) {
        for (std::int64_t j = rows.end - 1; j >= rows.first; --j) copyRow(j);
    } else {
        for (std::int64_t j = rows.first; j < rows.end; ++j) copyRow(j);
    }
}

void drawBitmap(Surface& destination, int x, int y, const Bitmap& bitmap) {
    copyRect(destination, x, y, bitmap.width(), bitmap.height(), bitmap, 0, 0);
}

}  // namespace ort::gfx
