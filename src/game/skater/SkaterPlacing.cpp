// Putting the skater somewhere: spawning, warping, changing parks and falling off a mission's course.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/physics/Body.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Scene.h"
#include "game/data/DB.h"
#include "game/modes/MissionManager.h"
#include "game/park/ParkEditor.h"
#include "game/replay/CameraController.h"
#include "game/replay/SkaterReplay.h"
#include "game/skater/FeaturedStart.h"
#include "game/skater/MissionStart.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterGrind.h"
#include "game/skater/SkaterRun.h"
#include "game/skater/SkaterScore.h"
#include "game/skater/SkaterState.h"
#include "game/ui/GameSound.h"
#include "game/ui/UIController.h"
#include "game/ui/UISkate.h"

namespace velmora {
namespace {

int currentMission() {
    const DB& db = DB::instance();
    return db.gameMode == DB::GameMode::MISSIONPARK ? db.CurrentMissionId : -1;
}

bool isOverWater(int mission) {
    return mission >= 10 && mission <= 14;
}

bool isOverTheVoid(int mission) {
    return mission >= 15 && mission <= 19;
}

}  // namespace

void Skater::ToEntry() {
    CancelCall("ToEntry");
    Halt();
    Rigi->SetAngularVelocity(kZero);
    Tra->SetLocalScale(kOne);
    IsNollie = false;
    grind->ResetOneTrick();
    dropScore();
    if (DB::instance().gameMode != DB::GameMode::MISSIONPARK) return SetPosOther();

    const int mission = currentMission();
    const MissionStart start = MissionStartOf(mission).value_or(MissionStart{Tra->Position()});
    Tra->SetPosition(start.position);
    yy = start.heading;
    Tra->SetRotation(Yaw(yy));

    if (!isOverWater(mission)) return;
    cameraController->WaitSkateUpdate = 0;
    flgSplashed_ = false;
    if (Object* splash = Owner().GetScene().Find("splash")) effectSplash_ = splash->Get<ParticleEffect>();
}

void Skater::SetPosOther() {
    const std::optional<Vec3> start = FeaturedStart(DB::instance().CurrentParkOwnerName, Random::Value());
    start ? Tra->SetPosition(*start) : SetRandomPos();
}

// Lifts the skater clear of whatever is there, or else lowers it to just above the ground.
void Skater::SetRandomPos() {
    constexpr int kMostMoves = 20;
    Vec3 position = DB::instance().GetRandomPosition(Park().TempCenter.x, Park().TempCenter.z);

    if (Physics::OverlapsSphere(position + kUp, 3)) {
        position.y += 10;
        for (int moves = 1; moves < kMostMoves && Physics::OverlapsSphere(position + kUp, 2); ++moves) position.y += 10;
    } else {
        for (int moves = 0; moves < kMostMoves && !Physics::OverlapsSphere(position + kDown, 1); ++moves)
            position.y -= 1;
    }
    Tra->SetPosition(position);
}

void Skater::Warp(Vec3 topos) {
    Tra->SetPosition(topos);
}

// Gates that belong to no pair lead to one another two by two, and a lone one just throws the skater up.
void Skater::SeekAndWarp(Vec3 fromPos) {
    const std::vector<Vec3>& gates = DB::instance().WarpPositions;
    if (gates.size() < 2) return Rigi->AddForce(kUp * 30000.f);

    const auto from = std::ranges::find(gates, fromPos);
    const std::size_t to = from == gates.end() ? 0 : static_cast<std::size_t>(from - gates.begin()) ^ 1;
    if (to < gates.size()) Warp(gates[to]);
}

void Skater::ChangePark() {
    score->Points = 0;
    cntCheckOnePark_ = 0;
    Park().ActivateRunPlate(skrun->OnRun);

    Tra->SetPosition(DB::instance().GetRandomPosition(Park().TempCenter.x, Park().TempCenter.z));
    skst->ToState(SkaterState::State::AIR);
    LeaveManual();
    const DB::GameMode mode = DB::instance().gameMode;
    if (!IsAi && !IsOtherPeer && (mode == DB::GameMode::MYPARK || mode == DB::GameMode::OTHERPARK)) skrep->ToRecord();
}

// The menu's camera takes its pose once, so a skater who is in the air or on a wall must not come down afterwards.
void Skater::standForMenu() {
    constexpr float kSteepest = 0.7f;  // the height of a normal
    if (!skst->IsAirborne() && DisHigh <= 0 && Tra->Up().y > kSteepest) return;

    // From beside a wall, try further and further out from it.
    Vec3 awayFromWall{};
    for (float out = 0; out < 10; out += 0.5f) {
        const auto ground = Physics::Raycast(CenterOfBalance->Position() + awayFromWall * out, kDown);
        if (!ground) return;
        if (ground->normal.y <= kSteepest) {
            awayFromWall = Normalized(Horizontal(ground->normal));
            continue;
        }
        Tra->SetPosition(ground->point);
        Tra->SetRotation(Yaw(yy));
        DisHigh = 0;
        clearJump();
        dropScore();
        return;
    }
}

// One number that is not finite would spread to everything that the skater touches, and never go away.
bool Skater::recoverFromBadNumbers() {
    if (std::isfinite(yy) && IsFinite(Tra->Position()) && IsFinite(Tra->Rotation()) && IsFinite(Rigi->Velocity()))
        return false;

    Log::Warning("{}", std::isfinite(yy) ? "the skater's position is not finite" : "yy is infinity");
    yy = 0;
    Tra->SetRotation(kNoRotation);
    Tra->SetPosition(kZero);
    clearJump();
    ToEntry();
    return true;
}

void Skater::watchForMissionFalls() {
    const float height = Tra->Position().y;
    if (height >= -1) return;

    if (isOverWater(currentMission())) {
        if (cameraController->WaitSkateUpdate < 1) cameraController->WaitSkateUpdate = 100;
        if (effectSplash_ && !flgSplashed_) splashDown();
        if (height >= -3) return;

        // A running attempt ends, once; before its clock starts that was all, since it put the skater back.
        if (!IsPending("ToEntry") && isInAMission()) {
            missions()->EndMission();
            if (Tra->Position().y >= -3) return;
        }
        Halt();
        if (!IsPending("ToEntry")) CallLater("ToEntry", 3, &Skater::ToEntry);
    } else if (isOverTheVoid(currentMission()) && !IsPending("falled")) {
        skeui->ShowFallFog(true);
        CallLater("falled", 2, &Skater::falled);
    }
}

void Skater::splashDown() {
    flgSplashed_ = true;
    effectSplash_->Owner().SetPosition(Horizontal(Tra->Position()) + kDown);
    effectSplash_->Play();
    sound->put("splash", 0.2f);
    clearJump();
    dropScore();
}

void Skater::falled() {
    CancelCall("falled");
    skeui->ShowFallFog(false);
    clearJump();
    ToEntry();
    if (isInAMission()) missions()->EndMission();
}

MissionManager* Skater::missions() const {
    return uiController ? uiController->missionManager.Get() : nullptr;
}

bool Skater::isInAMission() const {
    return missions() && missions()->IsRunning();
}

}  // namespace velmora
