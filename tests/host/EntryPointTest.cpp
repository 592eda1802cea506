// The entry point's refusals: an old host, an effect object that could not
// be built, a constructor that ran out of memory.
#include <gtest/gtest.h>

#include "host/PluginEntry.h"
#include "tests/effect/TestEffect.h"
#include "tests/support/FakeHost.h"

namespace ort::test {
namespace {

// Counters reset at the start of each test that reads them.
int g_constructed = 0;
int g_destroyed = 0;

// Constructs like a deliverable whose buffer allocation fails.
template <bool FailAllocation>
class CountingEffect : public AudioEffectX {
public:
    // The flag is reset on every construction, then raised when FailAllocation is set; the entry
    // point inspects it after the constructor returns.
    explicit CountingEffect(audioMasterCallback host) : AudioEffectX(host, 1, 1) {
        ++g_constructed;
        library().outOfMemory = 0;
        if (FailAllocation) library().outOfMemory = 1;
    }
    ~CountingEffect() override { ++g_destroyed; }
    void process(float**, float**, VstInt32) override {}
    // A function-local static inside a class template, so each instantiation has its own context,
    // which the last test checks.
    static LibraryContext& library() {
        static LibraryContext context;
        return context;
    }
};

TEST(EntryPoint, ReturnsTheDescriptorOfAFreshEffect) {
    FakeHost host;
    g_constructed = g_destroyed = 0;
    AEffect* e = createEffect<CountingEffect<false>>(host.callback());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->magic, kEffectMagic);
    EXPECT_EQ(g_constructed, 1);
    ASSERT_GE(host.calls.size(), 1u);
    // The version query is the first thing sent to the host.
    EXPECT_EQ(host.calls.front().opcode, audioMasterVersion);
    EXPECT_EQ(e->dispatcher(e, effClose, 0, 0, nullptr, 0.0f), 1);
    EXPECT_EQ(g_destroyed, 1);
}

TEST(EntryPoint, HostAnsweringZeroToVersionGetsNoEffect) {
    FakeHost host;
    host.version = 0;
    g_constructed = 0;
    // A zero version or a missing callback stops the entry before any effect is constructed.
    EXPECT_EQ(createEffect<CountingEffect<false>>(host.callback()), nullptr);
    EXPECT_EQ(g_constructed, 0);
    EXPECT_EQ(createEffect<CountingEffect<false>>(nullptr), nullptr);
    EXPECT_EQ(g_constructed, 0);
}

TEST(EntryPoint, OutOfMemoryInTheConstructorDiscardsTheEffect) {
    FakeHost host;
    g_constructed = g_destroyed = 0;
    // The effect is built once, destroyed once, and the host gets null.
    EXPECT_EQ(createEffect<CountingEffect<true>>(host.callback()), nullptr);
    EXPECT_EQ(g_constructed, 1);
    EXPECT_EQ(g_destroyed, 1);
}

TEST(EntryPoint, EachEffectClassKeepsItsOwnLibraryState) {
    CountingEffect<true>::library().outOfMemory = 1;
    EXPECT_EQ(CountingEffect<false>::library().outOfMemory, 0);
    EXPECT_EQ(TestEffect<1>::library().outOfMemory, 0);
    EXPECT_NE(&TestEffect<1>::library(), &TestEffect<2>::library());
}

}  // namespace
}  // namespace ort::test
