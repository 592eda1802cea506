// The Prism editor of both builds: its items, the filter view with the
// largest bank, the lines and displays following the range, and a click
// on the view.
#include <cmath>
#include <set>
#include <vector>

#include "gfx/Fill.h"
#include "gfx/Text.h"
#include "gui/LineView.h"
#include "gui/MyPreset.h"
#include "gui/MySuperPreset.h"
#include "platform/ScriptedWindow.h"
#include "tests/prism/PrismEditorFixture.h"

namespace ort::prism {
namespace {

// Each test below runs once for every build listed in Builds, on a fresh fixture holding an
// effect, its open editor, a host and the editor's screen.
template <class Build>
using PrismEditorTest = PrismEditorFixture<Build>;
TYPED_TEST_SUITE(PrismEditorTest, Builds);

using platform::ScriptEvent;

// The view is 211 columns wide and 46 rows tall, so kLineRows works out to 186 - (187 - 23) = 22
// rows.
constexpr gfx::Rect kView{12, 141, 223, 187};
// Every line rises from the bottom row up to, not including, half the
// view's height.
constexpr int kLineRows = kView.bottom - 1 - (kView.bottom - 46 / 2);

// The columns of the view that show a line of the stated height; any other
// pixel of the pen's colour counts as a stray.
struct Lines {
    // The x coordinates of columns whose only pen-coloured pixels form one unbroken run of
    // kLineRows rows, starting at the bottom row.
    std::set<int> columns;
    // Counts columns, not pixels: each lit column that is not exactly such a run adds one.
    int strays = 0;
};

// Scans each column of kView: lit counts every pen-coloured pixel in it, and rows counts the
// unbroken run upward from the bottom row, stopping at kLineRows.
Lines linesShown(const gfx::Surface& screen) {
    Lines lines;
    for (int x = kView.left; x < kView.right; ++x) {
        int lit = 0;
        for (int y = kView.top; y < kView.bottom; ++y) lit += screen.pixel(x, y) == gui::LineView::kPenColour;
        int rows = 0;
        while (rows < kLineRows && screen.pixel(x, kView.bottom - 1 - rows) == gui::LineView::kPenColour) ++rows;
        // A column with nothing lit is neither a line nor a stray.
        if (lit == 0) continue;
        // A run taller than kLineRows stops counting at kLineRows, but lit then exceeds it, so a
        // line that is too tall becomes a stray and is not a match.
        if (rows == kLineRows && lit == kLineRows) lines.columns.insert(x);
        else ++lines.strays;
    }
    return lines;
}

// Where the effect's current lines belong.
template <class Effect>
std::set<int> expectedColumns(Effect& effect, int expectedCount) {
    // With 128 slots, every position of even the largest 64-line bank is written.
    float positions[128];
    const int count = effect.getFilterLines(positions, 128);
    EXPECT_EQ(count, expectedCount);
    std::set<int> columns;
    for (int i = 0; i < count; ++i)
        columns.insert(kView.left + std::min(static_cast<int>(std::lround(211.0f * positions[i])), 210));
    return columns;
}

// Draws the parameter's current text, centred in cream on black, on a blank surface. It passes
// only if every pixel of r on the editor's target matches, so the display must show the new value.
template <class Editor>
bool showsText(Editor& editor, const gfx::Rect& r, VstInt32 index) {
    char text[64] = {};
    editor.parameterText(index, text);
    // The surface runs from the origin to r's far corner, so the same x and y address both
    // surfaces.
    gfx::Surface expected(r.right, r.bottom);
    gfx::fillRect(expected, r, gfx::colors::black);
    gfx::drawTextCentered(expected, r, text, gfx::colors::cream);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (editor.target().pixel(x, y) != expected.pixel(x, y)) return false;
    return true;
}

TYPED_TEST(PrismEditorTest, BuildsTheItemsAtTheirRectanglesAndParameters) {
    auto& e = *this->editor;
    EXPECT_EQ(e.itemsBuilt(), 31);  // item 1 names nothing
    // Entry i gives the parameter and rectangle expected for fader(i), in the editor's fader order
    // rather than parameter order.
    const VstInt32 faderParameters[11] = {3, 9, 14, 10, 11, 12, 15, 1, 2, 13, 4};
    const gfx::Rect faderRects[11] = {{307, 8, 389, 23},    {307, 70, 389, 85},  {307, 155, 389, 170},
                                      {307, 91, 389, 106},  {307, 112, 389, 127}, {307, 49, 389, 64},
                                      {307, 175, 389, 190}, {3, 210, 501, 223},  {488, 6, 499, 173},
                                      {307, 134, 389, 149}, {306, 28, 388, 43}};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(e.fader(i).parameter, faderParameters[i]) << i;
        EXPECT_EQ(e.fader(i).control->rect(), faderRects[i]) << i;
    }
    // There is one display more than there are faders: left (5) and right (6) have displays but no
    // fader, and intslide (1) has a fader but no display.
    const VstInt32 displayParameters[12] = {3, 5, 6, 9, 14, 10, 11, 12, 15, 2, 13, 4};
    const gfx::Rect displayRects[12] = {{395, 8, 434, 20},    {52, 120, 95, 133},   {174, 121, 218, 134},
                                        {395, 72, 434, 85},   {395, 156, 434, 169}, {395, 93, 434, 106},
                                        {395, 114, 434, 127}, {395, 51, 434, 64},   {395, 176, 434, 190},
                                        {447, 177, 480, 190}, {395, 135, 434, 148}, {394, 29, 429, 41}};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(e.display(i).parameter, displayParameters[i]) << i;
        EXPECT_EQ(e.display(i).control->rect(), displayRects[i]) << i;
    }
    EXPECT_EQ(e.pad()->rect(), (gfx::Rect{12, 8, 224, 110}));
    EXPECT_EQ(e.lineView()->rect(), kView);
    EXPECT_EQ(e.loadSpeedButton()->rect(), (gfx::Rect{486, 177, 499, 190}));
    EXPECT_EQ(e.presetGrid()->rect(), (gfx::Rect{444, 6, 486, 174}));
    EXPECT_EQ(e.presetChain()->rect(), (gfx::Rect{3, 199, 499, 210}));
    // Only the right and bottom edges are checked: the editor is 504 by 272 pixels.
    ERect* rect = nullptr;
    e.getRect(&rect);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->right, 504);
    EXPECT_EQ(rect->bottom, 272);
}

