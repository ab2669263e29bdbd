// Brings a play scene to life: the login at the first scene of a launch, then the park and the skaters.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "services/rooms/RoomClient.h"

namespace velmora {

class BattleManager;
class CameraController;
class ParkEditor;
class RoomObjects;
class Skater;
class TimeManager;
class UIController;
class UIReplay;

class ProgressManager : public Component {
public:
    // ---- Set by the scene ----

    Handle<UIController> uiController;
    Handle<ParkEditor> parkEditor;
    Handle<CameraController> cameraController;
    Handle<Object> goCanvasSkate;  // carries the HUD
    Handle<UIReplay> uiReplay;
    Handle<Object> goCanvasJoy;
    Handle<RoomObjects> roomObjects;
    Handle<BattleManager> battleManager;  // in the battle scene
    Handle<TimeManager> timeManager;      // in the battle scene
    // For development: the start deletes every player setting and stored value, and does nothing else.
    bool isDeleteData = false;

    Handle<Skater> skater;  // the local player's
    int defBotNum = 5;      // in the own park

    void CreateSkater(float x, float y, float z, bool isFirst);
    // Adds a bot if the mode has room for one; with `isyet` it is already rolling.
    void PutBot(bool isyet);
    void RemoveAllSkaters();

    // Back to the own park after a failure, with a word to the player.
    void forceLeft();

    // ---- The room service (ProgressManagerRooms.cpp) ----

    bool isOnFirstOtherList = false;    // the list awaited is the park browser's, not for a room
    bool nowConnectingToLobby = false;  // a room list is awaited; any other is dropped

    // To the service's lobby, for parks rooms or a battle by the mode.
    void ConnectToRooms();
    // A fresh room list: for the park browser (`isf`), or to go into the current park's room.
    void ToLobbyOnOthreParks(bool isf);
    void ToRoomOnOtherParks();
    void MakeNewRoom();
    void SetDbRoomInfoes(const std::vector<rooms::RoomInfo>& list);
    // Leaves the room service, and every skater goes.
    void LeaveRooms();

    // ---- Battle rooms (ProgressManagerBattle.cpp) ----

    int roomPlayerCount = 0;  // skaters in the battle room, bots too
    std::string myClass;      // at the last search or creation
    int numParkBattle = -1;   // of the room being joined or made

    // Changes the battle room's count and publishes it with the roster; the room closes once one place is left, for
    // a bot.
    void AddPlayerCount(int n);
    // On the master: the roster's order, for the others to follow.
    void PublishRoster();
    void OnJoinedRoomBattle();

private:
    void onStart() override;
    void onAppPause(bool paused) override;

    void logIn();
    void onLoginSuccess();
    void failToStart(const std::string& message);
    void gameAwake();
    void startSolo();
    Skater& addSkater();
    bool hasRoomForABot() const;
    void invokeDisconnect();

    void listenToRooms();
    void onJoinedLobby();
    void onRoomListUpdate(const std::vector<rooms::RoomInfo>& list);
    void onJoinedRoom();
    void onConnectionFailed(const rooms::Failure& failure);
    void onDisconnected(const rooms::Failure& failure);
    void onCreateRoomFailed(const rooms::Failure& failure);
    void onJoinRoomFailed(const rooms::Failure& failure);
    void onPlayerLeft(const rooms::Player& player);

    // ProgressManagerBattle.cpp
    void startBattle();
    void searchBattleRoom();
    void makeBattleRoom();
    void onJoinedBattleRoom();
    void putBattleBot(bool isyet);
    void onPlayerLeftBattle(const rooms::Player& player);
    void onMasterSwitched(int actor);
    void onRoomPropertiesChanged(const rooms::Properties& changed);
};

}  // namespace velmora
