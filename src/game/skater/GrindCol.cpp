#include "game/skater/GrindCol.h"

#include <algorithm>

#include "engine/physics/Body.h"
#include "game/replay/CameraController.h"
#include "game/skater/Riding.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterGrind.h"

namespace velmora {

void GrindCol::SetEdgeScale() {
    if (!IsScaleAdjust) return;
    // Measured from the size as built, or a second fitting would undo the first.
    Owner().SetLocalScale(OriginalScale);
    const float width = std::abs(Owner().WorldScale().x);
    if (width > OriginalScale.x) Owner().SetLocalScale(OriginalScale * Vec3(OriginalScale.x / width, 1, 1));
}

void GrindCol::onTriggerEnter(Collider& other) {
    constexpr float kHighestStep = 0.3f;  // m; a skater further below is passing under the rail
    Skater* skater = LocalSkaterOf(other);
    if (!skater) return;
    std::erase_if(grinders_, [skater](const Handle<Skater>& old) { return !old || old == skater; });

    const CameraController* camera = skater->cameraController;
    if (camera && camera->mode == CameraController::ModeCamera::CART) return;
    if (std::abs(Dot(skater->Rigi->Velocity(), Owner().Forward())) < leastSpeedAlong) return;

    const Vec3 position = skater->Tra->Position();
    const Vec3 point = contactPoint(position);
    if (point.y - position.y > kHighestStep || !skater->grind->IsGrind(Owner().EulerAngles().y + 90, type)) return;

    grinders_.emplace_back(skater);
    skater->grind->SetRailContactPoint(point, type);
}

void GrindCol::onTriggerStay(Collider& other) {
    if (Skater* skater = grinderOf(other)) skater->grind->OnRail(type);
}

void GrindCol::onTriggerExit(Collider& other) {
    Skater* skater = grinderOf(other);
    if (!skater) return;
    std::erase(grinders_, skater);
    skater->grind->ExitRail(type);
}

Skater* GrindCol::grinderOf(const Collider& collider) const {
    Skater* skater = LocalSkaterOf(collider);
    return std::ranges::count(grinders_, skater, &Handle<Skater>::Get) > 0 ? skater : nullptr;
}

// On the line, as far from its middle as the skater is and on the same side. On a slope the skater keeps its height.
Vec3 GrindCol::contactPoint(Vec3 position) const {
    const Vec3 middle = Owner().Position();
    const Vec3 angles = Owner().EulerAngles();
    const bool isSlope = angles.x != 0;
    const Vec3 along = Yaw(angles.y) * kForward;
    const Vec3 offset = isSlope ? Horizontal(position - middle) : position - middle;

    const Vec3 point = middle + along * std::copysign(Length(offset), Dot(offset, along));
    return {point.x, isSlope ? position.y : point.y, point.z};
}

}  // namespace velmora
