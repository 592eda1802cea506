// Small painting tools for the shared artwork.
#pragma once

#include <string_view>

#include "gfx/Color.h"
#include "gfx/Surface.h"

namespace ort::resources {

// a + (b - a) * t per channel, t from 0 to 1, rounded.
gfx::Color mix(gfx::Color a, gfx::Color b, double t);

// Each row of the surface in a colour from top (first row) to bottom.
void verticalGradient(gfx::Surface& surface, int left, int top, int right, int bottom, gfx::Color topColor,
                      gfx::Color bottomColor);

// Text in the editors' font enlarged `scale` times, pixel for pixel.
void drawTextScaled(gfx::Surface& surface, int x, int y, std::string_view text, gfx::Color color, int scale);

// The width drawTextScaled's text takes.
int scaledTextWidth(std::string_view text, int scale);

}  // namespace ort::resources
