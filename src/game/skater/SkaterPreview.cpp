// Showing a trick on the spot, for the trick list and the battle panel.
#include "engine/physics/Body.h"
#include "game/data/DB.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterState.h"

namespace velmora {

using enum SkaterState::State;

void Skater::ShowTrick(const std::string& name, bool isn) {
    if (DB::instance().gameMode != DB::GameMode::BATTLE && !skst->Is({IDLE, RANDING})) return;
    skst->TrickName = name;
    IsNollie = isn;
    skst->ToState(CROUCH, true);
    CallLater("ShowTrickOllie", isn ? 0.4f : 0.3f, &Skater::ShowTrickOllie);
}

// There is no force: the clip plays on the ground, and the trigger under the board lands it.
void Skater::ShowTrickOllie() {
    if (IsNollie) turnAbout(180);
    skst->ToState(OLLIE, true);
    SoundPut("ollie", 0.5f);
}

void Skater::EndShowTrick() {
    CancelCall("ShowTrickOllie");
    IsNollie = false;
    if (IsSwitched()) SwitchStance();
}

// Hops up, hangs in the air as if on a rail, and hops off.
void Skater::ShowTrickGrind(const std::string& name) {
    if (skst->Is({OLLIE, GRIND})) return;
    skst->TrickName = "Ollie";
    skst->GrindName = name;
    skst->ToState(CROUCH);
    CallLater("ShowTrickGrindOllie", 0.3f, &Skater::ShowTrickGrindOllie);
}

void Skater::ShowTrickGrindOllie() {
    skst->ToState(OLLIE);
    Rigi->AddForce(kUp * 15000.f);
    CallLater("ShowGrind", 0.15f, &Skater::ShowGrind);
}

void Skater::ShowGrind() {
    skst->ToState(GRIND);
    Rigi->SetVelocity(kZero);
    Rigi->SetUseGravity(false);
    CallLater("EndGrind", 1, &Skater::EndGrind);
}

void Skater::EndGrind() {
    Rigi->SetUseGravity(true);
    skst->ToState(skst->state == COFFIN ? COFFINJUMP : OLLIE);
    Rigi->AddForce(kUp * 10000.f);
}

}  // namespace velmora
