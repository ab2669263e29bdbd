// ProgressManager: the room service. Connecting, the lobby's list, the multiplayer consent, the park's shared room, and
// what happens when another player or the connection goes.
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/scene/Scene.h"
#include "game/data/DB.h"
#include "game/data/Language.h"
#include "game/data/SaveKeys.h"
#include "game/modes/ProgressManager.h"
#include "game/modes/RoomInfoTemp.h"
#include "game/online/Connect.h"
#include "game/online/GameRooms.h"
#include "game/online/RoomView.h"
#include "game/replay/CameraController.h"
#include "game/skater/Skater.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"
#include "game/ui/UIEditPark.h"
#include "game/ui/UISkate.h"

namespace velmora {
namespace {

using enum DB::GameMode;

// Used both as the limit of a new park room and as the mark for a full one in the search, so the
// two have to agree.
constexpr int kParkRoomPlayers = 5;

}  // namespace

void ProgressManager::listenToRooms() {
    // These events carry the flow on after each request, in parks and battles alike; handlers
    // whose outcome differs look at gameMode themselves.
    rooms::RoomClient& client = GameRooms();
    client.joinedLobby.Add(this, &ProgressManager::onJoinedLobby);
    client.roomListUpdated.Add(this, &ProgressManager::onRoomListUpdate);
    client.joinedRoom.Add(this, &ProgressManager::onJoinedRoom);
    client.connectionFailed.Add(this, &ProgressManager::onConnectionFailed);
    client.disconnected.Add(this, &ProgressManager::onDisconnected);
    client.createRoomFailed.Add(this, &ProgressManager::onCreateRoomFailed);
    client.joinRoomFailed.Add(this, &ProgressManager::onJoinRoomFailed);
    client.playerLeft.Add(this, &ProgressManager::onPlayerLeft);
    client.masterSwitched.Add(this, &ProgressManager::onMasterSwitched);
    client.propertiesChanged.Add(this, &ProgressManager::onRoomPropertiesChanged);
}

void ProgressManager::ConnectToRooms() {
    // Raised before connecting, because onRoomListUpdate drops a list that arrives while it is
    // down.
    nowConnectingToLobby = true;
    const bool isBattle = DB::instance().gameMode == BATTLE;
    GameRooms().Connect(RoomAddress(isBattle), kRoomsGameVersion);
}

void ProgressManager::ToLobbyOnOthreParks(bool isf) {
    uiController->dialog->PutDialogLoading();
    isOnFirstOtherList = isf;
    rooms::RoomClient& client = GameRooms();
    if (client.IsIdle()) return ConnectToRooms();
    // Leaving a room brings the client back to where lists arrive without a new connection, so the
    // flag that ConnectToRooms would set is set here. A client that is neither idle nor in a room
    // is disconnected and connects anew a second later.
    if (client.IsInRoom()) {
        nowConnectingToLobby = true;
        roomObjects->DropAll();
        return client.LeaveRoom();
    }
    client.Disconnect();
    CallLater("ConnectToRooms", 1, &ProgressManager::ConnectToRooms);
}

void ProgressManager::onJoinedLobby() {
    rooms::RoomClient& client = GameRooms();
    if (client.PlayerName().empty()) client.SetPlayerName(DB::instance().UserID);
}

void ProgressManager::onRoomListUpdate(const std::vector<rooms::RoomInfo>& list) {
    if (!nowConnectingToLobby) return Log::Info("a room list that nobody asked for was dropped");
    // Each request uses up one list: later updates are dropped until the flag is raised again.
    nowConnectingToLobby = false;
    DB& db = DB::instance();
    // Inside a room the list is of no use: it isn't stored and no room is searched for, but both
    // flags still go down.
    if (!GameRooms().IsInRoom()) {
        SetDbRoomInfoes(list);
        if (db.gameMode == BATTLE) {
            searchBattleRoom();
        } else if (db.IsAllowMO == 0) {
            uiController->ConfirmMO(WhileAlive([this] {
                                        DB::instance().IsAllowMO = 1;
                                        Prefs::Current().SetInt(SaveKey::kMultiplayer, 1);
                                        uiController->SetParkList();
                                    }),
                                    WhileAlive([this] {
                                        DB::instance().IsAllowMO = -1;
                                        Prefs::Current().SetInt(SaveKey::kMultiplayer, -1);
                                        GameRooms().Disconnect();
                                        uiController->SetParkList();
                                    }));
        } else if (db.IsAllowMO == 1 && isOnFirstOtherList) {
            uiController->SetParkList();
        } else if (db.IsAllowMO == 1) {
            // The park editor is used alone, as opening it left the room; a list that comes in meanwhile is let go.
            uiController->uiEditPark->IsActive() ? GameRooms().Disconnect() : ToRoomOnOtherParks();
        }
    }
    // The consent callbacks may run after this line, which is why they don't read the flag.
    isOnFirstOtherList = false;
}

void ProgressManager::SetDbRoomInfoes(const std::vector<rooms::RoomInfo>& list) {
    std::vector<RoomInfoTemp>& rooms = DB::instance().TempRoomInfoes;
    // The stored list is replaced as a whole, so rooms that are gone from the service don't
    // linger.
    rooms.clear();
    // Looking for "battle_" anywhere in the name also catches "tbattle_" and "vmbattle_".
    for (const rooms::RoomInfo& room : list)
        rooms.push_back(
            {room.name, room.players, room.isOpen, room.name.find("battle_") != std::string::npos, room.maxPlayers});
}

void ProgressManager::ToRoomOnOtherParks() {
    const DB& db = DB::instance();
    Log::Info("go room: {}", db.CurrentParkOwnerName);
    // The first open room with the owner's name in it is taken, in the list's order: one with 4
    // people is joined, one with 5 is passed over.
    for (const RoomInfoTemp& room : db.TempRoomInfoes) {
        if (room.RoomName.find(db.CurrentParkOwnerName) != std::string::npos && room.IsOpen &&
            room.CountPlayers < kParkRoomPlayers)
            return GameRooms().JoinRoom(room.RoomName);
    }
    Log::Info("room is null : {}", db.CurrentParkOwnerName);
    MakeNewRoom();
}

void ProgressManager::MakeNewRoom() {
    // The fallback for both modes when the list has no fitting room or a join fails, so callers
    // needn't know which kind of room is wanted.
    if (DB::instance().gameMode == BATTLE) return makeBattleRoom();
    // The owner's name has to be in the room's name, as that is what ToRoomOnOtherParks finds it
    // by; the random tail tells apart several rooms for one park.
    const std::string name = "free_" + DB::instance().CurrentParkOwnerName + "_" + Connect::GenRandomString(10, false);
    GameRooms().CreateRoom(name, {.maxPlayers = kParkRoomPlayers});
}

void ProgressManager::onJoinedRoom() {
    Log::Info("JoinRoom");
    DB& db = DB::instance();
    if (db.gameMode == BATTLE) return onJoinedBattleRoom();
    // The skaters from before the room go first, so that the networked one made below starts a
    // fresh list.
    RemoveAllSkaters();
    Object* made = roomObjects->Instantiate(RoomObjects::kNetworkedPrefab, kZero, kNoRotation);
    if (!made) {
        Log::Error("the room refused the player's skater");
        return uiController->DisconnectMultiplay();
    }
    skater = made->Require<Skater>();
    db.Skaters.emplace_back(skater);
    skater->SyncMineSkater();
    made->name = db.UserDisplayName;
    skater->SetData(cameraController, uiController, &goCanvasSkate->Require<UISkate>(), uiReplay.Get());
    skater->SetMySkater();
    skater->MenuToSkate();
    skater->SetPosOther();

    skater->skeui->ResetPlayerList(true);
    cameraController->Init(*skater);
    uiController->SetS(*skater);
    // Closes the loading dialog that ToLobbyOnOthreParks put up.
    uiController->dialog->RemoveDialogLoading();
}

void ProgressManager::onJoinRoomFailed(const rooms::Failure& failure) {
    Log::Info("the room could not be joined: {}", failure.message);
    // The list may be out of date by the time of the join, with the room filled or closed since.
    // The other listed rooms aren't tried; a battle also draws its park again, as makeBattleRoom
    // sets numParkBattle anew.
    MakeNewRoom();
}

void ProgressManager::onCreateRoomFailed(const rooms::Failure& failure) {
    Log::Info("the room could not be made: {}", failure.message);
    // A battle can't go on without a room, while in a park the player stays on alone and is told
    // so.
    if (DB::instance().gameMode == BATTLE) return forceLeft();
    uiController->dialog->PutDialogOk(Localized("Multiplayer communication failed. You entered in single mode.",
                                                "マルチプレイの通信に失敗しました。シングルモードで入室しました。"));
}

void ProgressManager::onConnectionFailed(const rooms::Failure& failure) {
    Log::Info("the room service could not be reached: {}", failure.message);
    nowConnectingToLobby = false;
    // A battle has nothing to fall back on: its arena holds no skater until a room is joined.
    if (DB::instance().gameMode == BATTLE) return forceLeft();
    // The flag is read and cleared in one step. A player who was waiting for the park browser
    // still gets it, only without a fresh room list.
    if (std::exchange(isOnFirstOtherList, false)) return uiController->SetParkList();
    uiController->dialog->RemoveDialogLoading();
}

void ProgressManager::onDisconnected(const rooms::Failure& failure) {
    const DB& db = DB::instance();
    const bool isReachable = Device::Current().networkReachable;
    Log::Info("disconnected from the rooms ({}) in {}, scene {}, network {}", failure.message, DB::NameOf(db.gameMode),
              Owner().GetScene().Name(), isReachable ? "reachable" : "not reachable");
    roomObjects->DropAll();
    const bool isAsked = failure.code == rooms::Failure::Code::Asked;
    // With the network up, the own park always takes the mild way after 1 s, and other parks do if
    // multiplayer was allowed or the disconnection was asked for. All else goes through forceLeft
    // after 3 s, a battle even when it was asked for.
    if (isReachable) {
        // Leaving a room on purpose is no error, outside a battle.
        if (db.gameMode == MYPARK || (db.gameMode != BATTLE && (db.IsAllowMO == 1 || isAsked)))
            return CallLater("invokeDisconnect", 1, &ProgressManager::invokeDisconnect);
        return CallLater("forceLeft", 3, &ProgressManager::forceLeft);
    }
    if (Owner().GetScene().Name() != "BattlePark") return uiController->DisconnectMultiplay();
    // The mode is changed before SoloPark loads, so that the new scene doesn't find the battle
    // mode still set.
    DB::instance().gameMode = MYPARK;
    RemoveAllSkaters();
    Scene::Load("SoloPark");
}

void ProgressManager::onPlayerLeft(const rooms::Player& player) {
    DB& db = DB::instance();
    Log::Info("a player left: {} skaters, actor {}", db.Skaters.size(), player.actor);
    if (db.gameMode == BATTLE) return onPlayerLeftBattle(player);
    std::erase_if(db.Skaters, [this, &player](const Handle<Skater>& each) {
        if (!each) return true;
        // Our own skater and the bots are spared whatever their Pid; the others go only if it
        // matches the leaver's actor number. The object is destroyed before its handle leaves the
        // list.
        if (each.Get() == skater.Get() || each->IsAi || each->Pid != player.actor) return false;
        each->Owner().Destroy();
        return true;
    });
    if (skater) skater->skeui->ResetPlayerList(true);
}

void ProgressManager::LeaveRooms() {
    GameRooms().Disconnect();
    RemoveAllSkaters();
}

}  // namespace velmora
