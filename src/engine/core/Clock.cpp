/*
 * Reads the system's clocks; uptime comes from the steady one, so setting the wall clock does not
 * disturb it.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace velmora {

UtcTime SystemClock::Utc() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::ZoneOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // tm_gmtoff includes daylight saving: 32400 at UTC+9.
    return std::chrono::seconds(localtime_r(&now, &local) ? local.tm_gmtoff : 0);
}

double SystemClock::Uptime() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace velmora
