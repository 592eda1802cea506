// Hands a value from one writing thread to one reading thread without a
// lock and without either ever waiting. There are three slots: the writer
// owns one, the reader owns one, and the third sits in the middle. The
// writer fills its slot and swaps it into the middle; the reader, when the
// middle holds something newer than its own slot, swaps its slot for it.
// Each slot belongs to exactly one side at any moment, so the reader never
// sees a value half written, and the swaps' ordering makes the writer's
// plain stores visible with the slot.
#pragma once

#include <atomic>

namespace ort {

template <class T>
class TripleBuffer {
public:
    // Writer side: the slot to fill, then publish() to hand it over.
    T& writeSlot() { return slots[back]; }
    void publish() { back = middle.exchange(back | kFresh, std::memory_order_acq_rel) & kIndex; }
    void publish(const T& value) {
        writeSlot() = value;
        publish();
    }

    // Reader side: the newest published value, or the one read last when
    // nothing was published since (a default T before the first publish).
    const T& read() {
        if (middle.load(std::memory_order_relaxed) & kFresh)
            front = middle.exchange(front, std::memory_order_acq_rel) & kIndex;
        return slots[front];
    }

private:
    static constexpr unsigned kIndex = 3;
    static constexpr unsigned kFresh = 4;

    T slots[3]{};
    std::atomic<unsigned> middle{1};
    unsigned back = 2;   // the writer's
    unsigned front = 0;  // the reader's
};

}  // namespace ort
