#include "game/skater/SkaterTriggers.h"

#include <algorithm>

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Text3D.h"
#include "game/data/DB.h"
#include "game/data/TextTools.h"
#include "game/modes/BattleManager.h"
#include "game/replay/CameraController.h"
#include "game/skater/Riding.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterRun.h"
#include "game/skater/SkaterScore.h"
#include "game/skater/SkaterState.h"
#include "game/skater/ThirdPersonNetwork.h"

namespace velmora {

using enum SkaterState::State;

// ---- CenterCol ----

namespace {

// A battle's arena is laid out round its origin, inside a ring of walls. Takes out of a horizontal direction whatever
// of it leads away from the middle, as seen from `at`. Mirroring it instead would send a skater who is bumped from the
// inside into the one who bumped it.
Vec3 notOutwards(Vec3 direction, Vec3 at) {
    constexpr float kMiddle = 1;  // m; within it every way is inwards
    const Vec3 out = Horizontal(at);
    if (Length(out) < kMiddle) return direction;
    const Vec3 radial = Normalized(out);
    return direction - radial * std::max(Dot(direction, radial), 0.f);
}

}  // namespace

void CenterCol::onTriggerEnter(Collider& other) {
    constexpr float kMeeting = 0.3f;  // s; the other skater's several volumes come in one after another
    if (skater->IsOtherPeer || IsTrampoline(other.Owner())) return;

    Object* parent = other.Owner().Parent();
    if (!parent || !parent->HasTag("Skater")) return skater->TouchBalance();
    if (parent == lastMet_) return;

    lastMet_ = parent;
    CallLater("part", kMeeting, [this] { lastMet_ = nullptr; });
    DB::instance().gameMode == DB::GameMode::BATTLE ? touchSkaterBattle(*parent) : touchSkaterDef(*parent);
}

void CenterCol::touchSkaterDef(const Object& other) {
    if (skater->skst->state == POSE) return;
    skater->Rigi->AddForce((Normalized(Horizontal(Owner().Position() - other.Position())) + kUp) * 5000.f);
}

void CenterCol::touchSkaterBattle(const Object& other) {
    const DB& db = DB::instance();
    const Skater* opponent = db.GetSkater(other);
    if (!opponent || (db.NumBtlPlayers != 10 && opponent->BtlTeam == skater->BtlTeam)) return;
    fly(other, 2);
    effImpact->Play();
}

// Knocks the skater away from the other: a little way at once, then on through the air. The first move is swept, so
// that it never puts the skater into or through a wall. A skater on the ground is lifted too, so that the push carries
// rather than being lost to the wheels' grip; one already in the air is only pushed aside, or it would fly on for twice
// as long, over a wall that it was never going to reach. In a battle the push never leads away from the arena's middle.
void CenterCol::fly(const Object& other, int strength) {
    constexpr float kParting = 2;        // m of the first move
    constexpr float kRider = 0.4f;       // m, the radius of the sphere that is ridden on
    constexpr float kClearance = 0.05f;  // m kept from whatever the move meets
    constexpr float kLift = 5000;        // N, for one step
    Vec3 aside = Normalized(Horizontal(Owner().Position() - other.Position()));
    if (DB::instance().gameMode == DB::GameMode::BATTLE) aside = notOutwards(aside, skater->Tra->Position());
    const bool isFlying = skater->skst->IsAirborne();
    const Vec3 upAndAway = Normalized(aside + kUp);
    const Vec3 away = isFlying ? Horizontal(upAndAway) : upAndAway;

    const Vec3 rider = skater->Tra->Position() + skater->Tra->Up() * kRider;
    const Vec3 parting = away * kParting;
    const float length = Length(parting);
    const auto blocked = Physics::SphereCast(rider, kRider, parting, length + kClearance);
    skater->Tra->Translate(parting * (blocked ? std::max(blocked->distance - kClearance, 0.f) / length : 1.f),
                           Space::World);
    skater->Rigi->AddForce(away * (2000 * static_cast<float>(strength) + 15000) + (isFlying ? kZero : kUp * kLift));
    ++skater->CntBump;
    if (!skater->IsAi) skater->cameraController->Bump();
}

void CenterCol::rankMatch(Skater& opponent) {
    if (skater->score->TotalScoreBattle <= 0 && opponent.score->TotalScoreBattle <= 0) return;
    const std::optional<int> own = ParseInt(skater->txmRank->text);
    const std::optional<int> theirs = ParseInt(opponent.txmRank->text);
    const int gap = own && theirs ? *own - *theirs : 0;

    if (gap > 0) fly(opponent.Owner(), gap);
    if (gap < 0) {
        effImpact->Play();
        if (opponent.IsOtherPeer) flyPeerAhead(opponent);
    }
    if (!skater->IsAi && skater->battleManager && own && theirs)
        skater->battleManager->Bump("Rank", std::to_string(*own), "Rank", std::to_string(*theirs), -gap);
}

// The lower-ranked copy is seen knocked away here at once, ahead of what its own client streams.
void CenterCol::flyPeerAhead(Skater& opponent) {
    constexpr float kAside = 5;    // m
    constexpr float kHold = 0.2f;  // s, before the copy follows the stream again
    const Vec3 away = Normalized(Horizontal(opponent.Tra->Position() - skater->Tra->Position()));
    opponent.Tra->Translate(away * kAside + kUp, Space::World);
    opponent.thirdPersonNetwork->WaitSync(kHold);
}

// ---- UnderCol ----

void UnderCol::onTriggerEnter(Collider& other) {
    checkRand(other.Owner());
}

// For a jump that never left the ground, or came down too soon to be landed at the entry.
void UnderCol::onTriggerStay(Collider& other) {
    constexpr int kStepsBetweenChecks = 10;
    if (!IsFooting(other.Owner()) || other.Owner().name == "colJump") return;  // or it could take every turn
    if (frameSpan_++ < kStepsBetweenChecks) return;
    frameSpan_ = 0;
    checkRand(other.Owner());
}

void UnderCol::checkRand(const Object& touched) {
    if (skater->skst->IsAirborne() && IsFooting(touched) && touched.name != "colJump") skater->Randing();
}

// ---- PenetrateGuard ----

void PenetrateGuard::touchJib(const Collider& other) {
    const Object& touched = other.Owner();
    if (skater->IsOtherPeer || !touched.HasAnyTag({"Jib", "JibChild"}) || touched.name == "colJump") return;

    // Moving a fallen skater's object would drag the ragdoll through whatever it lies on.
    const bool isWalking = skater->skrun->OnRun && !skater->IsAi;
    if (skater->skst->state == FALLOVER || (!isWalking && skater->skst->state == COFFIN)) return;

    skater->Tra->Translate(kBack * 0.2f);
    if (!isWalking && !skater->Rigi->IsKinematic()) skater->Rigi->SetVelocity(kZero);
}

// ---- NoseTailCol ----

void NoseTailCol::onTriggerEnter(Collider& other) {
    if (other.Owner().HasTag("GrindCollider")) cnt_ = 1;
    if (other.Owner().HasAnyTag({"Jib", "JibChild"})) cntObj_ = 0.1f;
}

void NoseTailCol::onFrame() {
    CountDown(cnt_);
    CountDown(cntObj_);
}

}  // namespace velmora
