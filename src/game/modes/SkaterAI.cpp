// A bot's driving, step by step.
#include "game/modes/SkaterAI.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "game/data/DB.h"
#include "game/park/Jib.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterEdit.h"
#include "game/skater/SkaterGrind.h"
#include "game/skater/SkaterScore.h"
#include "game/skater/SkaterState.h"

namespace velmora {

using State = SkaterState::State;

namespace {

// The push stick's positions, to the right; `towards` mirrors them.
constexpr Vec2 kStraight{0, 1};
constexpr Vec2 kVeer{0.2f, 0.8f};  // pushes, and turns a little
constexpr Vec2 kTurn{1, -0.3f};
constexpr Vec2 kLean{1, 0};  // in the air
constexpr Vec2 kBrake{0, -1};
constexpr Vec2 kLetGo{0, 0};

constexpr float kFeelerRadius = 0.9f;  // m; from 1 m up, it just clears the ground
constexpr float kStepSight = 15;       // m; how far ahead a step is seen

Vec2 towards(float side, Vec2 stick) {
    return {side < 0 ? -stick.x : stick.x, stick.y};
}

// Positive when `to` points to the right of `from`.
float signedAngle(Vec3 from, Vec3 to) {
    return Cross(from, to).y < 0 ? -Angle(from, to) : Angle(from, to);
}

bool isNear(float value, std::initializer_list<float> marks) {
    return std::ranges::any_of(marks, [value](float mark) { return std::abs(value - mark) < 10; });
}

// The hand rails, the flat bars and the long rail, which are steered round. The long rail (040) is one of them on
// purpose: judged by its face like other jibs, it had bots hop at it and get stuck against it in the first arena.
bool isRailObject(const Object* object) {
    const int kind = object ? KindInName(object->name) : -1;
    return (kind >= 25 && kind <= 29) || (kind >= 35 && kind <= 40);
}

bool isJib(const Object* object) {
    return object && object->HasAnyTag({"Jib", "JibChild"});
}

}  // namespace

void ForEachBot(const std::function<void(SkaterAI&)>& visit) {
    for (const Skater* skater : DB::instance().Skaters) {
        if (skater && skater->IsAi && skater->skai) visit(*skater->skai);
    }
}

void SkaterAI::Init() {
    skater_ = Owner().Require<Skater>();
    traPos_ = Owner().Position();
    traFor_ = Horizontal(Owner().Forward());
    setJibs();
    GetTarget();
    skater_->ActRanding = [this] { onRanding(); };
}

void SkaterAI::SetAvatar(const std::string& wear) {
    skater_->skedi->SetAllTexStr(wear, DB::instance().gameMode == DB::GameMode::BATTLE);
    skater_->SetReceiver();
    skater_->skst->ToState(State::IDLE, true);
}

void SkaterAI::ToPause(bool isVeloStop) {
    onPause_ = true;
    onVelStop_ = isVeloStop;
    skater_->skst->ToState(State::IDLE, true);
    skater_->VecPush = kLetGo;
    skater_->Rigi->SetAngularVelocity(kZero);
    if (isVeloStop) skater_->Rigi->SetVelocity(kZero);
}

void SkaterAI::EndPause() {
    onPause_ = onVelStop_ = false;
    toInitPos();
}

void SkaterAI::toInitPos() {
    const DB& db = DB::instance();
    db.gameMode == DB::GameMode::BATTLE ? Owner().SetPosition(db.GetRandomPosition(0, 0)) : skater_->SetRandomPos();
    traPos_ = Owner().Position();
    skater_->Rigi->SetVelocity(kZero);
}

void SkaterAI::onRanding() {
    const bool isOnItsRail =
        targetType_ != TargetType::AIR && Distance(traPos_, {randPosHoriz_.x, targetRh_, randPosHoriz_.z}) <= 2;
    if (isOnItsRail) return;

    const float roll = std::fmod(Owner().EulerAngles().z, 180.f);
    if (roll <= 60 || roll >= 120) return GetTarget();
    skater_->OllieBtnDown();
    CallLater("ollieWall", 0.3f, [this] { skater_->OllieBtnUp(); });
}

void SkaterAI::ToFixedUpdate() {
    if (jibs_.empty()) return;
    if (onPause_) {
        if (onVelStop_) skater_->Rigi->SetVelocity(skater_->Rigi->Velocity() * kUp);
        return;
    }

    traPos_ = Owner().Position();
    traFor_ = Horizontal(Owner().Forward());
    skater_->skst->Is({State::OLLIE, State::AIR}) ? stepInTheAir() : stepOnTheGround();
}

void SkaterAI::stepInTheAir() {
    Skater& skater = *skater_;
    watchForHangingStill();
    if (NearlyEqual(randPosHoriz_, kZero)) {
        skater.VecPush = kLetGo;
    } else if (const float off =
                   Cross(Normalized(skater.GetHorizVelocity()), Normalized(Horizontal(randPosHoriz_ - traPos_))).y;
               std::abs(off) > 0.05f) {
        skater.VecPush = towards(off, kLean);
    }

    // On the way down, stop turning once the board lines up. The score counts a flip half as much again.
    const float turned = skater.score->SpinRot;
    if (Normalized(skater.Rigi->Velocity()).y >= -0.3f) return;
    if (std::abs(skater.spinForceFlip) < 1) {
        if (isNear(turned, {360, 540, 720})) skater.spinForceSide = 0;
    } else if (std::abs(skater.spinForceSide) < 1 && isNear(turned, {540, 1080})) {
        skater.spinForceFlip = 0;
    }
}

void SkaterAI::stepOnTheGround() {
    constexpr int kLongestCrouch = 180;  // steps
    Skater& skater = *skater_;
    watchForBeingStuck();
    if (skater.grind->IsGrinding()) return rideTheRail();

    if (skater.skst->state == State::GRIND) {
        skater.VecPush = kLetGo;
        return;
    }
    cntCrouch_ = skater.skst->state == State::CROUCH ? cntCrouch_ + 1 : 0;
    if (cntCrouch_ >= kLongestCrouch) skater.OllieBtnUp();

    if (onBrake_ && !skater.skst->Is({State::RANDING, State::FALLOVER})) {
        skater.skst->ToState(State::BRAKE, true);
        skater.Rigi->SetVelocity(skater.Rigi->Velocity() / 1.1f);
        onBrake_ = skater.Rigi->Speed() >= 2;
    }

    // A jump can end without a landing, and the bot would then roll straight on until the world ends.
    if (targetType_ == TargetType::NONE && skater.skst->state == State::IDLE) GetTarget();
    if (targetType_ == TargetType::DANSA) return jumpTheStep();
    targetType_ == TargetType::WALL ? steerRoundTheWall() : lookForObstacles();
    if (jumpsAtTheLip()) return;

    if (targetType_ == TargetType::GRIND) approachRail();
    if (targetType_ == TargetType::AIR) approachRamp();
    if (targetType_ == TargetType::NOJIB) steerTowards(kZero);
}

void SkaterAI::watchForBeingStuck() {
    constexpr float kPatience = 2.5f;  // s
    // Going somewhere, that is: a bot that hops on the spot, against a step that it can't climb, is stuck too.
    if (Length(skater_->GetHorizVelocity()) >= 2) {
        if (cntStopping_ > 0) cntStopping_ -= Time::Delta();
        hasStoodUp_ = false;
        return;
    }
    if (cntStopping_ < kPatience) {
        cntStopping_ += Time::Delta();
        return;
    }

    // A bot that crouches on the spot first stands up; one that is still stuck after that, crouching again for a
    // step that it never reaches, is put down somewhere new.
    cntStopping_ = 0;
    if (skater_->skst->state == State::CROUCH && !std::exchange(hasStoodUp_, true)) return skater_->OllieBtnUp();
    putDownElsewhere();
}

// Still "in the air" but not moving at all: resting on something too narrow for the board's rays to find, such as a
// wall's edge. No jump is that slow for that long, even at the top of a vertical air.
void SkaterAI::watchForHangingStill() {
    constexpr float kStill = 1;        // m/s
    constexpr float kPatience = 2.5f;  // s
    if (skater_->Rigi->Speed() >= kStill) {
        cntHanging_ = 0;
        return;
    }
    cntHanging_ += Time::Delta();
    if (cntHanging_ < kPatience) return;
    cntHanging_ = 0;
    putDownElsewhere();
}

void SkaterAI::putDownElsewhere() {
    hasStoodUp_ = false;
    ++stuckResets_;
    toInitPos();
    flgResetApproach_ = false;
    Owner().LookAt(kZero);
    skater_->yy = Owner().EulerAngles().y;
    GetTarget();
}

void SkaterAI::rideTheRail() {
    skater_->VecPush = kLetGo;
    if (skater_->TimeOllieBtn <= 0.6f) skater_->OllieBtnDown();
    if (NearlyEqual(grindEndPos_, kZero)) grindEndPos_ = targetLipPos_;
    // A coping that it came down on by chance may carry it away from the lip that it aimed at, and then all the way to
    // its end, over the top of an arena's wall; it jumps off as soon as it is moving away.
    const bool isAdrift =
        targetType_ != TargetType::GRIND && Dot(skater_->Rigi->Velocity(), grindEndPos_ - traPos_) < 0;
    if (!isAdrift && Distance(grindEndPos_, traPos_) >= 1.5f) return;

    drawSpin(Random::Value());
    skater_->OllieBtnUp();
    GetTargetAir();
}

void SkaterAI::crouch() {
    if (skater_->skst->state != State::CROUCH) skater_->OllieBtnDown();
}

// Crouches on the way to a step and jumps 4 m before it. Knocked aside by another skater, or too slow to get up it, the
// bot stands up again and goes on as before; otherwise it would crouch there for good.
void SkaterAI::jumpTheStep() {
    constexpr float kTakeOff = 4;  // m before the step
    constexpr float kSlowest = 2;  // m/s that still climbs a step
    const auto step = Physics::SphereCast(traPos_ + kUp, kFeelerRadius, traFor_, kStepSight);
    if (step && step->distance < kTakeOff) {
        skater_->TimeOllieBtn = 1;
        skater_->OllieBtnUp();
        targetType_ = preType_;
        return;
    }
    if (!step || skater_->Rigi->Speed() < kSlowest) {
        skater_->OllieBtnUp();
        targetType_ = preType_;
        return;
    }
    crouch();
}

void SkaterAI::steerRoundTheWall() {
    Skater& skater = *skater_;
    const auto distanceOn = [&](float side) {
        const auto hit = Physics::SphereCast(traPos_ + kUp, kFeelerRadius, traFor_ + Owner().Right() * (side / 2),
                                             skater.Rigi->Speed() / 2 + 1);
        return hit && hit->object == obstacle_ ? hit->distance : kInfinity;
    };
    const float right = distanceOn(1);
    const float left = distanceOn(-1);

    // Go to the side with more room, and turn hard when the wall is close.
    const bool isHemmedIn = std::max(left, right) < kInfinity;
    if (std::min(left, right) < kInfinity) {
        const bool hasTime = isHemmedIn ? std::max(left, right) > 8 : std::min(left, right) > 5;
        skater.VecPush = towards(right > left ? 1 : -1, hasTime ? kVeer : kTurn);
        return;
    }

    if (Physics::SphereCast(traPos_ + kUp - traFor_ / 3.f, 0.5f, traFor_, 1)) {
        skater.Rigi->AddForce(traFor_ * -20000.f);
        Owner().Rotate({0, 180, 0});
        skater.yy += 180;
        traFor_ = Horizontal(Owner().Forward());
    }
    GetTarget();
}

void SkaterAI::lookForObstacles() {
    const float speed = skater_->Rigi->Speed();
    if (speed <= 0.1f) return;

    // While turning, look into the turn.
    const Vec2 stick = skater_->VecPush;
    const Vec3 dirRay = stick == towards(stick.x, kTurn) ? (traFor_ * 3.f + Owner().Right() * stick.x) / 4.f : traFor_;
    const auto hit = Physics::SphereCast(traPos_ + kUp - traFor_, kFeelerRadius, dirRay, speed / 2 + 1);
    if (!hit) return;
    obstacle_ = hit->object;

    const Object* parent = obstacle_->Parent();
    const bool isTheTarget = Distance(obstacle_->Position(), targetJibPosition_) < 3 ||
                             Distance(traPos_, targetJibPosition_) < 3 ||
                             (targetJib_ && (obstacle_ == targetJib_ || obstacle_ == targetJib_->Parent()));
    if (isTheTarget || !(isJib(obstacle_) || isJib(parent))) return;

    if (isRailObject(obstacle_) || isRailObject(parent)) {
        targetType_ = TargetType::WALL;
    } else {
        judgeObstacle(dirRay);
    }
}

// Three rays, one above another, tell an upright face from a slope, which is simply ridden up.
void SkaterAI::judgeObstacle(Vec3 dirRay) {
    const auto distanceAt = [&](float height) {
        const auto hit = Physics::Raycast(traPos_ + kUp * height, dirRay, kStepSight);
        return hit ? hit->distance : 0;
    };
    const float over = distanceAt(0.5f);
    const float middle = distanceAt(0.4f);
    const float under = distanceAt(0.3f);
    preType_ = targetType_;

    if (under == 0) {
        const bool hangsInTheWay = (middle > 0 || over > 0) && std::abs(Owner().Forward().y) < 0.1f;
        if (hangsInTheWay) targetType_ = TargetType::WALL;
        return;
    }

    const auto isLevelWithMiddle = [middle](float distance) {
        return middle > 0 && std::abs(distance - middle) < 1e-4f;
    };
    if (!isLevelWithMiddle(over) && !isLevelWithMiddle(under)) return;

    if (skater_->Rigi->Speed() < 5 || Physics::SphereCast(traPos_ + kUp * 2.f, 1, dirRay, kStepSight)) {
        targetType_ = TargetType::WALL;
    } else {
        targetType_ = TargetType::DANSA;
        skater_->VecPush = kLetGo;
        crouch();
    }
}

// Crouches two thirds of a second before the lip, and jumps at it.
bool SkaterAI::jumpsAtTheLip() {
    Skater& skater = *skater_;
    const float toLip = Distance(targetLipPos_, traPos_);
    if (toLip >= skater.Rigi->Speed() / 1.5f) return false;

    if (std::exchange(skater.VecPush, kLetGo) != kLetGo && skater.skst->state != State::CROUCH) {
        skater.OllieBtnDown();
        if (skater.Rigi->Speed() < 10) skater.Rigi->SetVelocity(skater.Rigi->Velocity() * 1.05f);
    }
    if (toLip >= 1.5f || skater.skst->state != State::CROUCH) return false;

    // No spin on the way up to a rail, and no flip off something flat.
    constexpr float kFirstFlip = 0.8f;
    const bool climbs = skater.Rigi->Velocity().y < 0.1f && targetJib_ && targetJib_->Position().y > traPos_.y;
    const float r = climbs ? 0 : Random::Value();
    if (r < kFirstFlip || !targetJib_ || targetJib_->LocalScale().y >= 0.11f) drawSpin(r);

    skater.TimeOllieBtn = 1;
    skater.OllieBtnUp();
    if (targetType_ == TargetType::AIR) GetTargetAir();
    return true;
}

void SkaterAI::drawSpin(float r) {
    constexpr float kReach = 1.8f;
    constexpr std::pair<float, Vec2> kLadder[] = {
        {0.55f, {1, 0}}, {0.8f, {-1, 0}}, {0.85f, {0, 1}}, {0.9f, {0, -1}}, {0.95f, {1, 1}}, {kInfinity, {1, -1}},
    };
    if (r > 0.3f)
        skater_->VecOllie =
            std::ranges::find_if(kLadder, [r](const auto& rung) { return r < rung.first; })->second * kReach;
}

void SkaterAI::approachRail() {
    constexpr float kOllieHeight = 1.75f;  // m
    constexpr float kOllieSeconds = 65 * Time::kStep;
    Skater& skater = *skater_;
    if (Owner().Forward().y < -0.1f && skater.skst->state == State::CROUCH) return skater.OllieBtnUp();

    const float speed = skater.Rigi->Speed();
    const Vec3 toEntry = randPosHoriz_ - Horizontal(traPos_);
    const float angle = signedAngle(traFor_, toEntry);
    const float acrossRail = signedAngle(jibFor_, toEntry);
    if (Distance(traPos_, targetLipPos_) < 5 && std::abs(acrossRail) > 30)
        randPosHoriz_ += jibFor_ * (speed * Time::kStep * 2);

    // The higher the rail, the earlier in the jump the skater meets it.
    const float share = (kOllieHeight - (targetRh_ - traPos_.y)) / 2 / kOllieHeight + 0.5f;
    targetLipPos_ = Horizontal(randPosHoriz_ - traFor_ * (speed * kOllieSeconds * share)) + kUp * traPos_.y;

    const float toGo = Distance(traPos_, randPosHoriz_);
    if (Distance(targetLipPos_, randPosHoriz_) > toGo && !skater.skst->Is({State::AIR, State::RANDING})) {
        // Too close to take off, and too slow for braking to help: it would only stand there.
        if (speed < 2) return GetTarget();
        skater.VecPush = kBrake;
    } else if (flgResetApproach_) {
        skater.VecPush = speed < 3 ? kStraight : towards(acrossRail > 0 ? -1 : 1, speed < 7 ? kVeer : kTurn);
        flgResetApproach_ = std::abs(acrossRail) >= 5 && toGo <= 12;
    } else {
        skater.VecPush = std::abs(angle) <= 2 ? kStraight : towards(angle, std::abs(angle) <= 5 ? kVeer : kTurn);
    }
}

// Aims at a point on the ramp's axis that lies the further out the more the bot is off that axis, and so curves in.
// From behind the ramp it first heads for a point beside it.
void SkaterAI::approachRamp() {
    if (!targetJib_) return GetTarget();
    const Vec3 toLip = jibFor_ * (jfo_ * targetJib_->LocalScale().z);
    const Vec3 front = targetJibPosition_ - toLip;
    const bool isAskew = Angle(traFor_, jibFor_) > 20 && skater_->Rigi->Speed() > 1;
    const Vec3 divide = isAskew ? front : targetJibPosition_ + toLip;

    const float bearing = signedAngle(jibFor_, Vec3(traPos_.x, targetJibPosition_.y, traPos_.z) - divide);
    const Vec3 beside = front + targetJib_->Right() * (bearing > 0 ? 2 * radius_ : -2 * radius_);
    const Vec3 reference = std::abs(bearing) < 90 ? beside : Horizontal(isAskew ? front : targetLipPos_);

    const Quat facing = Yaw(targetJib_->EulerAngles().y);
    const Vec3 seenFromRamp = glm::conjugate(facing) * (traPos_ - reference);
    const float offAxis = kPi - std::abs(std::atan2(seenFromRamp.x, seenFromRamp.z));
    steerTowards(reference + facing * Vec3(0, traPos_.y - reference.y, -std::tan(offAxis) * radius_));
}

void SkaterAI::steerTowards(Vec3 point) {
    const float angle = signedAngle(traFor_, point - traPos_);
    skater_->VecPush = std::abs(angle) <= 1 ? kStraight : towards(angle, kTurn);
}

}  // namespace velmora
