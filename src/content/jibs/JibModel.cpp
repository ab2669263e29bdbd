/*
 * Turns a finished draft into meshes once, then assembles them on scene objects as often as asked.
 * The constructor takes the draft over, builds its three meshes and measures them; BuildOn then
 * hangs the renderer, the collider and the child objects on the object it is given. Grind lines
 * and the touch collider become trigger children, and the draft's own finish step runs last, when
 * the rest is in place.
 */
#include "content/jibs/JibModel.h"

#include <fmt/core.h>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "game/skater/GrindCol.h"

namespace velmora {
namespace {

// The skater's sphere reaches 0.4 beyond a trigger on every side, so a narrow one already catches generously.
void addGrindTrigger(Object& jib, const GrindLine& line) {
    const bool isCoping = line.type == GrindType::PIPE;
    // z is the line's length, because the trigger is turned below to look from one end of the line
    // to the other.
    const Vec3 size(isCoping ? 0.16f : 0.24f, isCoping ? 0.1f : 0.2f, Distance(line.from, line.to));

    Object& trigger = jib.AddChild(line.name, (line.from + line.to) / 2.f);
    trigger.tag = "GrindCollider";
    trigger.SetLocalRotation(LookRotation(line.to - line.from));
    trigger.SetLocalScale(size);
    trigger.Add<BoxCollider>().SetTrigger(true);

    GrindCol& grind = trigger.Add<GrindCol>();
    grind.type = line.type;
    grind.IsScaleAdjust = line.type == GrindType::EDGE;
    grind.OriginalScale = size;
    grind.leastSpeedAlong = isCoping ? 2.5f : 0;
}

void addTouchCollider(Object& jib, const Bounds& bounds) {
    constexpr float kFingerWidth = 1.6f;  // m, from the editor's usual distance
    Object& touch = jib.AddChild("touchCol");
    touch.tag = "JibRail";
    touch.SetActive(false);
    // Widens each side to at least 1.6 m about the same centre: bounds of 0.2 by 0.6 by 8 become
    // 1.6 by 1.6 by 8.
    touch.Add<BoxCollider>(glm::max(bounds.Size(), kFingerWidth), bounds.Center()).SetTrigger(true);
}

}  // namespace

void JibDraft::AddGrind(GrindType type, Vec3 from, Vec3 to) {
    grinds.push_back({grinds.empty() ? "col" : fmt::format("col ({})", grinds.size()), type, from, to});
}

void JibDraft::AddBox(Vec3 center, Vec3 size) {
    look.Box(center, size);
    solid.Box(center, size);
}

JibModel::JibModel(JibDraft draft)
    : parts_(std::move(draft)),
      look_(parts_.look.Build()),
      solid_(parts_.solid.Build()),
      runPlate_(parts_.runPlate.Build()),
      bounds_(look_->ComputeBounds()) {
    for (const JibDetail& detail : parts_.details) bounds_.Add(detail.mesh->ComputeBounds());
    // Posts buried 3.2 m would otherwise pull the centre of a rail 0.6 m high from 0.3 down to
    // -1.3.
    bounds_.min.y = 0;  // posts go on below it
}

void JibModel::BuildOn(Object& object, bool isSectionPart) const {
    object.SetLayer(parts_.layer);
    object.Add<MeshRenderer>(look_, parts_.materials);
    if (solid_->TriangleCount() > 0) object.Add<MeshCollider>(solid_);

    for (const JibDetail& detail : parts_.details)
        object.AddChild("detail").Add<MeshRenderer>(detail.mesh, detail.material);
    for (const GrindLine& line : parts_.grinds) addGrindTrigger(object, line);
    if (runPlate_->TriangleCount() > 0) {
        Object& plate = object.AddChild("runPlate");
        plate.tag = "RunPlate";
        plate.Add<MeshCollider>(runPlate_);
    }
    if (parts_.isThin && !isSectionPart) addTouchCollider(object, bounds_);
    if (parts_.finish) parts_.finish(object);
}

}  // namespace velmora
