// The VST 2 binary interface as hosts and plug-ins meet it: record layouts,
// opcode and flag values, calling conventions. Plain C layout, checked below
// with static_asserts on every target (32-bit and 64-bit).
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(_WIN32) && !defined(_WIN64)
#define VSTCALLBACK __cdecl
#else
#define VSTCALLBACK
#endif

typedef int32_t VstInt32;
typedef int16_t VstInt16;
typedef intptr_t VstIntPtr;

struct AEffect;

typedef VstIntPtr(VSTCALLBACK* audioMasterCallback)(AEffect* effect, VstInt32 opcode, VstInt32 index,
                                                    VstIntPtr value, void* ptr, float opt);
typedef VstIntPtr(VSTCALLBACK* AEffectDispatcherProc)(AEffect* effect, VstInt32 opcode, VstInt32 index,
                                                      VstIntPtr value, void* ptr, float opt);
typedef void(VSTCALLBACK* AEffectProcessProc)(AEffect* effect, float** inputs, float** outputs,
                                              VstInt32 sampleFrames);
typedef void(VSTCALLBACK* AEffectProcessDoubleProc)(AEffect* effect, double** inputs, double** outputs,
                                                    VstInt32 sampleFrames);
typedef void(VSTCALLBACK* AEffectSetParameterProc)(AEffect* effect, VstInt32 index, float value);
typedef float(VSTCALLBACK* AEffectGetParameterProc)(AEffect* effect, VstInt32 index);

// Four-character codes as hosts show them: the first character is the most
// significant byte.
constexpr VstInt32 vstFourCC(char a, char b, char c, char d) {
    return static_cast<VstInt32>((static_cast<uint32_t>(static_cast<uint8_t>(a)) << 24) |
                                 (static_cast<uint32_t>(static_cast<uint8_t>(b)) << 16) |
                                 (static_cast<uint32_t>(static_cast<uint8_t>(c)) << 8) |
                                 static_cast<uint32_t>(static_cast<uint8_t>(d)));
}

constexpr VstInt32 kEffectMagic = vstFourCC('V', 's', 't', 'P');

struct AEffect {
    VstInt32 magic;
    AEffectDispatcherProc dispatcher;
    AEffectProcessProc process;
    AEffectSetParameterProc setParameter;
    AEffectGetParameterProc getParameter;
    VstInt32 numPrograms;
    VstInt32 numParams;
    VstInt32 numInputs;
    VstInt32 numOutputs;
    VstInt32 flags;
    VstIntPtr resvd1;
    VstIntPtr resvd2;
    VstInt32 initialDelay;
    VstInt32 realQualities;
    VstInt32 offQualities;
    float ioRatio;
    void* object;
    void* user;
    VstInt32 uniqueID;
    VstInt32 version;
    AEffectProcessProc processReplacing;
    AEffectProcessDoubleProc processDoubleReplacing;
    char future[56];
};

enum VstAEffectFlags : VstInt32 {
    effFlagsHasEditor = 1 << 0,
    effFlagsHasClip = 1 << 1,
    effFlagsHasVu = 1 << 2,
    effFlagsCanMono = 1 << 3,
    effFlagsCanReplacing = 1 << 4,
    effFlagsProgramChunks = 1 << 5,
    effFlagsIsSynth = 1 << 8,
    effFlagsNoSoundInStop = 1 << 9,
    effFlagsExtIsAsync = 1 << 10,
    effFlagsExtHasBuffer = 1 << 11,
    effFlagsCanDoubleReplacing = 1 << 12,
};

enum AEffectOpcodes : VstInt32 {
    effOpen = 0,
    effClose,
    effSetProgram,
    effGetProgram,
    effSetProgramName,
    effGetProgramName,
    effGetParamLabel,
    effGetParamDisplay,
    effGetParamName,
    effGetVu,
    effSetSampleRate,
    effSetBlockSize,
    effMainsChanged,
    effEditGetRect,
    effEditOpen,
    effEditClose,
    effEditDraw,
    effEditMouse,
    effEditKey,
    effEditIdle,
    effEditTop,
    effEditSleep,
    effIdentify,
    effGetChunk,
    effSetChunk,
    // extended opcodes
    effProcessEvents,
    effCanBeAutomated,
    effString2Parameter,
    effGetNumProgramCategories,
    effGetProgramNameIndexed,
    effCopyProgram,
    effConnectInput,
    effConnectOutput,
    effGetInputProperties,
    effGetOutputProperties,
    effGetPlugCategory,
    effGetCurrentPosition,
    effGetDestinationBuffer,
    effOfflineNotify,
    effOfflinePrepare,
    effOfflineRun,
    effProcessVarIo,
    effSetSpeakerArrangement,
    effSetBlockSizeAndSampleRate,
    effSetBypass,
    effGetEffectName,
    effGetErrorText,
    effGetVendorString,
    effGetProductString,
    effGetVendorVersion,
    effVendorSpecific,
    effCanDo,
    effGetTailSize,
    effIdle,
    effGetIcon,
    effSetViewPosition,
    effGetParameterProperties,
    effKeysRequired,
    effGetVstVersion,
};
static_assert(effSetChunk == 24 && effProcessEvents == 25 && effGetVstVersion == 58, "opcode numbering");

