// The physics step, and riding on the ground.
#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "game/data/DB.h"
#include "game/modes/SkaterAI.h"
#include "game/replay/CameraController.h"
#include "game/skater/Riding.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterGrind.h"
#include "game/skater/SkaterRun.h"
#include "game/skater/SkaterScore.h"
#include "game/skater/SkaterState.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/UISkate.h"

namespace velmora {

using enum SkaterState::State;

namespace {

constexpr SkaterState::States kRolling{IDLE, PUSH, TURNRIGHT, TURNLEFT};

bool isMode(DB::GameMode mode) {
    return DB::instance().gameMode == mode;
}

bool isRollIn(const Object& jib) {
    return jib.name.ends_with("056") || jib.name.ends_with("057");
}

}  // namespace

// The tests do work of their own as well as ending the step: a cart is moved in isCarriedByARide,
// and isHeldByAMenu may halt the skater or keep it rolling. AI skaters skip the menu test and ride
// on behind menus.
void Skater::onStep() {
    if (IsOtherPeer || IsReplaying() || recoverFromBadNumbers() || isCarriedByARide()) return;
    if (skai) skai->ToFixedUpdate();
    if (!IsAi && isHeldByAMenu()) return;

    runTimers();
    watchForMissionFalls();
    playRollingSound();
    if (Length(Rigi->AngularVelocity()) > 1) {
        Rigi->SetAngularVelocity(kZero);
        if (!IsAi) Log::Info("REMOVE ANGULAR VELOCITY");
    }

    // From here on the ragdoll has the body, so no riding, grinding or running forces may be
    // added.
    if (skst->state == FALLOVER) return;
    if (grind->IsGrinding() && !Rigi->IsKinematic()) {
        grind->OnGrind();
        soundSwitchGrind(Rigi->Speed());
        clearSpin();
    } else if (skrun->OnRun) {
        skrun->RunUpdate();
    } else {
        rideOnBoard();
    }
}

bool Skater::isCarriedByARide() {
    if (!isMode(DB::GameMode::TOLL) || !cameraController) return false;
    const CameraController::ModeCamera camera = cameraController->mode;
    if (camera == CameraController::ModeCamera::CART) fUpdCart();
    return camera == CameraController::ModeCamera::CART || camera == CameraController::ModeCamera::JETCOASTER;
}

// Also runs what goes on only while no menu is up.
bool Skater::isHeldByAMenu() {
    if (!uiController) return false;
    if (isMode(DB::GameMode::BATTLE)) {
        // A dialog does not pause a battle: the skater is stopped, but the step still runs in
        // full.
        if (uiController->dialog->IsDialogActive() && !Rigi->IsKinematic()) Halt();
        return false;
    }
    if (score->OnRecordMission) return false;
    if (!uiController->IsMenuToSkater()) {
        countTowardsAward();
        return false;
    }

    // Through the count-down and behind a mission's result the skater rolls on, and may yet fall off the course.
    if (isMode(DB::GameMode::MISSIONPARK) && !uiController->uiMainMenu->IsActive() && !uiController->IsTrickShow() &&
        !uiController->IsOnEditSkater()) {
        // Returning true ends the step before the usual ground handling, so the parts needed for
        // rolling are repeated here, the fall check among them.
        if (castRay(*CenterOfBalance, kDown, kFarBelow)) toHorizontalGround(hit_->normal);
        cancelSideSlip();
        keepFacingForwards();
        watchForMissionFalls();
    }
    return true;
}

void Skater::runTimers() {
    // A value of 0 stays at 0; once something has set it above that, it climbs to 1 in about a
    // third of a second.
    if (TimeOllieBtn > 0 && TimeOllieBtn < 1) TimeOllieBtn += 3 * Time::Delta();
    CountDown(timeBufPush_);
    CountDown(TimeBufWarp);
    CountDown(timeManualStart_);
}

void Skater::playRollingSound() {
    const float speed = Rigi->Speed();
    if (speed <= 1) {
        soundSwitchRide(false, 1);
        // ToManual sets the timer to 3, so a manual begun at a crawl is not ended at once for
        // being too slow.
        if (speed < 1 && timeManualStart_ <= 0) LeaveManual();
        return;
    }

    const bool low = DisHigh < 0.4f;
    // Stays 0, which is silence, for a state that none of the tests names. At speed 10 a turn
    // gives 13 and a low manual 8.
    float loudness = 0;
    if (skst->Is({IDLE, PUSH, CROUCH, RANDING}) || (low && skst->Is({COFFIN, COFFINRETURN}))) loudness = 1;
    if (skst->Is({TURNRIGHT, TURNLEFT})) loudness = 1.3f;
    if (low && skst->Is({TAILMANUAL, NOSEMANUAL})) loudness = 0.8f;
    soundSwitchRide(loudness > 0, loudness * speed);
}

void Skater::rideOnBoard() {
    if (!isMode(DB::GameMode::TOLL)) {
        ignoreBumps();
        bounceOffWalls();
    }
    // Must follow the two checks above, which compare the current velocity with that of the step
    // before. The stick is read next because it changes yy, which followTheGround then turns the
    // body to.
    PreVel = Rigi->Velocity();
    CountDown(timeToSpinManual_);

    readPushStick();
    turnDownTheFallLine();
    if (!followTheGround()) return;

    // Sideways speed is kept in the air, or the pushes from steerInTheAir would be cancelled in
    // the same step.
    if (!skst->Is({AIR, OLLIE})) cancelSideSlip();
    keepFacingForwards();
}

// Thrown upwards from level ground with no ramp ahead: that was only a small edge, so carry on over it.
void Skater::ignoreBumps() {
    const Vec3 velocity = Rigi->Velocity();
    const bool isThrownUp =
        Length(velocity) > 5 && Normalized(velocity).y >= 0.1f && std::abs(Normalized(PreVel).y) < 0.01f;
    if (isThrownUp && (skst->Is(kRolling) || skst->state == COFFIN) && !castRay(*UnderOfBalance, Tra->Forward(), 5)) {
        Rigi->SetVelocity(Horizontal(velocity) * 1.1f);
    }
}

void Skater::bounceOffWalls() {
    // Losing more than 2 of speed within one step counts as hitting a wall: from 6 down to 3 is a
    // change of -3, and the skater is pushed back against its old velocity.
    if (!skst->Is({IDLE, TURNRIGHT, TURNLEFT}) || Rigi->Speed() - Length(PreVel) >= -2) return;
    const Vec3 angles = Tra->EulerAngles();
    if (angles.x < 1 && angles.z < 1) Rigi->AddForce(PreVel * -800.f);
}

// PreVel is cleared too, or bounceOffWalls would take the sudden stop for a wall and throw the
// skater backwards.
void Skater::Halt() {
    Rigi->SetVelocity(kZero);
    PreVel = kZero;
}

void Skater::readPushStick() {
    // A stick at rest also clears needResetVP_, after which a forward push may end a manual.
    if (Length(VecPush) <= 0.1f) {
        if (!grind->IsGrinding()) skst->ToDefault();
        needResetVP_ = false;
        return;
    }

    const float angle = StickAngle(VecPush);
    // Forward is within 45 degrees and back is beyond 150; what lies between steers. With no speed
    // left to brake, a stick held back steers as well.
    if (std::abs(angle) < 45) {
        push(angle);
    } else if (std::abs(angle) > 150 && Rigi->Speed() > 0) {
        brake();
    } else if (skst->IsAirborne()) {
        steerInTheAir(angle > 0 ? 1 : -1);
    } else {
        steer(angle);
    }
    grind->railSlowTime = 0;
}

void Skater::push(float angle) {
    // A stick that was forward when the manual began must be let go before it can end it.
    if (needResetVP_ && OnManual != kNoManual) return;

    // The state changes before the manual is left: ToManual sets IDLE only while a manual state
    // still holds, so the other order would pass through IDLE. ToState may refuse, which is why
    // the state is tested again below.
    skst->ToState(PUSH);
    LeaveManual();
    yy += angle / 100;

    if (skst->state == RUNJUMP) Rigi->AddForce(Tra->Forward() * 10.f);
    if (skst->state == COFFIN && Rigi->Speed() < 10) Rigi->AddForce(Tra->Forward() * 100.f);

    // Going straight up out of a ramp, forward carries the player over onto its deck.
    if (!IsAi && Normalized(Rigi->Velocity()).y > 0.85f && skst->Is({AIR, OLLIE, COFFINJUMP})) {
        Rigi->AddForce(cameraController->GetTraForward() * 2000.f);
    }
}

void Skater::brake() {
    skst->ToState(BRAKE);
    LeaveManual();
    // Sheds about a eleventh of the speed each step, 11 becoming 10, but not in the air or while
    // landing.
    if (!skst->Is({AIR, OLLIE, RANDING, COFFINJUMP})) Rigi->SetVelocity(Rigi->Velocity() / 1.1f);
}

void Skater::steer(float angle) {
    yy += angle / 50;
    // The heading turns the same way in either stance; only the state is mirrored, so a switched
    // skater steering right gets TURNLEFT.
    skst->ToState((angle > 0) != IsSwitched() ? TURNRIGHT : TURNLEFT);
}

void Skater::steerInTheAir(float side) {
    const Vec3 velocity = Rigi->Velocity();
    const bool isHanging = std::abs(velocity.x) < 1 && std::abs(velocity.z) < 1;
    if (!IsAi) return Rigi->AddForce(cameraController->GetTraRight() * (side * (isHanging ? 1000.f : 300.f)));
    // A quarter turn about the vertical gives the sideways direction of a flight, but leaves a
    // vertical velocity vertical, so a hanging skater uses its own right instead.
    Rigi->AddForce((isHanging ? Tra->Right() * 1000.f : Yaw(90) * Normalized(velocity) * 200.f) * side);
}

// A board that crosses a slope turns downhill, the more so the slower it goes.
void Skater::turnDownTheFallLine() {
    const float upright = Tra->Up().y;
    if (!skst->Is(kRolling) || upright >= 0.9f || upright < -0.1f) return;

    const Vec3 angles = Tra->EulerAngles();
    const float roll = SignedAngle(angles.z);
    const float grip = upright > 0.1f ? 3 : 20;  // a bank, or a wall
    // Only when the board rolls more than it pitches, that is, lies across the slope. On a bank
    // with a roll of 30, speed 3 turns it by 30 / 10 = 3 a step and speed 9 by about 1.1. The
    // added 1 keeps the divisor above zero at a standstill.
    if (std::abs(SignedAngle(angles.x)) < std::abs(roll)) yy -= roll / (grip * Rigi->Speed() + 1);
}

// False when the skater is in the air over something, and the step has nothing more to do.
bool Skater::followTheGround() {
    if (!castRay(*CenterOfBalance, -Tra->Up(), kFarBelow)) {
        if (!skst->Is({OLLIE, FALLOVER})) skst->ToState(AIR);
        onAirRotation(kFarBelow);
        return true;
    }

    const RayHit below = *hit_;
    if (!IsSurface(*below.object) && !below.object->HasTag("GrindCollider")) return true;

    // Hold the board down over the hump at the top of a roll-in.
    if (below.distance > 1.1f && isRollIn(*below.object) && (skst->Is(kRolling) || skst->state == COFFIN) &&
        Rigi->Velocity().y < 0) {
        Rigi->AddForce(Tra->Up() * -100.f);
    }

    // An airborne skater is not set down here even when this close; its state has to change first,
    // as Randing does from the trigger under the board.
    if (below.distance <= kGroundReach && !skst->IsAirborne()) {
        toHorizontalGround(below.normal);
        DisHigh = 0;
        return true;
    }

    // Up to kAirHeight the state is kept, so a small gap does not count as a jump.
    if (below.distance > kAirHeight && skst->state == COFFIN) {
        skst->ToState(COFFINJUMP);
    } else if (below.distance > kAirHeight && !skst->IsAirborne()) {
        skst->ToState(AIR);
        LeaveManual();
    }
    if (skst->state == RANDING) toHorizontalGround(below.normal);
    onAirRotation(below.distance);
    return false;
}

void Skater::toHorizontalGround(Vec3 hitnormal) {
    // Covers three tenths of the remaining turn each step, so a tilt of 10 degrees goes to 7 and
    // then 4.9. The heading comes from yy, so steering shows only through this call or the air
    // rotation.
    Tra->SetRotation(Lerp(Tra->Rotation(), StandingOn(hitnormal, yy), 0.3f));
}

// Wheels roll one way only.
void Skater::cancelSideSlip() {
    if (Rigi->IsKinematic()) return;
    const Vec3 right = Tra->Right();
    // Takes out just the part along the board's right: with right along x, (3, 0, 4) becomes (0,
    // 0, 4).
    Rigi->SetVelocity(Rigi->Velocity() - right * Dot(Rigi->Velocity(), right));
}

void Skater::keepFacingForwards() {
    if (Rigi->Speed() > 0.01f && skst->Is({IDLE, RANDING}) && JudgeStanceAgainst()) SwitchStance();
}

void Skater::Coffin(bool isStart) {
    if (isStart) return skst->ToState(skst->Is({OLLIE, AIR}) ? COFFINJUMP : COFFIN);
    skst->ToState(COFFINRETURN);
    score->SetCoffinAir();
}

void Skater::ToManual(bool ism, bool isTail) {
    needResetVP_ = ism;
    if (!ism) {
        if (skst->Is({TAILMANUAL, NOSEMANUAL})) skst->ToState(IDLE);
        OnManual = kNoManual;
        return;
    }

    // One that is chosen in the air is taken up at the landing.
    if (!skst->Is({AIR, OLLIE})) skst->ToState(isTail ? TAILMANUAL : NOSEMANUAL);
    // Set even when the state stays AIR or OLLIE, so OnManual can name a manual that the state
    // does not show yet.
    OnManual = isTail ? kTailManual : kNoseManual;
    timeManualStart_ = 3;
}

void Skater::LeaveManual() {
    // Callers run this on every step of a push or brake; the test lets the rest happen once per
    // manual.
    if (OnManual == kNoManual) return;
    ToManual(false, true);
    if (skeui) skeui->SkateBack();
}

}  // namespace velmora
