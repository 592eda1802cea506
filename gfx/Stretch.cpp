#include "gfx/Stretch.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "gfx/Blit.h"

namespace ort::gfx {
namespace {

// The source pixels (first..last, relative to the source rectangle) that
// make up one destination pixel along one axis, and what their weights are
// computed from.
struct Taps {
    std::int64_t first = 0;
    std::int64_t last = 0;
    std::int64_t blend = 0;      // enlarging: the weight of last, of kBlendSteps
    std::int64_t areaBegin = 0;  // shrinking: the covered source span
    std::int64_t areaEnd = 0;
};

constexpr std::int64_t kBlendSteps = 256;

class AxisFilter {
public:
    AxisFilter(std::int64_t destinationSize, std::int64_t sourceSize)
        : destinationSize_(destinationSize),
          sourceSize_(sourceSize),
          shrinking_(destinationSize < sourceSize) {}

    // Weights of all taps of one destination pixel add up to this.
    std::int64_t total() const { return shrinking_ ? sourceSize_ : kBlendSteps; }

    Taps at(std::int64_t i) const {
        Taps taps;
        if (shrinking_) {
            // Destination pixel i covers [i * S, (i + 1) * S) in units of
            // 1/D source pixels, source pixel j covers [j * D, (j + 1) * D).
            taps.areaBegin = i * sourceSize_;
            taps.areaEnd = taps.areaBegin + sourceSize_;
            taps.first = taps.areaBegin / destinationSize_;
            taps.last = (taps.areaEnd - 1) / destinationSize_;
            return taps;
        }
        // The sample position (2i + 1) * S / (2D) - 1/2, in units of 1/(2D).
        const std::int64_t twiceD = 2 * destinationSize_;
        const std::int64_t position = std::max<std::int64_t>(0, (2 * i + 1) * sourceSize_ - destinationSize_);
        taps.first = position / twiceD;
        taps.blend = (position % twiceD) * kBlendSteps / twiceD;
        taps.last = taps.first + 1;
        if (taps.last >= sourceSize_ || taps.blend == 0) {
            taps.last = taps.first = std::min(taps.first, sourceSize_ - 1);
            taps.blend = 0;
        }
        return taps;
    }

    std::int64_t weight(const Taps& taps, std::int64_t j) const {
        if (shrinking_) {
            return std::min((j + 1) * destinationSize_, taps.areaEnd) -
                   std::max(j * destinationSize_, taps.areaBegin);
        }
        if (taps.first == taps.last) return kBlendSteps;
        return j == taps.first ? kBlendSteps - taps.blend : taps.blend;
    }

private:
    std::int64_t destinationSize_;
    std::int64_t sourceSize_;
    bool shrinking_;
};

// Columns are filtered in passes of this many, their taps worked out once
// per pass rather than once per pixel, in a buffer on the stack.
constexpr int kColumnsPerPass = 128;

}  // namespace

void stretchRect(Surface& destination, const Rect& destinationRect, const Surface& source,
                 const Rect& sourceRect) {
    const Rect from = intersection(sourceRect, source.bounds());
    const Rect to = intersection(destinationRect, destination.bounds());
    if (from.isEmpty() || to.isEmpty() || destinationRect.isEmpty()) return;
    // At the same size the filter copies exactly; a block copy is the same
    // result without the arithmetic.
    if (destinationRect.width() == from.width() && destinationRect.height() == from.height()) {
        copyRect(destination, destinationRect.left, destinationRect.top, static_cast<int>(from.width()),
                 static_cast<int>(from.height()), source, from.left, from.top);
        return;
    }

    const AxisFilter columns(destinationRect.width(), from.width());
    const AxisFilter rows(destinationRect.height(), from.height());
    const std::int64_t total = columns.total() * rows.total();
    const auto rounded = [total](std::int64_t sum) {
        return static_cast<std::uint32_t>((2 * sum + total) / (2 * total));
    };

    std::array<Taps, kColumnsPerPass> columnTaps;
    for (int passLeft = to.left; passLeft < to.right; passLeft += kColumnsPerPass) {
        const int passRight = std::min(to.right, passLeft + kColumnsPerPass);
        for (int x = passLeft; x < passRight; ++x) {
            columnTaps[static_cast<std::size_t>(x - passLeft)] =
                columns.at(std::int64_t{x} - destinationRect.left);
        }
        for (int y = to.top; y < to.bottom; ++y) {
            const Taps rowTaps = rows.at(std::int64_t{y} - destinationRect.top);
            std::uint32_t* out = destination.row(y);
            for (int x = passLeft; x < passRight; ++x) {
                const Taps& taps = columnTaps[static_cast<std::size_t>(x - passLeft)];
                std::int64_t red = 0;
                std::int64_t green = 0;
                std::int64_t blue = 0;
                for (std::int64_t j = rowTaps.first; j <= rowTaps.last; ++j) {
                    const std::uint32_t* in = source.row(static_cast<int>(from.top + j)) + from.left;
                    const std::int64_t rowWeight = rows.weight(rowTaps, j);
                    for (std::int64_t i = taps.first; i <= taps.last; ++i) {
                        const std::int64_t w = rowWeight * columns.weight(taps, i);
                        const std::uint32_t pixel = in[i];
                        red += w * ((pixel >> 16) & 0xFF);
                        green += w * ((pixel >> 8) & 0xFF);
                        blue += w * (pixel & 0xFF);
                    }
                }
                out[x] = (rounded(red) << 16) | (rounded(green) << 8) | rounded(blue);
            }
        }
    }
}

void drawBitmapStretched(Surface& destination, const Rect& destinationRect, const Bitmap& bitmap) {
    stretchRect(destination, destinationRect, bitmap, bitmap.bounds());
}

}  // namespace ort::gfx
