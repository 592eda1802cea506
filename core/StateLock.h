// The effect's state (programs, presets, chain, sync records, the morph)
// belongs to one thread at a time. A user-interface thread waits for it; the
// audio thread only tries to take it, and a block that finds it taken runs on
// the engine as it stands, leaving the state's news to the next block. No
// system call and no kernel object: one atomic owner word.
//
// The effect's operations call one another (a chunk sets a program, which
// writes parameters), so the owner may take it again.
#pragma once

#include <atomic>
#include <cstdint>

namespace ort {

class StateLock {
public:
    // Waits while another thread holds it; for user-interface threads only.
    void lock();
    // Takes it if free or already this thread's; never waits.
    bool tryLock();
    void unlock();
    // Whether this thread's hold is its outermost one (holder only).
    bool outermost() const { return depth == 1; }

    // Gives a held lock up entirely for a wait inside a held section (a drag
    // polling the mouse, a modal dialog), and takes it back after; nothing
    // when this thread does not hold it.
    class Released {
    public:
        explicit Released(StateLock& lock);
        ~Released();
        Released(const Released&) = delete;
        Released& operator=(const Released&) = delete;

    private:
        StateLock& lock;
        int depth;
    };

private:
    bool heldHere() const;

    std::atomic<std::uintptr_t> owner{0};
    int depth = 0;  // touched only by the owner
};

// Holds the lock (waiting) for a scope.
class StateHold {
public:
    explicit StateHold(StateLock& lock) : lock(lock) { lock.lock(); }
    ~StateHold() { lock.unlock(); }
    StateHold(const StateHold&) = delete;
    StateHold& operator=(const StateHold&) = delete;

private:
    StateLock& lock;
};

}  // namespace ort
