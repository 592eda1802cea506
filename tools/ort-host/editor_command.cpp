/*
 * The `editor` command reads its own arguments, then loads the plug-in and starts it at 44100 Hz
 * with 512-frame blocks. It applies any program and --set values, switches the plug-in to its
 * headless editor, opens the editor, replays the mouse script and reads the window's pixels back.
 * The order matters: EditorAudio is built before startEffect so the manual clock stands at 0 from
 * the start. OpenEditor's scope closes the editor before the PNG is written and the parameters are
 * printed. Output is the size line, the PNG, one line per parameter and, when verbose, the
 * automation counts.
 */
#include "editor_command.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "editor_audio.h"
#include "editor_mouse_script.h"
#include "editor_png.h"
#include "host_context.h"
#include "loaded_plugin.h"
#include "number_parsing.h"
#include "options.h"
#include "platform/EditorChannel.h"
#include "text_trim.h"
#include "tool_error.h"

namespace {

struct EditorOptions {
    std::string library;
    std::string output;
    std::vector<ParameterSetting> settings;
    std::optional<int> program;
    std::optional<std::string> script;
    bool overwrite = false;
};

// Splits at the last '=', so a name that holds '=' keeps it: "a=b=0.5" gives key "a=b" and value
// 0.5. A word with no '=' or a blank name is rejected before the value is looked at, and the value
// must parse as a finite number.
ParameterSetting readSetting(const std::string& value) {
    const auto equals = value.rfind('=');
    const std::string key = equals == std::string::npos ? std::string() : trimBlanks(value.substr(0, equals));
    if (key.empty()) throw ToolError("bad --set \"" + value + "\": give NAME=VALUE or INDEX=VALUE");
    const std::string text = value.substr(equals + 1);
    const auto number = parseFiniteNumber(text);
    if (!number) throw ToolError("bad --set value \"" + text + "\" for " + key + ": give a finite number");
    return {key, *number};
}

// Scanning starts at argv[2] because argv[1] is "editor". The value lambda takes the next argument
// by advancing i, so an option's value is never also read as a positional. --set may repeat and
// accumulates in order; --program and --mouse may appear only once.
EditorOptions readOptions(int argc, const char* const* argv) {
    EditorOptions options;
    std::vector<std::string> positionals;
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw ToolError(word + " needs a value");
            return argv[++i];
        };
        if (word == "--set") {
            options.settings.push_back(readSetting(value()));
        } else if (word == "--program") {
            if (options.program) throw ToolError("--program given twice");
            const std::string text = value();
            const auto number = parseWholeNumber(text);
            if (!number) throw ToolError("bad --program value \"" + text + "\": give a program number from 0");
            options.program = *number;
        } else if (word == "--mouse") {
            if (options.script) throw ToolError("--mouse given twice");
            options.script = value();
        } else if (word == "--overwrite") {
            options.overwrite = true;
        } else if (word.size() > 1 && word[0] == '-') {
            throw ToolError("unknown option " + word + " for editor");
        } else {
            positionals.push_back(word);
        }
    }
    // Exactly two positionals are needed, the library first and the PNG path second, wherever they
    // sit among the options.
    if (positionals.size() != 2) throw ToolError("editor needs LIB OUT.png");
    options.library = positionals[0];
    options.output = positionals[1];
    return options;
}

// Closes the editor however the command ends, as a host closes it before
// the effect.
class OpenEditor {
public:
    // parent_ is only a dummy byte whose address serves as the parent handle.
    explicit OpenEditor(Effect& effect) : effect_(effect) {
        // Any parent will do for the headless window, but a host always
        // gives one.
        if (effect_.dispatch(effEditOpen, 0, 0, &parent_) == 0) throw ToolError("the plug-in's editor did not open");
    }
    // This also runs while an exception from replay or readPixels unwinds, so the editor is closed
    // before the Effect behind it is.
    ~OpenEditor() { effect_.dispatch(effEditClose); }
    OpenEditor(const OpenEditor&) = delete;
    OpenEditor& operator=(const OpenEditor&) = delete;

private:
    Effect& effect_;
    char parent_ = 0;
};

// Asks twice: first with zero capacity and no buffer to learn the size, then with a width*height
// buffer, where only an answer of 1 counts. The product is taken in size_t, so 240x150 gives 36000
// entries without int overflow.
std::vector<std::uint32_t> readPixels(Effect& effect, int& width, int& height) {
    OrtEditorPixels request{0, 0, 0, nullptr};
    effect.dispatch(ortOpEditorPixels, 0, 0, &request);
    if (request.width <= 0 || request.height <= 0) throw ToolError("the plug-in's editor shows no pixels");
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(request.width) * static_cast<std::size_t>(request.height));
    request.capacity = static_cast<VstInt32>(pixels.size());
    request.pixels = pixels.data();
    if (effect.dispatch(ortOpEditorPixels, 0, 0, &request) != 1) throw ToolError("cannot read the editor's pixels");
    width = request.width;
    height = request.height;
    return pixels;
}

