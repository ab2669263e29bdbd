// Brings a play scene to life: the login at the first scene of a launch, then the park and the skaters.
#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class CameraController;
class ParkEditor;
class Skater;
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

    Handle<Skater> skater;  // the local player's
    int defBotNum = 5;      // in the own park

    void CreateSkater(float x, float y, float z, bool isFirst);
    // Adds a bot if the mode has room for one; with `isyet` it is already rolling.
    void PutBot(bool isyet);
    void RemoveAllSkaters();

    // Back to the own park after a failure, with a word to the player.
    void forceLeft();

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
};

}  // namespace velmora
