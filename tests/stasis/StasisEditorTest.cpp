// The Stasis editor of both builds: its items, the click order, the push
// buttons and what the host is told.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "gui/BitmapDrawing.h"
#include "gfx/Text.h"
#include "gui/MyPreset.h"
#include "gui/MySuperPreset.h"
#include "platform/ScriptedWindow.h"
#include "tests/stasis/StasisEditorFixture.h"

namespace ort::stasis {
namespace {

template <class Build>
using StasisEditorTest = StasisEditorFixture<Build>;
// Each test runs once per build in Builds; TypeParam::value, used below, picks the button label
// and how many sound channels the saved file holds.
TYPED_TEST_SUITE(StasisEditorTest, Builds);

using platform::ScriptEvent;

TYPED_TEST(StasisEditorTest, BuildsTheItemsAtTheirRectanglesAndParameters) {
    auto& e = *this->editor;
    EXPECT_EQ(e.itemsBuilt(), 32);  // item 1 names nothing
    // Records in the order gain, pitch, offset, ranpitch, randur, loop,
    // stereo, intslide, speedint, wet/dry.
    const VstInt32 faderParameters[10] = {4, 9, 10, 11, 12, 13, 14, 1, 2, 3};
    // Entry i pairs with faderParameters[i]; the rectangles read {left, top, right, bottom} with
    // right and bottom exclusive.
    const gfx::Rect faderRects[10] = {{267, 13, 388, 28},  {307, 93, 389, 108}, {307, 109, 389, 124},
                                      {307, 126, 389, 141}, {307, 143, 389, 158}, {307, 160, 389, 175},
                                      {307, 175, 389, 190}, {3, 208, 501, 221},  {486, 7, 498, 168},
                                      {266, 30, 387, 45}};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(e.fader(i).parameter, faderParameters[i]) << i;
        EXPECT_EQ(e.fader(i).control->rect(), faderRects[i]) << i;
    }
    // The displays cover parameters 5 and 6, which have no fader, and leave out parameter 1, which
    // has one; entry i pairs with displayParameters[i].
    const VstInt32 displayParameters[11] = {4, 5, 6, 9, 10, 11, 12, 13, 14, 2, 3};
    const gfx::Rect displayRects[11] = {{394, 15, 432, 27},  {61, 65, 104, 78},   {179, 66, 223, 79},
                                        {396, 93, 435, 106}, {396, 109, 435, 122}, {396, 126, 435, 139},
                                        {395, 142, 435, 155}, {395, 160, 435, 173}, {395, 176, 435, 190},
                                        {448, 176, 485, 189}, {393, 32, 431, 44}};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(e.display(i).parameter, displayParameters[i]) << i;
        EXPECT_EQ(e.display(i).control->rect(), displayRects[i]) << i;
    }
    EXPECT_EQ(e.pad()->rect(), (gfx::Rect{13, 85, 225, 187}));
    EXPECT_EQ(e.loadSpeedButton()->rect(), (gfx::Rect{487, 176, 500, 189}));
    EXPECT_EQ(e.loadSpeedButton()->parameter(), kLoadSpeed);
    EXPECT_EQ(e.soundView()->rect(), (gfx::Rect{11, 11, 226, 57}));
    EXPECT_EQ(e.presetGrid()->rect(), (gfx::Rect{444, 7, 485, 169}));
    EXPECT_EQ(e.presetChain()->rect(), (gfx::Rect{3, 198, 499, 209}));
    const VstInt32 ids[3] = {15, 16, 17};
    const gfx::Rect buttonRects[3] = {{236, 54, 436, 67}, {236, 71, 330, 85}, {336, 71, 436, 85}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(e.pushButton(i).id, ids[i]);
        EXPECT_EQ(e.pushButton(i).rect, buttonRects[i]);
    }
    // getRect hands back a pointer to the editor's rectangle, so only its right and bottom edges
    // are checked as the window size.
    ERect* rect = nullptr;
    e.getRect(&rect);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->right, 502);
    EXPECT_EQ(rect->bottom, 272);
}

TYPED_TEST(StasisEditorTest, RowTwoHundredEightRunsTheSliderThenTheChain) {
    int items[8];
    // Row 208 lies in both the slider {3, 208, 501, 221} and the chain {3, 198, 499, 209}, whose
    // bottom 209 is exclusive; itemsAt lists them in the order they run, slider first.
    ASSERT_EQ(this->editor->itemsAt(100, 208, items, 8), 2);
    EXPECT_EQ(items[0], kSliderFaderItem);
    EXPECT_EQ(items[1], kChainItem);
    // The slider takes the whole drag, up and across the chain's first
    // step; the chain, running after it, finds the button up.
    const VstInt32 chain0 = this->effect->chainStep(0);
    auto& window = *this->editor->window()->scripted();
    // The press at (10, 208) falls in both items; the moves then leave the chain's rows upward, so
    // only the item that took the press follows the drag.
    for (const ScriptEvent& ev : {ScriptEvent::press(10, 208), ScriptEvent::move(60, 190),
                                  ScriptEvent::move(110, 170), ScriptEvent::release(110, 170)})
        window.queue(ev);
    this->editor->idle();
    EXPECT_FALSE(this->automated(kIntSlide).empty());
    EXPECT_GT(this->effect->getParameter(kIntSlide), 0.0f);
    // The chain step stays put because the slider consumed the press and the chain saw the button
    // already up.
    EXPECT_EQ(this->effect->chainStep(0), chain0);
}

