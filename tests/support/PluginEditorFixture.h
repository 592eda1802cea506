// An open editor of one effect's build (mono or stereo) on the headless
// backend, in-process, with a recording host and a held clock: the shared
// fixture of the effects' editor tests, typed over the two builds.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <vector>

#include "platform/Backend.h"
#include "tests/support/FakeHost.h"

namespace ort::test {

using Builds = ::testing::Types<std::integral_constant<int, 1>, std::integral_constant<int, 2>>;

template <template <int> class EffectOf, template <int> class EditorOf, class Build>
class PluginEditorFixture : public ::testing::Test {
protected:
    static constexpr int kChannels = Build::value;
    using Effect = EffectOf<kChannels>;
    using Editor = EditorOf<kChannels>;

    void SetUp() override {
        Editor::library().backend = platform::BackendKind::headless;
        Effect::library().clock.setManual(1000);
        Effect::library().random.reset();
        Effect::library().displaySampleRate = 44100.0f;
        effect = std::make_unique<Effect>(FakeHost::callback());
        editor = static_cast<Editor*>(effect->getEditor());
        ASSERT_NE(editor, nullptr);
        ASSERT_EQ(editor->open(&parent), 1);
        editor->idle();
        host.calls.clear();
    }
    void TearDown() override {
        effect.reset();
        Editor::library().backend = platform::BackendKind::native;
        Editor::library().modifierCode = 0;
        Effect::library().clock.setSystem();
    }

    gfx::Surface& screen() { return editor->target(); }
    gfx::Surface& target() { return editor->target(); }

    // The values the effect reported to the host, for one parameter or all.
    std::vector<float> automated(VstInt32 index = -1) const {
        std::vector<float> values;
        for (const HostCall& call : host.calls)
            if (call.opcode == audioMasterAutomate && (index < 0 || call.index == index)) values.push_back(call.opt);
        return values;
    }

    // One audio block of `frames` silent frames.
    void block(int frames) {
        std::vector<float> in(static_cast<size_t>(frames) + 1, 0.0f);
        std::vector<float> out[2] = {in, in};
        float* inputs[2] = {in.data(), in.data()};
        float* outputs[2] = {out[0].data(), out[1].data()};
        effect->processReplacing(inputs, outputs, frames);
    }
    // `count` blocks of 1024 frames.
    void blocks(int count) {
        for (int i = 0; i < count; ++i) block(1024);
    }

    FakeHost host;
    std::unique_ptr<Effect> effect;
    Editor* editor = nullptr;
    char parent = 0;
};

}  // namespace ort::test
