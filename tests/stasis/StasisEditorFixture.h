// An open Stasis editor of either build on the headless backend, in-process,
// with a recording host and a held clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <vector>

#include "plugins/stasis/Stasis.h"
#include "plugins/stasis/StasisEditor.h"
#include "plugins/stasis/StasisLayout.h"
#include "tests/support/FakeHost.h"

namespace ort::stasis {

template <class Build>
class StasisEditorFixture : public ::testing::Test {
protected:
    static constexpr int kChannels = Build::value;
    using Effect = Stasis<kChannels>;
    using Editor = StasisEditor<kChannels>;

    void SetUp() override {
        Editor::library().backend = platform::BackendKind::headless;
        Effect::library().clock.setManual(1000);
        Effect::library().random.reset();
        Effect::library().displaySampleRate = 44100.0f;
        effect = std::make_unique<Effect>(test::FakeHost::callback());
        editor = static_cast<Editor*>(effect->getEditor());
        ASSERT_NE(editor, nullptr);
        ASSERT_EQ(editor->open(&parent), 1);
        editor->idle();
        host.calls.clear();
    }
    void TearDown() override {
        effect.reset();
        Editor::library().backend = platform::BackendKind::native;
        Effect::library().clock.setSystem();
    }

    gfx::Surface& target() { return editor->target(); }
    const gfx::Surface& background() { return *stasisBitmap(115); }

    std::vector<float> automated(VstInt32 index) const {
        std::vector<float> values;
        for (const test::HostCall& call : host.calls)
            if (call.opcode == audioMasterAutomate && call.index == index) values.push_back(call.opt);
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

    test::FakeHost host;
    std::unique_ptr<Effect> effect;
    Editor* editor = nullptr;
    char parent = 0;
};

using Builds = ::testing::Types<std::integral_constant<int, 1>, std::integral_constant<int, 2>>;

}  // namespace ort::stasis
