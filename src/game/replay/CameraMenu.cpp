// CameraController: the menus' poses. Their offsets are along the axes of the skater's menu locator.
#include "engine/widgets/Screens.h"
#include "game/replay/CameraController.h"
#include "game/skater/Skater.h"

namespace velmora {

// Takes the snapshot that closeUp and SetCaptureFacePosition work from, so it has to run before
// them: the locator's pose and the skater's heading at this moment.
void CameraController::SetMenuPosition() {
    mode = ModeCamera::TABTOP;
    posMenuLocator_ = menuLocator_->Position();
    rotMenuLocator_ = menuLocator_->Rotation();
    defRotSkaterY_ = skater_->Tra->EulerAngles().y;
    SetPosRot(posMenuLocator_ + menuLocator_->Right() * 0.4f, rotMenuLocator_);
    SetSlider(false);
}

void CameraController::SetTabTrickPosition() {
    mode = ModeCamera::TABTRICK;
    Owner().SetPosition(menuLocator_->Position() + menuLocator_->Rotation() * Vec3(0, 0.5f, -1.4f));
    Owner().LookAt(skater_->Tra->Position());
    setPitch(9);
    // The slide comes last, because LookAt would turn the camera back to the skater, who now
    // stands left of the middle.
    Owner().Translate(kRight * 2.f);
}

void CameraController::SetTabParkPosition() {
    mode = ModeCamera::TABPARK;
    Owner().SetPosition(menuLocator_->Position() + menuLocator_->Rotation() * Vec3(1.58f, 0.5f, -1.4f));
    // A positive pitch looks down, so this looks up by 30 degrees. Yaw and roll stay as they were.
    setPitch(-30);
}

void CameraController::closeUp(Vec3 offset) {
    Owner().SetPosition(posMenuLocator_ + rotMenuLocator_ * offset);
}

void CameraController::SetCaptureFacePosition(int person) {
    struct Framing {
        float back, up, left;  // m
    };
    // Man, woman, skeleton, robot, bear.
    constexpr Framing kFramings[] = {
        {0, 0.37f, 0.05f}, {0, 0.3f, 0.06f}, {1, 0, 0.08f}, {0, 0.37f, 0.05f}, {1.2f, 0.5f, 0}};

    const Vec3 angles = skater_->Tra->EulerAngles();
    // Undoes the turns that dragging gave the skater. A `person` outside the table still gets this
    // and the level pitch, but the camera is not moved.
    skater_->Tra->SetEulerAngles({angles.x, defRotSkaterY_, angles.z});
    if (person >= 0 && person < std::ssize(kFramings)) {
        const auto [back, up, left] = kFramings[person];
        Owner().SetPosition(menuLocator_->Position() - Owner().Forward() * back + kUp * up -
                            menuLocator_->Right() * left);
    }
    setPitch(0);
}

void CameraController::setPitch(float degrees) {
    const Vec3 angles = Owner().EulerAngles();
    Owner().SetEulerAngles({degrees, angles.y, angles.z});
}

void CameraController::dragToTurnSkater() {
    constexpr float kPixelsPerDegree = 5;
    const Input& input = Input::Current();
    if (!input.PointerHeld()) {
        // A tap is a press whose start was noted and that never set the flag. Both are cleared
        // before the signal goes out, so a handler finds no press under way.
        const bool wasATap = startPosX_ && !flgRotSkater_;
        startPosX_.reset();
        flgRotSkater_ = false;
        if (wasATap) onFreeTap.Emit();
        return;
    }

    const bool isSteering = input.Axis("Horizontal") != 0 || input.Axis("Vertical") != 0;
    if (isSteering || Screens::Current().IsOverWidget(input.PointerPosition())) return;
    // A finger that opened this screen, or slid off a widget, is not tapping.
    if (!startPosX_ && !input.PointerDown()) flgRotSkater_ = true;

    const float x = input.PointerPosition().x;
    // This is the turn since the last frame, not since the press. At a drag ratio of 1, 20 pixels
    // make 4 degrees; the first frame has no earlier x and turns by 0.
    const float addRotX = (x - startPosX_.value_or(x)) / (screenRatioDrag() * kPixelsPerDegree);
    if (std::abs(addRotX) > 0.1f) flgRotSkater_ = true;
    skater_->Tra->Rotate({0, -addRotX, 0});
    startPosX_ = x;
}

}  // namespace velmora
