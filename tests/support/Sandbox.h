// A real launch in a temporary folder, on a clock that moves only with the frames. For tests and benchmarks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Launch.h"
#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace velmora {

struct SandboxOptions {
    std::uint64_t seed = 1;
    std::string settings;  // TOML, over the defaults
    Device device;
};

class Sandbox : public Tracked {
public:
    explicit Sandbox(const SandboxOptions& options = {});
    // Aborts if an exception escaped a handler and nobody took it, so that no test can pass over one.
    ~Sandbox();

    // Ends the launch and starts the next in the same folder. `whileClosed` runs between the two.
    void Relaunch(const SandboxOptions& options = {}, const std::function<void()>& whileClosed = {});

    // Frames of 1/60 s.
    void RunFrames(int count);
    void RunSeconds(double seconds);
    // Frames of exactly one physics step each.
    void RunSteps(int count);
    void RunFrame(double seconds);

    const Path& Folder() const { return folder_.Get(); }
    SteppedClock& GetClock() { return *clock_; }

    // The texts logged at that level since they were last taken.
    std::vector<std::string> TakeLog(LogLevel level);

private:
    TempFolder folder_;
    std::shared_ptr<SteppedClock> clock_;
    std::vector<LogLine> log_;
    std::optional<Launch> launch_;
};

}  // namespace velmora