enum AudioMasterOpcodes : VstInt32 {
    audioMasterAutomate = 0,
    audioMasterVersion,
    audioMasterCurrentId,
    audioMasterIdle,
    audioMasterPinConnected,
    audioMasterWantMidi = 6,
    audioMasterGetTime,
    audioMasterProcessEvents,
    audioMasterTempoAt = 10,
    audioMasterGetNumAutomatableParameters,
    audioMasterGetParameterQuantization,
    audioMasterIOChanged,
    audioMasterNeedIdle,
    audioMasterSizeWindow,
    audioMasterGetSampleRate,
    audioMasterGetBlockSize,
    audioMasterGetInputLatency,
    audioMasterGetOutputLatency,
    audioMasterGetPreviousPlug,
    audioMasterGetNextPlug,
    audioMasterWillReplaceOrAccumulate,
    audioMasterGetCurrentProcessLevel,
    audioMasterGetAutomationState,
    audioMasterOfflineStart,
    audioMasterOfflineRead,
    audioMasterOfflineWrite,
    audioMasterOfflineGetCurrentPass,
    audioMasterOfflineGetCurrentMetaPass,
    audioMasterSetOutputSampleRate,
    audioMasterGetSpeakerArrangement,
    audioMasterGetVendorString,
    audioMasterGetProductString,
    audioMasterGetVendorVersion,
    audioMasterVendorSpecific,
    audioMasterSetIcon,
    audioMasterCanDo,
    audioMasterGetLanguage,
    audioMasterOpenWindow,
    audioMasterCloseWindow,
    audioMasterGetDirectory,
    audioMasterUpdateDisplay,
    // A control's gesture: a host in touch-automation mode records the
    // parameter's writes between these two.
    audioMasterBeginEdit,
    audioMasterEndEdit,
};
static_assert(audioMasterGetTime == 7 && audioMasterUpdateDisplay == 42 && audioMasterBeginEdit == 43 &&
                  audioMasterEndEdit == 44,
              "host opcode numbering");

// What effIdentify answers: the effect is a VST 2 effect ('NvEf').
constexpr VstInt32 kEffectIdentify = vstFourCC('N', 'v', 'E', 'f');
// The uniqueID a descriptor carries before the plug-in sets its own.
constexpr VstInt32 kDefaultUniqueId = vstFourCC('N', 'o', 'E', 'f');

// The project's private opcode block. Sequencers never send these; the
// project's own host and tests do. Each answers 0 to anything unexpected.
enum OrtPrivateOpcodes : VstInt32 {
    ortOpIdentify = 0x2857E0C,      // answers ortIdentifyAnswer
    ortOpWriteProgram = 0x2857E0D,  // program to a stdio stream: refused
    ortOpReadProgram = 0x2857E0E,   // program from a stdio stream: refused
    ortOpFirstPrivate = 0x2857E10,  // first opcode of the test/host channel
    ortOpPing = ortOpFirstPrivate,  // answers ortPingAnswer: the library speaks the channel
    ortOpClockSetManual,            // value = ms: the library's clock stands at value from now on
    ortOpClockAdvance,              // value = ms: a manual clock moves on by value
    ortOpClockSystem,               // the library's clock follows the system clock again
    ortOpRandomReset,               // value = state (0 means the unseeded state 1)
    ortOpMorphPosition,             // answers the morph position in millionths
    ortOpSavePresetFile,            // ptr: a path; writes the preset file there, answers 1 when written whole
    ortOpLoadPresetFile,            // ptr: a path; loads the preset file, answers 1 when its program was taken
    ortOpSimdPath,                  // value: kernel path to use (0 SSE2, 1 AVX2, -1 keep); answers the path in use
    // The editor's opcodes; their records are in platform/EditorChannel.h.
    ortOpEditorHeadless = 0x2857E20,  // value 1: editors open headless; 0: native. Refused while one is open
    ortOpEditorEvent,                 // ptr: an OrtEditorEvent queued for the next effEditIdle
    ortOpEditorPixels,                // ptr: an OrtEditorPixels filled with the headless window's pixels
    ortOpEditorFileAnswer,            // ptr: a path (null: cancel) queued with the events; each dialog takes the next
    ortOpLastPrivate = 0x2857E3F,   // the block is 48 opcodes wide
};
constexpr VstIntPtr ortIdentifyAnswer = 0x2857EE9;
constexpr VstIntPtr ortPingAnswer = 0x4F525431;  // 'ORT1'

