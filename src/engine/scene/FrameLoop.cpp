#include "engine/scene/FrameLoop.h"

#include <algorithm>

#include "engine/core/Launch.h"
#include "engine/scene/Time.h"

namespace velmora {
namespace {

constexpr double kStepSeconds = 0.02;  // Time::kStep, without a float's error to add up
constexpr double kLongestFrame = 10 * kStepSeconds;

}  // namespace

FrameLoop& FrameLoop::Current() {
    return Launch::Current().Service<FrameLoop>();
}

FrameLoop::FrameLoop() : timing_(FrameTiming::Current()), scene_(std::make_unique<Scene>("")) {
    // Components use services that are younger than this one, so they must go first.
    Launch::Current().ending.Add(this, [this] { scene_->destroyEverything(); });
}

FrameLoop::~FrameLoop() = default;

void FrameLoop::RunFrame(double seconds) {
    seconds = std::clamp(seconds, 0.0, kLongestFrame);
    const double frameEnd = timing_.now + seconds;
    ++timing_.frameCount;

    runSteps(frameEnd);
    timing_.now = frameEnd;
    timing_.delta = static_cast<float>(seconds);
    timing_.stepBlend = Clamp01(static_cast<float>(frameEnd / kStepSeconds - static_cast<double>(timing_.stepCount)));

    scene_->startNewComponents();
    poll.Emit();
    scene_->run(Phase::Frame, "onFrame", &Component::onFrame);
    scene_->scheduler_.RunDueCalls();
    scene_->scheduler_.ResumeRoutines(/*atEndOfFrame=*/false);
    scene_->run(Phase::Animate, "onAnimate", &Component::onAnimate);
    scene_->run(Phase::AfterAnimation, "onAfterAnimation", &Component::onAfterAnimation);
    present.Emit();
    scene_->scheduler_.ResumeRoutines(/*atEndOfFrame=*/true);

    scene_->freeDestroyed();
    FinishLoading();
    Prefs::Current().SaveNewChanges();
}

void FrameLoop::runSteps(double frameEnd) {
    constexpr double kRounding = 1e-6;  // s; a frame of exactly one step must run exactly one
    const auto nextStep = [this] { return static_cast<double>(timing_.stepCount + 1) * kStepSeconds; };

    while (nextStep() <= frameEnd + kRounding) {
        timing_.now = nextStep();
        timing_.delta = Time::kStep;
        ++timing_.stepCount;
        scene_->startNewComponents();  // outside the step: being put in its place is not a motion to blend

        timing_.inStep = true;
        scene_->run(Phase::Step, "onStep", &Component::onStep);
        simulate.Emit();
        timing_.inStep = false;
    }
}

void FrameLoop::FinishLoading() {
    if (!nextScene_) return;
    const std::string name = *std::exchange(nextScene_, std::nullopt);

    scene_->destroyEverything();
    scene_ = std::make_unique<Scene>(name);
    RunGuarded(typeid(Scene), name, [&] { scene_->Assemble([&] { builders_.at(name)(*scene_); }); });
}

void FrameLoop::SetAppPaused(bool paused) {
    if (paused == appPaused_) return;
    appPaused_ = paused;
    scene_->run(Phase::AppPause, "onAppPause", [paused](Component& component) { component.onAppPause(paused); });
    appPaused.Emit(paused);
    // A paused app may never be resumed.
    if (paused) Prefs::Current().Save();
}

}  // namespace velmora
