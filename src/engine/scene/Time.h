// The game's time, which moves only as the frame loop runs.
#pragma once

#include <cstdint>

#include "engine/core/Clock.h"

namespace velmora {

struct Time {
    static constexpr float kStep = 0.02f;  // s; the length of a physics step

    // Seconds that this frame lasts; kStep inside a physics step.
    static float Delta();
    // Game seconds since the launch; the step's own time inside a physics step.
    static float Now();
    // Frames begun since the launch.
    static std::uint64_t FrameCount();

    // Real seconds since the launch.
    static float Real();
    // The device's clock.
    static UtcTime Utc();
    static LocalTime Local();
};

// What the frame loop writes and the rest of the engine reads.
struct FrameTiming {
    double now = 0;  // s; a float would lose milliseconds within hours
    float delta = 0;
    std::uint64_t frameCount = 0;
    std::uint64_t stepCount = 0;
    bool inStep = false;
    float stepBlend = 1;  // how far the drawn picture is from the last step but one (0) to the last (1)

    static FrameTiming& Current();

    // Forgives the rounding of summed frame times, so that three frames of 1/60 s reach 0.05 s.
    bool HasReached(double time) const { return now >= time - 1e-5; }
};

}  // namespace velmora
