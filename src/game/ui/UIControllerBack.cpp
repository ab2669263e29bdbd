// UIController: the back key, which closes whatever is on top.
#include "engine/core/Log.h"
#include "engine/scene/FrameLoop.h"
#include "game/data/DB.h"
#include "game/data/DBTrick.h"
#include "game/data/Language.h"
#include "game/modes/MissionManager.h"
#include "game/online/GameRooms.h"
#include "game/skater/Skater.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"
#include "game/ui/UIEditPark.h"
#include "game/ui/UIEditTrick.h"
#include "game/ui/UIEx.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/UIMissionPark.h"
#include "game/ui/UIOtherPark.h"
#include "game/ui/UIReplay.h"
#include "game/ui/UISetting.h"
#include "game/ui/UITrickBattle.h"
#include "game/ui/UIVisitor.h"

namespace velmora {

// The order of the checks is the order in which screens lie over each other: the first one found
// open takes the key, and the rest are not asked. A new screen belongs before those it can cover.
void UIController::back() {
    const bool wasDialog = dialog->IsDialogActive();
    // Done before the battle check, so in a battle the key still closes a dialog, though it does
    // nothing more.
    if (wasDialog) dialog->RemoveDialogWithoutLoad();
    // While the face picture is being taken the key is ignored, because endCapFace is still due to
    // restore the pose and go to the main menu.
    if (DB::instance().gameMode == DB::GameMode::BATTLE || onCapture_) return;

    if (uiVisitor->IsActive()) return uiPopGoPark->IsPop() ? uiPopGoPark->ToPopClose() : uiVisitor->Close();
    if (uiEx->Owner().IsActive()) {
        uiEx->Owner().SetActive(false);
        return uiHeader->ShowOver(false);
    }
    if (uiSetting->Owner().IsActive()) return closeSettings();
    // Asked after the visitor, EX and settings screens; otherwise the key would go to skating and
    // leave them open.
    if (uiMainMenu->IsActive()) return closeMainMenu();

    if (IsOnEditSkater()) return closeEditSkater();

    if (uiEditTrick->IsActive()) return closeEditTrick();

    // Needs no null check: the battle scene, which has no such entry, has already returned above.
    if (uiTrickBattle->IsActive()) {
        uiTrickBattle->ShowTrickBattle(false);
        return toMain();
    }
    if (uiMissionPark->IsActive()) return closeMissions();
    if (uiOtherPark->IsActive()) return closeOtherParks();
    if (uiEditPark->IsActive()) return uiEditPark->BackAction();
    // The replay's own dialogs hold its screen; the key that closes one does only that. While a saved video is
    // watched, the key asks to end the viewing, as a tap does.
    const UIReplay* replays = skater ? skater->skeuirep.Get() : nullptr;
    if (replays && (replays->IsShown() || replays->IsViewing())) return wasDialog ? void() : skater->skeuirep->Back();
    askToQuit();
}

void UIController::closeSettings() {
    // When this returns true the settings stay open, and nothing is saved yet.
    if (uiSetting->IsPolicyBack()) return;
    uiSetting->Owner().SetActive(false);
    DB::instance().SaveSettings();
    switchBots();
    uiVisitor->ResetTextOnClose();
}

void UIController::closeMainMenu() {
    if (DB::instance().gameMode != DB::GameMode::MISSIONPARK) {
        ShowInterstitial();
        return OpenSkate();
    }

    // A free ride has no mission to abandon, so it resumes without a question.
    if (missionManager->CurrentPhase == MissionManager::PhaseMission::FREE) return OpenSkate();
    dialog->ActYes = [this] {
        ShowInterstitial();
        // The mission is cleared and left before the change of park, so it does not carry over
        // into the own park.
        DB::instance().CurrentMissionId = -1;
        missionManager->Leave();
        GoOtherPark(0, false);
    };
    dialog->PutDialogYesNo(Localized("Do you want to go back MyPark？", "MyParkに戻りますか？"));
}

void UIController::closeEditTrick() {
    // While the editor refuses to close, nothing is saved either.
    if (!uiEditTrick->IsCanBack()) return;
    DB::instance().dbTrick->SaveQueueTricks();
    uiEditTrick->SaveAM();
    uiEditTrick->ShowTrick(false);
    // From the battle entry the way leads back there, and OpenTrickBattle sets the flag again;
    // toMain clears it.
    prebtl ? OpenTrickBattle(true) : toMain();
}

void UIController::closeMissions() {
    if (uiPopMisPark->IsPop()) return uiPopMisPark->Close();
    OpenMission(false);
}

void UIController::closeOtherParks() {
    if (uiPopGoPark->IsPop()) return uiPopGoPark->ToPopClose();
    uiOtherPark->ShowOtherParks(false);
    // The lobby was only for the list.
    rooms::RoomClient& rooms = GameRooms();
    const DB& db = DB::instance();
    // The state must be Lobby: a player already in a room, or in a park other than the own one,
    // keeps the connection.
    if (db.IsAllowMO == 1 && db.gameMode == DB::GameMode::MYPARK && rooms.State() == rooms::ClientState::Lobby)
        rooms.Disconnect();
    toMain();
}

void UIController::askToQuit() {
    dialog->ActYes = [] {
        Log::Info("quit");
        FrameLoop::Current().RequestQuit();
    };
    dialog->PutDialogYesNo(Localized("Would you like to quit this app？", "ゲームを終了しますか？"));
    // Stops the skater while the question is up.
    skater->Halt();
}

}  // namespace velmora
