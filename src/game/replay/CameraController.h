// The one camera of a play scene. It sits on "Main Camera" and follows the local player's skater; `mode` says how.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace velmora {

class Camera;
class ParkEditor;
class Skater;

class CameraController : public Component {
public:
    enum class ModeCamera { SKATE, TABPARK, TABTRICK, TABTOP, DESIGN, BATTLEPAUSE, JETCOASTER, CART, REPLAY };

    Handle<ParkEditor> parkEditor;  // set by the scene
    // TODO(UIEditPark), TODO(UIReplay): the two sliders, and the design and replay cameras that they work.
    // TODO(UIMainMenu), TODO(UIEditSkater): the poses round the menu locator.

    ModeCamera mode = ModeCamera::SKATE;
    float WaitSkateUpdate = 0;  // s for which the chase camera holds still
    Handle<Camera> mainCam;
    Handle<Object> locator;  // on the skater: where the camera goes on steep drops and in tunnels

    // ---- The rig (CameraController.cpp) ----

    void Init(Skater& s);
    void SetSkatePosition() { mode = ModeCamera::SKATE; }
    void SetMode(ModeCamera to) { mode = to; }

    Vec3 GetTraRight() const;
    Vec3 GetTraForward() const;

    // For the rides, which move the camera themselves.
    void SetPosRot(Vec3 pos, Quat rot);
    void UpdRotCart(Quat q);
    void lookAtLerp(Vec3 at, float rotateSpeed);

    // Shakes, as the player is knocked away.
    void Bump();

private:
    void onCreate() override;
    void onStart() override;
    void onStep() override;
    void onFrame() override;
    void showBattlePause();
    void turnTowards(Quat rotation, float share);
    Routine shake();

    // CameraChase.cpp
    void dragToLookAround();
    void chase();
    void frameTheAir(Vec3 velocity);
    void frameTheGround(Vec3 velocity);
    bool needsLocator();
    bool isOnRailOrLedge() const;
    Vec3 grindOffset(Vec3 velocity);

    Handle<Skater> skater_;
    Handle<Object> menuLocator_;

    float velocityAngle_ = 0;   // the heading of travel; a jump keeps that of its take-off
    float addHeight_ = 1;       // m above the body's centre
    float addRotVertical_ = 7;  // degrees looking down
    float addRightOnGrind_ = 0;
    Vec3 zureFor_;                  // the lift that shows the ground to a falling skater
    float timeInertiaLocator_ = 1;  // below 1 on the way back from the locator
    bool onTunnel_ = false;

    std::optional<Vec2> startPos_;  // of the finger that is looking around
    Vec2 addRotDrag_;               // degrees
};

}  // namespace velmora
