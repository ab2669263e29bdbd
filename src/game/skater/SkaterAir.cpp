// In the air: spins, flips, and lining the board up for the landing.
#include <algorithm>

#include "engine/physics/Body.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "game/data/DB.h"
#include "game/skater/Riding.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterRun.h"
#include "game/skater/SkaterScore.h"
#include "game/skater/SkaterState.h"
#include "game/ui/UISkate.h"

namespace velmora {

using enum SkaterState::State;
using Spin = Skater::SpinType;

namespace {

struct SpinSector {
    Spin type;
    float side;  // which way it drives each rate; 0 leaves the rate alone
    float flip;
};

// By StickSector.
constexpr SpinSector kSpinSectors[] = {
    {Spin::FRONT, 0, 1}, {Spin::FRONTRIGHT, 1, 1}, {Spin::RIGHT, 1, 0}, {Spin::BACKRIGHT, 1, -1},
    {Spin::BACK, 0, -1}, {Spin::BACKLEFT, -1, -1}, {Spin::LEFT, -1, 0}, {Spin::FRONTLEFT, -1, 1},
};

constexpr float kLookAhead = 8;  // m along the velocity

// A spin loses half of itself each second, until it is hardly there.
void decay(float& rate) {
    if (std::abs(rate) > 10) rate -= Time::Delta() * rate * 0.5f;
}

}  // namespace

bool Skater::IsFlipping() const {
    return spinType >= Spin::FRONT;
}

bool Skater::IsTwisting() const {
    return spinType != Spin::NONE && spinType != Spin::FRONT && spinType != Spin::BACK;
}

void Skater::spinByOllieStick(void (Skater::*how)(float)) {
    spinPower_ = Length(VecOllie) / 1.5f;
    (this->*how)(StickAngle(VecOllie));
}

// The rate, in degrees a second, that the stick's reach gives.
float Skater::spinRate(bool isSideOnly) {
    spinPower_ = std::min(spinPower_, isSideOnly ? 1.4f : 1.f);
    if (!isSideOnly && DB::instance().AutoManual == 1 && !skrun->OnRun) spinPower_ += 0.15f;
    return spin_force * spinPower_;
}

void Skater::toSpin(float angleStick) {
    const auto [type, side, flip] = kSpinSectors[StickSector(angleStick)];
    const float rate = spinRate(flip == 0);
    spinType = type;
    if (side != 0) spinForceSide = side * rate;
    if (flip != 0) spinForceFlip = flip * rate;
    trackFlipHint(flip > 0);
}

// Another flick the same way renews a spin, and one the other way stops it.
void Skater::toSpinAdjust(float angleStick) {
    const auto [type, side, flip] = kSpinSectors[StickSector(angleStick)];
    const float rate = spinRate(flip == 0);
    const auto adjust = [rate](float& now, float way, float shareFromRest) {
        if (way != 0) now = now * way < 0 ? 0 : way * rate * (now == 0 ? shareFromRest : 1);
    };
    adjust(spinForceSide, side, flip == 0 ? 0.5f : 1);
    adjust(spinForceFlip, flip, 1);
    if (spinType == Spin::NONE) spinType = type;
}

// New players tend to swipe the ollie button upwards, and so flip onto their heads. The second time, tell them.
void Skater::trackFlipHint(bool isFrontFlip) {
    DB& db = DB::instance();
    if (IsAi || db.PhaseOnlyFlontFlip <= 0 || db.AutoManual == 1 || db.gameMode == DB::GameMode::BATTLE) return;

    if (isFrontFlip) {
        if (++db.PhaseOnlyFlontFlip > 2) skeui->ShowHowOllie(true);
    } else if (score->SumExScore > 300) {
        skeui->ShowHowOllie(false);
        db.PhaseOnlyFlontFlip = -1;
    }
}

void Skater::clearSpin() {
    spinType = Spin::NONE;
    spinForceSide = spinForceFlip = 0;
}

void Skater::SpinRight() {
    jumpWithSpin(Spin::RIGHT, -1, 0);
}

void Skater::SpinLeft() {
    jumpWithSpin(Spin::LEFT, 1, 0);
}

void Skater::SpinBack() {
    jumpWithSpin(Spin::BACK, 0, -1);
}

void Skater::SpinBackRight() {
    jumpWithSpin(Spin::BACKRIGHT, 1, -1);
}

void Skater::jumpWithSpin(SpinType type, float side, float flip) {
    if (skst->IsAirborne()) return;
    spinType = type;
    if (side != 0) spinForceSide = side * spin_force;
    if (flip != 0) spinForceFlip = flip * spin_force;
    OllieBtnUp();
}

void Skater::ResumeTrickNearGround() {
    if (!IsPauseTrick || !IsNearRanding()) return;
    skst->SetTrickSpeed(1, false);
    if (!skrun->OnRun) skst->ToState(AIR);
    IsPauseTrick = false;
}

void Skater::onAirRotation(float dis) {
    if (skst->state == RANDING) return;
    ResumeTrickNearGround();
    turnInTheAir();

    DisHigh = dis;
    IsFlipping() ? probeWhileFlipping() : probeAhead();

    // Going straight up a wall, drift back the way the board leans, so as to come down in the ramp.
    const Vec3 velocity = Rigi->Velocity();
    if (const float rise = Normalized(velocity).y; Length(velocity) > 1 && rise > 0.98f && rise < 1) {
        Rigi->SetVelocity(Horizontal(Tra->Up()) / 10.f + kUp * velocity.y);
    }

    if (DisHigh < 0.4f && !(hit_ && hit_->object->name == "colJump")) Randing();
}

void Skater::turnInTheAir() {
    if (IsFlipping() && skst->state == COFFINJUMP) return;
    const Vec3 center = GetCenterOfBodyPosition();
    const float flip = Time::Delta() * spinForceFlip;
    const float side = Time::Delta() * spinForceSide;

    if (IsFlipping()) Tra->RotateAround(center, axisAirRight_, IsNollie ? -flip : flip);
    if (IsTwisting()) {
        Tra->RotateAround(center, Tra->Up(), side);
        yy += side;
        score->SetSpin(side, false);
        decay(spinForceSide);
    }
    if (IsFlipping()) {
        score->SetSpin(flip, true);
        decay(spinForceFlip);
    }
}

// The board may be anywhere, so the height is that of the body.
void Skater::probeWhileFlipping() {
    if (!castRay(*CenterOfBalance, kDown, 1.2f)) {
        if (castRay(*UnderOfBalance, Rigi->Velocity(), kLookAhead) && IsSurface(*hit_->object))
            DisHigh = hit_->distance;
    } else if (IsSurface(*hit_->object)) {
        if (!IsTrampoline(*hit_->object)) TouchBalance();
        DisHigh = hit_->distance - 0.35f;
    }
}

// Turns the board to meet whatever it is flying towards, the faster the nearer that is.
void Skater::probeAhead() {
    const Vec3 heading = Normalized(Rigi->Velocity());
    const auto turnTowards = [this](Quat target, float share) {
        if (DisHigh > 0.1f) Tra->SetRotation(Lerp(Tra->Rotation(), target, share));
    };

    if (!castRay(*UnderOfBalance, heading, kLookAhead)) {
        if (Rigi->Speed() > 1 && heading.y < 0.98f) turnTowards(Yaw(yy), 0.02f);
    } else if (IsSurface(*hit_->object)) {
        DisHigh = hit_->distance;
        const Vec3 normal = hit_->normal;
        if ((heading.y > -0.2f || normal.y > 0.4f) && normal.y > -0.9f)
            turnTowards(StandingOn(normal, yy), 0.2f / DisHigh);
    }
}

}  // namespace velmora
