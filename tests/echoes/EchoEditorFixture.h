// An open Echoes editor of either build on the headless backend, in-process,
// with a recording host and a held clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <vector>

#include "plugins/echoes/EchoEditor.h"
#include "plugins/echoes/Echoes.h"
#include "tests/support/FakeHost.h"

namespace ort::echoes {

template <class Build>
class EchoEditorFixture : public ::testing::Test {
protected:
    static constexpr int kChannels = Build::value;
    using Effect = Echoes<kChannels>;
    using Editor = EchoEditor<kChannels>;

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

    gfx::Surface& screen() { return editor->target(); }

    std::vector<float> automated() const {
        std::vector<float> values;
        for (const test::HostCall& call : host.calls)
            if (call.opcode == audioMasterAutomate) values.push_back(call.opt);
        return values;
    }

    // `count` audio blocks of 1024 silent frames.
    void blocks(int count) {
        std::vector<float> in(1024, 0.0f);
        std::vector<float> out[2] = {in, in};
        float* inputs[2] = {in.data(), in.data()};
        float* outputs[2] = {out[0].data(), out[1].data()};
        for (int i = 0; i < count; ++i) effect->processReplacing(inputs, outputs, 1024);
    }

    test::FakeHost host;
    std::unique_ptr<Effect> effect;
    Editor* editor = nullptr;
    char parent = 0;
};

using Builds = ::testing::Types<std::integral_constant<int, 1>, std::integral_constant<int, 2>>;

}  // namespace ort::echoes
