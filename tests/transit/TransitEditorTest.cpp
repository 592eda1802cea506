// The Transit editors: what each build builds, and the step rules that
// differ from the other editors'.
#include "gui/ModifierCode.h"
#include "tests/transit/TransitEditorFixture.h"

namespace ort::transit {
namespace {

template <class Build>
using TransitEditorTest = TransitEditorFixture<Build>;
TYPED_TEST_SUITE(TransitEditorTest, Builds);

// The stereo build adds separation and dephasage at 12 and 13, which moves load speed from 12 to
// 14, adds four items, makes the rect one pixel taller and moves the trajectory plane two pixels
// lower.
TYPED_TEST(TransitEditorTest, BuildsItsItemsOnly) {
    constexpr bool stereo = TypeParam::value == 2;
    auto& e = *this->editor;
    EXPECT_EQ(e.itemsBuilt(), stereo ? 30 : 26);  // item 1 names nothing
    ERect* rect = nullptr;
    e.getRect(&rect);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->right - rect->left, 510);
    EXPECT_EQ(rect->bottom - rect->top, stereo ? 272 : 271);
    EXPECT_EQ(e.loadSpeedButton()->parameter(), stereo ? 14 : 12);
    EXPECT_EQ(e.loadSpeedButton()->rect(), stereo ? (gfx::Rect{494, 175, 507, 189}) : (gfx::Rect{494, 168, 508, 182}));
    EXPECT_EQ(e.trajectory()->rect(), stereo ? (gfx::Rect{13, 74, 227, 188}) : (gfx::Rect{13, 72, 227, 186}));
    int separationControls = 0;
    // Counts the faders and displays bound to parameter 12 or 13: stereo has four, and mono has
    // none, since its 12 is the switch.
    for (int i = 0; i < TestFixture::Editor::kFaders; ++i)
        separationControls += e.fader(i).parameter == 12 || e.fader(i).parameter == 13;
    for (int i = 0; i < TestFixture::Editor::kDisplays; ++i)
        separationControls += e.display(i).parameter == 12 || e.display(i).parameter == 13;
    EXPECT_EQ(separationControls, stereo ? 4 : 0);
    // Mono's parameter 12 is the load-speed switch, which has no step.
    if constexpr (!stereo) {
        e.stepUp(12);
        EXPECT_EQ(this->effect->getParameter(12), 0.0f);
    }
}

// The plain step is 1 dB and the command step 6 dB: -90 down gives -91, and with the modifier -91
// up gives -85; at the floor, stored as 0 and shown as -96, a step down changes nothing.
TYPED_TEST(TransitEditorTest, VolumeStepsStopAtTheFloor) {
    auto& e = *this->editor;
    this->effect->setParameter(kVolume, this->parse(kVolume, "-90"));
    e.stepDown(kVolume);
    EXPECT_EQ(this->shown(kVolume), " -91");
    TestFixture::Editor::library().modifierCode = gui::kCommandCode;
    e.stepUp(kVolume);
    EXPECT_EQ(this->shown(kVolume), " -85");
    // modifierCode stays set in the editor library between calls, so it is cleared before the next
    // step.
    TestFixture::Editor::library().modifierCode = 0;
    this->effect->setParameter(kVolume, this->parse(kVolume, "-96"));
    // "-96" parses to exactly 0, the bottom of the range.
    ASSERT_EQ(this->effect->getParameter(kVolume), 0.0f);
    e.stepDown(kVolume);
    EXPECT_EQ(this->effect->getParameter(kVolume), 0.0f);
    EXPECT_EQ(this->shown(kVolume), "-96");
    EXPECT_EQ(this->host.count(audioMasterAutomate), 3);
}

using StereoEditor = TransitEditorFixture<std::integral_constant<int, 2>>;

TEST_F(StereoEditor, DephasageStepsAreFinerWithTheCommandModifier) {
    // Each call restarts at 175 so that only the modifier differs; the lambda leaves its modifier
    // in place, so the final step runs with none.
    auto stepUpFrom175 = [&](std::uint8_t modifier) {
        effect->setParameter(kDephasage, parse(kDephasage, "175"));
        Editor::library().modifierCode = modifier;
        editor->stepUp(kDephasage);
        return shown(kDephasage);
    };
    EXPECT_EQ(stepUpFrom175(gui::kCommandCode), "176");
    EXPECT_EQ(stepUpFrom175(0), "180");
    editor->stepUp(kDephasage);  // at the limit it stays
    EXPECT_EQ(shown(kDephasage), "180");
}

// A vertical drag over the value box must neither change separation nor send its automation, while
// a horizontal drag along the fader does both.
TEST_F(StereoEditor, SeparationChangesByItsFaderNotByItsValueBox) {
    auto automatedSeparation = [&] {
        int n = 0;
        // Counts only the automation calls for the separation index.
        for (const test::HostCall& call : host.calls) n += call.opcode == audioMasterAutomate && call.index == kSeparation;
        return n;
    };
    const float before = effect->getParameter(kSeparation);
    drag(404, 158, 404, 100);  // the value box, where no other control lies
    EXPECT_EQ(effect->getParameter(kSeparation), before);
    EXPECT_EQ(automatedSeparation(), 0);
    drag(250, 159, 350, 159);  // its fader
    EXPECT_NE(effect->getParameter(kSeparation), before);
    EXPECT_GT(automatedSeparation(), 0);
}

}  // namespace
}  // namespace ort::transit
