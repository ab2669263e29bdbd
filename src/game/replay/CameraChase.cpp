// CameraController: the chase camera behind a riding skater.
#include "engine/physics/Body.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Screens.h"
#include "game/replay/CameraController.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterGrind.h"
#include "game/skater/SkaterState.h"

namespace velmora {

using enum SkaterState::State;

namespace {

// Moves a value one step towards a band, and leaves it alone inside.
void easeInto(float& value, float least, float most, float step) {
    if (value < least) {
        value += step;
    } else if (value > most) {
        value -= step;
    }
}

}  // namespace

void CameraController::dragToLookAround() {
    constexpr float kPixelsPerDegree = 20;
    const Input& input = Input::Current();
    if (!input.PointerHeld()) {
        startPos_.reset();
        addRotDrag_ = {};
        return;
    }

    const bool isSteering = input.Axis("Horizontal") != 0 || input.Axis("Vertical") != 0;
    if (isSteering || Screens::Current().IsOverWidget(input.PointerPosition())) return;
    if (!startPos_) startPos_ = input.PointerPosition();
    addRotDrag_ = (input.PointerPosition() - *startPos_) / (screenRatioDrag() * kPixelsPerDegree);
}

void CameraController::chase() {
    constexpr float kDistance = 3;  // m behind the body's centre
    if (WaitSkateUpdate > 0) {
        WaitSkateUpdate -= Time::Delta();
        return;
    }

    const SkaterState& machine = *skater_->skst;
    const Vec3 velocity = skater_->Rigi->Velocity();
    if (machine.IsAirborne() || machine.state == FALLOVER) {
        frameTheAir(velocity);
    } else {
        frameTheGround(velocity);
        if (needsLocator()) {
            Owner().SetPosition(Lerp(Owner().Position(), locator->Position(), 0.2f));
            turnTowards(locator->Rotation(), 0.2f);
            timeInertiaLocator_ = 0.1f;
            return;
        }
    }
    turnTowards(Euler(addRotVertical_, velocityAngle_, 0) * Euler(addRotDrag_.y, -addRotDrag_.x, 0), 0.05f);

    // Behind along the camera's own heading, so that the skater stays in the middle while it swings round.
    const Vec3 behind = Yaw(Owner().EulerAngles().y) * kBack * kDistance;
    Vec3 nextPos = skater_->GetCenterOfBodyPosition() + behind + kUp * addHeight_ + grindOffset(velocity);
    if (machine.Is({OLLIE, AIR})) nextPos += zureFor_;
    if (!IsFinite(nextPos)) return;  // the skater is about to be respawned

    Owner().SetPosition(timeInertiaLocator_ >= 1 ? nextPos : Lerp(Owner().Position(), nextPos, timeInertiaLocator_));
    if (timeInertiaLocator_ < 1) timeInertiaLocator_ += Time::Delta();
}

// The steeper the fall, the more it looks down at the landing.
void CameraController::frameTheAir(Vec3 velocity) {
    const float fall = -Normalized(velocity).y;
    const float rotOnAir = fall > 0.9f ? 60 : fall > 0.8f ? 50 : fall > 0.7f ? 40 : 34;
    zureFor_ = fall > 0.7f ? Owner().Up() * (Clamp01((Length(velocity) - 10) / 10) * (fall - 0.7f) * 7) : kZero;
    easeInto(addRotVertical_, rotOnAir - 1, rotOnAir + 1, 0.5f);
    easeInto(addHeight_, 1.2f, 1.22f, 0.01f);
}

void CameraController::frameTheGround(Vec3 velocity) {
    const Vec3 heading = Length(Horizontal(velocity)) > 0.1f ? velocity : skater_->Tra->Forward();
    if (IsFinite(heading)) velocityAngle_ = Degrees(std::atan2(heading.x, heading.z));

    if (isOnRailOrLedge()) {
        easeInto(addHeight_, 1.98f, 2, 0.02f);
        easeInto(addRotVertical_, 20, 21, 0.4f);
    } else {
        easeInto(addHeight_, 0, 0.8f, 0.1f);
        addRotVertical_ = 3;
    }
}

// Upside down in a tunnel, or dropping down a wall, "behind" would be inside the ramp.
bool CameraController::needsLocator() {
    const Object& body = *skater_->Tra;
    const Vec3 angles = body.LocalEulerAngles();
    if (skater_->skst->state != COFFIN && (std::cos(Radians(angles.z)) < 0 || onTunnel_)) {
        onTunnel_ = std::abs(body.LocalRotation().x) >= 0.05f;
        return true;
    }
    return angles.x > 30 && angles.x < 90 && skater_->DisHigh < 0.5f;
}

bool CameraController::isOnRailOrLedge() const {
    return skater_->grind->grindType == GrindType::EDGE || skater_->grind->grindType == GrindType::RAIL;
}

// To the side that the skater faces, so that the rail ahead is not hidden by the body.
Vec3 CameraController::grindOffset(Vec3 velocity) {
    const Vec3 offset = Yaw(90) * Normalized(Horizontal(velocity)) * addRightOnGrind_;
    if (isOnRailOrLedge()) {
        if (addRightOnGrind_ < 0.5f) addRightOnGrind_ += 0.5f * Time::Delta();
        return skater_->IsSwitched() ? -offset : offset;
    }
    if (addRightOnGrind_ <= 0) return kZero;
    addRightOnGrind_ -= 0.25f * Time::Delta();
    return skater_->IsSwitched() == skater_->IsNollie ? offset : -offset;
}

}  // namespace velmora
