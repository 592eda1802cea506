/*
 * Implements the effect base class. The constructor fills the host-visible AEffect descriptor and
 * points its entry points at static functions. Those functions recover the AudioEffect from the
 * descriptor and forward to virtual operations after null and range checks. The dispatcher maps
 * the basic opcodes to the same operations, and the defaults mostly store a value or report
 * nothing. Calls to the host go out through callHost, descriptor flags change only through
 * setFlag, and effClose ends with the effect deleting itself together with its editor.
 */
#include "host/AudioEffect.h"

#include <cstring>

void vstStringCopy(char* destination, const char* source, int maxLength) {
    if (!destination || maxLength <= 0) return;
    // A null source copies as an empty string.
    if (!source) source = "";
    int i = 0;
    // Copying stops at maxLength - 1 characters or at the end of the source: "abcdef" with
    // maxLength 4 yields "abc" and a terminator, and maxLength 1 writes only the terminator.
    for (; i < maxLength - 1 && source[i]; ++i) destination[i] = source[i];
    destination[i] = '\0';
}

AudioEffect::AudioEffect(audioMasterCallback audioMaster, VstInt32 numPrograms, VstInt32 numParams)
    : audioMaster(audioMaster), numPrograms(numPrograms), numParams(numParams) {
    // Every descriptor field not set below stays zero, the flags included.
    std::memset(&cEffect, 0, sizeof cEffect);
    cEffect.magic = kEffectMagic;
    cEffect.dispatcher = dispatchEffClass;
    cEffect.process = processClass;
    cEffect.setParameter = setParameterClass;
    cEffect.getParameter = getParameterClass;
    cEffect.numPrograms = numPrograms;
    cEffect.numParams = numParams;
    // One input and two outputs hold until setNumInputs or setNumOutputs changes them.
    cEffect.numInputs = 1;
    cEffect.numOutputs = 2;
    cEffect.ioRatio = 1.0f;
    // fromDescriptor relies on this back pointer together with the magic value.
    cEffect.object = this;
    cEffect.uniqueID = kDefaultUniqueId;
    cEffect.version = 1;
    cEffect.processReplacing = processClassReplacing;
}

// The effect owns whichever editor is set when it is destroyed.
AudioEffect::~AudioEffect() { delete editor; }

// --- descriptor entry points ------------------------------------------------

AudioEffect* AudioEffect::fromDescriptor(AEffect* e) {
    // The magic check turns away descriptors this class did not fill.
    if (!e || e->magic != kEffectMagic) return nullptr;
    return static_cast<AudioEffect*>(e->object);
}

VstIntPtr AudioEffect::dispatchEffClass(AEffect* e, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                                        void* ptr, float opt) {
    AudioEffect* effect = fromDescriptor(e);
    if (!effect) return 0;
    if (opcode == effClose) {
        // The effect closes through its own dispatcher before it is deleted. Afterwards e points
        // into freed memory, so the host must not pass it again.
        effect->dispatcher(opcode, index, value, ptr, opt);
        delete effect;  // the descriptor is a member: it goes with the effect
        return 1;
    }
    return effect->dispatcher(opcode, index, value, ptr, opt);
}

void AudioEffect::processClass(AEffect* e, float** inputs, float** outputs, VstInt32 frames) {
    AudioEffect* effect = fromDescriptor(e);
    // Null buffers, or a block of zero or fewer frames, skip processing entirely.
    if (effect && inputs && outputs && frames > 0) effect->process(inputs, outputs, frames);
}

void AudioEffect::processClassReplacing(AEffect* e, float** inputs, float** outputs, VstInt32 frames) {
    AudioEffect* effect = fromDescriptor(e);
    if (effect && inputs && outputs && frames > 0) effect->processReplacing(inputs, outputs, frames);
}

void AudioEffect::setParameterClass(AEffect* e, VstInt32 index, float value) {
    AudioEffect* effect = fromDescriptor(e);
    // Indices outside 0 to numParams - 1 are dropped here, as they are in dispatcher.
    if (effect && index >= 0 && index < effect->numParams) effect->setParameter(index, value);
}

float AudioEffect::getParameterClass(AEffect* e, VstInt32 index) {
    AudioEffect* effect = fromDescriptor(e);
    // An out-of-range index reads as 0.
    if (effect && index >= 0 && index < effect->numParams) return effect->getParameter(index);
    return 0.0f;
}

// --- basic dispatcher -------------------------------------------------------

