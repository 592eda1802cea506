// The built test effect libraries loaded through their entry point only, as
// a sequencer loads them.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/vst2.h"
#include "tests/support/FakeHost.h"

namespace ort::test {
namespace {

// Signature of the exported entry that the libraries provide.
typedef AEffect* (*Entry)(audioMasterCallback);

class Library {
public:
    // RTLD_NOW resolves every symbol at load time so an unresolved one makes dlopen fail here;
    // RTLD_LOCAL keeps the library's symbols out of the global scope.
    explicit Library(const char* path) : handle(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {}
    ~Library() {
        if (handle) dlclose(handle);
    }
    // The check matters because a null handle passed to dlsym would search the process's global
    // scope instead.
    void* symbol(const char* name) const { return handle ? dlsym(handle, name) : nullptr; }
    Entry entry() const { return reinterpret_cast<Entry>(symbol("VSTPluginMain")); }
    // Whether the library's own image exports `name`: dlsym also finds the
    // symbols of its dependencies (a sanitizer tree's runtime brings in the
    // shared C++ runtime).
    bool exports(const char* name) const {
        // dladdr fills dli_fbase with the base of the image holding an address; equal bases for
        // the entry and the found symbol mean both come from this library.
        Dl_info own{}, found{};
        void* address = symbol(name);
        return address && dladdr(symbol("VSTPluginMain"), &own) && dladdr(address, &found) &&
               own.dli_fbase == found.dli_fbase;
    }
    // Null when dlopen failed; dlerror then explains why.
    void* handle;
};

VstIntPtr dispatch(AEffect* e, VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr,
                   float opt = 0.0f) {
    return e->dispatcher(e, opcode, index, value, ptr, opt);
}

std::string text(AEffect* e, VstInt32 opcode, VstInt32 index = 0) {
    // Zeroed, so an opcode that writes nothing reads back as an empty string.
    char buffer[256] = {};
    dispatch(e, opcode, index, 0, buffer);
    return buffer;
}

TEST(LoadedLibrary, ExportsTheEntryUnderBothNamesAndHidesTheRest) {
    for (const char* path : {ORT_TEST_EFFECT_MONO, ORT_TEST_EFFECT_STEREO}) {
        Library library(path);
        ASSERT_NE(library.handle, nullptr) << dlerror();
        // The entry must be exported as main as well as VSTPluginMain.
        ASSERT_NE(library.symbol("main"), nullptr);
        EXPECT_EQ(library.symbol("main"), library.symbol("VSTPluginMain"))
            << "main forwards to the entry; both must create an effect";
        // Neither the base classes nor the static C++ runtime leak out.
        EXPECT_FALSE(library.exports("_ZN11AudioEffectD2Ev"));
        EXPECT_FALSE(library.exports("_ZSt4cout"));
        // The internal entry name must stay hidden too.
        EXPECT_FALSE(library.exports("ortPluginEntry"));
    }
}

TEST(LoadedLibrary, MonoAndStereoDescriptors) {
    FakeHost host;
    struct Expect {
        const char* path;
        VstInt32 inputs, id, flags;
        const char* name;
    };
    // The mono library carries one more flag bit, the 8 that BaseClassTest shows canMono sets: 60
    // against 52 for the stereo one.
    for (const Expect& x : {Expect{ORT_TEST_EFFECT_MONO, 1, vstFourCC('O', 't', 'T', '1'), 4 | 8 | 16 | 32, "OrtTest"},
                            Expect{ORT_TEST_EFFECT_STEREO, 2, vstFourCC('O', 't', 'T', '2'), 4 | 16 | 32,
                                   "OrtTestStereo"}}) {
        Library library(x.path);
        // Each call of the entry builds a fresh effect, which effClose releases at the end of the
        // loop.
        AEffect* e = library.entry()(host.callback());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->numInputs, x.inputs);
        EXPECT_EQ(e->numOutputs, 2);
        EXPECT_EQ(e->uniqueID, x.id);
        EXPECT_EQ(e->flags, x.flags);
        EXPECT_EQ(text(e, effGetEffectName), x.name);
        EXPECT_EQ(text(e, effGetVendorString), "Ortolab");
        EXPECT_EQ(dispatch(e, effGetVendorVersion), 2);
        EXPECT_EQ(dispatch(e, effIdentify), 0x4E764566);
        EXPECT_EQ(dispatch(e, effGetVstVersion), 2);
        EXPECT_EQ(dispatch(e, effKeysRequired), 1);
        EXPECT_EQ(dispatch(e, 42302988), 42303209);
        // An opcode nothing handles answers 0.
        EXPECT_EQ(dispatch(e, 12345), 0);
        EXPECT_EQ(dispatch(e, effClose), 1);
    }
}

TEST(LoadedLibrary, MainRefusesAHostThatIsNotVst2) {
    FakeHost host;
    host.version = 0;
    Library library(ORT_TEST_EFFECT_MONO);
    // main must refuse the zero-version host exactly as VSTPluginMain does.
    auto viaMain = reinterpret_cast<Entry>(library.symbol("main"));
    EXPECT_EQ(viaMain(host.callback()), nullptr);
    EXPECT_EQ(library.entry()(host.callback()), nullptr);
    EXPECT_EQ(library.entry()(nullptr), nullptr);
}

TEST(LoadedLibrary, ParametersProgramsAndHostTime) {
    FakeHost host;
    host.time.tempo = 133.0;
    // The same filter as kVstTempoValid | kVstTimeSigValid, 0x2400, which the effect is expected
    // to ask with.
    host.time.flags = kVstTempoValid | kVstTimeSigValid;
    Library library(ORT_TEST_EFFECT_MONO);
    AEffect* e = library.entry()(host.callback());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(text(e, effGetParamName, 0), "gain");
    EXPECT_EQ(text(e, effGetParamDisplay, 0), "0.00");
    EXPECT_EQ(text(e, effGetParamLabel, 0), "dB");
    // Gain at normalized 0 shows minus infinity as "-oo".
    e->setParameter(e, 0, 0.0f);
    EXPECT_EQ(text(e, effGetParamDisplay, 0), "-oo");
    // Parameter 2 shows the host's tempo, so reading it triggers a time query.
    EXPECT_EQ(text(e, effGetParamDisplay, 2), "133.0");
    // Asked with the tempo and time-signature filter.
    bool askedForTime = false;
    for (const HostCall& call : host.calls)
        askedForTime |= call.opcode == audioMasterGetTime && call.value == 0x2400;
    EXPECT_TRUE(askedForTime);

    char name[64] = {};
    // Program 1 exists; index 2 answers 0, so there are two programs.
    EXPECT_EQ(dispatch(e, effGetProgramNameIndexed, 1, 0, name), 1);
    EXPECT_STREQ(name, "Second Test");
    EXPECT_EQ(dispatch(e, effGetProgramNameIndexed, 2, 0, name), 0);
    dispatch(e, effSetProgram, 0, 1);
    EXPECT_EQ(text(e, effGetProgramName), "Second Test");
    dispatch(e, effSetProgram, 0, 2);
    // Program 2 is out of range, so the effect stays on program 1.
    EXPECT_EQ(dispatch(e, effGetProgram), 1);
    dispatch(e, effClose);
}

TEST(LoadedLibrary, ProcessesExactSamplesBothWays) {
    FakeHost host;
    Library library(ORT_TEST_EFFECT_STEREO);
    AEffect* e = library.entry()(host.callback());
    ASSERT_NE(e, nullptr);
    e->setParameter(e, 0, 0.75f);  // gain 1.5
    // Resumes the effect before any processing.
    dispatch(e, effMainsChanged, 0, 1);
    std::vector<float> left = {0.25f, -0.5f, 0.0f}, right = {0.125f, 1.0f, -0.25f};
    // Prefilled with 9 so a replacing pass that skipped a sample would show.
    std::vector<float> outL(3, 9.0f), outR(3, 9.0f);
    float* in[2] = {left.data(), right.data()};
    float* out[2] = {outL.data(), outR.data()};
    e->processReplacing(e, in, out, 3);
    // Each sample times 1.5: 0.25 becomes 0.375, 1.0 becomes 1.5.
    EXPECT_EQ(outL, (std::vector<float>{0.375f, -0.75f, 0.0f}));
    EXPECT_EQ(outR, (std::vector<float>{0.1875f, 1.5f, -0.375f}));
    // 0.75 × 32767 = 24575.25, truncated to 24575.
    EXPECT_EQ(dispatch(e, effGetVu), 24575);  // peak 0.75 of the left output
    e->process(e, in, out, 3);                 // accumulates onto what is there
    // 0.375 already in the buffer plus 0.375 added gives 0.75.
    EXPECT_EQ(outL, (std::vector<float>{0.75f, -1.5f, 0.0f}));
    e->processReplacing(e, nullptr, out, 3);  // a host without buffers gets nothing done
    EXPECT_EQ(outL[0], 0.75f);
    dispatch(e, effClose);
}

}  // namespace
}  // namespace ort::test
