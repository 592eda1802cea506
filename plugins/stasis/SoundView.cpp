/*
 * Draws a scrolling row of sample columns inside one editor rectangle, with an inverted band that
 * marks a selection read from two parameters. Two offscreen surfaces back it: clean holds the
 * untouched background, and work holds the background with the columns drawn on it, which is
 * copied to the editor's target. A full redraw rebuilds work from clean. An update of a few
 * columns scrolls all three surfaces left and paints only the new strip.
 */
#include "plugins/stasis/SoundView.h"

#include <algorithm>

#include "gfx/Blit.h"
#include "gfx/Fill.h"
#include "gfx/Line.h"
#include "gfx/Scroll.h"
#include "gui/MyEditor.h"

namespace ort::stasis {

SoundView::SoundView(myEffectVST* effect, gui::MyEditor* editor, const gfx::Surface& background,
                     VstInt32 beginParameter, VstInt32 endParameter, const gfx::Rect& rect)
    : fx(effect),
      editor(editor),
      area(rect),
      viewHeight(static_cast<float>(rect.height())),
      viewWidth(static_cast<float>(rect.width())),
      beginParameter(beginParameter),
      endParameter(endParameter),
      samples(static_cast<size_t>(rect.width()), 0.0f),
      clean(std::max(rect.right, 0), std::max(rect.bottom, 0)),
      work(std::max(rect.right, 0), std::max(rect.bottom, 0)) {
    const int w = static_cast<int>(rect.width());
    const int h = static_cast<int>(rect.height());
    // Both surfaces begin as copies of the background inside the box; they are sized rect.right by
    // rect.bottom, so editor coordinates index them directly.
    gfx::copyRect(clean, rect.left, rect.top, w, h, background, rect.left, rect.top);
    gfx::copyRect(work, rect.left, rect.top, w, h, background, rect.left, rect.top);
}

void SoundView::draw() {
    // With soundFlag off nothing is drawn, and the band is only marked as gone.
    if (soundFlag) drawColumns(0);
    else bandShown = false;  // the background copied just before covers it
}

void SoundView::drawColumn(int x, float s) {
    // middle is the box's vertical centre, and a column of value s is centred there with total
    // height s times the view height: height 40 and s 0.5 give 10 pixels above and 10 below.
    const int middle = static_cast<int>(static_cast<float>(area.bottom) - viewHeight * 0.5f);
    const float half = viewHeight * s * 0.5f;
    // Values above 1.0 would reach past the box.
    const int y1 = std::max(static_cast<int>(static_cast<float>(middle) - half), area.top);
    const int y2 = std::min(static_cast<int>(static_cast<float>(middle) + half), area.bottom);
    gfx::drawLine(work, x, y1, x, y2, kPenColour);
}

void SoundView::drawColumns(int count) {
    gfx::Surface& target = editor->target();
    const int w = static_cast<int>(area.width());
    const int h = static_cast<int>(area.height());
    // A count of zero or less redraws the whole box from samples, then forces the band back on,
    // because the fresh copy has wiped it.
    if (count <= 0) {
        gfx::copyRect(work, area.left, area.top, w, h, clean, area.left, area.top);
        for (int p = 0; p < length(); ++p) drawColumn(area.left + p, samples[static_cast<size_t>(p)]);
        gfx::copyRect(target, area.left, area.top, w, h, work, area.left, area.top);
        drawSelection(true);
        return;
    }
    count = std::min(count, length());
    const gfx::Rect scrolled{area.left, static_cast<int>(static_cast<float>(area.bottom) - viewHeight),
                             area.left + static_cast<int>(viewWidth), area.bottom};
    // The three surfaces scroll together by count pixels so they stay aligned; the rightmost count
    // columns are then refilled from clean and drawn from the first count samples.
    gfx::scrollRect(target, scrolled, -count, 0);
    gfx::scrollRect(work, scrolled, -count, 0);
    gfx::scrollRect(clean, scrolled, -count, 0);
    const int strip = area.right - count;
    gfx::copyRect(work, strip, area.top, count, h, clean, strip, area.top);
    for (int p = 0; p < count; ++p) drawColumn(area.left + w - count + p, samples[static_cast<size_t>(p)]);
    gfx::copyRect(target, strip, area.top, count, h, work, strip, area.top);
}

gfx::Rect SoundView::bandFor(float b, float e) const {
    // The band spans b to e of the view width, rounded, with two extra pixels at the right: width
    // 200, left 10, b 0.25 and e 0.5 give columns 60 to 112.
    int x0 = static_cast<int>(b * viewWidth + static_cast<float>(area.left) + 0.5f);
    int x1 = static_cast<int>(e * viewWidth + static_cast<float>(area.left) + 2.5f);
    // Kept inside the box: columns inverted beside it would not be restored
    // by the next full redraw, which only copies the box.
    x0 = std::clamp(x0, area.left, area.right - 1);
    // The band is always at least one pixel wide, even when e lies below b.
    x1 = std::clamp(x1, x0 + 1, area.right);
    return {x0, area.top, x1, area.bottom};
}

void SoundView::drawSelection(bool forced) {
    if (!soundFlag) return;
    begin = fx->getParameter(beginParameter);
    end = fx->getParameter(endParameter);
    // Unless forced, nothing is drawn when neither parameter has moved since the last drawing.
    if (!forced && begin == drawnBegin && end == drawnEnd) return;
    gfx::Surface& target = editor->target();
    // A forced call follows a full repaint that has already wiped the old band, and inverting the
    // old rectangle again would draw it back.
    if (!forced) removeSelection();
    gfx::invertRect(target, bandFor(begin, end));
    bandShown = true;
    drawnBegin = begin;
    drawnEnd = end;
}

void SoundView::removeSelection() {
    if (!bandShown) return;
    // Inverting the same rectangle a second time restores the pixels beneath, because inversion
    // undoes itself.
    gfx::invertRect(editor->target(), bandFor(drawnBegin, drawnEnd));
    bandShown = false;
}

}  // namespace ort::stasis
