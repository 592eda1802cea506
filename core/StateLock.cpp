#include "core/StateLock.h"

#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <pthread.h>
#endif

namespace ort {
namespace {

// A word naming the calling thread, never 0. Neither call allocates, not even
// on a thread the host created itself (a runtime's own thread object might).
std::uintptr_t thisThread() {
#ifdef _WIN32
    return static_cast<std::uintptr_t>(GetCurrentThreadId()) + 1;
#else
    return static_cast<std::uintptr_t>(pthread_self());
#endif
}

}  // namespace

bool StateLock::heldHere() const { return owner.load(std::memory_order_relaxed) == thisThread(); }

bool StateLock::tryLock() {
    const std::uintptr_t me = thisThread();
    if (owner.load(std::memory_order_relaxed) == me) {
        ++depth;
        return true;
    }
    std::uintptr_t expected = 0;
    if (!owner.compare_exchange_strong(expected, me, std::memory_order_acquire, std::memory_order_relaxed)) return false;
    depth = 1;
    return true;
}

void StateLock::lock() {
    while (!tryLock()) std::this_thread::yield();
}

void StateLock::unlock() {
    if (--depth == 0) owner.store(0, std::memory_order_release);
}

StateLock::Released::Released(StateLock& lock) : lock(lock), depth(lock.heldHere() ? lock.depth : 0) {
    if (depth == 0) return;
    lock.depth = 0;
    lock.owner.store(0, std::memory_order_release);
}

StateLock::Released::~Released() {
    if (depth == 0) return;
    lock.lock();
    lock.depth = depth;
}

}  // namespace ort
