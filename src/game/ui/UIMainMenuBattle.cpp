// UIMainMenu: the way into a battle.
#include "engine/core/Device.h"
#include "engine/scene/Scene.h"
#include "game/data/DB.h"
#include "game/data/DBTrick.h"
#include "game/data/Language.h"
#include "game/online/Connect.h"
#include "game/online/GameRooms.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/UITrickBattle.h"

namespace velmora {

// Chooses between three ways in. A player of class N has to confirm first, another player who is
// over the daily number is offered a reset for X, and the rest go straight on. Class N is tested
// first, so the daily number does not hold those players back.
void UIMainMenu::EnterBattle() {
    constexpr int kBattlesADay = 30;
    const DB& db = DB::instance();
    UIDialog& dialog = *uiController->dialog;

    if (DB::GetClass(db.CurrentRankHistory) == "N") {
        dialog.ActYes = [this] { prepareBattle(); };
        dialog.PutDialogYesNo(
            db.NumBtlPlayers == 10
                ? Localized("10 players online battle simultaneously.\nWould you like to enter?",
                            "10人同時バトルです\n入場しますか?")
                : Localized("3 vs 3 team battle.\nWould you like to enter?", "3vs3のチームバトルです\n入場しますか?"));
    } else if (db.CountBattle > kBattlesADay) {
        // Reached from a count of 31 on; a count of 30 still enters without a question.
        dialog.ActYes = [this] { resetBattleCount(); };
        dialog.PutDialogYesNo(Localized("Battle is up to 30 times a day\nWould you reset by consume X10 ?",
                                        "バトルは1日に30回までです\nX10消費してリセットしますか?"));
    } else {
        prepareBattle();
    }
}

void UIMainMenu::resetBattleCount() {
    constexpr int kPrice = 10;  // X
    DB& db = DB::instance();
    UIDialog& dialog = *uiController->dialog;
    // Exactly 10 X is enough. The test comes first, so a player with 9 gets this message and
    // PayX() is not called.
    if (db.GetTotalX() < kPrice) return dialog.PutDialogOk(Localized("You don't have enough X.", "X が足りません"));

    const auto reset = [&] {
        // The count restarts at 1, not 0. Paying does not enter a battle by itself: the player
        // stays at the entry, where the new count is shown, and has to choose the battle again.
        db.CountBattle = 1;
        uiController->uiHeader->ResetHeaderInfo();
        uiController->uiTrickBattle->SetCountBattle();
        dialog.PutDialogOk(Localized("Battle count has been reset.", "バトル回数がリセットされました"));
    };
    db.PayX(kPrice, true, reset, [&dialog] { dialog.PutDialogFailed(); });
}

void UIMainMenu::prepareBattle() {
    // Without a network the entry stays behind the message, so that the player goes back from where they were.
    if (!Device::Current().networkReachable) return uiController->dialog->PutDialogFailed();
    uiController->OpenTrickBattle(false);
    uiController->dialog->PutDialogLoading();
    // An idle connection lets the battle start at once. Otherwise the old one is closed and the
    // start waits half a second, with the loading dialog up until goBattle() removes it.
    if (GameRooms().IsIdle()) return goBattle();
    GameRooms().Disconnect();
    CallLater("goBattle", 0.5f, &UIMainMenu::goBattle);
}

// The scene is loaded last, because the steps before it prepare what the battle starts from: the
// trick queue is saved, the battle counted, the owner set back to the player and the mode changed.
// A step that the new scene depends on belongs above the load.
void UIMainMenu::goBattle() {
    DB& db = DB::instance();
    db.dbTrick->SaveQueueTricks();
    db.FluctCountBattle();
    db.CurrentParkOwnerName = db.UserID;
    db.connect->ClearVisitCache();
    uiController->RemoveSkaters();
    db.gameMode = DB::GameMode::BATTLE;
    uiController->dialog->RemoveDialogLoading();
    uiController->ResetAd();
    Scene::Load("BattlePark");
}

}  // namespace velmora
