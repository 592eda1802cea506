// The shared artwork: every picture the editors ask for exists at the size
// they rely on, and the lit knobs and the cursors tell their states apart.
#include <gtest/gtest.h>

#include "resources/SharedArt.h"

namespace ort::resources {
namespace {

// Each of the five vertical knobs must be 12 by 13 and each horizontal one 13 by 12. Every entry
// is compared with every earlier one in its family, so each pair of faces is checked once for
// being different.
TEST(SharedArt, KnobsHaveTheirSizesAndLitOnesDifferFromPlainOnes) {
    const int vertical[] = {kVerticalKnob, kVerticalKnobLit0, kVerticalKnobLit1, kVerticalKnobLit2, kVerticalKnobLit3};
    const int horizontal[] = {kHorizontalKnob, kHorizontalKnobLit0, kHorizontalKnobLit1, kHorizontalKnobLit2,
                              kHorizontalKnobLit3};
    for (int i = 0; i < 5; ++i) {
        const gfx::Bitmap* v = sharedBitmap(vertical[i]);
        const gfx::Bitmap* h = sharedBitmap(horizontal[i]);
        ASSERT_NE(v, nullptr);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(v->width(), 12);
        EXPECT_EQ(v->height(), 13);
        EXPECT_EQ(h->width(), 13);
        EXPECT_EQ(h->height(), 12);
        for (int j = 0; j < i; ++j) {
            EXPECT_NE(*v, *sharedBitmap(vertical[j])) << i << " " << j;
            EXPECT_NE(*h, *sharedBitmap(horizontal[j])) << i << " " << j;
        }
    }
}

TEST(SharedArt, ButtonsCursorsAndAboutPicture) {
    ASSERT_NE(sharedBitmap(kButtonPressed), nullptr);
    ASSERT_NE(sharedBitmap(kButtonReleased), nullptr);
    EXPECT_NE(*sharedBitmap(kButtonPressed), *sharedBitmap(kButtonReleased));
    ASSERT_NE(sharedBitmap(kAboutPicture), nullptr);
    EXPECT_GT(sharedBitmap(kAboutPicture)->width(), 0);
    // Each cursor icon must be 16 by 16, opaque at its centre and transparent at its corner. Its
    // image is compared against every earlier icon's image.
    for (int id = kFirstCursorIcon; id <= kLastCursorIcon; ++id) {
        const gfx::Icon* icon = sharedIcon(id);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->width(), 16);
        EXPECT_EQ(icon->height(), 16);
        EXPECT_TRUE(icon->isOpaque(8, 8));
        EXPECT_FALSE(icon->isOpaque(0, 0));
        for (int other = kFirstCursorIcon; other < id; ++other)
            EXPECT_NE(icon->image(), sharedIcon(other)->image()) << id << " " << other;
    }
    // The ids just outside the cursor range give null, as do bitmap ids 115 and -1.
    EXPECT_EQ(sharedIcon(kFirstCursorIcon - 1), nullptr);
    EXPECT_EQ(sharedIcon(kLastCursorIcon + 1), nullptr);
    EXPECT_EQ(sharedBitmap(115), nullptr);
    EXPECT_EQ(sharedBitmap(-1), nullptr);
}

}  // namespace
}  // namespace ort::resources
