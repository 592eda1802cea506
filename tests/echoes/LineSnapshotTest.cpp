// The table of lines an audio thread hands to the editor: however the two
// threads interleave, the reader sees whole tables, newer and newer.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/DisplayLines.h"

namespace ort {
namespace {

// Table number g: count 1 + g % 128, every place and height g.
void fill(DisplayLines& lines, int g) {
    lines.count = 1 + g % DisplayLines::kCapacity;
    for (int i = 0; i < DisplayLines::kCapacity; ++i) {
        lines.position[i] = static_cast<float>(g);
        lines.height[i] = i < lines.count ? static_cast<float>(g) : -1.0f;
    }
}

TEST(LineSnapshot, TheReaderNeverSeesATornTable) {
    DisplayLinesBuffer buffer;
    EXPECT_EQ(buffer.read().count, 0);  // nothing published yet
    constexpr int kTables = 200000;
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int g = 1; g <= kTables; ++g) {
            fill(buffer.writeSlot(), g);
            buffer.publish();
        }
        done = true;
    });
    int torn = 0;
    int older = 0;
    int last = 0;
    int reads = 0;
    while (!done.load() || last != kTables) {
        const DisplayLines& lines = buffer.read();
        ++reads;
        const int g = static_cast<int>(lines.position[0]);
        if (g == 0) continue;
        bool whole = lines.count == 1 + g % DisplayLines::kCapacity;
        for (int i = 0; i < DisplayLines::kCapacity; ++i)
            whole = whole && lines.position[i] == static_cast<float>(g) &&
                    lines.height[i] == (i < lines.count ? static_cast<float>(g) : -1.0f);
        torn += !whole;
        older += g < last;
        last = g;
    }
    writer.join();
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(older, 0);
    EXPECT_EQ(last, kTables);  // the newest table arrives in the end
    EXPECT_GT(reads, 1);
}

}  // namespace
}  // namespace ort
