#include "game/skater/SkaterTriggers.h"

#include "engine/physics/Body.h"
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

void CenterCol::fly(const Object& other, int strength) {
    const Vec3 away = Normalized(Horizontal(Owner().Position() - other.Position()) + kUp);
    skater->Tra->Translate(away * 2.f, Space::World);
    skater->Rigi->AddForce(away * (2000 * static_cast<float>(strength) + 15000) + kUp * 5000.f);
    ++skater->CntBump;
    if (!skater->IsAi) skater->cameraController->Bump();
}

void CenterCol::rankMatch(Skater& opponent) {
    if (skater->score->TotalScoreBattle <= 0 && opponent.score->TotalScoreBattle <= 0) return;
    const std::optional<int> own = ParseInt(skater->txmRank->text);
    const std::optional<int> theirs = ParseInt(opponent.txmRank->text);
    const int gap = own && theirs ? *own - *theirs : 0;

    if (gap > 0) {
        fly(opponent.Owner(), gap);
        // Knocked away here, ahead of what its own client streams.
        if (opponent.IsOtherPeer) opponent.thirdPersonNetwork->WaitSync(0.2f);
    }
    if (gap < 0) effImpact->Play();
    if (!skater->IsAi && skater->battleManager && own && theirs)
        skater->battleManager->Bump("Rank", std::to_string(*own), "Rank", std::to_string(*theirs), -gap);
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
