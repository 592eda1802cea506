// An open Transit editor of either build, headless, with the drags and
// audio its tests use.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ScriptedWindow.h"
#include "plugins/transit/Transit.h"
#include "plugins/transit/TransitEditor.h"
#include "tests/support/PluginEditorFixture.h"

namespace ort::transit {

template <class Build>
class TransitEditorFixture : public test::PluginEditorFixture<Transit, TransitEditor, Build> {
protected:
    using Base = test::PluginEditorFixture<Transit, TransitEditor, Build>;
    using Base::editor;
    using Base::effect;

    // Audio blocks of silence, `frames` in all, then the editor's idle.
    void play(int frames) {
        std::vector<float> in(512, 0.0f), left(512), right(512);
        float* inputs[2] = {in.data(), in.data()};
        float* outputs[2] = {left.data(), right.data()};
        for (int done = 0; done < frames; done += 512) effect->processReplacing(inputs, outputs, std::min(512, frames - done));
        editor->idle();
    }

    // A press at `from`, moves along to `to`, a release there, all run by
    // one idle.
    void drag(int fromX, int fromY, int toX, int toY) {
        auto& window = *editor->window()->scripted();
        window.queue(platform::ScriptEvent::press(fromX, fromY));
        for (int i = 1; i <= 4; ++i)
            window.queue(platform::ScriptEvent::move(fromX + (toX - fromX) * i / 4, fromY + (toY - fromY) * i / 4));
        window.queue(platform::ScriptEvent::release(toX, toY));
        editor->idle();
    }

    float parse(VstInt32 index, const char* text) { return effect->textToValue(index, text); }
    std::string shown(VstInt32 index) {
        char text[64] = {};
        effect->getParameterDisplay(index, text);
        return text;
    }

};

using test::Builds;

}  // namespace ort::transit
