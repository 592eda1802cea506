// The trajectory control in an open editor of both builds: markers that
// follow the engine and only the engine, their placement at the plane's
// edge, one icon per source.
#include <cmath>

#include "plugins/transit/ParameterMapping.h"
#include "tests/transit/TransitEditorFixture.h"

namespace ort::transit {
namespace {

template <class Build>
using TrajectoryTest = TransitEditorFixture<Build>;
TYPED_TEST_SUITE(TrajectoryTest, Builds);

// Used both to size the audio played and to compute the expected glide, so the two agree only if
// the effect runs at 44100 Hz.
constexpr int kSampleRate = 44100;

// The marker pixel of a plane x (at y = 0) in a control `width` wide.
int pixelOfPlaneX(int width, double x) { return static_cast<int>(width * (0.5 + 0.5 * x)); }

// With the orbit off the sources sit on the smoothed centre, so after three seconds of settling at
// the middle every marker is at plane x 0, pixel width / 2, which is 107 in the 214-pixel plane
// both builds use.
TYPED_TEST(TrajectoryTest, WithoutOrbitTheMarkersGlideTowardAMovedKnobOverTheGlideTime) {
    auto& plane = *this->editor->trajectory();
    const gfx::Rect r = plane.rect();
    const int width = r.right - r.left;
    const float time = 0.1f;  // a glide time constant of 0.3009 s
    this->effect->setParameter(kCircAmp, 0.0f);
    this->effect->setParameter(kTime, time);
    this->effect->setParameter(kXPos, 0.5f);
    this->effect->setParameter(kYPos, 0.5f);
    if constexpr (TypeParam::value == 2) this->effect->setParameter(kSeparation, 0.0f);  // both at the centre
    this->play(3 * kSampleRate);
    for (int m = 0; m < plane.markers(); ++m) ASSERT_EQ(plane.markerX(m), pixelOfPlaneX(width, 0.0)) << m;

    // The cursor from the middle to the right end: X pos 1, plane x 1.
    const int y = r.top + (r.bottom - r.top) / 2;
    // The drag ends 40 pixels past the right edge, and the X pos knob still stops at exactly 1.
    this->drag(r.left + width / 2, y, r.right + 40, y);
    ASSERT_EQ(this->effect->getParameter(kXPos), 1.0f);

    const int frames = 26 * 512;  // about one time constant
    this->play(frames);
    // The centre covers a fraction k of its remaining distance each sample, so from 0 toward 1 it
    // is at 1 - (1 - k)^n after n samples; 13312 samples is 0.3019 s, just over one time constant,
    // giving about 0.633 and pixel 214 * 0.8166, truncated to 174.
    const double k = centreGlideCoefficient(time, static_cast<float>(kSampleRate));
    const double x = 1.0 - std::pow(1.0 - k, frames);
    for (int m = 0; m < plane.markers(); ++m) {
        EXPECT_NEAR(plane.markerX(m), pixelOfPlaneX(width, x), 1) << m;
        // At Y pos 0.5 the plane y is 0, so the markers sit on the vertical middle; marker
        // coordinates are relative to the control's top-left corner.
        EXPECT_EQ(plane.markerY(m), (r.bottom - r.top) / 2) << m;
    }
    // Thirteen time constants in all leave (1 - k)^n near 2e-6, so the marker reaches at least the
    // last column, width - 1, which is 213 of 214.
    this->play(12 * frames);
    for (int m = 0; m < plane.markers(); ++m) EXPECT_GE(plane.markerX(m), width - 1) << m;
}

// The drag runs the editor's idle but no audio block, so the knob changes while the markers keep
// the orbit's last positions.
TYPED_TEST(TrajectoryTest, MarkersStayWhereTheEngineLeftThemWhileTheKnobIsDragged) {
    auto& plane = *this->editor->trajectory();
    const gfx::Rect r = plane.rect();
    this->effect->setParameter(kCircAmp, 1.0f);
    this->effect->setParameter(kCircFre, 0.7f);
    this->play(5000);
    // Sized for the stereo build's two markers.
    int xs[2] = {}, ys[2] = {};
    for (int m = 0; m < plane.markers(); ++m) {
        xs[m] = plane.markerX(m);
        ys[m] = plane.markerY(m);
    }
    const int y = r.top + (r.bottom - r.top) / 2;
    // From the middle to near the top-left corner; screen y grows downward while Y pos grows
    // upward, hence a low X pos and a high Y pos.
    this->drag(r.left + (r.right - r.left) / 2, y, r.left + 20, r.top + 10);
    ASSERT_LT(this->effect->getParameter(kXPos), 0.1f);
    ASSERT_GT(this->effect->getParameter(kYPos), 0.9f);
    const gfx::Surface& screen = this->editor->target();
    for (int m = 0; m < plane.markers(); ++m) {
        EXPECT_EQ(plane.markerX(m), xs[m]) << m;
        EXPECT_EQ(plane.markerY(m), ys[m]) << m;
        // Still drawn there, over the cursor's old place.
        const gfx::Icon& icon = *transitMarker(plane.markerIcon(m));
        // A pixel three in from the marker's corner still shows the icon's own pixel there.
        EXPECT_EQ(screen.pixel(r.left + xs[m] + 3, r.top + ys[m] + 3), icon.image().pixel(3, 3)) << m;
    }
}

TYPED_TEST(TrajectoryTest, ASourceAtPlaneXOneStartsAtTheControlsRightEdge) {
    auto& plane = *this->editor->trajectory();
    const gfx::Rect r = plane.rect();
    const int width = r.right - r.left;
    typename TestFixture::Editor::Trajectory::Positions positions;
    // (-3, -3) lies far off the square, so this first draw gives a plane with no marker, kept as
    // `without`.
    positions.fill(EditorSquarePoint{-3.0f, -3.0f});
    plane.setSourcePositions(positions, 0.0f);
    plane.draw();
    const gfx::Surface without = this->editor->target();

    positions.fill(toEditorSquare(PlanePoint{1.0f, 0.0f}));
    plane.setSourcePositions(positions, 0.0f);
    plane.draw();
    // Editor-square u maps to column floor(width * u): plane x 1 gives u 1 and markerX = width,
    // just past the control, so nothing changes within 8 columns either side of the right edge.
    EXPECT_EQ(plane.markerX(0), width);
    const gfx::Surface& screen = this->editor->target();
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.right - 8; x < r.right + 8; ++x) ASSERT_EQ(screen.pixel(x, y), without.pixel(x, y)) << x << "," << y;

