// A progress bar on stderr for renders long enough to wait for: it appears
// only after the first second, and only when stderr is a terminal, so logs
// and pipes never receive it.
#pragma once

#include <chrono>
#include <cstdint>

class ProgressBar {
public:
    explicit ProgressBar(std::int64_t total);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    void update(std::int64_t done);

private:
    using Clock = std::chrono::steady_clock;

    std::int64_t total_;
    bool terminal_;
    bool shown_ = false;
    Clock::time_point start_;
    Clock::time_point lastDrawn_;
};
