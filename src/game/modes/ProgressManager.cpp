/*
 * Starts up a scene and looks after its skaters. Without a user id, onStart logs in first; a
 * successful login then joins the usual path at gameAwake, which picks the park and starts either
 * a battle or a solo ride. DB outlives the scenes and carries the mode, the skater list and
 * one-time notes between them. The player's skater and the park bots enter that list through
 * addSkater, and the rest of the code removes them or replaces the player's skater after a lost
 * room.
 */
#include "game/modes/ProgressManager.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/data/Language.h"
#include "game/data/store/ZDatabase.h"
#include "game/modes/ErrorHook.h"
#include "game/modes/SkaterAI.h"
#include "game/online/Connect.h"
#include "game/online/GameRooms.h"
#include "game/park/ParkEditor.h"
#include "game/replay/CameraController.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterEdit.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"
#include "game/ui/UIEditSkater.h"
#include "game/ui/UISkate.h"

namespace velmora {

using enum DB::GameMode;

void ProgressManager::onStart() {
    if (isDeleteData) {
        ZDatabase::RemoveAllFields();
        return Log::Info("DELETE DATE");
    }
    listenToRooms();
    DB& db = DB::instance();
    db.connect = Handle<Object>(Owner().GetScene().Find("Connector"))->Require<Connect>();
    // A user id that is already set means that the login was done earlier in this launch, so the
    // scene starts at once.
    if (db.UserID.empty()) return logIn();

    if (db.gameMode == MYPARK) {
        db.dbJib->ResetDeployNum();
        db.ResetUpdateParkListTime();
    }
    gameAwake();
}

void ProgressManager::logIn() {
    ErrorHook::Install();
    uiController->dialog->PutDialogLoading();

    Connect& connect = *DB::instance().connect;
    // The handlers are set before the routine starts, because the login reports its outcome
    // through them.
    connect.ActionSuccessLogin = WhileAlive([this] { onLoginSuccess(); });
    connect.ActionFailedLogin = WhileAlive([this] {
        failToStart(Localized("Failed to data connection. Please wait for a while and then start the app again.",
                              "ログインに失敗しました\n少し待ってから再度\nアプリを起動して下さい"));
    });
    connect.ActionDataError = WhileAlive(
        [this] { failToStart("The startup failed.\nThe language setting on that device is not supported."); });
    StartRoutine(connect.AutoLogin());
}

void ProgressManager::onLoginSuccess() {
    UIDialog& dialog = *uiController->dialog;
    dialog.RemoveDialog();

    // A negative result means there is no news to show. Zero announces the update alone, and a
    // positive count adds the refund, worth that many times kCoinUnit.
    if (const int refunded = DB::instance().SetStrWear(); refunded >= 0) {
        const int coins = refunded * DB::kCoinUnit;
        std::string news =
            Localized("The dress-up feature\nhas been updated.", "着せ替え機能が\nアップデートされました。");
        if (coins > 0)
            news += Localized(fmt::format("\n\nYour {} coins have been refunded.", coins),
                              fmt::format("\n\n{} コインを返却しました。", coins));
        dialog.PutDialogOk(news);
    }
    gameAwake();
}

// There is nothing behind this dialog to go back to.
void ProgressManager::failToStart(const std::string& message) {
    uiController->dialog->ActOk = [] { FrameLoop::Current().RequestQuit(); };
    uiController->dialog->PutDialogOk(message);
}

void ProgressManager::gameAwake() {
    DB& db = DB::instance();
    db.ParkID = db.gameMode == BATTLE ? 2 : 0;
    if (db.gameMode != TOLL && db.gameMode != BATTLE) parkEditor->Init();
    // Entries from the previous scene may still be in the list, so it is emptied before the new
    // skaters are added.
    db.Skaters.clear();
    db.gameMode == BATTLE ? startBattle() : startSolo();
}

void ProgressManager::startSolo() {
    DB& db = DB::instance();
    db.gameMode == TOLL ? CreateSkater(0, 0, 30, true) : CreateSkater(120, 0, 0, true);
    goCanvasSkate->SetActive(true);
    goCanvasJoy->SetActive(true);
    if (db.gameMode == TOLL) return;  // the screen controller has hidden what the amusement park has no screen for

    if (db.IsBot) {
        // Must be set before the loop, because PutBot checks it through hasRoomForABot: the fifth
        // bot still passes with four present, and a sixth would not.
        defBotNum = 5;
        for (int i = 0; i < defBotNum; ++i) PutBot(false);
    }
    // Read and reset in one step, so the notice appears once. forceLeft sets the flag before it
    // loads this scene.
    if (std::exchange(db.IsForceLeft, false)) {
        uiController->dialog->PutDialogOk(Localized("Exited due to an error.", "エラーが発生したため退出しました"));
    }
    // Park 0 is a valid target, so -1 stands for none; it is put back here so that the trip is
    // made once.
    if (const int park = std::exchange(db.ParkAfterLoad, -1); park >= 0)
        uiController->GoOtherPark(park, db.IsMulAfterLoad);
}

Skater& ProgressManager::addSkater() {
    Skater& added = Handle<Object>(Owner().GetScene().Instantiate("SkaterPeer"))->Require<Skater>();
    // Added at the end, which PutBot relies on when it takes a failed bot off again.
    DB::instance().Skaters.emplace_back(added);
    return added;
}

void ProgressManager::CreateSkater(float x, float y, float z, bool isFirst) {
    skater = addSkater();
    skater->Owner().SetPosition({x, y, z});
    skater->SetData(cameraController, uiController, &goCanvasSkate->Require<UISkate>(), uiReplay.Get());
    skater->SetMySkater();
    if (DB::instance().gameMode != DB::GameMode::TOLL)
        uiController->uiEditSkater->DeployStrData(skater->skedi->GetStrData());

    // Only the first skater of a scene initialises the screen controller; a replacement made after
    // a lost room is just handed to it.
    isFirst ? uiController->Init(*skater) : uiController->SetS(*skater);
    cameraController->Init(*skater);
    skater->skeui->ResetPlayerList(false);
    skater->SetReceiver();
}

bool ProgressManager::hasRoomForABot() const {
    const DB& db = DB::instance();
    int bots = 0;
    ForEachBot([&bots](SkaterAI&) { ++bots; });

    const rooms::ClientState state = GameRooms().State();
    // In a room, or on the way into one, no local bots are added, whatever the mode.
    if (state == rooms::ClientState::Joined || state == rooms::ClientState::Joining) return false;
    if (db.gameMode == MYPARK) return bots < defBotNum;
    if (db.gameMode == OTHERPARK) return bots == 0 && db.IsAllowMO != 1;
    return db.gameMode != TOLL;
}

void ProgressManager::PutBot(bool isyet) {
    if (DB::instance().gameMode == BATTLE) return putBattleBot(isyet);
    if (!hasRoomForABot()) return;

    Skater& bot = addSkater();
    try {
        bot.SetUic(uiController);
        bot.IsAi = true;
        bot.StartSkater();
        bot.SetRandomPos();
        if (isyet) bot.Rigi->SetVelocity(bot.Tra->Forward() * 10.f);
    } catch (const std::exception& error) {
        // The park is still worth riding without it.
        Log::Error("a bot could not be made: {}", error.what());
        bot.Owner().Destroy();
        // The failed bot is still the last entry, so nothing else may join the list between
        // addSkater and here.
        DB::instance().Skaters.pop_back();
    }
}

void ProgressManager::RemoveAllSkaters() {
    // The list is emptied before the first skater is destroyed, so nobody can find a half-removed
    // one in it. An entry is null when its skater has already gone.
    for (Skater* each : std::exchange(DB::instance().Skaters, {})) {
        if (each) each->Owner().Destroy();
    }
    skater = nullptr;
}

void ProgressManager::forceLeft() {
    DB& db = DB::instance();
    db.IsForceLeft = true;
    GameRooms().Disconnect();
    // The mode is changed before the load, since the next scene's onStart and gameAwake choose
    // their path by it.
    db.gameMode = MYPARK;
    Scene::Load("SoloPark");
}

void ProgressManager::onAppPause(bool paused) {
    const DB& db = DB::instance();
    if (Time::Now() < 1 || db.UserID.empty()) return;
    // Pausing while skating in a visited park reports the visit so far.
    if (paused && db.gameMode == OTHERPARK && !uiController->IsMenu()) db.connect->SaveVisit();
    // Back from a pause, the check waits one second and then looks whether the player's skater
    // still exists.
    if (!paused && db.gameMode != BATTLE && db.IsAllowMO == 1)
        CallLater("invokeDisconnect", 1, &ProgressManager::invokeDisconnect);
}

// A room that was lost takes its skaters with it.
void ProgressManager::invokeDisconnect() {
    // The skater survived, so the scene is left as it is.
    if (skater) return;
    Log::Info("the room's skater is gone; making a local one");
    RemoveAllSkaters();
    CreateSkater(0, 0, 0, false);
}

}  // namespace velmora