VstIntPtr AudioEffect::dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt) {
    // Hosts are trusted for little: an opcode that writes or reads through
    // ptr does nothing when ptr is null, and a parameter index outside the
    // effect's range is never passed on.
    const bool validParam = index >= 0 && index < numParams;
    char* text = static_cast<char*>(ptr);
    switch (opcode) {
        case effOpen:
            open();
            return 0;
        case effClose:
            close();
            return 0;
        case effSetProgram:
            // Program numbers outside the effect's range are ignored, and curProgram keeps its
            // value.
            if (value >= 0 && value < numPrograms) setProgram(static_cast<VstInt32>(value));
            return 0;
        case effGetProgram:
            return getProgram();
        case effSetProgramName:
            if (text) setProgramName(text);
            return 0;
        case effGetProgramName:
            if (text) getProgramName(text);
            return 0;
        case effGetParamLabel:
            if (text && validParam) getParameterLabel(index, text);
            return 0;
        case effGetParamDisplay:
            if (text && validParam) getParameterDisplay(index, text);
            return 0;
        case effGetParamName:
            if (text && validParam) getParameterName(index, text);
            return 0;
        case effGetVu: {
            // A VU of 0.5 scales to 16383.5 and returns 16383; NaN fails both bounds and reads as
            // 0.
            const float scaled = getVu() * 32767.0f;
            // Truncation toward zero; a value no integer holds reads as 0.
            if (!(scaled > -2147483648.0f && scaled < 2147483648.0f)) return 0;
            return static_cast<VstIntPtr>(static_cast<VstInt32>(scaled));
        }
        case effSetSampleRate:
            setSampleRate(opt);
            return 0;
        case effSetBlockSize:
            setBlockSize(static_cast<VstInt32>(value));
            return 0;
        case effMainsChanged:
            // Any nonzero value resumes, and zero suspends.
            if (value) resume();
            else suspend();
            return 0;
        case effEditGetRect:
            return editor && ptr ? editor->getRect(static_cast<ERect**>(ptr)) : 0;
        case effEditOpen:
            return editor ? editor->open(ptr) : 0;
        case effEditClose:
            if (editor) editor->close();
            return 0;
        case effEditIdle:
            if (editor) editor->idle();
            return 0;
        case effIdentify:
            return kEffectIdentify;
        case effGetChunk:
            // A nonzero index becomes isPreset = true.
            return ptr ? getChunk(static_cast<void**>(ptr), index != 0) : 0;
        case effSetChunk:
            // The upper bound keeps the byte count unchanged when it narrows to VstInt32.
            if (!ptr || value <= 0 || value > 0x7FFFFFFF) return 0;
            return setChunk(ptr, static_cast<VstInt32>(value), index != 0);
        default:  // effEditDraw, effEditMouse, effEditKey, effEditTop, effEditSleep, unknown
            return 0;
    }
}

// --- default operations -----------------------------------------------------

void AudioEffect::setParameter(VstInt32, float) {}
float AudioEffect::getParameter(VstInt32) { return 0.0f; }

void AudioEffect::setParameterAutomated(VstInt32 index, float value) {
    // The effect takes the value before the host is told, so a host that reads the parameter back
    // gets the new value.
    setParameter(index, value);
    callHost(audioMasterAutomate, index, 0, nullptr, value);
}

void AudioEffect::setEditor(AEffEditor* newEditor) {
    editor = newEditor;
    // The descriptor's editor flag follows whether an editor is set.
    setFlag(effFlagsHasEditor, newEditor != nullptr);
}

void AudioEffect::processReplacing(float**, float**, VstInt32) {}
void AudioEffect::open() {}
void AudioEffect::close() {}
VstInt32 AudioEffect::getProgram() { return curProgram; }
void AudioEffect::setProgram(VstInt32 program) { curProgram = program; }
void AudioEffect::setProgramName(char*) {}
// These defaults write an empty string; dispatcher calls them only with a non-null buffer.
void AudioEffect::getProgramName(char* name) { name[0] = '\0'; }
void AudioEffect::getParameterLabel(VstInt32, char* label) { label[0] = '\0'; }
void AudioEffect::getParameterDisplay(VstInt32, char* text) { text[0] = '\0'; }
void AudioEffect::getParameterName(VstInt32, char* text) { text[0] = '\0'; }
float AudioEffect::getVu() { return 0.0f; }
VstInt32 AudioEffect::getChunk(void**, bool) { return 0; }
VstInt32 AudioEffect::setChunk(void*, VstInt32, bool) { return 0; }
// Both setters only store, and the stored values are what getSampleRate and getBlockSize return.
void AudioEffect::setSampleRate(float rate) { sampleRate = rate; }
void AudioEffect::setBlockSize(VstInt32 size) { blockSize = size; }
void AudioEffect::suspend() {}
void AudioEffect::resume() {}
void AudioEffect::setUniqueID(VstInt32 id) { cEffect.uniqueID = id; }
void AudioEffect::setNumInputs(VstInt32 inputs) { cEffect.numInputs = inputs; }
void AudioEffect::setNumOutputs(VstInt32 outputs) { cEffect.numOutputs = outputs; }
void AudioEffect::hasVu(bool state) { setFlag(effFlagsHasVu, state); }
void AudioEffect::canMono(bool state) { setFlag(effFlagsCanMono, state); }
void AudioEffect::canProcessReplacing(bool state) { setFlag(effFlagsCanReplacing, state); }
void AudioEffect::programsAreChunks(bool state) { setFlag(effFlagsProgramChunks, state); }
float AudioEffect::getSampleRate() { return sampleRate; }
VstInt32 AudioEffect::getBlockSize() { return blockSize; }

VstInt32 AudioEffect::getMasterVersion() {
    const VstIntPtr version = callHost(audioMasterVersion);
    // A host that answers 0, or no host at all, counts as version 1.
    return version ? static_cast<VstInt32>(version) : 1;
}

void AudioEffect::masterIdle() { callHost(audioMasterIdle); }

// --- helpers ----------------------------------------------------------------

VstIntPtr AudioEffect::callHost(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt) {
    // The host receives this effect's descriptor, which tells it which effect is calling.
    return audioMaster ? audioMaster(&cEffect, opcode, index, value, ptr, opt) : 0;
}

void AudioEffect::setFlag(VstInt32 flag, bool state) {
    if (state) cEffect.flags |= flag;
    else cEffect.flags &= ~flag;
}
