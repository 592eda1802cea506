/*
 * Paints the 320 x 240 about picture on a new bitmap. It lays a vertical panel gradient inside a
 * dark outline and a lighter inner frame, then a large title, a subtitle and a thin divider rule.
 * Below those come four procedurally drawn traces and three small centred text lines. Each text
 * line is centred from its width at the given scale.
 */
#include <cmath>

#include "gfx/Fill.h"
#include "gfx/Line.h"
#include "gfx/Text.h"
#include "resources/ArtPainters.h"
#include "resources/ArtPalette.h"
#include "resources/ArtTools.h"

namespace ort::resources {
namespace {

constexpr int kAboutWidth = 320;
constexpr int kAboutHeight = 240;

void centredLine(gfx::Surface& s, int y, const char* text, gfx::Color color, int scale) {
    drawTextScaled(s, (s.width() - scaledTextWidth(text, scale)) / 2, y, text, color, scale);
}

// Four traces, one per effect, fading in from the left: a held cloud, a
// train of echoes, a resonance and a passing source.
void drawTraces(gfx::Surface& s, int top, int height) {
    const gfx::Color colors[4] = {palette::lit[1], palette::lit[0], palette::lit[2], palette::axisState2};
    for (int k = 0; k < 4; ++k) {
        // Each trace is centred in its own quarter of the band. With top 106 and height 80, the
        // centres fall at 116, 136, 156 and 176.
        const double mid = top + height * (k + 0.5) / 4.0;
        int lastX = 24;
        int lastY = static_cast<int>(mid);
        // x runs from 24 to 296, which maps t from 0 to 1 across the trace.
        for (int x = 24; x <= kAboutWidth - 24; ++x) {
            const double t = (x - 24) / static_cast<double>(kAboutWidth - 48);
            double v = 0.0;
            switch (k) {
                case 0: v = std::sin(t * 40.0) * std::sin(t * 3.1) * 0.8; break;
                case 1: v = std::exp(-std::fmod(t * 5.0, 1.0) * 6.0) * std::sin(t * 120.0); break;
                case 2: v = std::sin(t * 60.0 * (1.0 + t)) * std::exp(-t * 1.5); break;
                default: v = std::sin(t * (20.0 + 60.0 * t)) / (1.0 + 30.0 * (t - 0.5) * (t - 0.5)); break;
            }
            // The largest |v| any case reaches is 1, and the scale is height/10 = 8 pixels. So
            // each trace stays within ±8 pixels of its centre and never meets its neighbours 20
            // pixels away.
            const int y = static_cast<int>(std::lround(mid - v * height / 10.0));
            // The weight starts at 0.25 at t = 0 and reaches full colour from t = 0.625 onward,
            // giving the fade-in from the left.
            const gfx::Color c = mix(palette::panelTop, colors[k], std::min(1.0, 0.25 + t * 1.2));
            // Each step draws a segment from the previous point, so steep swings stay joined. The
            // first segment starts at (24, centre).
            gfx::drawLine(s, lastX, lastY, x, y, c);
            lastX = x;
            lastY = y;
        }
    }
}

}  // namespace

gfx::Bitmap paintAboutPicture() {
    gfx::Bitmap s(kAboutWidth, kAboutHeight);
    verticalGradient(s, 0, 0, kAboutWidth, kAboutHeight, palette::panelTop, palette::panelBottom);
    gfx::frameRect(s, s.bounds(), palette::outline);
    // This is a second frame one pixel inside the outline, for a raised edge.
    gfx::frameRect(s, {1, 1, kAboutWidth - 1, kAboutHeight - 1}, palette::raisedTop);

    centredLine(s, 18, "ORT", gfx::colors::cream, 4);
    centredLine(s, 68, "effects", palette::lit[1], 2);
    // This 1-pixel rule from x 60 to 260 separates the title block from the traces.
    gfx::fillRect(s, {60, 100, kAboutWidth - 60, 101}, palette::raisedTop);
    drawTraces(s, 106, 80);
    centredLine(s, 190, "Stasis  -  Echoes  -  Prism  -  Transit", gfx::colors::cream, 1);
    centredLine(s, 206, "Ortolab, version 2", palette::raisedHighlight, 1);
    centredLine(s, 222, "click to close", palette::raisedHighlight, 1);
    return s;
}

}  // namespace ort::resources
