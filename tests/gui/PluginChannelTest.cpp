// The editor driven through a built plug-in library's entry point and
// dispatcher only, as ort-host drives it: the private channel's editor
// opcodes and what they refuse.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <vector>

#include "gfx/Surface.h"
#include "platform/EditorChannel.h"
#include "resources/SharedArt.h"
#include "tests/effect/editor/TestEditorLayout.h"
#include "tests/support/FakeHost.h"

namespace ort::test {
namespace {

class LoadedEditor : public ::testing::Test {
protected:
    void SetUp() override {
        library = dlopen(ORT_EDITOR_TEST_PLUGIN, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        auto entry = reinterpret_cast<AEffect* (*)(audioMasterCallback)>(dlsym(library, "VSTPluginMain"));
        ASSERT_NE(entry, nullptr);
        effect = entry(FakeHost::callback());
        ASSERT_NE(effect, nullptr);
    }
    void TearDown() override {
        // The effect is closed before the library is unloaded because the dispatcher's code lives
        // inside that library.
        if (effect) dispatch(effClose);
        if (library) dlclose(library);
    }
    // Every call passes index 0 and opt 0.0f, so the editor opcodes used here only read value and
    // ptr.
    VstIntPtr dispatch(VstInt32 opcode, VstIntPtr value = 0, void* ptr = nullptr) {
        return effect->dispatcher(effect, opcode, 0, value, ptr, 0.0f);
    }
    // The event is a by-value copy whose address is valid only for the duration of this single
    // dispatch call.
    VstIntPtr send(OrtEditorEvent event) { return dispatch(ortOpEditorEvent, 0, &event); }

    FakeHost host;
    void* library = nullptr;
    AEffect* effect = nullptr;
    // Its address is the parent pointer handed to effEditOpen.
    char parent = 0;
};

TEST_F(LoadedEditor, DragThroughTheDispatcherAndReadThePixels) {
    EXPECT_NE(effect->flags & effFlagsHasEditor, 0);
    ERect* rect = nullptr;
    ASSERT_EQ(dispatch(effEditGetRect, 0, &rect), 1);
    EXPECT_EQ(rect->right - rect->left, kTestEditorWidth);
    EXPECT_EQ(rect->bottom - rect->top, kTestEditorHeight);

    // The manual clock and headless mode are both switched on before effEditOpen, because headless
    // mode is refused once the editor is open.
    ASSERT_EQ(dispatch(ortOpClockSetManual, 0), 1);
    ASSERT_EQ(dispatch(ortOpEditorHeadless, 1), 1);
    ASSERT_EQ(dispatch(effEditOpen, 0, &parent), 1);
    EXPECT_EQ(dispatch(ortOpEditorHeadless, 0), 0);  // not while open
    // The press at x 110, move to x 140 and release at y 17 form a 30-pixel drag on the level
    // fader.
    ASSERT_EQ(send({ortEditorPress, 110, 17, 0}), 1);
    ASSERT_EQ(send({ortEditorMove, 140, 17, 0}), 1);
    ASSERT_EQ(send({ortEditorRelease, 140, 17, 0}), 1);
    dispatch(effEditIdle);
    dispatch(effEditIdle);

    const float level = effect->getParameter(effect, 3);
    // The fader's travel is 107 pixels wide, so the drag lands the level on 84 of those 107 steps.
    EXPECT_EQ(level, 84.0f * (1.0f / 107.0f));

    OrtEditorPixels request{0, 0, 0, nullptr};
    // A request with no buffer returns 0 but fills in width and height, which makes it the size
    // query.
    EXPECT_EQ(dispatch(ortOpEditorPixels, 0, &request), 0);
    ASSERT_EQ(request.width, kTestEditorWidth);
    ASSERT_EQ(request.height, kTestEditorHeight);
    std::vector<uint32_t> pixels(kTestEditorWidth * kTestEditorHeight);
    // A capacity one pixel short of width times height is refused; exactly width times height
    // returns 1 and fills the buffer.
    request.capacity = static_cast<VstInt32>(pixels.size()) - 1;
    request.pixels = pixels.data();
    EXPECT_EQ(dispatch(ortOpEditorPixels, 0, &request), 0);
    request.capacity = static_cast<VstInt32>(pixels.size());
    ASSERT_EQ(dispatch(ortOpEditorPixels, 0, &request), 1);

    const gfx::Bitmap& knob = *resources::sharedBitmap(resources::kHorizontalKnob);
    // The knob's left edge uses the same expression as the level; with 84/107 this is roughly 56 +
    // 84 - 6, and its rows start at y 11.
    const int left = static_cast<int>(56.0f + level * 107.0f - 6.0f);
    for (int y = 0; y < knob.height(); ++y)
        for (int x = 0; x < knob.width(); ++x)
            ASSERT_EQ(pixels[static_cast<std::size_t>((11 + y) * kTestEditorWidth + left + x)], knob.pixel(x, y).rgb()) << x << "," << y;

    dispatch(effEditClose);
    // A second effEditClose on an already closed editor is accepted, after which events are
    // refused and headless mode may be changed again.
    dispatch(effEditClose);
    EXPECT_EQ(send({ortEditorPress, 1, 1, 0}), 0);  // no editor open
    EXPECT_EQ(dispatch(ortOpEditorHeadless, 0), 1);
}

TEST_F(LoadedEditor, HostileRequestsAreRefused) {
    ASSERT_EQ(dispatch(ortOpEditorHeadless, 1), 1);
    // The value 1 is accepted while 2 is refused.
    EXPECT_EQ(dispatch(ortOpEditorHeadless, 2), 0);
    EXPECT_EQ(send({ortEditorPress, 1, 1, 0}), 0);  // not open yet
    ASSERT_EQ(dispatch(effEditOpen, 0, &parent), 1);
    // Event type 0, type 99, a wait of -5, and null event or pixel pointers all return 0, while a
    // null file answer still returns 1.
    EXPECT_EQ(send({0, 1, 1, 0}), 0);
    EXPECT_EQ(send({99, 1, 1, 0}), 0);
    EXPECT_EQ(send({ortEditorWait, -5, 0, 0}), 0);
    EXPECT_EQ(dispatch(ortOpEditorEvent, 0, nullptr), 0);
    EXPECT_EQ(dispatch(ortOpEditorPixels, 0, nullptr), 0);
    EXPECT_EQ(dispatch(ortOpEditorFileAnswer, 0, nullptr), 1);
    // A drag whose script never releases ends with the script.
    ASSERT_EQ(send({ortEditorPress, 16, 60, 0}), 1);
    ASSERT_EQ(send({ortEditorMove, 16, 30, 0}), 1);
    dispatch(effEditIdle);
    // The upward drag from y 60 to y 30 on parameter 2 leaves 72/87 once idle ends it without a
    // release.
    EXPECT_EQ(effect->getParameter(effect, 2), 72.0f * (1.0f / 87.0f));
    dispatch(effEditClose);
}

}  // namespace
}  // namespace ort::test
