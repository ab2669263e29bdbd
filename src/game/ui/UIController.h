// The hub of a play scene's screens. It switches between skating and the menu, and decides what the back key means.
#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class CameraController;
class ParkEditor;
class ProgressManager;
class Skater;
class UIDialog;
class UITerms;
class Widget;

class UIController : public Component {
public:
    // ---- Set by the scene ----

    Handle<CameraController> cameraController;
    Handle<ProgressManager> progressManager;
    Handle<ParkEditor> parkEditor;
    Handle<UIDialog> dialog;
    Handle<UITerms> uiTerms;
    Handle<Object> goUiOnSkate;  // the HUD; skate mode means that it is active
    Handle<Widget> rectUiJoyStick, rectUiJoyStickOllie;

    Handle<Skater> skater;  // the local player's

    // For a solo scene's first skater; those that replace it need only SetS.
    void Init(Skater& s);
    void SetS(Skater& s);

    void OpenSkate();
    void OpenMenu();
    void ShowSkateUI(bool isShow);
    void back();

    void RemoveSkaters();
    void ToEntry();

    bool IsMenu() const;
    // The same, but in a battle too.
    bool IsMenuToSkater() const;
    bool IsTrickShow() const;
    bool IsOnEditSkater() const;

private:
    void onStart() override;
    void onFrame() override;
    void LookToLight();
    void askToQuit();
};

}  // namespace velmora
