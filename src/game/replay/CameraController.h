// The one camera of a play scene. It sits on "Main Camera" and follows the local player's skater; `mode` says how.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace velmora {

class Camera;
class ParkEditor;
class Skater;
class Slider;

class CameraController : public Component {
public:
    enum class ModeCamera { SKATE, TABPARK, TABTRICK, TABTOP, DESIGN, BATTLEPAUSE, JETCOASTER, CART, REPLAY };

    // ---- Set by the scene ----

    Handle<ParkEditor> parkEditor;
    Handle<Slider> sliderH, sliderV;  // turn the design camera: -1..1 and 0..1

    // ---- State ----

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

    // ---- Poses round the skater, for the menus (CameraMenu.cpp) ----

    // A tap on the free screen, as against a drag that turns the skater.
    Signal<> onFreeTap;

    void SetMenuPosition();
    void SetTabTrickPosition();
    void SetTabParkPosition();
    // Close-ups, from where the last menu pose was taken.
    void SetWearHeads() { closeUp({0.3f, 0.5f, 1.1f}); }
    void SetWearTops() { closeUp({0.45f, 0.2f, 0.7f}); }
    void SetWearPants() { closeUp({0.45f, -0.25f, 0.6f}); }
    void SetWearDecks() { closeUp({0.1f, -0.4f, 0.7f}); }
    // `person` is the outfit's body.
    void SetCaptureFacePosition(int person);

    // ---- Designing a park (CameraDesign.cpp). The focus is the selected jib, or else the ground in front. ----

    // `dis` is the park's size.
    void SetDesignPosition(float dis);
    void SetSlider(bool isAct);
    void SetGlow(bool isOn);
    // From the focus.
    float GetCamDist();
    // Glides to within 20 m of that distance.
    void SetAutoZoom(float dis);
    // Looks down steeply enough for a new jib to land in view.
    void PreparePosAddJib();
    // With `isNoJib` the camera first steps aside until no jib is in the way.
    Vec3 GetFrontPosition(bool isNoJib);

    void SetCameraDrag();
    void DragCameraUpdate();
    // How far the pan went.
    float EndCameraDrag();

    // ---- Replays (CameraReplay.cpp). `h` and `v` are the replay screen's sliders. ----

    enum RepType { kFollow = 1, kFixedPoint = 2 };  // stored in replays
    int TypeRep = kFollow;

    void StartEndReplay(bool isr);
    void SetRepType(int t);
    void SwitchRepType() { SetRepType(TypeRep == kFollow ? kFixedPoint : kFollow); }
    // Comes closer for a thumbnail.
    void SetPosRepCap(bool isc) { ratioRepDist_ = isc ? 1.8f : 2.5f; }
    // Follows a skater who is at `cp` and was at `precp`.
    void SetPosReplay(Vec3 cp, Vec3 precp, float h, float v);
    // Watches a skater at `sp` from beside the point `cp`, along `sv`.
    void SetPosReplayFix(Vec3 sp, Vec3 cp, Vec3 sv, float h, float v);

private:
    void onCreate() override;
    void onStart() override;
    void onStep() override;
    void onFrame() override;
    void showBattlePause();
    void turnTowards(Quat rotation, float share);
    Routine shake();
    static float ridingFieldOfView();
    static float screenRatioDrag();

    // CameraMenu.cpp
    void closeUp(Vec3 offset);
    void setPitch(float degrees);
    void dragToTurnSkater();

    // CameraDesign.cpp
    void sliderHChange(float val);
    void sliderVChange(float val);
    Vec3 basePosition();
    void pinchZoom();
    void autoZoom();
    void scaleHandles(bool all);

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

    Vec3 posMenuLocator_;  // as it was at the last menu pose
    Quat rotMenuLocator_{1, 0, 0, 0};
    float defRotSkaterY_ = 0;
    std::optional<float> startPosX_;  // of the finger that is turning the skater
    bool flgRotSkater_ = false;

    float disCamFront_ = 0;    // m to the focus, when last measured
    float disPinchStart_ = 0;  // pixels
    Vec3 posCamPinchStart_;
    int bufPinch_ = 0;  // frames for which a pinch keeps the pan off
    std::optional<float> disAutoZoom_;
    std::optional<Vec3> defPosCamera_;  // at the start of a pan
    Vec2 defPosMouse_;

    Vec3 pVelFor_;               // the heading that the follow camera last had
    float ratioRepDist_ = 2.5f;  // m behind
};

}  // namespace velmora
