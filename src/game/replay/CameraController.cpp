#include "game/replay/CameraController.h"

#include "engine/core/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Slider.h"
#include "game/data/DB.h"
#include "game/skater/Skater.h"

namespace velmora {

void CameraController::onCreate() {
    mainCam = Owner().Require<Camera>();
    sliderH->onChange.Add(this, &CameraController::sliderHChange);
    sliderV->onChange.Add(this, &CameraController::sliderVChange);
}

void CameraController::onStart() {
    DB::instance().CheckScreenRatio();
}

void CameraController::Init(Skater& s) {
    skater_ = s;
    locator = s.Owner().FindChild("defCamLocator");
    menuLocator_ = s.Owner().FindChild("menuCamLocator");
    // The park editor's camera looks at the park, not at the skater, and the editor holds the screen while it has it.
    if (mode != ModeCamera::SKATE && mode != ModeCamera::DESIGN) SetMenuPosition();

    DB::instance().CheckScreenRatio();
    for (Camera* camera : Owner().GetAllInChildren<Camera>()) camera->fieldOfView = ridingFieldOfView();
}

// A squarer screen would otherwise show too little to either side.
float CameraController::ridingFieldOfView() {
    return DB::instance().IsPad ? 68 : 60;
}

// Drags are measured as if the screen were 1920 pixels wide.
float CameraController::screenRatioDrag() {
    return static_cast<float>(Device::Current().screenWidth) / 1920;
}

void CameraController::onFrame() {
    if (!skater_) return;
    if (mode == ModeCamera::SKATE) dragToLookAround();
    if (mode == ModeCamera::TABTOP || mode == ModeCamera::TABTRICK) dragToTurnSkater();
    if (mode == ModeCamera::DESIGN) {
        pinchZoom();
        autoZoom();
    }
}

void CameraController::onStep() {
    if (!skater_) return;
    if (mode == ModeCamera::SKATE) chase();
    if (mode == ModeCamera::BATTLEPAUSE) showBattlePause();
}

void CameraController::showBattlePause() {
    const bool isFreeForAll = DB::instance().NumBtlPlayers == 10;
    Owner().SetPosition(isFreeForAll ? Vec3(-72, 5, 64) : Vec3(44, 3, 0));
    Owner().LookAt(isFreeForAll ? Vec3(-71, 0, 71) : Vec3(0, 3, 0));
}

Vec3 CameraController::GetTraRight() const {
    return Owner().Right();
}

Vec3 CameraController::GetTraForward() const {
    return Owner().Forward();
}

void CameraController::SetPosRot(Vec3 pos, Quat rot) {
    Owner().SetPosition(pos);
    Owner().SetRotation(rot);
}

void CameraController::UpdRotCart(Quat q) {
    turnTowards(q, 0.05f);
}

void CameraController::lookAtLerp(Vec3 at, float rotateSpeed) {
    turnTowards(LookRotation(at - Owner().Position()), Time::Delta() * rotateSpeed);
}

void CameraController::turnTowards(Quat rotation, float share) {
    Owner().SetRotation(Lerp(Owner().Rotation(), rotation, share));
}

void CameraController::Bump() {
    StartRoutine(shake());
}

// The chase puts the camera back at its next step, so each jolt shows for about that long.
Routine CameraController::shake() {
    static constexpr float kJolts[] = {0.1f, -0.05f, 0.02f, -0.01f};  // m
    for (const float jolt : kJolts) {
        Owner().Translate(Owner().Forward() * jolt);
        co_await WaitSeconds(0.1f);
    }
}

}  // namespace velmora