// The face of a push button with its label, as it should look.
gfx::Surface expectedButton(const gfx::Rect& r, bool lit, const char* label) {
    // The surface is r.right by r.bottom so the button sits at the same coordinates as on the
    // screen; pixels outside r stay unset and are never compared.
    gfx::Surface s(r.right, r.bottom);
    gui::drawBitmapInRect(s, r, *stasisBitmap(lit ? kBigButtonLit : kBigButtonReleased));
    gfx::drawTextCentered(s, r, label, lit ? gfx::colors::black : gfx::colors::white);
    return s;
}

// Compares only the pixels inside r and stops at the first difference.
bool showsButton(const gfx::Surface& screen, const gfx::Rect& r, bool lit, const char* label) {
    const gfx::Surface expected = expectedButton(r, lit, label);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (screen.pixel(x, y) != expected.pixel(x, y)) return false;
    return true;
}

TYPED_TEST(StasisEditorTest, CaptureClickTogglesWithoutDrawingUntilTheUpdate) {
    const char* label = TypeParam::value == 1 ? "stasis" : "stasisStereo";
    const gfx::Rect r{236, 54, 436, 67};
    ASSERT_TRUE(showsButton(this->target(), r, false, label));
    // (300, 60) lies inside the capture button {236, 54, 436, 67}; the click changes the parameter
    // at once, but the face is redrawn only by idle.
    this->editor->mouseDown(300, 60);
    EXPECT_EQ(this->automated(kCapture), std::vector<float>{1.0f});
    EXPECT_EQ(this->effect->getParameter(kCapture), 1.0f);
    EXPECT_TRUE(showsButton(this->target(), r, false, label));  // not drawn yet
    this->editor->idle();
    EXPECT_TRUE(showsButton(this->target(), r, true, label));
    // The button shows the switch with its crossfade, which the audio
    // blocks finish.
    this->block(64);
    // The second click sends 0, and the blocks of 64 frames let the switch's crossfade run before
    // idle redraws the released face.
    this->editor->mouseDown(300, 60);
    EXPECT_EQ(this->automated(kCapture), (std::vector<float>{1.0f, 0.0f}));
    this->block(64);
    this->editor->idle();
    EXPECT_TRUE(showsButton(this->target(), r, false, label));
}

TYPED_TEST(StasisEditorTest, EachPhaseClickSendsAChange) {
    // (283, 78) hits the reset button {236, 71, 330, 85}; the two clicks send 1 then 0, each
    // wrapped in its own begin and end edit, so both counts reach 2.
    this->editor->mouseDown(283, 78);
    this->editor->mouseDown(283, 78);
    EXPECT_EQ(this->automated(kEditorTriggerA), (std::vector<float>{1.0f, 0.0f}));
    EXPECT_EQ(this->host.count(audioMasterBeginEdit), 2);
    EXPECT_EQ(this->host.count(audioMasterEndEdit), 2);
    // Released again, with its label.
    EXPECT_TRUE(showsButton(this->target(), {236, 71, 330, 85}, false, "reset Phase"));
    // (400, 78) hits the random button {336, 71, 436, 85}, which sends only 1 here.
    this->editor->mouseDown(400, 78);
    EXPECT_EQ(this->automated(kEditorTriggerB), std::vector<float>{1.0f});
    EXPECT_TRUE(showsButton(this->target(), {336, 71, 436, 85}, false, "random Phase"));
}

TYPED_TEST(StasisEditorTest, SaveWritesTheRecordThenTheSound) {
    // The file name carries the build's channel count so that the two builds never write to the
    // same file.
    const std::string path = ::testing::TempDir() + "stasis-editor-save-" + std::to_string(TypeParam::value) + ".ort";
    auto& window = *this->editor->window()->scripted();
    window.answerNextFileDialog(path);
    // The press and release at (400, 240) open the file dialog, which the scripted window answers
    // with path.
    window.queue(ScriptEvent::press(400, 240));
    window.queue(ScriptEvent::release(400, 240));
    this->editor->idle();
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::vector<unsigned char> bytes;
    for (int c; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<unsigned char>(c));
    std::fclose(file);
    ::unlink(path.c_str());
    // Reads a 32-bit little-endian word starting at byte offset at.
    auto word = [&](size_t at) {
        return static_cast<uint32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24);
    };
    // The record is an 8-byte header of id and count followed by 1445 four-byte words: 1445 × 4 =
    // 5780.
    const size_t record = 8 + 5780;
    // After the record come the 14-byte sound header and 131072 four-byte samples per channel:
    // mono 5788 + 14 + 524288 = 530090 bytes, stereo 1054378.
    ASSERT_EQ(bytes.size(), record + 14 + 4u * 131072u * TypeParam::value);
    const uint32_t id = static_cast<uint32_t>(StasisLayout<TypeParam::value>::kUniqueId);
    EXPECT_EQ(word(0), id);
    EXPECT_EQ(word(4), 1445u);
    // The sound section opens with the same id, then its length in samples.
    EXPECT_EQ(word(record), id);
    EXPECT_EQ(word(record + 4), 131072u);
}

}  // namespace
}  // namespace ort::stasis
