// Keeps a host's frames to the wall clock, at the game's target frame rate.
#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Device.h"

namespace velmora {

class FramePacer {
public:
    // Sleeps until the next frame is due, and returns the seconds since the last.
    double WaitForFrame() {
        const std::chrono::duration<double> period(1.0 / Device::Current().targetFrameRate);
        const Steady::time_point last = due_;
        // Counting from when the last frame was due keeps the average true; one that came late is not made up for.
        due_ = std::max(last + std::chrono::duration_cast<Steady::duration>(period), Steady::now());
        std::this_thread::sleep_until(due_);
        return std::chrono::duration<double>(due_ - last).count();
    }

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point due_ = Steady::now();
};

}  // namespace velmora
