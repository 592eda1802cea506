// The Echoes editor of both builds: its items, the 2-D fader driving the
// range, the displays and the tap view following it, and the tap view's
// lines drawn from the effect's table.
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "gfx/Fill.h"
#include "gfx/Text.h"
#include "gui/LineView.h"
#include "gui/MyPreset.h"
#include "gui/MySuperPreset.h"
#include "platform/ScriptedWindow.h"
#include "tests/echoes/EchoEditorFixture.h"

namespace ort::echoes {
namespace {

template <class Build>
using EchoEditorTest = EchoEditorFixture<Build>;
TYPED_TEST_SUITE(EchoEditorTest, Builds);

using platform::ScriptEvent;

constexpr gfx::Rect kView{12, 119, 223, 165};

// A lit column of the tap view: its x and how many rows are lit, which
// must run unbroken up from the bottom row.
struct Column {
    int x;
    int rows;
    bool unbroken;
};

std::vector<Column> litColumns(const gfx::Surface& screen) {
    std::vector<Column> columns;
    for (int x = kView.left; x < kView.right; ++x) {
        int rows = 0;
        while (rows < kView.height() && screen.pixel(x, kView.bottom - 1 - rows) == gui::LineView::kPenColour) ++rows;
        int stray = 0;
        for (int y = kView.top; y < kView.bottom - rows; ++y) stray += screen.pixel(x, y) == gui::LineView::kPenColour;
        if (rows > 0 || stray > 0) columns.push_back({x, rows, stray == 0});
    }
    return columns;
}

// Whether the display at `r` shows the parameter's text as a value display
// draws it.
template <class Editor>
bool showsText(Editor& editor, const gfx::Rect& r, VstInt32 index) {
    char text[64] = {};
    editor.parameterText(index, text);
    gfx::Surface expected(r.right, r.bottom);
    gfx::fillRect(expected, r, gfx::colors::black);
    gfx::drawTextCentered(expected, r, text, gfx::colors::cream);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (editor.target().pixel(x, y) != expected.pixel(x, y)) return false;
    return true;
}

TYPED_TEST(EchoEditorTest, BuildsTheItemsAtTheirRectanglesAndParameters) {
    auto& e = *this->editor;
    EXPECT_EQ(e.itemsBuilt(), 31);  // item 1 names nothing
    const VstInt32 faderParameters[11] = {4, 9, 10, 11, 12, 13, 15, 1, 2, 14, 3};
    const gfx::Rect faderRects[11] = {{307, 8, 389, 23},   {307, 49, 389, 64},   {307, 70, 389, 85},
                                      {307, 91, 389, 106}, {307, 112, 389, 127}, {307, 134, 389, 149},
                                      {307, 175, 389, 190}, {3, 210, 501, 223},  {488, 6, 499, 173},
                                      {307, 155, 389, 170}, {306, 28, 388, 43}};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(e.fader(i).parameter, faderParameters[i]) << i;
        EXPECT_EQ(e.fader(i).control->rect(), faderRects[i]) << i;
    }
    const VstInt32 displayParameters[12] = {4, 5, 6, 9, 10, 11, 12, 13, 15, 2, 14, 3};
    const gfx::Rect displayRects[12] = {{395, 8, 430, 20},    {52, 177, 95, 190},   {175, 178, 219, 191},
                                        {395, 51, 430, 64},   {395, 72, 430, 85},   {395, 93, 430, 106},
                                        {393, 114, 435, 127}, {393, 136, 435, 149}, {395, 176, 430, 190},
                                        {447, 177, 480, 190}, {395, 156, 430, 169}, {394, 29, 429, 41}};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(e.display(i).parameter, displayParameters[i]) << i;
        EXPECT_EQ(e.display(i).control->rect(), displayRects[i]) << i;
    }
    EXPECT_EQ(e.pad()->rect(), (gfx::Rect{12, 8, 224, 110}));
    EXPECT_EQ(e.lineView()->rect(), kView);
    EXPECT_EQ(e.loadSpeedButton()->rect(), (gfx::Rect{486, 177, 499, 190}));
    EXPECT_EQ(e.loadSpeedButton()->parameter(), kLoadSpeed);
    EXPECT_EQ(e.presetGrid()->rect(), (gfx::Rect{444, 6, 486, 174}));
    EXPECT_EQ(e.presetChain()->rect(), (gfx::Rect{3, 199, 499, 210}));
    ERect* rect = nullptr;
    e.getRect(&rect);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->right, 503);
    EXPECT_EQ(rect->bottom, 271);
}

