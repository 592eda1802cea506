/*
 * Extends the base dispatcher with the extended-interface opcodes, mapping each one to a virtual
 * operation whose default declines, and with the project's private opcodes. Opcodes it does not
 * name fall through to AudioEffect::dispatcher, unless they lie in the private range, where
 * privateOpcode answers. Boolean operations become 1 or 0 for the host. The text opcodes answer 0
 * without calling their operation when ptr is null.
 */
#include "host/AudioEffectX.h"

VstIntPtr AudioEffectX::dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt) {
    char* text = static_cast<char*>(ptr);
    switch (opcode) {
        case effProcessEvents:
            // The default processEvents ignores the events and returns 0.
            return processEvents(static_cast<VstEvents*>(ptr));
        case effCanBeAutomated:
            return canParameterBeAutomated(index) ? 1 : 0;
        case effString2Parameter:
            return text && string2parameter(index, text) ? 1 : 0;
        case effGetNumProgramCategories:
            return getNumCategories();
        case effGetProgramNameIndexed:
            // The host's value is the category and its index the program within it, passed in that
            // order.
            return text && getProgramNameIndexed(static_cast<VstInt32>(value), index, text) ? 1 : 0;
        case effCopyProgram:
            return copyProgram(index) ? 1 : 0;
        case effConnectInput:
            inputConnected(index, value != 0);
            // Returns 1 whatever the connection change; the defaults ignore it.
            return 1;
        case effConnectOutput:
            outputConnected(index, value != 0);
            return 1;
        case effGetInputProperties:
            return ptr && getInputProperties(index, static_cast<VstPinProperties*>(ptr)) ? 1 : 0;
        case effGetOutputProperties:
            return ptr && getOutputProperties(index, static_cast<VstPinProperties*>(ptr)) ? 1 : 0;
        case effGetPlugCategory:
            return getPlugCategory();
        case effSetBlockSizeAndSampleRate:
            setBlockSizeAndSampleRate(static_cast<VstInt32>(value), opt);
            return 1;
        case effGetEffectName:
            return text && getEffectName(text) ? 1 : 0;
        case effGetVendorString:
            return text && getVendorString(text) ? 1 : 0;
        case effGetProductString:
            return text && getProductString(text) ? 1 : 0;
        case effGetVendorVersion:
            return getVendorVersion();
        case effCanDo:
            // canDo's own answer goes back unchanged, and a null string gives 0.
            return text ? canDo(text) : 0;
        case effKeysRequired:
            // The interface asks the inverse question: 1 means keys are not required.
            return keysRequired() ? 0 : 1;
        case effGetVstVersion:
            return getVstVersion();
        // Asked of every VST 2 effect, answered with "nothing to offer":
        // no effect here renders offline passes, reports positions, takes
        // variable I/O or speaker layouts, bypasses softly, names errors,
        // has an icon or a tail, or needs idle time of its own.
        case effGetCurrentPosition:
        case effGetDestinationBuffer:
        case effOfflineNotify:
        case effOfflinePrepare:
        case effOfflineRun:
        case effProcessVarIo:
        case effSetSpeakerArrangement:
        case effSetBypass:
        case effGetErrorText:
        case effVendorSpecific:
        case effGetTailSize:
        case effIdle:
        case effGetIcon:
        case effSetViewPosition:
        case effGetParameterProperties:
            return 0;
        // Named cases match before the default's range test, so ortOpIdentify, ortOpWriteProgram
        // and ortOpReadProgram never reach privateOpcode, even if their numbers lie in that range.
        case ortOpIdentify:
            return ortIdentifyAnswer;
        case ortOpWriteProgram:
        case ortOpReadProgram:
            // A stdio stream handed across a library boundary may belong to
            // another C runtime; nothing in this system sends these.
            return 0;
        default:
            // Private opcodes never reach the base dispatcher.
            if (opcode >= ortOpFirstPrivate && opcode <= ortOpLastPrivate)
                return privateOpcode(opcode, index, value, ptr, opt);
            return AudioEffect::dispatcher(opcode, index, value, ptr, opt);
    }
}

VstIntPtr AudioEffectX::privateOpcode(VstInt32 opcode, VstInt32, VstIntPtr, void*, float) {
    // Only the ping opcode has an answer here; every other private opcode gives 0.
    return opcode == ortOpPing ? ortPingAnswer : 0;
}

VstTimeInfo* AudioEffectX::getTimeInfo(VstInt32 filter) {
    // The host returns the pointer as an integer, and filter travels as the value argument. With
    // no host callback, callHost gives 0 and this returns null.
    return reinterpret_cast<VstTimeInfo*>(callHost(audioMasterGetTime, 0, filter));
}

VstInt32 AudioEffectX::processEvents(VstEvents*) { return 0; }
// Every parameter is automatable unless an effect overrides this.
bool AudioEffectX::canParameterBeAutomated(VstInt32) { return true; }
bool AudioEffectX::string2parameter(VstInt32, char*) { return false; }
VstInt32 AudioEffectX::getNumCategories() { return 1; }
bool AudioEffectX::getProgramNameIndexed(VstInt32, VstInt32, char*) { return false; }
bool AudioEffectX::copyProgram(VstInt32) { return false; }

void AudioEffectX::inputConnected(VstInt32, bool) {}
void AudioEffectX::outputConnected(VstInt32, bool) {}
bool AudioEffectX::getInputProperties(VstInt32, VstPinProperties*) { return false; }
bool AudioEffectX::getOutputProperties(VstInt32, VstPinProperties*) { return false; }

VstInt32 AudioEffectX::getPlugCategory() {
    // The category follows the synth flag that isSynth sets: synth when it is set, unknown
    // otherwise.
    return (cEffect.flags & effFlagsIsSynth) ? kPlugCategSynth : kPlugCategUnknown;
}

void AudioEffectX::isSynth(bool state) { setFlag(effFlagsIsSynth, state); }

// Stores both fields only: a derived setSampleRate is deliberately not run.
void AudioEffectX::setBlockSizeAndSampleRate(VstInt32 size, float rate) {
    blockSize = size;
    sampleRate = rate;
}

bool AudioEffectX::getEffectName(char*) { return false; }
bool AudioEffectX::getVendorString(char*) { return false; }
bool AudioEffectX::getProductString(char*) { return false; }
VstInt32 AudioEffectX::getVendorVersion() { return 0; }
VstInt32 AudioEffectX::canDo(char*) { return 0; }
bool AudioEffectX::keysRequired() { return false; }
// Reports interface version 2 in answer to effGetVstVersion.
VstInt32 AudioEffectX::getVstVersion() { return 2; }
