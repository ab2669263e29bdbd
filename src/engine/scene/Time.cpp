/*
 * Reads game time from the launch's FrameTiming service, and real, UTC and local time from the
 * launch's clock, which goes on by itself between frames.
 */
#include "engine/scene/Time.h"

#include "engine/core/Launch.h"

namespace velmora {

FrameTiming& FrameTiming::Current() {
    return Launch::Current().Service<FrameTiming>();
}

float Time::Delta() {
    return FrameTiming::Current().delta;
}

float Time::Now() {
    return static_cast<float>(FrameTiming::Current().now);
}

std::uint64_t Time::FrameCount() {
    return FrameTiming::Current().frameCount;
}

float Time::Real() {
    return static_cast<float>(Launch::Current().clock->Uptime());
}

UtcTime Time::Utc() {
    return Launch::Current().clock->Utc();
}

LocalTime Time::Local() {
    return Launch::Current().clock->Local();
}

}  // namespace velmora
