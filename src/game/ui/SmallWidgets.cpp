/*
 * Four independent components: a button with separate press and release actions, a fading cursor,
 * a turning marker and a frame rate check that switches itself off when done.
 */
#include "game/ui/SmallWidgets.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sun.h"
#include "engine/scene/Time.h"

namespace velmora {

ButtonUD::ButtonUD(std::optional<Key> key) : PressButton(key) {
    onPress.Add(this, [this](const Pointer&) {
        if (ActBtnDown) ActBtnDown();
    });
    onRelease.Add(this, [this](const Pointer& pointer) {
        DistanceDrag = pointer.position - pointer.start;
        if (ActBtnUp) ActBtnUp();
    });
}

// Alpha climbs by 0.01 a frame until it passes 0.8, then falls to about zero and turns again, so
// the pace follows the frame rate.
void BlinkCursor::onFrame() {
    constexpr float kStep = 0.01f;
    if (alp_ < kStep) isup_ = true;
    if (alp_ > 0.8f) isup_ = false;
    alp_ += isup_ ? kStep : -kStep;
    Owner().Require<MeshRenderer>().OwnMaterial().color = kWhite.WithAlpha(alp_);
}

void EntryPoint::onFrame() {
    Owner().Rotate({0, 1, 0});
}

void FpsView::onStart() {
    CallLater("endWait", 5, [this] { onWait_ = false; });
}

void FpsView::onFrame() {
    constexpr float kSampleSeconds = 0.5f;
    constexpr int kSamples = 20;
    constexpr float kTooSlow = 10;  // frames a second

    ++frameCount_;
    const float elapsed = Time::Real() - prevTime_;
    if (elapsed < kSampleSeconds) return;
    const float fps = static_cast<float>(std::exchange(frameCount_, 0)) / elapsed;
    prevTime_ = Time::Real();
    // Windows that end during the wait are dropped, among them the first, which is measured from
    // zero and not from the scene's start.
    if (onWait_) return;

    totalNum_ += fps;
    if (++countNum_ < kSamples) return;
    const float ave = totalNum_ / kSamples;
    Log::Info("FPS-AVERAGE: {}", ave);
    if (ave < kTooSlow) light->shadows = false;
    SetEnabled(false);
}

}  // namespace velmora
