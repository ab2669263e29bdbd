// CameraController: the camera of the park editor, which orbits, zooms and pans about a focus.
#include <algorithm>

#include "engine/core/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Glow.h"
#include "engine/widgets/Slider.h"
#include "game/park/ParkEditor.h"
#include "game/replay/CameraController.h"

namespace velmora {

// Steps back along the view line from the world's origin, so the camera ends up dis + 50 m away
// and still faces it. A call while already designing returns at once and keeps the present view.
void CameraController::SetDesignPosition(float dis) {
    if (std::exchange(mode, ModeCamera::DESIGN) == ModeCamera::DESIGN) return;
    SetSlider(true);
    Owner().SetPosition(Horizontal(menuLocator_->Position()) + kUp * 20.f);
    Owner().LookAt(kZero);
    Owner().SetPosition(Owner().Forward() * -(dis + 50));

    const float yaw = Owner().EulerAngles().y;
    // The yaw comes as 0 to 360, the slider takes -1 to 1: a yaw of 270 becomes -90 and then -0.5.
    // For that value sliderHChange turns by -90 - 270 = -360, a full circle that leaves the camera
    // where it is.
    sliderH->SetValue((yaw > 180 ? yaw - 360 : yaw) / 180);
    sliderVChange(0.6f);
    disCamFront_ = Distance(Owner().Position(), GetFrontPosition(false));
    scaleHandles(/*all=*/true);
}

void CameraController::sliderHChange(float val) {
    Owner().RotateAround(basePosition(), kUp, val * 180 - Owner().EulerAngles().y);
}

void CameraController::sliderVChange(float val) {
    Owner().RotateAround(basePosition(), Owner().Right(), val * 90 - Owner().EulerAngles().x);
}

void CameraController::SetSlider(bool isAct) {
    sliderH->Owner().SetActive(isAct);
    sliderV->Owner().SetActive(isAct);
}

void CameraController::SetGlow(bool isOn) {
    Owner().Require<Glow>().SetEnabled(isOn);
}

Vec3 CameraController::basePosition() {
    return parkEditor->SelectTransform ? parkEditor->SelectTransform->Position() : GetFrontPosition(false);
}

// Stores the distance as well as returning it: scaleHandles works from the stored value and
// measures nothing itself.
float CameraController::GetCamDist() {
    return disCamFront_ = Distance(Owner().Position(), basePosition());
}

void CameraController::scaleHandles(bool all) {
    parkEditor->CursorScaling(disCamFront_, all);
}

void CameraController::SetAutoZoom(float dis) {
    constexpr float kBand = 20;  // m
    const float distance = GetCamDist();
    if (std::abs(distance - dis) > kBand) disAutoZoom_ = std::clamp(distance, dis - kBand, dis + kBand);
}

// Takes one stride a call. From 100 m to a target of 70 m, with a fixed focus straight ahead, toGo
// reads 30, 23, 16, 9 and 2, and the glide ends after that fifth stride, at 65 m. The stopping
// window is 10 m wide, more than a stride, so it cannot be stepped over.
void CameraController::autoZoom() {
    constexpr float kStride = 7;  // m a frame
    if (!disAutoZoom_) return;
    const float toGo = GetCamDist() - *disAutoZoom_;
    Owner().Translate(kForward * (glm::sign(toGo) * kStride));
    if (std::abs(toGo) < 5) disAutoZoom_.reset();
    scaleHandles(/*all=*/false);
}

void CameraController::pinchZoom() {
    if (bufPinch_ > 0) --bufPinch_;
    const std::vector<Touch>& touches = Input::Current().Touches();
    if (touches.size() < 2) return;

    const float spread = Length(touches[0].position - touches[1].position);
    if (touches[1].phase == TouchPhase::Began) {
        disPinchStart_ = spread;
        // The zoom is reckoned from where the camera stood when the second finger landed, so its
        // moves do not add up from frame to frame.
        posCamPinchStart_ = Owner().Position();
        return;
    }
    if (touches[0].phase != TouchPhase::Moved && touches[1].phase != TouchPhase::Moved) return;

    // DragCameraUpdate does nothing until later calls have counted this down, so a finger that
    // stays on the screen after a pinch does not pan at once.
    bufPinch_ = 20;
    const float opened = (spread - disPinchStart_) / screenRatioDrag();
    const float distance = GetCamDist();
    if (!(opened < 0 && distance < 300) && !(opened > 0 && distance > 4)) return;
    // Fingers opened by 200 at a distance of 50 m give 200 / 10 * 50 / 100 = 10 m forward.
    Owner().SetPosition(posCamPinchStart_ + Owner().Forward() * (opened / 10 * distance / 100));
    scaleHandles(/*all=*/false);
}

void CameraController::PreparePosAddJib() {
    if (mode != ModeCamera::DESIGN) return;
    const Vec3 position = Owner().Position();
    Owner().SetPosition({position.x, std::max(position.y, 3.f), position.z});
    if (Owner().EulerAngles().x < 30) setPitch(30);
}

Vec3 CameraController::GetFrontPosition(bool isNoJib) {
    const auto firstInSight = [this](const char* tag) -> std::optional<RayHit> {
        for (const RayHit& hit : Physics::RaycastAll(Owner().Position(), Owner().Forward())) {
            if (hit.object->HasTag(tag)) return hit;
        }
        return std::nullopt;
    };
    // Each step moves the camera itself, which stays where the search ends. The limit of 100 steps
    // ends it where the jibs never clear.
    for (int step = 0; isNoJib && step < 100 && firstInSight("Jib"); ++step) Owner().Translate(kRight);

    const std::optional<RayHit> ground = firstInSight("Ground");
    if (ground && ground->object->name != "wallguard") return Horizontal(ground->point);
    return parkEditor->SelectTransform ? parkEditor->SelectTransform->Position()
                                       : Owner().Position() + Owner().Forward() * 30.f;
}

void CameraController::SetCameraDrag() {
    defPosCamera_ = Owner().Position();
    defPosMouse_ = Input::Current().PointerPosition();
}

void CameraController::DragCameraUpdate() {
    if (bufPinch_ > 0) return;
    const Vec2 pointer = Input::Current().PointerPosition();
    // A drag over the full screen height pans by the distance to the focus: at 50 m on 1000
    // pixels, 100 pixels make 5 m.
    const float metresPerPixel = GetCamDist() / static_cast<float>(Device::Current().screenHeight);
    Owner().Translate({(std::exchange(defPosMouse_, pointer) - pointer) * metresPerPixel, 0});
    Owner().SetPosition(glm::clamp(Owner().Position(), Vec3(-500, 0, -500), Vec3(500, 300, 500)));
}

float CameraController::EndCameraDrag() {
    // Emptying the start makes a second call return 0. The result is the straight line between
    // start and end, not the path.
    const std::optional<Vec3> start = std::exchange(defPosCamera_, std::nullopt);
    if (!start) return 0;
    GetCamDist();
    scaleHandles(/*all=*/false);
    return Distance(Owner().Position(), *start);
}

}  // namespace velmora
