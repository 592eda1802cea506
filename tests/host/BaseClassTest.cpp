// The base classes' default answers and the few operations with logic,
// driven through the descriptor exactly as a host drives them.
#include <gtest/gtest.h>

#include <cstring>

#include "host/AudioEffectX.h"
#include "tests/effect/TestEffect.h"
#include "tests/support/FakeHost.h"

namespace ort::test {
namespace {

// Counts destructor runs of both probe classes; the close test resets it before building its
// effect, so the count it checks covers only that effect and its editor.
int g_destroyed = 0;

// Answers getRect with the address of its own rect and counts idle calls, so a test can prove that
// a dispatcher opcode reached the editor rather than being answered by the effect.
class ProbeEditor : public AEffEditor {
public:
    using AEffEditor::AEffEditor;
    ~ProbeEditor() override { ++g_destroyed; }
    // The pointer handed out stays valid as long as the editor lives, which lets the test compare
    // it with &editor->rect.
    VstIntPtr getRect(ERect** r) override {
        *r = &rect;
        return 1;
    }
    // The base open runs first so that isOpen() reports true afterwards; the 1 returned here is
    // what the dispatcher passes back for effEditOpen.
    VstIntPtr open(void* parent) override {
        AEffEditor::open(parent);
        return 1;
    }
    void idle() override { ++idles; }
    ERect rect{0, 0, 200, 300};
    int idles = 0;
};

// Three programs and four parameters; setProgram calls are counted so a test can show that a
// refused effSetProgram never reaches the virtual method.
class ProbeEffect : public AudioEffectX {
public:
    explicit ProbeEffect(audioMasterCallback host) : AudioEffectX(host, 3, 4) {}
    ~ProbeEffect() override { ++g_destroyed; }
    void process(float**, float**, VstInt32) override {}
    // Forwarding to the base keeps curProgram current, which is what effGetProgram reports.
    void setProgram(VstInt32 program) override {
        ++programSets;
        AudioEffectX::setProgram(program);
    }
    void close() override { ++closes; }
    int programSets = 0;
    int closes = 0;
    using AudioEffect::curProgram;
};

// Fills the arguments an opcode ignores with zeros so each call names only the ones it reads.
VstIntPtr dispatch(AEffect* e, VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr,
                   float opt = 0.0f) {
    return e->dispatcher(e, opcode, index, value, ptr, opt);
}

TEST(Descriptor, FilledWithTheDocumentedDefaults) {
    FakeHost host;
    ProbeEffect effect(host.callback());
    const AEffect* e = effect.getAeffect();
    EXPECT_EQ(e->magic, 0x56737450);
    EXPECT_EQ(e->numPrograms, 3);
    EXPECT_EQ(e->numParams, 4);
    EXPECT_EQ(e->numInputs, 1);
    EXPECT_EQ(e->numOutputs, 2);
    EXPECT_EQ(e->flags, 0);
    // The same value the ABI test pins as kDefaultUniqueId.
    EXPECT_EQ(e->uniqueID, vstFourCC('N', 'o', 'E', 'f'));
    EXPECT_EQ(e->version, 1);
    EXPECT_EQ(e->ioRatio, 1.0f);
    EXPECT_EQ(e->object, &effect);
    EXPECT_EQ(e->user, nullptr);
    EXPECT_EQ(e->processDoubleReplacing, nullptr);
    EXPECT_EQ(e->resvd1, 0);
    EXPECT_EQ(e->initialDelay, 0);
    for (char c : e->future) EXPECT_EQ(c, 0);
    // Defaults that hold before the host has sent any rate or block size.
    EXPECT_EQ(effect.getSampleRate(), 44100.0f);
    EXPECT_EQ(effect.getBlockSize(), 1024);
}

TEST(Descriptor, FlagSettersSetAndClearTheirBits) {
    FakeHost host;
    ProbeEffect effect(host.callback());
    effect.hasVu(true);
    effect.canMono(true);
    effect.programsAreChunks(true);
    effect.canProcessReplacing(true);
    // The four setters together give 60; clearing canMono below removes its 8 and leaves 52, so
    // each setter touches only its own bit.
    EXPECT_EQ(effect.getAeffect()->flags, 4 | 8 | 16 | 32);
    effect.canMono(false);
    EXPECT_EQ(effect.getAeffect()->flags, 4 | 16 | 32);
    ProbeEditor* editor = new ProbeEditor(&effect);
    effect.setEditor(editor);
    EXPECT_EQ(effect.getAeffect()->flags & effFlagsHasEditor, effFlagsHasEditor);
    effect.setEditor(nullptr);
    EXPECT_EQ(effect.getAeffect()->flags & effFlagsHasEditor, 0);
    // Once detached, the editor is deleted by the test itself.
    delete editor;
}

TEST(Dispatcher, FixedAnswers) {
    FakeHost host;
    ProbeEffect effect(host.callback());
    AEffect* e = effect.getAeffect();
    EXPECT_EQ(dispatch(e, effIdentify), 0x4E764566);  // 'NvEf'
    EXPECT_EQ(dispatch(e, effGetVstVersion), 2);
    EXPECT_EQ(dispatch(e, effKeysRequired), 1);
    EXPECT_EQ(dispatch(e, effGetPlugCategory), kPlugCategUnknown);
    // Index 2 is within the four parameters.
    EXPECT_EQ(dispatch(e, effCanBeAutomated, 2), 1);
    EXPECT_EQ(dispatch(e, effGetNumProgramCategories), 1);
    EXPECT_EQ(dispatch(e, effConnectInput, 0, 1), 1);
    // Offline passes, positions, variable I/O, speaker layouts, bypass,
    // error text, vendor calls, tail, idle, icon, view position, parameter
    // properties: nothing to offer, whatever the host passes.
    for (VstInt32 opcode : {effGetCurrentPosition, effGetDestinationBuffer, effOfflineNotify, effOfflinePrepare,
                            effOfflineRun, effProcessVarIo, effSetSpeakerArrangement, effSetBypass,
                            effGetErrorText, effVendorSpecific, effGetTailSize, effIdle, effGetIcon,
                            effSetViewPosition, effGetParameterProperties})
        EXPECT_EQ(dispatch(e, opcode, 1, 1, &host, 1.0f), 0) << opcode;
    // 42302988 and 42303209 are ortOpIdentify and ortIdentifyAnswer, written out as raw numbers;
    // ortOpLastPrivate shows that lying inside the private block does not earn an answer, and
    // 0x2857E0F below is one under ortOpFirstPrivate.
    EXPECT_EQ(dispatch(e, 42302988), 42303209);
    EXPECT_EQ(dispatch(e, ortOpPing), ortPingAnswer);
    EXPECT_EQ(dispatch(e, ortOpLastPrivate), 0);
    // Opcodes no row names, and the stream opcodes, which are refused.
    for (VstInt32 opcode : {59, 60, 100, -1, 0x2857E0F, 0x2857E40, 42302989, 42302990})
        EXPECT_EQ(dispatch(e, opcode, 0, 0, &host), 0) << opcode;
    // The category follows the synth flag at the moment of the query.
    effect.isSynth(true);
    EXPECT_EQ(dispatch(e, effGetPlugCategory), kPlugCategSynth);
}

TEST(Dispatcher, SetProgramOutOfRangeIsIgnored) {
    FakeHost host;
    ProbeEffect effect(host.callback());
    AEffect* e = effect.getAeffect();
    // 2 is the last of the three programs.
    dispatch(e, effSetProgram, 0, 2);
    EXPECT_EQ(dispatch(e, effGetProgram), 2);
    for (VstIntPtr bad : {VstIntPtr(3), VstIntPtr(-1), VstIntPtr(1) << 40 >> 8})
        dispatch(e, effSetProgram, 0, bad);
    // Each of 3, -1 and 1<<40>>8 = 4294967296 is refused; cut to 32 bits the last would become 0,
    // a valid program, so the range test must read the whole VstIntPtr, and programSets staying 1
    // shows the check comes before setProgram.
    EXPECT_EQ(dispatch(e, effGetProgram), 2);
    EXPECT_EQ(effect.programSets, 1);
}

TEST(Dispatcher, VuIsScaledBy32767AndTruncated) {
    FakeHost host;
    // TestEffect is used because it can plant a meter value directly.
    TestEffect<1> effect(host.callback());
    AEffect* e = effect.getAeffect();
    effect.setVuForTest(0.5f);
    EXPECT_EQ(dispatch(e, effGetVu), 16383);  // 16383.5
    effect.setVuForTest(1.0f);
    EXPECT_EQ(dispatch(e, effGetVu), 32767);
    effect.setVuForTest(0.99999f);
    EXPECT_EQ(dispatch(e, effGetVu), 32766);
    // Truncation goes toward zero: -16383.5 gives -16383, not -16384; likewise 0.99999 × 32767 =
    // 32766.67 gives 32766.
    effect.setVuForTest(-0.5f);
    EXPECT_EQ(dispatch(e, effGetVu), -16383);
    // A NaN meter value answers 0.
    effect.setVuForTest(std::nanf(""));
    EXPECT_EQ(dispatch(e, effGetVu), 0);
}

TEST(Dispatcher, EditorOpcodesWithoutEditorDoNothing) {
    FakeHost host;
    ProbeEffect effect(host.callback());
    AEffect* e = effect.getAeffect();
    // The pointer starts at a recognisable address so the test can see that the dispatcher left
    // the host's pointer untouched when there is no editor.
    ERect* rect = reinterpret_cast<ERect*>(&host);
    EXPECT_EQ(dispatch(e, effEditGetRect, 0, 0, &rect), 0);
    EXPECT_EQ(rect, reinterpret_cast<ERect*>(&host));
    EXPECT_EQ(dispatch(e, effEditOpen, 0, 0, &host), 0);
    EXPECT_EQ(dispatch(e, effEditIdle), 0);
    EXPECT_EQ(dispatch(e, effEditClose), 0);
}

TEST(Dispatcher, EditorOpcodesReachTheEditor) {
    FakeHost host;
    ProbeEffect effect(host.callback());
    auto* editor = new ProbeEditor(&effect);
    effect.setEditor(editor);
    AEffect* e = effect.getAeffect();
    ERect* rect = nullptr;
    // The editor's rect address is written through ptr and getRect's 1 becomes the answer.
    EXPECT_EQ(dispatch(e, effEditGetRect, 0, 0, &rect), 1);
    ASSERT_EQ(rect, &editor->rect);
    EXPECT_EQ(dispatch(e, effEditOpen, 0, 0, &host), 1);
    EXPECT_TRUE(editor->isOpen());
    dispatch(e, effEditIdle);
    dispatch(e, effEditIdle);
    EXPECT_EQ(editor->idles, 2);
    // Draw answers 0 even with an editor present, and close answers 0 while still closing it.
    EXPECT_EQ(dispatch(e, effEditDraw, 0, 0, &host), 0);
    EXPECT_EQ(dispatch(e, effEditClose), 0);
    EXPECT_FALSE(editor->isOpen());
}

TEST(Dispatcher, NullPointersFromTheHostAreRefused) {
    FakeHost host;
    TestEffect<2> effect(host.callback());
    AEffect* e = effect.getAeffect();
    // value is 12 rather than 0, so even a chunk set that claims a size is refused when ptr is
    // null.
    for (VstInt32 opcode : {effSetProgramName, effGetProgramName, effGetParamLabel, effGetParamDisplay,
                            effGetParamName, effGetChunk, effSetChunk, effGetProgramNameIndexed,
                            effGetInputProperties, effGetEffectName, effGetVendorString, effGetProductString,
                            effCanDo, effEditGetRect})
        EXPECT_EQ(dispatch(e, opcode, 0, 12, nullptr), 0) << opcode;
    // Prefilled so that any write by an out-of-range name query would show.
    char text[64] = "unchanged";
    dispatch(e, effGetParamName, 3, 0, text);
    dispatch(e, effGetParamName, -1, 0, text);
    EXPECT_STREQ(text, "unchanged");
    // An out-of-range read gives 0.
    EXPECT_EQ(e->getParameter(e, 99), 0.0f);
    e->setParameter(e, -4, 1.0f);  // out of range: ignored
}

TEST(Dispatcher, CloseRunsCloseDeletesTheEffectAndAnswersOne) {
    FakeHost host;
    g_destroyed = 0;
    // Allocated with new because effClose deletes the object; a stack object would be destroyed
    // twice.
    ProbeEffect* effect = new ProbeEffect(host.callback());
    effect->setEditor(new ProbeEditor(effect));
    AEffect* e = effect->getAeffect();
    // The effect's own close runs, then the object is deleted, and the answer is still 1.
    EXPECT_EQ(dispatch(e, effClose), 1);
    EXPECT_EQ(g_destroyed, 2);  // the effect and the editor it owned
}

TEST(BaseOperations, SetBlockSizeAndSampleRateStoresBothFieldsOnly) {
    FakeHost host;
    TestEffect<1> effect(host.callback());
    AEffect* e = effect.getAeffect();
    // The block size arrives in value and the rate in opt.
    EXPECT_EQ(dispatch(e, effSetBlockSizeAndSampleRate, 0, 256, nullptr, 48000.0f), 1);
    EXPECT_EQ(effect.blockSizeSeen(), 256);
    EXPECT_EQ(effect.sampleRateSeen(), 48000.0f);
    // Both fields are stored without calling the derived sample-rate hook, whereas
    // effSetSampleRate below does call it.
    EXPECT_EQ(effect.derivedSampleRateCalls, 0);
    dispatch(e, effSetSampleRate, 0, 0, nullptr, 96000.0f);
    EXPECT_EQ(effect.derivedSampleRateCalls, 1);
    EXPECT_EQ(effect.sampleRateSeen(), 96000.0f);
}

TEST(BaseOperations, MasterVersionIsOneWhenTheHostAnswersZero) {
    FakeHost host;
    ProbeEffect effect(host.callback());
    // The fake host reports 2400 unless told otherwise.
    EXPECT_EQ(effect.getMasterVersion(), 2400);
    host.version = 0;
    EXPECT_EQ(effect.getMasterVersion(), 1);
    // With no callback at all, the version falls back to 1 and a time query, here with the tempo
    // and time-signature filter, gives null.
    ProbeEffect orphan(nullptr);
    EXPECT_EQ(orphan.getMasterVersion(), 1);
    EXPECT_EQ(orphan.getTimeInfo(0x2400), nullptr);
}

TEST(BaseOperations, SetParameterAutomatedSetsThenTellsTheHost) {
    FakeHost host;
    TestEffect<1> effect(host.callback());
    effect.setParameterAutomated(TestEffect<1>::kGain, 0.25f);
    // The value is stored first, then exactly one audioMasterAutomate carries the parameter index,
    // 0 for kGain, and the value in opt.
    EXPECT_EQ(effect.getParameter(TestEffect<1>::kGain), 0.25f);
    ASSERT_EQ(host.count(audioMasterAutomate), 1);
    const HostCall& call = host.calls.back();
    EXPECT_EQ(call.opcode, audioMasterAutomate);
    EXPECT_EQ(call.index, 0);
    EXPECT_EQ(call.opt, 0.25f);
}

TEST(BaseOperations, StringCopyAlwaysTerminatesWithinTheLimit) {
    char text[8];
    // Filling with 'x' makes a missing terminator visible to EXPECT_STREQ.
    std::memset(text, 'x', sizeof text);
    // With a limit of 8, seven characters are copied and the eighth byte becomes the terminator.
    vstStringCopy(text, "a long parameter name", 8);
    EXPECT_STREQ(text, "a long ");
    // A null source still leaves an empty, terminated text.
    vstStringCopy(text, nullptr, 8);
    EXPECT_STREQ(text, "");
}

}  // namespace
}  // namespace ort::test