    // One column further left, the marker's left column shows in the
    // control's last one.
    positions.fill(EditorSquarePoint{255.0f / 256.0f, 0.5f});
    // 255/256 of the width is 214 * 0.996 = 213.16, truncated to 213 = width - 1, so only the
    // icon's first column lands inside.
    plane.setSourcePositions(positions, 0.0f);
    plane.draw();
    ASSERT_EQ(plane.markerX(0), width - 1);
    // With every source at one point, the check uses the last marker's icon.
    const gfx::Icon& icon = *transitMarker(plane.markerIcon(plane.markers() - 1));
    const int top = r.top + plane.markerY(0);
    for (int row = 0; row < kMarkerSize; ++row)
        if (icon.isOpaque(0, row)) {
            EXPECT_EQ(screen.pixel(r.right - 1, top + row), icon.image().pixel(0, row)) << row;
        }
    // The column just right of the control stays as it was: the marker is clipped to the control.
    EXPECT_EQ(screen.pixel(r.right, top + 3), without.pixel(r.right, top + 3));
}

// Values no pixel can hold (a broken engine, a hostile host) leave the
// markers far off the control instead of overflowing the conversion.
TYPED_TEST(TrajectoryTest, PositionsBeyondAnyPixelAreDrawnNowhere) {
    auto& plane = *this->editor->trajectory();
    typename TestFixture::Editor::Trajectory::Positions positions;
    positions.fill(EditorSquarePoint{-3.0f, -3.0f});
    plane.setSourcePositions(positions, 0.0f);
    plane.draw();
    const gfx::Surface without = this->editor->target();
    positions.fill(EditorSquarePoint{std::nanf(""), 1e30f});
    positions[0].w = -1e30f;
    plane.setSourcePositions(positions, 0.0f);
    plane.draw();
    // A NaN u gives x -10000 and a w of -1e30 gives y -10000; source 1's w of 1e30 gives y +10000,
    // so values no pixel can hold are pinned to plus or minus 10000.
    EXPECT_EQ(plane.markerX(0), -10000);
    EXPECT_EQ(plane.markerY(0), -10000);
    if (plane.markers() == 2) {
        EXPECT_EQ(plane.markerY(1), 10000);
    }
    const gfx::Surface& screen = this->editor->target();
    // Every pixel of the whole editor surface is compared, not only the control.
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) ASSERT_EQ(screen.pixel(x, y), without.pixel(x, y));
}

// Source 0 uses icon 135 and source 1 icon 136, so a mono build shows only 135.
TYPED_TEST(TrajectoryTest, EachSourceHasItsOwnMarkerAndMonoOnly135) {
    auto& plane = *this->editor->trajectory();
    ASSERT_EQ(plane.markers(), TypeParam::value);
    const gfx::Rect r = plane.rect();
    for (int m = 0; m < plane.markers(); ++m) {
        EXPECT_EQ(plane.markerIcon(m), m == 0 ? 135 : 136);
        typename TestFixture::Editor::Trajectory::Positions positions;
        // All other sources are parked off the square so that only marker m is drawn.
        positions.fill(EditorSquarePoint{-3.0f, -3.0f});
        positions[m] = EditorSquarePoint{0.1f, 0.2f};
        plane.setSourcePositions(positions, 0.0f);
        plane.draw();
        const gfx::Icon& icon = *transitMarker(plane.markerIcon(m));
        const int left = r.left + plane.markerX(m);
        const int top = r.top + plane.markerY(m);
        for (int y = 0; y < kMarkerSize; ++y)
            for (int x = 0; x < kMarkerSize; ++x)
                if (icon.isOpaque(x, y)) {
                    ASSERT_EQ(this->editor->target().pixel(left + x, top + y), icon.image().pixel(x, y));
                }
    }
    // Told apart by their centres.
    EXPECT_NE(transitMarker(135)->image().pixel(4, 4), transitMarker(136)->image().pixel(4, 4));
    // Icon 137 has no marker: transitMarker answers null for it.
    EXPECT_EQ(transitMarker(137), nullptr);
}

}  // namespace
}  // namespace ort::transit
