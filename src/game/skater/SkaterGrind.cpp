/*
 * Carries a skater along rails, edges, copings and boosts. IsGrind tests the approach and stores
 * the part's direction in railRot_ and sideDir_; SetRailContactPoint, which relies on them, picks
 * the trick, moves the skater to the contact and changes speed. OnRail sets the GRIND state,
 * OnGrind holds the velocity to the part's line and watches for a stall or a steer off the coping,
 * and ExitRail starts the exit countdown. Three timers run down in onFrame link these calls: one
 * bars new grinds, one marks a rail just left and one spaces out speed changes.
 */
#include "game/skater/SkaterGrind.h"

#include "engine/physics/Body.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Time.h"
#include "game/data/DB.h"
#include "game/data/DBTrick.h"
#include "game/replay/SkaterReplay.h"
#include "game/skater/GrindTricks.h"
#include "game/skater/Riding.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterRun.h"
#include "game/skater/SkaterScore.h"
#include "game/skater/SkaterState.h"
#include "game/skater/SkaterTriggers.h"
#include "game/ui/UISkate.h"

namespace velmora {

using enum SkaterState::State;
using enum GrindType;

namespace {

constexpr int kCoffinGrind = 998;
constexpr float kSpeedChangeSpacing = 3;  // s; hopping from rail to rail must not multiply the speed each time

bool isAmusementPark() {
    return DB::instance().gameMode == DB::GameMode::TOLL;
}

}  // namespace

void SkaterGrind::Init() {
    skater = Owner().Require<Skater>();
    noseCol_ = Handle(Owner().FindChild("colNose"))->Require<NoseTailCol>();
    tailCol_ = Handle(Owner().FindChild("colTail"))->Require<NoseTailCol>();
    StopSparks();
}

void SkaterGrind::onFrame() {
    CountDown(timeNoGrind_);
    CountDown(timeBufRailExit_);
    CountDown(timeBufAccelRail_);
}

bool SkaterGrind::isBarred() const {
    return skater->skrun->OnRun || timeNoGrind_ > 0 || skater->IsReplaying();
}

// Whether the heading lies in the half turn that follows the across direction.
bool SkaterGrind::facesAcross(float heading) const {
    // Sine copes with angles that wrap: heading 10 against railRot_ 300 gives -290, whose sine is
    // 0.94, the same as for 70.
    return std::sin(Radians(heading - railRot_)) > 0;
}

// ---- Getting on ----

bool SkaterGrind::IsGrind(float rail_rot, GrindType newtype) {
    const Vec3 velocity = skater->Rigi->Velocity();
    const Vec3 side = Yaw(rail_rot) * kForward;
    const float across = std::abs(Dot(velocity, side));
    // Refuses a path more than 30 degrees off the part's line, as the sine, across over speed, may
    // be at most a half: at speed 10, 5 across passes and 6 doesn't.
    if (isBarred() || Length(velocity) < 1 || Length(velocity) < 2 * across) return false;

    if (newtype == PIPE) {
        const int rise = RoundToInt(velocity.y);
        // Compared without the vertical speed, which counts in the test above: rising 4 with 2.2
        // across and 2 along has length 4.98 and passes there, but fails here.
        const float along = std::abs(Dot(velocity, Cross(kUp, side)));
        if (rise < -1 || rise > 5 || across > 5 || along < across) return false;
    }

    if (isAmusementPark() && (newtype != EDGE || skater->skst->Is({PUSH, OLLIE, RANDING, GRIND}))) {
        // Taken before railRot_ is overwritten below; SetRailContactPoint turns the heading by it
        // at small bends.
        railRotGap_ = rail_rot - railRot_;
    }
    railRot_ = rail_rot;
    sideDir_ = side;
    return true;
}

void SkaterGrind::SetRailContactPoint(Vec3 point, GrindType newtype) {
    if (IsGrinding() || !skater || railSlowTime > 0 || isBarred()) return;

    // Straight from one piece of a rail to the next, the trick goes on.
    const bool hasJustLeftARail = timeBufRailExit_ > 0;
    if (hasJustLeftARail && skater->skst->Is({IDLE, AIR})) return;
    if (!hasJustLeftARail || !currentTrick_) currentTrick_ = chooseTrick(point);

    // Moved only after chooseTrick, which measures how far the skater is from the point; the other
    // way round that distance would be 0.
    Owner().SetPosition(point);
    if (newtype == PIPE) lineUpWithCoping();
    if (isAmusementPark() && std::abs(railRotGap_) < 15.1f) skater->yy += railRotGap_;
    changeSpeed(newtype);
    announceTrick();
}

const TrickInfo* SkaterGrind::chooseTrick(Vec3 point) {
    const DBTrick& tricks = *DB::instance().dbTrick;
    if (skater->skst->Is({COFFIN, COFFINJUMP})) {
        skater->SoundPut("edge", 1);
        return tricks.GetTrickInfo(kCoffinGrind);
    }

    // railRot_ faces across the part, hence the 90: with railRot_ 0, a yaw of 90 lies along it and
    // gives 0, a yaw of 0 lies across it and gives 1.
    const float across = std::abs(std::sin(Radians(railRot_ - (Owner().EulerAngles().y - 90))));
    if (skater->OnManual != Skater::kNoManual && skater->JudgeStanceAgainst()) {
        // Done before OnManual goes into GrindTrickOf: with the stance switched, the manual moves
        // to the other end unless IsNollie holds.
        skater->SwitchStance();
        if (!skater->IsNollie) {
            skater->OnManual = skater->OnManual == Skater::kTailManual ? Skater::kNoseManual : Skater::kTailManual;
        }
    }
    return tricks.GetTrickNextG(GrindTrickOf({.across = across,
                                              .offCenter = Distance(Owner().Position(), point),
                                              .manual = skater->OnManual,
                                              .nose = {noseCol_->IsTouched(), noseCol_->IsTouchObject()},
                                              .tail = {tailCol_->IsTouched(), tailCol_->IsTouchObject()}}));
}

// Whichever way along the coping is nearer to the heading. The body is stood up at once: still leaning out from the
// wall, its sphere would hang in front of the lip and drop.
void SkaterGrind::lineUpWithCoping() {
    // With railRot_ 0, a heading of 60 becomes 90 and one of 300 becomes 270; fmod brings 390 back
    // to 30.
    skater->yy = std::fmod(railRot_ + (facesAcross(skater->yy) ? 90.f : 270.f), 360.f);
    Owner().SetRotation(Yaw(skater->yy));
    skater->Rigi->SetVelocity(skater->GetHorizVelocity());
}

void SkaterGrind::changeSpeed(GrindType type) {
    constexpr float kLeastBoost = 15;  // m/s
    if (timeBufAccelRail_ > 0) return;
    timeBufAccelRail_ = kSpeedChangeSpacing;

    Body& body = *skater->Rigi;
    if (type == PIPE) body.SetVelocity(body.Velocity() / 1.01f);
    if (type == RAIL) body.SetVelocity(body.Velocity() * 1.4f);
    if (type == EDGE) body.SetVelocity(body.Velocity() * 1.2f);
    if (type == BOOST && body.Speed() < kLeastBoost) body.SetVelocity(Normalized(body.Velocity()) * kLeastBoost);
}

void SkaterGrind::announceTrick() {
    skater->skst->GrindName = currentTrick_->MotionName;
    skater->score->SetTrick(*currentTrick_, 1, 1);
    if (!skater->IsAi) skater->skeui->SetTrick(*currentTrick_, skater->score->CurrentScore, 1);
    if (SkaterReplay* recorder = skater->Recording()) recorder->SaveTrick(currentTrick_->ID);
}

// ---- On the rail ----

void SkaterGrind::OnRail(GrindType type) {
    SkaterState& machine = *skater->skst;
    // An ollie off the part could be caught again at once by the same part, so the first 0.3 s of
    // the clip are let by, and on a PIPE the whole ollie.
    const bool isStillJumping = machine.state == OLLIE && (type == PIPE || machine.GetClipTime() < 0.3f);
    if (isStillJumping || isBarred()) return;

    grindType = type;
    const float speed = skater->Rigi->Speed();
    showSparks(speed > 18 ? 2 : speed > 10 ? 1 : speed > 3 ? 0 : kNoSparks);
    machine.ToState(GRIND);
}

void SkaterGrind::OnGrind() {
    if (skater->skst->state == OLLIE || skater->skrun->OnRun || skater->IsReplaying()) return;

    Body& body = *skater->Rigi;
    // Only sideways speed is removed; sideDir_ is level, so vertical speed stays. A BOOST also
    // gains 4 percent a call.
    const Vec3 along = body.Velocity() - sideDir_ * Dot(body.Velocity(), sideDir_);
    body.SetVelocity(grindType == BOOST ? along * 1.04f : along);

    watchForStall();
    steerOffCoping();
    alignToPart();
    endUnlessHeld();
}

void SkaterGrind::watchForStall() {
    Body& body = *skater->Rigi;
    if (body.Speed() >= 0.5f || Owner().Up().y <= 0.9f) return;

    // A dead stop may be only a joint in the rail: try hopping it.
    if (body.Speed() < 0.1f && railSlowTime < 0.1f) {
        skater->PreVel = Horizontal(skater->PreVel);
        body.SetVelocity(skater->PreVel);
        Owner().Translate(kUp * 0.1f, Space::World);
    }
    railSlowTime += Time::Delta();
    if (railSlowTime > 1) throwOff();
}

void SkaterGrind::throwOff() {
    const float way = facesAcross(skater->yy) ? 1 : -1;
    if (grindType == PIPE) {
        Owner().Rotate({0, 60 * way, 0});
        skater->yy = Owner().LocalEulerAngles().y;
    } else {
        // 30 degrees to either side of sideDir_, the way of the push: railRot_ 0 gives 30 from a
        // heading of 90, and -30 from 270.
        skater->yy = railRot_ + 30 * way;
        skater->Rigi->AddForce(sideDir_ * 5000.f + kUp * 8000.f);
        skater->skst->ToState(OLLIE);
    }
    // Without this second of barring, the part could catch the skater again; clearing the exit
    // timer makes the next contact choose a fresh trick.
    timeNoGrind_ = 1;
    timeBufRailExit_ = 0;
}

// The stick that carved up to the coping is given half a second to come back.
void SkaterGrind::steerOffCoping() {
    if (grindType != PIPE || timeBufAccelRail_ >= kSpeedChangeSpacing - 0.5f || Length(skater->VecPush) <= 0.1f) return;
    railSlowTime = 0;

    const float angle = StickAngle(skater->VecPush);
    // Near forward or back means staying on; in between, an angle of 80 pushes off to that side
    // and turns the heading by 20.
    if (std::abs(angle) <= 30 || std::abs(angle) >= 150) return;
    skater->Rigi->AddForce(Horizontal(Owner().Right()) * std::copysign(5000.f, angle));
    skater->skst->ToState(IDLE);
    skater->SoundPut("noslide", 0.1f);
    timeNoGrind_ = 0.5f;
    skater->yy += angle * 0.25f;
}

void SkaterGrind::alignToPart() {
    const auto hit = Physics::Raycast(skater->CenterOfBalance->Position(), -Owner().Up(), kGroundReach);
    if (!hit || !hit->object->HasAnyTag({"Jib", "GrindCollider", "JibChild"})) return;
    skater->toHorizontalGround(hit->normal);
    skater->DisHigh = 0;
}

// ---- Getting off ----

// For a tenth of a second after a trigger the grind holds, to carry the skater to the next piece of the rail.
void SkaterGrind::endUnlessHeld() {
    SkaterState& machine = *skater->skst;
    if (timeBufRailExit_ <= 0.9f) {
        grindType = NONE;
        StopSparks();
        skater->LeaveManual();
    } else if (machine.state == COFFIN) {
        machine.ToState(COFFINJUMP);
        skater->SoundPut("railto", 1);
    } else {
        machine.ToState(AIR);
    }
}

void SkaterGrind::ExitRail(GrindType type) {
    if (skater->IsReplaying() || timeNoGrind_ > 0) return;

    // A bump at the end of a piece would throw the skater upwards, so the rise is dropped; an
    // ollie keeps its own.
    const bool isHopping = skater->skst->state != OLLIE && Owner().Up().y > 0.98f && skater->Rigi->Velocity().y > 0;
    if (isHopping) skater->Rigi->SetVelocity(skater->GetHorizVelocity());
    StopSparks();

    if (!skater->skst->Is({COFFIN, GRIND})) return;
    grindType = type;
    timeBufRailExit_ = 1;
}

// ---- Sparks ----

void SkaterGrind::showSparks(int level) {
    if (SkaterReplay* recorder = skater->Recording()) recorder->SaveGrindEffect(level);
    // kNoSparks must match no index, so that the loop stops every effect.
    for (int i = 0; i < std::ssize(sparks); ++i) i == level ? sparks[i]->Play() : sparks[i]->Stop();
}

void SkaterGrind::ReplaySparks(int s) {
    if (s == kNoSparks) StopSparks();
    if (s >= 0 && s < std::ssize(sparks)) sparks[s]->Play();
}

}  // namespace velmora