enum VstTimeInfoFlags : VstInt32 {
    kVstTransportChanged = 1,
    kVstTransportPlaying = 1 << 1,
    kVstTransportCycleActive = 1 << 2,
    kVstTransportRecording = 1 << 3,
    kVstAutomationWriting = 1 << 6,
    kVstAutomationReading = 1 << 7,
    kVstNanosValid = 1 << 8,
    kVstPpqPosValid = 1 << 9,
    kVstTempoValid = 1 << 10,
    kVstBarsValid = 1 << 11,
    kVstCyclePosValid = 1 << 12,
    kVstTimeSigValid = 1 << 13,
    kVstSmpteValid = 1 << 14,
    kVstClockValid = 1 << 15,
};

struct VstTimeInfo {
    double samplePos;
    double sampleRate;
    double nanoSeconds;
    double ppqPos;
    double tempo;
    double barStartPos;
    double cycleStartPos;
    double cycleEndPos;
    VstInt32 timeSigNumerator;
    VstInt32 timeSigDenominator;
    VstInt32 smpteOffset;
    VstInt32 smpteFrameRate;
    VstInt32 samplesToNextClock;
    VstInt32 flags;
};

struct ERect {
    VstInt16 top;
    VstInt16 left;
    VstInt16 bottom;
    VstInt16 right;
};

enum VstPinPropertiesFlags : VstInt32 {
    kVstPinIsActive = 1,
    kVstPinIsStereo = 2,
    kVstPinUseSpeaker = 4,
};

struct VstPinProperties {
    char label[64];
    VstInt32 flags;
    VstInt32 arrangementType;
    char shortLabel[8];
    char future[48];
};

enum VstPlugCategory : VstInt32 {
    kPlugCategUnknown = 0,
    kPlugCategEffect = 1,
    kPlugCategSynth = 2,
};

// String limits, terminating zero included.
enum VstStringLimits {
    kVstMaxProgNameLen = 24,
    kVstMaxParamStrLen = 8,
    kVstMaxEffectNameLen = 32,
    kVstMaxVendorStrLen = 64,
    kVstMaxProductStrLen = 64,
};
// The longest parameter text (name, label, display) this system writes,
// terminating zero included; hosts pass larger buffers than the letter of
// the interface's 8 bytes.
constexpr int kOrtMaxParamTextLen = 24;

// A record the interface names but this system never reads.
struct VstEvents;

static_assert(sizeof(VstTimeInfo) == 88, "VstTimeInfo size");
static_assert(offsetof(VstTimeInfo, timeSigNumerator) == 64, "VstTimeInfo.timeSigNumerator");
static_assert(offsetof(VstTimeInfo, flags) == 84, "VstTimeInfo.flags");
static_assert(sizeof(ERect) == 8 && offsetof(ERect, right) == 6, "ERect layout");
static_assert(sizeof(VstPinProperties) == 128, "VstPinProperties size");
static_assert(offsetof(VstPinProperties, shortLabel) == 72, "VstPinProperties.shortLabel");

#if INTPTR_MAX == INT32_MAX
static_assert(offsetof(AEffect, numPrograms) == 20, "AEffect.numPrograms (32-bit)");
static_assert(offsetof(AEffect, flags) == 36, "AEffect.flags (32-bit)");
static_assert(offsetof(AEffect, object) == 64, "AEffect.object (32-bit)");
static_assert(offsetof(AEffect, uniqueID) == 72, "AEffect.uniqueID (32-bit)");
static_assert(offsetof(AEffect, processReplacing) == 80, "AEffect.processReplacing (32-bit)");
static_assert(offsetof(AEffect, future) == 88, "AEffect.future (32-bit)");
static_assert(sizeof(AEffect) == 144, "AEffect size (32-bit)");
#elif INTPTR_MAX == INT64_MAX
static_assert(offsetof(AEffect, numPrograms) == 40, "AEffect.numPrograms (64-bit)");
static_assert(offsetof(AEffect, flags) == 56, "AEffect.flags (64-bit)");
static_assert(offsetof(AEffect, object) == 96, "AEffect.object (64-bit)");
static_assert(offsetof(AEffect, uniqueID) == 112, "AEffect.uniqueID (64-bit)");
static_assert(offsetof(AEffect, processReplacing) == 120, "AEffect.processReplacing (64-bit)");
static_assert(offsetof(AEffect, future) == 136, "AEffect.future (64-bit)");
static_assert(sizeof(AEffect) == 192, "AEffect size (64-bit)");
#else
#error "unsupported pointer width"
#endif
