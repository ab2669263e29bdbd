/*
 * Moves a skater who is on foot instead of riding. RunStart and RunEnd switch the mode, and
 * RunUpdate takes one step of it. On the ground it first looks for footing and then turns the push
 * stick into a state, a heading in yy and a velocity. In RUNJUMP the stick bends the fall, and
 * twists and flips turn the body. The state itself belongs to SkaterState, which can refuse a
 * change asked for here.
 */
#include "game/skater/SkaterRun.h"

#include "engine/physics/Body.h"
#include "engine/scene/Time.h"
#include "game/park/ParkEditor.h"
#include "game/replay/CameraController.h"
#include "game/skater/Riding.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterGrind.h"
#include "game/skater/SkaterState.h"
#include "game/ui/GameSound.h"

namespace velmora {

using enum SkaterState::State;

void SkaterRun::Init() {
    skater = Owner().Require<Skater>();
    ActivateRunPlate(OnRun);
}

void SkaterRun::RunStart() {
    skater->skst->ToState(RUNWAIT);
    OnRun = true;
    ActivateRunPlate(true);
}

void SkaterRun::RunEnd() {
    skater->sound->stop();
    skater->skst->ToState(IDLE);
    skater->PreVel = kZero;  // it is still that of the last ride
    OnRun = false;
    ActivateRunPlate(false);
}

void SkaterRun::ActivateRunPlate(bool isa) {
    if (!skater->IsAi && !skater->IsOtherPeer && skater->uiController) skater->Park().ActivateRunPlate(isa);
}

void SkaterRun::RunUpdate() {
    if (skater->skst->state != RUNJUMP) {
        // The ground comes first because followTheGround may itself switch to RUNJUMP, and the
        // stick must not set a walking velocity in that step. A landing in RUNRANDING leaves the
        // stick unread as well.
        if (followTheGround() && skater->skst->state != RUNRANDING) readPushStick();
        return;
    }

    skater->ResumeTrickNearGround();
    steerInTheAir();
    spin();
    const auto below = Physics::Raycast(skater->CenterOfBalance->Position(), kDown, kGroundReach);
    if (below && IsSurface(*below->object) && !IsTrampoline(*below->object)) skater->TouchBalance();
}

void SkaterRun::steerInTheAir() {
    if (Length(skater->VecPush) <= 0.5f) return;
    Body& body = *skater->Rigi;
    const float angle = StickAngle(skater->VecPush);
    // Pulling back brakes: each step keeps about 95% of the velocity. This works at any speed, so
    // it stands before the limit of 5 that ends the pushes below.
    if (std::abs(angle) > 150) return body.SetVelocity(body.Velocity() / 1.05f);
    if (body.Speed() >= 5) return;

    const CameraController& camera = *skater->cameraController;
    const bool isForward = std::abs(angle) < 30;
    // A stick at -90 gives -500 along the camera's right, a push to the left; copysign takes only
    // the side from the angle, not the strength.
    body.AddForce(isForward ? camera.GetTraForward() * 500.f : camera.GetTraRight() * std::copysign(500.f, angle));
}

// These neither fade nor score.
void SkaterRun::spin() {
    const Vec3 center = skater->GetCenterOfBodyPosition();
    // A twist and a flip at the same time each run at two thirds of their rate.
    const float time = Time::Delta() / (skater->IsTwisting() && skater->IsFlipping() ? 1.5f : 1);
    if (skater->IsTwisting()) Owner().RotateAround(center, Owner().Up(), skater->spinForceSide * time);
    if (skater->IsFlipping()) Owner().RotateAround(center, Owner().Right(), skater->spinForceFlip * time);
}

// False when the ground is out of reach.
bool SkaterRun::followTheGround() {
    const auto below = Physics::Raycast(skater->CenterOfBalance->Position(), -Owner().Up(), kFarBelow);
    if (!below) standUpright();
    if (!below || !(IsFooting(*below->object) || below->object->HasTag("GrindCollider"))) return true;

    if (below->distance <= kGroundReach) {
        skater->toHorizontalGround(below->normal);
        skater->DisHigh = 0;  // left over from the board, it would bar every state of walking
        return true;
    }
    // Out of reach but not above this height, the step changes nothing and only keeps the stick
    // from being read.
    if (below->distance > kAirHeight) {
        standUpright();
        skater->Rigi->SetVelocity(skater->Rigi->Velocity() / 2.f);
        skater->skst->ToState(RUNJUMP);
    }
    return false;
}

void SkaterRun::readPushStick() {
    SkaterState& machine = *skater->skst;
    if (Length(skater->VecPush) <= 0.1f) {
        if (!skater->grind->IsGrinding()) standStill();
        return;
    }

    const float angle = StickAngle(skater->VecPush);
    if (std::abs(angle) < 30) {
        machine.ToState(RUN);
        runAhead(angle / 100);
    } else if (std::abs(angle) > 150 && skater->Rigi->Speed() > 0) {
        // A stick still held back does not come here again once the skater has stopped: with speed
        // 0 and state RUNWAIT the last branch turns him on the spot instead.
        standStill();
    } else if (machine.state == RUN) {
        runAhead(angle / 50);
    } else {
        // A stick at 90 adds 3 to the heading per step here, against 1.8 in the running branch
        // above.
        skater->yy += angle / 30;
        if (machine.Is({RUNTURNRIGHT, RUNTURNLEFT, RUNWAIT})) skater->Rigi->SetVelocity(kZero);
        if (!machine.Is({RUNTURNRIGHT, RUNTURNLEFT})) machine.ToState(angle > 0 ? RUNTURNRIGHT : RUNTURNLEFT);
    }
    skater->grind->railSlowTime = 0;
}

void SkaterRun::runAhead(float turn) {
    constexpr float kPace = 12;  // m/s
    constexpr float kSteepPace = 16;
    skater->yy += turn;
    const Vec3 forward = Owner().Forward();
    // For a unit vector y is the sine of the climb, so 0.5 is a slope of 30 degrees.
    skater->Rigi->SetVelocity(forward * (forward.y >= 0.5f ? kSteepPace : kPace));
}

void SkaterRun::standStill() {
    skater->skst->ToState(RUNWAIT);
    skater->Rigi->SetVelocity(kZero);
}

void SkaterRun::standUpright() {
    Owner().SetRotation(Yaw(Owner().EulerAngles().y));
}

}  // namespace velmora
