/*
 * Draws a 40-column bar on stderr with carriage-return redraws, not within the first second and
 * then at most every 100 ms. The destructor blanks the line if the bar was ever drawn.
 */
#include "progress_bar.h"

#include <unistd.h>

#include <cstdio>

namespace {
constexpr int kWidth = 40;
constexpr auto kRedrawInterval = std::chrono::milliseconds(100);
}  // namespace

ProgressBar::ProgressBar(std::int64_t total)
    : total_(total), terminal_(isatty(STDERR_FILENO) != 0), start_(Clock::now()), lastDrawn_(start_) {}

ProgressBar::~ProgressBar() {
    if (shown_) {
        // Leave the terminal line as it was.
        std::fprintf(stderr, "\r%*s\r", kWidth + 16, "");
        std::fflush(stderr);
    }
}

void ProgressBar::update(std::int64_t done) {
    if (!terminal_ || total_ <= 0) {
        return;
    }
    const auto now = Clock::now();
    if (now - start_ < std::chrono::seconds(1) || (shown_ && now - lastDrawn_ < kRedrawInterval)) {
        return;
    }
    shown_ = true;
    lastDrawn_ = now;
    // Clamped to 1 at or past the total; 250 done of 1000 gives 10 '#' and " 25%".
    const double fraction = done >= total_ ? 1.0 : static_cast<double>(done) / static_cast<double>(total_);
    const int filled = static_cast<int>(fraction * kWidth);
    char bar[kWidth + 1];
    for (int i = 0; i < kWidth; ++i) {
        bar[i] = i < filled ? '#' : '-';
    }
    bar[kWidth] = '\0';
    std::fprintf(stderr, "\rort-host: [%s] %3d%%", bar, static_cast<int>(fraction * 100.0));
    std::fflush(stderr);
}
