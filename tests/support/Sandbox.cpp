/*
 * Runs one launch at a time on a clock that it steps itself, and gathers the logged lines in log_
 * until TakeLog removes them. The constructor goes through Relaunch, so a first launch and a later
 * one are set up the same way.
 */
#include "support/Sandbox.h"

#include <cmath>
#include <cstdlib>

#include "engine/scene/FrameLoop.h"

namespace velmora {

using namespace std::chrono_literals;

Sandbox::Sandbox(const SandboxOptions& options)
    : clock_(std::make_shared<SteppedClock>(std::chrono::sys_days(2026y / 6 / 15) + 12h)) {
    Relaunch(options);
}

Sandbox::~Sandbox() {
    // Closed before the log is looked at, so that an exception logged while closing counts too.
    launch_.reset();
    if (TakeLog(LogLevel::Exception).empty()) return;
    Log::Error("an exception escaped a handler; see above");
    std::abort();
}

void Sandbox::Relaunch(const SandboxOptions& options, const std::function<void()>& whileClosed) {
    launch_.reset();
    if (whileClosed) whileClosed();

    Settings settings = Settings::Defaults();
    settings.Override(options.settings, "the sandbox's settings");
    // The new clock takes over the time of the old one, so the next launch starts at the moment
    // the last one ended.
    clock_ = std::make_shared<SteppedClock>(clock_->Utc());
    launch_.emplace(LaunchOptions{Folder(), std::move(settings), clock_, options.seed, options.device});
    Log::Hook().Add(this, [this](const LogLine& line) { log_.push_back(line); });
}

void Sandbox::RunFrame(double seconds) {
    clock_->Advance(std::chrono::duration<double>(seconds));
    FrameLoop::Current().RunFrame(seconds);
}

void Sandbox::RunFrames(int count) {
    while (count-- > 0) RunFrame(1.0 / 60);
}

void Sandbox::RunSeconds(double seconds) {
    // Rounds to whole frames: 0.5 s gives 30, 0.01 s gives 1 and 0.005 s gives none.
    RunFrames(static_cast<int>(std::lround(seconds * 60)));
}

void Sandbox::RunSteps(int count) {
    while (count-- > 0) RunFrame(0.02);
}

std::vector<std::string> Sandbox::TakeLog(LogLevel level) {
    std::vector<std::string> taken;
    std::erase_if(log_, [&](const LogLine& line) {
        if (line.level == level) taken.push_back(line.text);
        return line.level == level;
    });
    return taken;
}

}  // namespace velmora
