/*
 * Sends a skater's pose as position, then rotation, and eases a copy towards the last pose
 * accepted: ReadState stores the target and onFrame does the moving, except that the first state
 * after enabling is applied at once.
 */
#include "game/skater/ThirdPersonNetwork.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "game/online/RoomView.h"

namespace velmora {

rooms::Values ThirdPersonNetwork::WriteState() const {
    return {Owner().Position(), Owner().Rotation()};
}

bool ThirdPersonNetwork::ReadState(const rooms::Values& state) {
    if (state.size() != 2 || !std::holds_alternative<Vec3>(state[0]) || !std::holds_alternative<Quat>(state[1]))
        return false;
    const Vec3 position = std::get<Vec3>(state[0]);
    const Quat rotation = std::get<Quat>(state[1]);
    if (!IsSoundPose(position, rotation)) return false;

    correctPlayerPos = position;
    correctPlayerRot = glm::normalize(rotation);
    if (std::exchange(firstTake, false)) {
        Owner().SetPosition(correctPlayerPos);
        Owner().SetRotation(correctPlayerRot);
    }
    return true;
}

void ThirdPersonNetwork::onFrame() {
    if (!isFollowing) return;
    if (timeWait > 0) {
        timeWait -= Time::Delta();
        return;
    }
    // At 60 frames a second this closes about a sixth of the gap per frame; the clamp stops a
    // frame longer than 0.1 s from overshooting.
    const float t = Clamp01(Time::Delta() * 10);
    Owner().SetPosition(Lerp(Owner().Position(), correctPlayerPos, t));
    Owner().SetRotation(Lerp(Owner().Rotation(), correctPlayerRot, t));
}

}  // namespace velmora
