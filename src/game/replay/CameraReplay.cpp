// CameraController: the two cameras that watch a replay.
#include "engine/render/Camera.h"
#include "game/replay/CameraController.h"
#include "game/skater/Skater.h"

namespace velmora {

void CameraController::StartEndReplay(bool isr) {
    if (!isr) {
        mode = ModeCamera::SKATE;
        mainCam->fieldOfView = ridingFieldOfView();
    } else if (std::exchange(mode, ModeCamera::REPLAY) != ModeCamera::REPLAY) {
        // Runs only on entry, so a repeated call keeps the camera type chosen since.
        SetRepType(kFollow);
    }
}

void CameraController::SetRepType(int t) {
    TypeRep = t;
    mainCam->fieldOfView = t == kFollow ? 80 : 20;
}

void CameraController::SetPosReplay(Vec3 cp, Vec3 precp, float h, float v) {
    // Less than 0.5 m of level travel keeps the last heading, so small movements do not swing the
    // camera.
    if (const Vec3 moved = Horizontal(cp - precp); Length(moved) >= 0.5f) pVelFor_ = Normalized(moved);
    const Vec3 velFor = NearlyEqual(pVelFor_, kZero) ? Normalized(Horizontal(skater_->Tra->Forward())) : pVelFor_;

    Owner().SetPosition(cp - velFor * ratioRepDist_);
    Owner().RotateAround(cp, kUp, h * 180);
    // Facing `cp` sets the Right axis square to the view line for the next turn, where v from 0 to
    // 1 gives 20 to 60 degrees.
    Owner().LookAt(cp);
    Owner().RotateAround(cp, Owner().Right(), v * 40 + 20);
    Owner().LookAt(cp);
}

// The camera never stands on the line that the skater will ride along.
void CameraController::SetPosReplayFix(Vec3 sp, Vec3 cp, Vec3 sv, float h, float v) {
    // With `h` at 0 the factor is -0.5 * 7 = -3.5, and at 1 it is 10.5; values between -3.5 and
    // 3.5 cannot occur.
    Owner().SetPosition(cp + sv * ((h + (h > 0 ? 0.5f : -0.5f)) * 7) + kUp * (v * 3));
    Owner().LookAt(sp - kUp * 0.3f);
}

}  // namespace velmora
