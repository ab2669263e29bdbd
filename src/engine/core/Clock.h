// The device's clock. The game's own time, which moves frame by frame, is in scene/Time.h.
#pragma once

#include <atomic>
#include <chrono>

namespace velmora {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

class Clock {
public:
    virtual ~Clock() = default;

    virtual UtcTime Utc() const = 0;
    // How far the device's time zone is ahead of UTC.
    virtual std::chrono::seconds ZoneOffset() const = 0;
    // Real seconds since the clock was made. Never runs backwards.
    virtual double Uptime() const = 0;

    LocalTime Local() const { return LocalTime(Utc().time_since_epoch() + ZoneOffset()); }
};

class SystemClock final : public Clock {
public:
    UtcTime Utc() const override;
    std::chrono::seconds ZoneOffset() const override;
    double Uptime() const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Moves only when it is told to, so that a run can be repeated. It may be read on any thread.
class SteppedClock final : public Clock {
public:
    explicit SteppedClock(UtcTime start, std::chrono::seconds zoneOffset = {}) : start_(start), zone_(zoneOffset) {}

    void Advance(std::chrono::duration<double> span) { uptime_.fetch_add(span.count()); }

    UtcTime Utc() const override {
        return start_ + std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(Uptime()));
    }
    std::chrono::seconds ZoneOffset() const override { return zone_; }
    double Uptime() const override { return uptime_.load(); }

private:
    UtcTime start_;
    std::chrono::seconds zone_;
    std::atomic<double> uptime_ = 0;  // s
};

}  // namespace velmora
