// Single-line text in the editors' font (gfx/Font.h), drawn with a
// transparent background: only the glyphs' ink pixels are written.
//
// Text is Latin-1 (Windows-1252) bytes, one glyph per byte, except that the
// UTF-8 sequence C2 B0, as the Linux builds spell the degree sign, also
// stands for the single degree glyph. Any byte without a picture, a lone
// C2 included, is drawn as the font's box.
#pragma once

#include <string_view>

#include "gfx/Color.h"
#include "gfx/Rect.h"
#include "gfx/Surface.h"

namespace ort::gfx {

// The width of the text's ink: the glyph widths plus the spacing between
// glyphs, without spacing after the last one; 0 for no text.
int textWidth(std::string_view text);

// The text with the top-left corner of its first glyph's cell at (x, y),
// clipped to the surface.
void drawText(Surface& surface, int x, int y, std::string_view text, Color color);

// DrawText with DT_CENTER | DT_VCENTER | DT_SINGLELINE: the text's ink
// width and the font's cell height centred in rect, an odd pixel left over
// going to the right and bottom; text wider or taller than rect overhangs
// both sides equally. Clipped to rect and the surface; an empty rect draws
// nothing.
void drawTextCentered(Surface& surface, const Rect& rect, std::string_view text, Color color);

}  // namespace ort::gfx
