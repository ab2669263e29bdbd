// UIController: the own park, visited parks and mission parks take turns in one scene.
#include "engine/scene/Scene.h"
#include "game/data/DB.h"
#include "game/modes/ProgressManager.h"
#include "game/modes/SkaterAI.h"
#include "game/online/GameRooms.h"
#include "game/park/ParkEditor.h"
#include "game/replay/CameraController.h"
#include "game/skater/Skater.h"
#include "game/ui/UIController.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/UIOtherPark.h"
#include "game/ui/UIReplay.h"
#include "game/ui/UISkate.h"
#include "game/ui/WordFilter.h"

namespace velmora {

using enum DB::GameMode;

// Changes the park inside the running scene, except from TOLL: there the park number and flag are
// only left in DB, the mode becomes MYPARK, and the scene load replaces everything below.
void UIController::GoOtherPark(int parkId, bool isMyMul) {
    DB& db = DB::instance();
    if (db.gameMode == TOLL) {
        db.ParkAfterLoad = parkId;
        db.IsMulAfterLoad = isMyMul;
        db.gameMode = MYPARK;
        return Scene::Load("SoloPark");
    }
    db.RemoveBots();
    db.ParkID = parkId;
    uiMainMenu->SwitchMainBtns(parkId);
    // Park 1 is a visit and park 3 a mission; every other number, 0 included, counts as MYPARK.
    // The branches below read this mode, so it has to be set before them.
    db.gameMode = parkId == 1 ? OTHERPARK : parkId == 3 ? MISSIONPARK : MYPARK;

    parkEditor->ChangePark();
    // A skater that was set up in a mission park, as leaving a room there does, has yet to be given the replay screen.
    if (db.gameMode != MISSIONPARK && !skater->skeuirep)
        skater->SetData(cameraController.Get(), this, skater->skeui.Get(), progressManager->uiReplay.Get());
    skater->ChangePark();
    OpenSkate();
    CallLater("ToEntry", 0.1f, &UIController::ToEntry);
    if (uiOtherPark->IsActive()) uiOtherPark->ShowOtherParks(false);
    ReWaitBanner();
    skater->skeui->ShowReplayBtns(db.gameMode != MISSIONPARK);
    // Into the park's shared room, or out of the one the player was in.
    const bool isInRoom = IsInRoom();
    // Joining needs IsAllowMO to be 1. Going to a mission park, or to the own park without
    // isMyMul, leaves the room if the player was in one.
    if (db.gameMode == OTHERPARK && db.IsAllowMO == 1) {
        wordFilter->CntUseNumber = 0;
        progressManager->ToLobbyOnOthreParks(false);
    } else if (db.gameMode == MYPARK && isMyMul && db.IsAllowMO == 1) {
        progressManager->ToLobbyOnOthreParks(false);
    } else if (db.gameMode != OTHERPARK && isInRoom) {
        DisconnectMultiplay();
    }

    if (!db.IsBot) return;
    // A mission park gets no bots here, and a visit gets one only while IsAllowMO is -1.
    if (db.gameMode == MYPARK && !isMyMul) putBots(progressManager->defBotNum);
    if (db.gameMode == OTHERPARK && db.IsAllowMO == -1) putBots(1);
}

void UIController::DisconnectMultiplay() {
    // Read before the rooms are left, so that the new skater is created where the old one stood;
    // without a skater it is kZero.
    const Vec3 at = skater ? skater->Tra->Position() : kZero;
    if (skater) skater->skeui->ResetPlayerList(false);
    progressManager->LeaveRooms();
    progressManager->CreateSkater(at.x, at.y, at.z, false);
}

void UIController::OpenOtherPark() {
    if (DB::instance().IsAllowMO == -1 || uiOtherPark->IsLoadedPickList()) return SetParkList();
    progressManager->ToLobbyOnOthreParks(true);
}

void UIController::SetParkList() {
    uiOtherPark->ShowOtherParks(true);
    cameraController->SetTabParkPosition();
}

bool UIController::IsOnOtherList() const {
    return uiOtherPark->IsActive();
}

void UIController::putBots(int count) {
    for (int i = 0; i < count; ++i) progressManager->PutBot(false);
}

void UIController::switchBots() {
    DB& db = DB::instance();
    if (!db.IsBot) return db.RemoveBots();

    bool hasBots = false;
    // Bots that are already there are left alone, so a repeated call adds none. Otherwise park 0
    // gets three, park 1 one, and any other park none.
    ForEachBot([&hasBots](SkaterAI&) { hasBots = true; });
    if (!hasBots) putBots(db.ParkID == 0 ? 3 : db.ParkID == 1 ? 1 : 0);
}

}  // namespace velmora
