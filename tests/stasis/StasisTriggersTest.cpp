// The phase triggers act at the next audio block with or without an editor
// and only on a new value; center and duration keep each other.
#include "tests/stasis/StasisEditorFixture.h"
#include "tests/stasis/StasisFixture.h"

namespace ort::stasis {
namespace {

template <class Build>
using StasisTriggers = StasisEditorFixture<Build>;
TYPED_TEST_SUITE(StasisTriggers, Builds);

template <class Engine>
bool allAtStart(const Engine& engine) {
    for (int v = 0; v < engine.voiceCount(); ++v)
        if (engine.voice(v).phase != static_cast<double>(engine.voice(v).start)) return false;
    return true;
}

TYPED_TEST(StasisTriggers, ResetActsAtTheNextBlockOnlyOnANewValue) {
    this->editor->close();  // no editor open: the effect acts alone
    const auto& engine = this->effect->soundEngine();
    this->effect->setParameter(kCapture, 1.0f);
    this->block(64);
    ASSERT_FALSE(allAtStart(engine));
    this->effect->setParameter(kEditorTriggerA, 1.0f);
    EXPECT_EQ(this->effect->getParameter(kEditorTriggerA), 1.0f);
    EXPECT_FALSE(allAtStart(engine));  // not on the calling thread
    this->block(0);
    EXPECT_TRUE(allAtStart(engine));

    this->block(64);
    this->effect->setParameter(kEditorTriggerA, 1.0f);  // the same value again
    this->block(0);
    EXPECT_FALSE(allAtStart(engine));
    this->effect->setParameter(kEditorTriggerA, 0.0f);  // back: a change too
    this->block(0);
    EXPECT_TRUE(allAtStart(engine));
}

TYPED_TEST(StasisTriggers, RandomActsAtTheNextBlockOnlyOnANewValue) {
    this->editor->close();
    const auto& engine = this->effect->soundEngine();
    this->effect->setParameter(kCapture, 1.0f);
    this->block(64);
    const double before = engine.voice(0).phase;
    this->effect->setParameter(kEditorTriggerB, 1.0f);
    EXPECT_EQ(engine.voice(0).phase, before);
    this->block(0);
    const double jumped = engine.voice(0).phase;
    EXPECT_NE(jumped, before);
    this->effect->setParameter(kEditorTriggerB, 1.0f);
    this->block(0);
    EXPECT_EQ(engine.voice(0).phase, jumped);
}

TYPED_TEST(StasisTriggers, ProgramChangesNeverTrigger) {
    const auto& engine = this->effect->soundEngine();
    this->effect->setParameter(kCapture, 1.0f);
    this->block(64);
    this->effect->setProgram(1);
    this->effect->setProgram(0);
    this->block(0);
    EXPECT_FALSE(allAtStart(engine));
}

TYPED_TEST(StasisTriggers, CenterAndDurationKeepTheSegment) {
    auto& fx = *this->effect;
    fx.setParameter(kLeft, msFraction(10.0f));
    fx.setParameter(kRight, msFraction(1000.0f));
    const float center = fx.getParameter(kCenter);
    const float duration = fx.getParameter(kDuration);
    fx.setParameter(kCenter, 0.95f);
    EXPECT_EQ(fx.getParameter(kRight), 1.0f);
    EXPECT_EQ(fx.getParameter(kDuration), duration);
    fx.setParameter(kCenter, center);
    EXPECT_NEAR(fx.getParameter(kLeft), msFraction(10.0f), 1e-6f);
    EXPECT_NEAR(fx.getParameter(kRight), msFraction(1000.0f), 1e-6f);
    // And the other way round: a duration cut at an edge keeps the center.
    fx.setParameter(kDuration, 1.0f);
    EXPECT_EQ(fx.getParameter(kLeft), 0.0f);
    EXPECT_EQ(fx.getParameter(kCenter), center);
    fx.setParameter(kDuration, duration);
    EXPECT_NEAR(fx.getParameter(kLeft), msFraction(10.0f), 1e-6f);
    EXPECT_NEAR(fx.getParameter(kRight), msFraction(1000.0f), 1e-6f);
}

}  // namespace
}  // namespace ort::stasis
