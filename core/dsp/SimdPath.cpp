#include "core/dsp/SimdPath.h"

#include <atomic>

namespace ort::dsp {
namespace {

bool processorHasAvx2() {
#if defined(ORT_HAS_AVX2_PATH) && (defined(__GNUC__) || defined(__clang__))
    // The check includes the operating system's support for the wide
    // registers (XGETBV), not only the processor's feature bit.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

std::atomic<int>& currentPath() {
    static std::atomic<int> path{static_cast<int>(processorHasAvx2() ? SimdPath::kAvx2 : SimdPath::kBaseline)};
    return path;
}

// Chosen as the library loads, so the first audio block pays nothing.
[[maybe_unused]] const int chosenAtLoad = currentPath().load(std::memory_order_relaxed);

}  // namespace

bool simdPathAvailable(SimdPath path) {
    if (path == SimdPath::kBaseline) return true;
    if (path == SimdPath::kAvx2) {
        static const bool available = processorHasAvx2();
        return available;
    }
    return false;
}

SimdPath simdPath() { return static_cast<SimdPath>(currentPath().load(std::memory_order_relaxed)); }

bool setSimdPath(SimdPath path) {
    if (!simdPathAvailable(path)) return false;
    currentPath().store(static_cast<int>(path), std::memory_order_relaxed);
    return true;
}

}  // namespace ort::dsp
