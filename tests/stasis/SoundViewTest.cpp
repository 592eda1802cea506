// The sound view in the open editor: the band, the live view under drawAll,
// scrolling by moving pixels.
#include "gfx/Fill.h"
#include "tests/stasis/StasisEditorFixture.h"

namespace ort::stasis {
namespace {

template <class Build>
using SoundViewTest = StasisEditorFixture<Build>;
TYPED_TEST_SUITE(SoundViewTest, Builds);

// The view's rectangle is {11, 11, 226, 57}: 215 columns, 46 rows, the
// middle at row 57 - 23 = 34.
constexpr gfx::Rect kView{11, 11, 226, 57};

gfx::Color inverted(gfx::Color c) { return gfx::Color(c.rgb() ^ 0xFFFFFFu); }

TYPED_TEST(SoundViewTest, BandCoversBeginToEndAndNeverVanishes) {
    SoundView& view = *this->editor->soundView();
    // x0 = trunc(b * 215 + 11.5), x1 = trunc(e * 215 + 13.5).
    EXPECT_EQ(view.bandFor(0.2f, 0.6f), (gfx::Rect{54, 11, 142, 57}));
    EXPECT_EQ(view.bandFor(0.5f, 0.5f), (gfx::Rect{119, 11, 121, 57}));
    // At the right edge the band is cut to the box, one column wide.
    EXPECT_EQ(view.bandFor(1.0f, 1.0f), (gfx::Rect{225, 11, 226, 57}));

    // A silent captured sound draws no lines: the view shows the
    // background with the band inverted.
    this->effect->setParameter(kRight, 1.0f);
    this->effect->setParameter(kLeft, 1.0f);
    this->effect->setParameter(kCapture, 1.0f);
    this->editor->idle();
    const gfx::Surface& bg = this->background();
    for (int y = kView.top; y < kView.bottom; ++y) {
        for (int x = kView.left; x < kView.right; ++x) {
            const gfx::Color expected = x == 225 ? inverted(bg.pixel(x, y)) : bg.pixel(x, y);
            ASSERT_EQ(this->target().pixel(x, y), expected) << x << "," << y;
        }
        // Nothing beside the box is inverted.
        ASSERT_EQ(this->target().pixel(226, y), bg.pixel(226, y));
    }
    // Moving the band inverts the old one away.
    this->effect->setParameter(kLeft, 0.5f);
    this->effect->setParameter(kRight, 0.5f);
    this->editor->idle();
    for (int x = kView.left; x < kView.right; ++x) {
        const gfx::Color expected = x == 119 || x == 120 ? inverted(bg.pixel(x, 20)) : bg.pixel(x, 20);
        ASSERT_EQ(this->target().pixel(x, 20), expected) << x;
    }
}

TYPED_TEST(SoundViewTest, DrawAllWithoutCapturedSoundShowsTheBackground) {
    SoundView& view = *this->editor->soundView();
    for (int p = 0; p < view.length(); ++p) view.buffer()[p] = 1.0f;
    this->editor->drawAll();
    for (int y = kView.top; y < kView.bottom; ++y)
        for (int x = kView.left; x < kView.right; ++x)
            ASSERT_EQ(this->target().pixel(x, y), this->background().pixel(x, y)) << x << "," << y;
    // The same buffer with a sound held draws full-height lines.
    view.setHasSound(true);
    this->editor->drawAll();
    EXPECT_EQ(this->target().pixel(200, kView.top), SoundView::kPenColour);
}

TYPED_TEST(SoundViewTest, ScrollingMovesOldColumnsAndDrawsOnlyTheNewOnes) {
    SoundView& view = *this->editor->soundView();
    // Marks no redraw could produce: they must travel with the scroll.
    gfx::fillRect(this->target(), {100, 20, 101, 21}, gfx::Color(0x123456));
    gfx::fillRect(this->target(), {225, 40, 226, 41}, gfx::Color(0x654321));
    const gfx::Surface before = this->target();
    view.buffer()[0] = 1.0f;  // full height
    view.buffer()[1] = 0.5f;  // rows trunc(34 - 11.5) to trunc(34 + 11.5), exclusive
    view.buffer()[2] = 0.0f;  // no line
    view.drawColumns(3);
    const gfx::Surface& after = this->target();
    EXPECT_EQ(after.pixel(97, 20), gfx::Color(0x123456));
    EXPECT_EQ(after.pixel(222, 40), gfx::Color(0x654321));
    for (int y = kView.top; y < kView.bottom; ++y) {
        for (int x = kView.left; x < 223; ++x) ASSERT_EQ(after.pixel(x, y), before.pixel(x + 3, y)) << x << "," << y;
        const gfx::Color bg = this->background().pixel(223, y);
        ASSERT_EQ(after.pixel(223, y), SoundView::kPenColour) << y;
        ASSERT_EQ(after.pixel(224, y), y >= 22 && y < 45 ? SoundView::kPenColour : bg) << y;
        ASSERT_EQ(after.pixel(225, y), bg) << y;
        // Outside the box nothing moved.
        ASSERT_EQ(after.pixel(10, y), before.pixel(10, y));
        ASSERT_EQ(after.pixel(226, y), before.pixel(226, y));
    }
    // The pen is the COLORREF 0xF8EECD: red 205, green 238, blue 248.
    EXPECT_EQ(SoundView::kPenColour, gfx::Color::fromRgb(205, 238, 248));
}

}  // namespace
}  // namespace ort::stasis
