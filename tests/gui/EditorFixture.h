// An open test editor on the headless backend, in-process, with a host
// that records what the effect asks of it and a clock that stands still
// until a script's wait moves it.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "gfx/Surface.h"
#include "platform/ScriptedWindow.h"
#include "tests/effect/editor/EditorTestEffect.h"
#include "tests/effect/editor/TestEditor.h"
#include "tests/effect/editor/TestEditorLayout.h"
#include "tests/gfx/GfxTestSupport.h"
#include "tests/support/FakeHost.h"

namespace ort::test {

using platform::ScriptEvent;
using Param = EditorTestEffect::Param;

class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TestEditor::library().backend = platform::BackendKind::headless;
        effect = std::make_unique<EditorTestEffect>(FakeHost::callback());
        EditorTestEffect::library().clock.setManual(1000);
        editor = static_cast<TestEditor*>(effect->getEditor());
        ASSERT_NE(editor, nullptr);
        ASSERT_EQ(editor->open(&parent), 1);
        host.calls.clear();
    }

    void TearDown() override {
        effect.reset();
        TestEditor::library().backend = platform::BackendKind::native;
    }

    platform::ScriptedWindow& window() { return *editor->window()->scripted(); }
    const gfx::Surface& screen() { return window().screen(); }

    // Queues the events and lets the host's idle calls handle them, as a
    // host would between two of its timer ticks.
    void run(std::initializer_list<ScriptEvent> events) {
        for (const ScriptEvent& event : events) window().queue(event);
        editor->idle();
        editor->idle();
    }

    // The values the effect reported to the host for a parameter, in order.
    std::vector<float> automated(VstInt32 index) const {
        std::vector<float> values;
        for (const HostCall& call : host.calls)
            if (call.opcode == audioMasterAutomate && call.index == index) values.push_back(call.opt);
        return values;
    }
    int automations() const { return host.count(audioMasterAutomate); }
    int idlePolls() const { return host.count(audioMasterIdle); }

    // Sets a value as the host would and lets the editor catch up.
    void hostSets(VstInt32 index, float value) {
        effect->setParameter(index, value);
        editor->postUpdate();
        editor->idle();
    }

    // The pixels of `area` of the screen as a surface of their own.
    gfx::Surface region(const gfx::Rect& area) {
        gfx::Surface out(area.right - area.left, area.bottom - area.top);
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) out.setPixel(x - area.left, y - area.top, screen().pixel(x, y));
        return out;
    }

    FakeHost host;
    std::unique_ptr<EditorTestEffect> effect;
    TestEditor* editor = nullptr;
    char parent = 0;
};

}  // namespace ort::test
