#include "game/replay/CameraController.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/data/DB.h"
#include "game/skater/Skater.h"

namespace velmora {

void CameraController::onCreate() {
    mainCam = Owner().Require<Camera>();
}

void CameraController::onStart() {
    DB::instance().CheckScreenRatio();
}

void CameraController::Init(Skater& s) {
    constexpr float kPadFieldOfView = 68;  // a squarer screen would otherwise show too little to either side
    skater_ = s;
    locator = s.Owner().FindChild("defCamLocator");
    menuLocator_ = s.Owner().FindChild("menuCamLocator");
    // TODO(UIMainMenu): outside SKATE, take the menu pose.

    DB::instance().CheckScreenRatio();
    if (!DB::instance().IsPad) return;
    for (Camera* camera : Owner().GetAllInChildren<Camera>()) camera->fieldOfView = kPadFieldOfView;
}

void CameraController::onFrame() {
    if (skater_ && mode == ModeCamera::SKATE) dragToLookAround();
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