// Printable ASCII stays as it is, quote and backslash get a backslash, and any other byte becomes
// \xHH, so a newline in a name prints as \x0A and cannot break the one-line-per-parameter output.
std::string quoted(const std::string& text) {
    std::string result = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            result += '\\';
            result += c;
        } else if (byte >= 0x20 && byte < 0x7F) {
            result += c;
        } else {
            char escaped[5];
            // Five bytes hold the four characters of \xHH plus the terminating NUL.
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            result += escaped;
        }
    }
    return result + "\"";
}

// Reads each value straight from the descriptor's getParameter. The const_cast is there because
// that callback takes a non-const AEffect*. %.9g prints enough digits to tell any two floats
// apart.
void printParameters(Effect& effect) {
    AEffect& descriptor = const_cast<AEffect&>(effect.descriptor());
    for (VstInt32 i = 0; i < descriptor.numParams; ++i) {
        const float value = descriptor.getParameter(&descriptor, i);
        std::printf("parameter %d: name %s value %.9g display %s label %s\n", static_cast<int>(i),
                    quoted(effect.text(effGetParamName, i)).c_str(), static_cast<double>(value),
                    quoted(effect.text(effGetParamDisplay, i)).c_str(), quoted(effect.text(effGetParamLabel, i)).c_str());
    }
}

// Sends the script's steps up to each `process` line, lets the editor
// handle them, then runs the audio, and so on to the end.
void replay(Effect& effect, const std::vector<ScriptStep>& script, EditorAudio& audio) {
    auto handleQueued = [&effect] {
        // The first idle replays the steps; the second draws what their
        // last changes asked for.
        effect.dispatch(effEditIdle);
        effect.dispatch(effEditIdle);
    };
    // Steps are sent in script order. The events and answers reach the window only at the next
    // pair of idles.
    for (const ScriptStep& step : script) {
        switch (step.kind) {
            case ScriptStep::Kind::event: {
                OrtEditorEvent event = step.event;
                if (effect.dispatch(ortOpEditorEvent, 0, 0, &event) != 1)
                    throw ToolError("the editor refused the mouse script");
                break;
            }
            case ScriptStep::Kind::answer: {
                // A cancel step carries no path and is sent as a null pointer.
                char* path = step.path ? const_cast<char*>(step.path->c_str()) : nullptr;
                if (effect.dispatch(ortOpEditorFileAnswer, 0, 0, path) != 1)
                    throw ToolError("the editor refused the mouse script's file answers");
                break;
            }
            // Queued steps are handled before the audio runs, so a drag written before `process
            // 500` is already in effect for those 500 ms.
            case ScriptStep::Kind::process:
                handleQueued();
                audio.process(step.milliseconds);
                break;
        }
    }
    // Handles steps after the last `process` line, or a script with none, so the pixels read next
    // show them.
    handleQueued();
}

}  // namespace

// The script is read and parsed before the plug-in is loaded, so a bad script fails without
// loading anything.
int runEditor(int argc, const char* const* argv) {
    const EditorOptions options = readOptions(argc, argv);
    const std::vector<ScriptStep> script =
        options.script ? readMouseScript(*options.script) : std::vector<ScriptStep>();

    HostContext context(HostSettings{}, EditorAudio::kSampleRate);
    // The callback sees this context from here on. Because `plugin` is declared later, it is
    // destroyed first, so its suspend and close still find the context registered.
    CurrentHostContext current(context);
    LoadedPlugin plugin(options.library);
    Effect& effect = plugin.effect();
    if (!(effect.descriptor().flags & effFlagsHasEditor)) throw ToolError("the plug-in has no editor");
    // The ping is checked before EditorAudio is built, since that constructor needs the plug-in to
    // answer it.
    if (effect.dispatch(ortOpPing) != ortPingAnswer) throw ToolError("the plug-in cannot open its editor headless");
    // The clock stands at 0 before anything starts (a morph started by --set
    // included).
    EditorAudio audio(effect, context);
    startEffect(effect, EditorAudio::kSampleRate, EditorAudio::kBlockSize);
    if (options.program) selectProgram(effect, *options.program);
    applySettings(effect, options.settings);
    // The headless switch must succeed before the rect is asked for and before effEditOpen.
    if (effect.dispatch(ortOpEditorHeadless, 0, 1) != 1) throw ToolError("the plug-in cannot open its editor headless");

    ERect* rect = nullptr;
    // The rect belongs to the plug-in and is read at once; its width is right minus left and its
    // height is bottom minus top.
    if (effect.dispatch(effEditGetRect, 0, 0, &rect) == 0 || !rect) throw ToolError("the plug-in's editor has no size");
    std::printf("editor: %dx%d\n", rect->right - rect->left, rect->bottom - rect->top);

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    {
        OpenEditor open(effect);
        replay(effect, script, audio);
        pixels = readPixels(effect, width, height);
    }
    // Parameters are printed after the script and audio, so they show the values the drags and
    // morphs left behind.
    writeEditorPng(options.output, width, height, pixels, options.overwrite);
    printParameters(effect);
    reportAutomationCounts(context);
    return 0;
}