TYPED_TEST(EchoEditorTest, ThePadMovesTheRangeAndTheDisplaysAndTapsFollow) {
    auto& e = *this->editor;
    this->effect->setParameter(kNrOfDel, 0.0f);  // two taps, at first and last
    this->blocks(8);
    e.idle();
    const std::vector<Column> before = litColumns(this->screen());
    const float center = this->effect->getParameter(kCenter);
    const float width = this->effect->getParameter(kWidth);
    const gfx::Rect firstBox{52, 177, 95, 190};
    const gfx::Rect lastBox{175, 178, 219, 191};
    auto& window = *e.window()->scripted();
    for (const ScriptEvent& ev : {ScriptEvent::press(40, 100), ScriptEvent::move(120, 60),
                                  ScriptEvent::move(100, 70), ScriptEvent::release(100, 70)})
        window.queue(ev);
    e.idle();
    EXPECT_NE(this->effect->getParameter(kCenter), center);
    EXPECT_NE(this->effect->getParameter(kWidth), width);
    EXPECT_TRUE(showsText(e, firstBox, kFirst));
    EXPECT_TRUE(showsText(e, lastBox, kLast));
    // The taps move in the audio blocks; the view shows where they went.
    this->blocks(8);
    e.idle();
    const std::vector<Column> after = litColumns(this->screen());
    float fractions[2];
    float heights[2];
    ASSERT_EQ(this->effect->getTapDisplay(fractions, heights, 2), 2);
    ASSERT_EQ(after.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_LT(fractions[i] * 211.0f, 210.5f);  // a column inside the box
        EXPECT_EQ(after[static_cast<size_t>(i)].x, kView.left + static_cast<int>(std::lround(211.0f * fractions[i])));
    }
    EXPECT_NE(after[1].x, before.back().x);
}

TYPED_TEST(EchoEditorTest, AClickOnTheTapViewDoesNothing) {
    auto& e = *this->editor;
    const gfx::Surface shown = this->screen();
    int items[8];
    EXPECT_EQ(e.itemsAt(100, 140, items, 8), 0);
    auto& window = *e.window()->scripted();
    for (const ScriptEvent& ev :
         {ScriptEvent::press(100, 140), ScriptEvent::move(150, 125), ScriptEvent::release(150, 125)})
        window.queue(ev);
    e.idle();
    EXPECT_TRUE(this->automated().empty());
    EXPECT_EQ(this->host.count(audioMasterBeginEdit), 0);
    EXPECT_TRUE(this->screen() == shown);
}

TYPED_TEST(EchoEditorTest, OneHundredTwentyEightEqualTapsOverTheWholeMemory) {
    auto& e = *this->editor;
    this->effect->setParameter(kFirst, 0.0f);
    this->effect->setParameter(kLast, 1.0f);
    this->effect->setParameter(kNrOfDel, 1.0f);
    this->effect->setParameter(kAmpDis, 0.5f);  // every tap as loud as the loudest
    this->effect->setParameter(kDelDis, 0.5f);
    this->effect->setParameter(kRanDel, 0.0f);
    // The switcher moves one tap at a time.
    this->blocks(160);
    e.idle();
    const std::vector<Column> columns = litColumns(this->screen());
    ASSERT_EQ(columns.size(), 128u);
    // From the bottom row up to, not including, bottom - 0.8 x height.
    const int rows = kView.bottom - 1 - static_cast<int>(static_cast<float>(kView.bottom) - 46.0f * 0.8f);
    for (const Column& c : columns) {
        EXPECT_EQ(c.rows, rows) << c.x;
        EXPECT_TRUE(c.unbroken) << c.x;
    }
    EXPECT_EQ(columns.front().x, kView.left);
    // The last tap sits at the memory's end; its line stays inside the box.
    EXPECT_EQ(columns.back().x, kView.right - 1);
}

}  // namespace
}  // namespace ort::echoes