// Left at 0 and right at 1 span the whole frequency scale, and loop at 1 asks for the largest
// bank.
TYPED_TEST(PrismEditorTest, TheLargestBankShowsSixtyFourLines) {
    this->effect->setParameter(kLeft, 0.0f);
    this->effect->setParameter(kRight, 1.0f);
    this->effect->setParameter(kLoop, 1.0f);
    // Audio blocks run before idle, so the positions the view draws and the ones read back come
    // from the bank for these settings.
    this->blocks(4);
    this->editor->idle();
    const Lines shown = linesShown(this->screen());
    EXPECT_EQ(shown.strays, 0);
    // Both sides map positions to columns the same way, so a line drawn even one column off fails.
    EXPECT_EQ(shown.columns, expectedColumns(*this->effect, 64));
    // Spread over the whole range, no two share a column.
    EXPECT_EQ(shown.columns.size(), 64u);
}

// After left and right change, one idle must redraw both frequency displays and the pad. The lines
// are checked after more audio blocks have run.
TYPED_TEST(PrismEditorTest, TheLinesDisplaysAndPadFollowTheRange) {
    auto& e = *this->editor;
    this->blocks(4);
    e.idle();
    const Lines before = linesShown(this->screen());
    // A copy of the whole screen, taken before the change, to find any pad pixel that differs
    // afterwards.
    const gfx::Surface shown = this->screen();
    this->effect->setParameter(kLeft, 0.1f);
    this->effect->setParameter(kRight, 0.5f);
    e.idle();
    EXPECT_TRUE(showsText(e, {52, 120, 95, 133}, kLeft));
    EXPECT_TRUE(showsText(e, {174, 121, 218, 134}, kRight));
    bool padMoved = false;
    // These bounds are the pad's rectangle, as checked in the first test.
    for (int y = 8; y < 110; ++y)
        for (int x = 12; x < 224; ++x) padMoved = padMoved || this->screen().pixel(x, y) != shown.pixel(x, y);
    EXPECT_TRUE(padMoved);
    this->blocks(4);
    e.idle();
    const Lines after = linesShown(this->screen());
    EXPECT_EQ(after.strays, 0);
    // Only the range changed, so the line count must stay as before, while the columns must follow
    // the new range.
    EXPECT_EQ(after.columns, expectedColumns(*this->effect, static_cast<int>(before.columns.size())));
    EXPECT_NE(after.columns, before.columns);
}

TYPED_TEST(PrismEditorTest, AClickOnTheFilterViewDoesNothing) {
    auto& e = *this->editor;
    const gfx::Surface shown = this->screen();
    // Events queued on the scripted window reach the editor on its next idle.
    auto& window = *e.window()->scripted();
    for (const ScriptEvent& ev :
         {ScriptEvent::press(100, 160), ScriptEvent::move(150, 150), ScriptEvent::release(150, 150)})
        window.queue(ev);
    e.idle();
    // A press, drag and release inside the view must send no automation, begin no edit gesture
    // with the host, and change no pixel.
    EXPECT_TRUE(this->automated().empty());
    EXPECT_EQ(this->host.count(audioMasterBeginEdit), 0);
    EXPECT_TRUE(this->screen() == shown);
}

}  // namespace
}  // namespace ort::prism
