// The jump: the ollie button, the choice of trick and the take-off.
#include <algorithm>

#include "engine/physics/Body.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "game/data/DB.h"
#include "game/data/DBTrick.h"
#include "game/modes/MissionManager.h"
#include "game/online/RoomView.h"
#include "game/replay/CameraController.h"
#include "game/replay/SkaterReplay.h"
#include "game/skater/Riding.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterGrind.h"
#include "game/skater/SkaterRun.h"
#include "game/skater/SkaterScore.h"
#include "game/skater/SkaterState.h"
#include "game/ui/UISkate.h"

namespace velmora {

using enum SkaterState::State;

namespace {

// Pressing the ollie button puts the skater in a crouch, and releasing it either takes off or, if
// a jump is already spent, bends the spin in mid-air. A take-off on the board picks a trick from
// the coffin, the bot's queue, the list or the stick, applies the force, and then reports the
// trick to the room, the score and the UI. The push stick adds spins in stick mode: a flick during
// the crouch is reserved for the take-off, and one in the air acts at once. The steps share
// TimeOllieBtn, VecOllie and the spin fields, which clearSpin and clearJump reset.
constexpr int kPlainOllie = 122;
constexpr int kCoffinJump = 999;

// The ollie stick then chooses the trick, and the push stick spins; otherwise tricks come from the list, in order.
bool tricksByStick() {
    return DB::instance().AutoManual == 1;
}

bool isNollie(const TrickInfo& trick) {
    return trick.Type == TrickInfo::TrickType::NOLLIE;
}

}  // namespace

void Skater::OllieBtnDown(const TrickInfo* trickInfo) {
    if (skst->IsAirborne() || skst->state == FALLOVER) return;
    grind->railSlowTime = 0;
    // A starting value below the 0.7 that takeOffForce accepts as its least, so a quick tap still
    // gives a proper jump.
    TimeOllieBtn = 0.6f;
    if (skst->state == COFFIN || skrun->OnRun) return;

    // Only a look ahead, to learn whether to crouch for a nollie: with false, nextBotTrick does
    // not move on. The release asks again with true.
    if (!trickInfo) trickInfo = IsAi ? &nextBotTrick(false) : DB::instance().dbTrick->GetTrickNextA(false);

    // Crouching gathers a little speed for the jump.
    const float speed = Rigi->Speed();
    const bool isChased = !IsAi && cameraController->mode == CameraController::ModeCamera::SKATE;
    if (isChased && ((speed < 15 && skst->state == IDLE) || isMissionBoost())) {
        // A speed of 10 becomes 12 and 13 becomes 14.95. A boosted mission has no upper limit, so
        // there 20 becomes 23.
        Rigi->SetVelocity(Rigi->Velocity() * (speed < 12 ? 1.2f : 1.15f));
    }

    IsNollie = isNollie(*trickInfo);
    skst->ToState(CROUCH);
    if (skst->state == GRIND) skst->ratioSpine = 0.1f;
    clearSpin();
    Rigi->SetAngularVelocity(kZero);
}

void Skater::OllieBtnUp() {
    if (skst->state == FALLOVER) return;
    if (!skst->Is({AIR, OLLIE})) skst->ratioArm = 0;
    skst->ratioSpine = 0;
    grind->StopSparks();

    // Rolling off an edge leaves one jump in hand.
    const bool hasJumped = skst->Is({OLLIE, RUNJUMP, COFFINJUMP}) || (skst->state == AIR && TrickInfoOnAir);
    // In AIR without a trick the skater has merely left the ground and may still jump; with a
    // trick, the jump is spent.
    if (!hasJumped) return skrun->OnRun ? jumpOnFoot() : jumpOnBoard();

    const bool stickSpins = !tricksByStick() || (skrun->OnRun && skst->state != AIR);
    // The threshold is lower than the 0.5 needed at take-off: a stick at 0.4 starts no spin but
    // can adjust one.
    if (stickSpins && Length(VecOllie) > 0.3f) spinByOllieStick(&Skater::toSpinAdjust);
}

// Stands the skater upright, keeping only the yaw, and slows it from, say, 6 to 4. The force is
// fixed, so holding the button longer does not help, and no trick is chosen.
void Skater::jumpOnFoot() {
    Tra->SetRotation(Yaw(Tra->EulerAngles().y));
    skst->ToState(RUNJUMP);
    Rigi->SetVelocity(Rigi->Velocity() / 1.5f);
    Rigi->AddForce(kUp * 15000.f);
    if (Length(VecOllie) > 0.5f) spinByOllieStick(&Skater::toSpin);
}

void Skater::jumpOnBoard() {
    // Full worth by default; chooseTrickByStick alone replaces it, so list tricks and plain ollies
    // are not marked down.
    repeRatioManualTrick_ = 1;
    const TrickInfo& trick = chooseTrick();
    // Set before GetScoreOnAir reads it below. The choice itself must precede Ollie, which changes
    // the COFFIN state that chooseTrick tests.
    TrickInfoOnAir = &trick;
    Ollie(trick);

    if (isBattleInRoom()) view->Call("receiveTrickInfo", {trick.ID, GetScoreOnAir()});
    const bool isBattleBot = IsAi && DB::instance().gameMode == DB::GameMode::BATTLE;
    score->SetTrick(trick, repeRatioManualTrick_, isBattleBot ? botLvOnAir_ : 1);
    if (!IsAi) skeui->SetTrick(trick, score->CurrentScore, repeRatioManualTrick_);

    if (!tricksByStick()) {
        Length(VecOllie) > 0.5f ? spinByOllieStick(&Skater::toSpin) : clearSpin();
    } else if (timeToSpinManual_ > 0) {
        toSpin(angleStickPushReserve_);
        // Uses up the flick reserved by PushBtnUp, so it cannot spin the next jump as well.
        timeToSpinManual_ = 0;
    }

    // Read after Ollie, which turns the skater about for a nollie.
    axisAirRight_ = Tra->Right();
    // Cleared only now, because Ollie reads it to choose the sound of leaving a rail.
    grind->grindType = GrindType::NONE;
    grind->railSlowTime = 0;
}

const TrickInfo& Skater::chooseTrick() {
    DBTrick& tricks = *DB::instance().dbTrick;
    if (skst->state == COFFIN) return *tricks.GetTrickInfo(kCoffinJump);
    if (IsAi) return nextBotTrick(true);
    return tricksByStick() ? chooseTrickByStick() : *tricks.GetTrickNextA(true);
}

const TrickInfo& Skater::nextBotTrick(bool advance) {
    if (queueBotAir_.empty()) return *DB::instance().dbTrick->GetTrickInfo(kPlainOllie);

    // With three tricks the counter gives 0, 1, 2 and then 3, which wraps to 0 here. A queue that
    // has become shorter wraps in the same way.
    const std::size_t index = cntQueueBot_ < queueBotAir_.size() ? cntQueueBot_ : 0;
    if (advance) {
        // If the list of levels is shorter than the queue, the previous level stays in force.
        if (index < queueBotAirLv_.size()) botLvOnAir_ = queueBotAirLv_[index];
        cntQueueBot_ = index + 1;
    }
    return *queueBotAir_[index];
}

// A trick is worth less each time it is repeated, and recovers with every other jump.
const TrickInfo& Skater::chooseTrickByStick() {
    DBTrick& tricks = *DB::instance().dbTrick;
    const bool isChosen = Length(VecOllie) > 0.5f;
    // With the stick at rest the last sector is kept, and GetRepeRatio is still called with it.
    if (isChosen) indManualTrick_ = StickSector(StickAngle(VecOllie));

    const float ratio = tricks.GetRepeRatio(indManualTrick_, isChosen);
    const TrickInfo& trick = isChosen ? *tricks.GetTrickA(indManualTrick_) : *tricks.GetTrickInfo(kPlainOllie);
    if (trick.ID != kPlainOllie) repeRatioManualTrick_ = ratio;
    return trick;
}

void Skater::Ollie(const TrickInfo& trickInfo) {
    // Remembered before ToState replaces COFFIN, since the force depends on it too.
    const bool isLying = skst->state == COFFIN;
    skst->TrickName = trickInfo.MotionName;
    if (SkaterReplay* recorder = Recording()) recorder->SaveTrick(trickInfo.ID);

    // A nollie is an ollie in the other stance; the landing turns the skater back.
    IsNollie = isNollie(trickInfo) && !isLying;
    if (IsNollie) turnAbout(180);

    skst->ToState(isLying ? COFFINJUMP : OLLIE);
    LeaveManual();
    Rigi->AddForce(takeOffForce(isLying));

    if (grind->grindType == GrindType::RAIL) {
        SoundPut("railto", 1);
    } else if (skst->state != COFFINJUMP) {
        SoundPut("ollie", 0.5f);
    }

    using enum CameraController::ModeCamera;
    const bool isOnARide = cameraController && (cameraController->mode == CART || cameraController->mode == JETCOASTER);
    if (isOnARide) Tra->Translate(kUp * 5.f + Tra->Right() * 2.f + Tra->Forward() * 2.f, Space::World);
}

// The longer the button was held the higher the jump, and a skater who is already rising gets less.
Vec3 Skater::takeOffForce(bool isLying) {
    // On a wall the hold time plays no part: 8000 pushes away from the surface and 4000 upwards.
    if (IsOnWall(*Tra)) return Tra->Up() * 8000.f + kUp * 4000.f;

    constexpr float kTap = 0.7f;
    TimeOllieBtn = isMissionBoost() ? 1 : isLying ? kTap : std::clamp(TimeOllieBtn, kTap, 1.f);
    const float shortfall = std::max(10 - Rigi->Velocity().y, 0.f);
    // At full hold, a skater with no vertical speed gets 18000, one rising at 10 or more gets
    // 9000, and one falling at 5 gets 22500. A tap from rest gives 12600.
    return kUp * ((9000 + 900 * shortfall) * TimeOllieBtn);
}

bool Skater::isMissionBoost() const {
    constexpr int kBoostedMissions[] = {1, 5, 6, 11, 12};
    const DB& db = DB::instance();
    const bool isOnTime = missions() && missions()->CurrentPhase == MissionManager::PhaseMission::ONTIME;
    return db.gameMode == DB::GameMode::MISSIONPARK && isOnTime && !skst->IsGrind() &&
           std::ranges::count(kBoostedMissions, db.CurrentMissionId) > 0;
}

void Skater::PushBtnDown() {
    if (!tricksByStick()) return;
    skeui->UpdateJoyPushVec();
    // The reach at the press is the baseline for telling a fresh flick from a stick that was
    // already held out.
    dnMagPush_ = Length(VecPush);
    timePushBtnDown_ = Time::Now();
}

void Skater::PushBtnUp() {
    const float reach = Length(VecPush);
    const bool isFlick = reach > 0.5f && Time::Now() - timePushBtnDown_ < 0.5f;
    if (!tricksByStick() || !isFlick) return;

    const float angle = StickAngle(VecPush);
    if (skst->state == CROUCH) {
        timeToSpinManual_ = 0.5f;
        angleStickPushReserve_ = angle;
        // A reach of 0.8 gives a power of 1.6, and the angle waits in the reserve until
        // jumpOnBoard.
        spinPower_ = 2 * reach;
    } else if (skst->Is({OLLIE, RUNJUMP}) && (skst->GetClipTime() < 0.5f || reach - dnMagPush_ > 0.2f)) {
        spinPower_ = 2 * reach;
        spinType == SpinType::NONE ? toSpin(angle) : toSpinAdjust(angle);
    }
}

// A copy shows the figure its driver sent, a bot's score follows its level, and a player's is
// scaled by repetition: 150 at a ratio of 0.5 gives 75.
int Skater::GetScoreOnAir() const {
    if (IsOtherPeer) return scorePeerOnAir;
    if (!TrickInfoOnAir) return 0;
    const DBTrick& tricks = *DB::instance().dbTrick;
    if (IsAi) return tricks.GetScoreByLv(TrickInfoOnAir->ID, botLvOnAir_);
    return RoundToInt(static_cast<float>(tricks.GetScore(TrickInfoOnAir->ID)) * repeRatioManualTrick_);
}

}  // namespace velmora
