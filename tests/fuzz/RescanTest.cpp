// A host that rescans its plug-ins loads, opens, closes and unloads each
// library again and again: nothing may stay behind. Here the heap in use
// must not grow over ten more rescans once the first few have run (the
// C++ runtime each library carries reserves 72,704 bytes per load); in the
// AddressSanitizer tree the leak check at exit checks the same.
#include <gtest/gtest.h>
#include <malloc.h>

#include "tests/fuzz/FuzzSupport.h"

namespace ort::fuzz {
namespace {

class Rescan : public ::testing::TestWithParam<std::string> {};

std::size_t heapInUse() { return mallinfo2().uordblks; }

TEST_P(Rescan, LeavesNothingBehind) {
    const auto scan = [&] {
        Library library(GetParam());
        ASSERT_TRUE(library.loaded());
    };
    // The dynamic loader's own tables grow for the first dozen or so loads
    // of a process (a few kilobytes in all); a leak grows with every scan.
    for (int i = 0; i < 20; ++i) scan();
    const std::size_t before = heapInUse();
    for (int i = 0; i < 10; ++i) scan();
    EXPECT_LT(heapInUse(), before + 4096);
}

INSTANTIATE_TEST_SUITE_P(EveryLibrary, Rescan, ::testing::ValuesIn(pluginPaths()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             const std::string name = info.param.substr(info.param.rfind('/') + 1);
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace ort::fuzz
