// Landing, falling and getting up.
//
// A landing takes three steps, 0.05 s apart, so that the score can tell how the board rolled away: Randing ends the
// jump, scoreEndTrick ends the trick, and putScore books it.
#include <algorithm>
#include <array>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "game/data/DB.h"
#include "game/data/DBTrick.h"
#include "game/online/RoomView.h"
#include "game/replay/SkaterReplay.h"
#include "game/skater/Riding.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterGrind.h"
#include "game/skater/SkaterRun.h"
#include "game/skater/SkaterScore.h"
#include "game/skater/SkaterState.h"
#include "game/ui/UIController.h"
#include "game/ui/UISkate.h"

namespace velmora {

using enum SkaterState::State;

namespace {

// Ground contact passes through canLand into Randing, and delayed calls then carry the trick on to
// the score, the UI, the replay and a battle room. While one of those calls is pending under its
// name, no second landing can begin. A fall goes another way: fallOver drops the score and calls
// rgd, a toggle that swaps the physics body for the ragdoll and, two seconds later, back again.
// TouchBalance leads there too when a skater tips over in a jump.
constexpr float kLandingBeat = 0.05f;  // s
constexpr int kCoffinJump = 999;

}  // namespace

void Skater::Randing() {
    if (!canLand()) return;

    if (OnManual != kNoManual) skst->ToState(OnManual == kTailManual ? TAILMANUAL : NOSEMANUAL);
    // Keeps the hardest impact: -3 held and -7 now leaves -7. putScore sets it back to 0 when the
    // landing goes into a manual.
    skst->VelRandY = std::min(skst->VelRandY, Rigi->Velocity().y);
    DisHigh = 0;
    clearJump();
    Rigi->SetAngularVelocity(kZero);
    CallLater("scoreEndTrick", kLandingBeat, &Skater::scoreEndTrick);

    if (std::exchange(IsNollie, false)) SwitchStance();
    if (ActRanding) ActRanding();
}

bool Skater::canLand() const {
    // Just after the take-off the ground is still near.
    const float clipTime = skst->GetClipTime();
    // A bot's ollie ignores the ground for 0.2 s, other ollies and jumps on foot for 0.1 s.
    if (skst->Is({OLLIE, RUNJUMP}) && clipTime < (IsAi && skst->state == OLLIE ? 0.2f : 0.1f)) return false;
    if (skst->Is({RANDING, FALLOVER, RUNRANDING, TAILMANUAL, NOSEMANUAL})) return false;

    // A previewed trick never leaves the ground, and must be let play.
    if (uiController && uiController->IsTrickShow() && clipTime < 0.85f) return false;

    const auto isShowing = [this](const char* clip) { return skst->IsNextClip(clip); };
    if (Rigi->IsKinematic() && std::ranges::any_of(std::array{"Pose", "RunWait", "Manual", "NoseManual"}, isShowing))
        return false;
    // A landing already under way holds one of these names, so further contacts cannot score the
    // same trick twice.
    return !IsPending("scoreEndTrick") && !IsPending("putScore");
}

void Skater::scoreEndTrick() {
    if (grind->IsGrinding()) return;  // the grind has taken the trick over
    if (!IsAi && landsTooFastSideways()) return fallOver();

    TrickInfoOnAir = nullptr;
    // An id of -1 makes receiveTrickInfo clear the trick on the other clients' copies.
    if (isBattleInRoom()) view->Call("receiveTrickInfo", {-1, 0});

    DB& db = DB::instance();
    if (!IsAi && score->CurrentScore > 0 && db.AutoManual != 1) {
        skeui->SetTrickNext(skst->state == COFFINJUMP ? *db.dbTrick->GetTrickInfo(kCoffinJump)
                                                      : *db.dbTrick->GetTrickNextNext());
    }
    score->EndTrick();
    CallLater("putScore", kLandingBeat, &Skater::putScore);
}

// Bots are exempt through the caller, lying skaters through the state. At a level speed of 16, a
// board 70 degrees off the direction of travel falls, while at 14 it lands.
bool Skater::landsTooFastSideways() const {
    const Vec3 travel = GetHorizVelocity();
    return Length(travel) > 15 && skst->state != COFFIN && AngleBetweenLines(Tra->Forward(), travel) > 60;
}

void Skater::putScore() {
    if (skrun->OnRun) {
        skst->ToState(RUNRANDING);
    } else if (OnManual != kNoManual) {
        skst->ToState(OnManual == kTailManual ? TAILMANUAL : NOSEMANUAL);
        skst->VelRandY = 0;
    } else {
        skst->ToState(RANDING);
    }
    if (SkaterReplay* recorder = Recording(); recorder && score->IsSmooth) recorder->SaveSmooth(score->SpinRot > 30);

    score->PutScore();
    // The UI is given the bonus and score before Reset is called on them.
    if (!IsAi) skeui->PutScore(score->IsSmooth, score->CurrentBonus, score->CurrentScore);
    score->Reset();
    if (isBattleInRoom() && score->OnBattle) view->Call("receiveScore", {score->TotalScoreBattle});

    if (score->IsSmooth) return SoundPut("randingForward", 0.2f);
    skrun->OnRun ? SoundPut("rand", 0.8f) : SoundPut("randing", 1);
}

bool Skater::IsNearRanding() {
    if (!castRay(*CenterOfBalance, kDown, 10)) return false;
    // True if the present fall speed covers the gap within a second: with the ground 3 below, a
    // vertical speed of -4 passes and -2 does not.
    return IsFooting(*hit_->object) && Rigi->Velocity().y < -hit_->distance;
}

void Skater::TouchBalance() {
    if (onRagdoll_ || Rigi->Velocity().y > 3) return;
    if (skst->state != AIR && skst->GetClipTime() < 0.2f) return;

    const Vec3 angles = Tra->EulerAngles();
    // Angles run from 0 to 360, so 350 is a lean of only 10 degrees, while 90 counts as tipped.
    const auto isTipped = [](float angle) { return angle > 60 && angle < 300; };
    if (!isTipped(angles.x) && !isTipped(angles.z)) return;

    if (skst->Is({AIR, OLLIE, RUNJUMP})) return fallOver();
    // A skater lying on its side moves 0.25 up and 0.25 along its own up axis.
    Tra->Translate((Tra->Up() + kUp) * 0.25f, Space::World);
}

void Skater::fallOver() {
    if (onRagdoll_) return;  // rgd would stand the skater up, and two seconds later knock it down for good
    rgd();
    if (!IsReplaying()) CallLater("rgd", 2, &Skater::rgd);

    clearJump();
    dropScore();
    TrickInfoOnAir = nullptr;
    if (isBattleInRoom()) view->Call("receiveTrickInfo", {-1, 0});
    CallLater("lateSput", 0.5f, &Skater::lateSput);
}

void Skater::rgd() {
    if (!skst || !colMain_) return;
    // The body's kinematic flag is the toggle's memory: it is read here and set to the new state
    // below, so each completed call reverses the last.
    onRagdoll_ = !Rigi->IsKinematic();
    if (SkaterReplay* recorder = Recording()) recorder->SaveRgd(onRagdoll_);

    Vec3 tumble;
    if (onRagdoll_) {
        if (IsSwitched()) SwitchStance();
        // Taken while the body still moves by physics, before SetKinematic below; a level speed of
        // 12 gives a tumble of 10.
        tumble = GetHorizVelocity() / 1.2f;
    } else {
        // Drop back in from above, facing the middle of the park.
        CancelCall("rgd");
        Halt();
        Tra->Translate(kUp * 5.f, Space::World);
        // The target is at the skater's own height, after the lift, so the turn stays level.
        Tra->LookAt(kUp * Tra->Position().y);
    }

    skst->ToRagdoll(onRagdoll_, tumble);
    Rigi->SetKinematic(onRagdoll_);
    colMain_->SetEnabled(!onRagdoll_);
    if (isInARoomWithOthers()) view->Call("receiveRgd", {onRagdoll_, tumble});
}

// TrickInfoOnAir is left alone, because Randing calls this one beat before scoreEndTrick clears
// it.
void Skater::clearJump() {
    clearSpin();
    TimeOllieBtn = 0;
    VecOllie = {};
    grind->ResetOneTrick();
}

void Skater::dropScore() {
    if (skeui) skeui->RemoveScore();
    score->Reset();
}

void Skater::lateSput() {
    SoundPut("fallover", 1);
}

}  // namespace velmora
