/*
 * Keeps each collider's fixture in step with its settings and its object's placement. A change
 * doesn't rebuild the shape at once: noticeChange marks the fixture stale, and the index's Refresh
 * brings it up to date when someone needs it. The subclasses supply shapeAt, which turns their
 * sizes and a placement into a world shape.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/internal/World.h"

namespace velmora {

using physics::Shape;
using physics::World;

Collider::Collider(Vec3 center) : center_(center), fixture_(std::make_unique<physics::Fixture>(*this)) {}

Collider::~Collider() = default;

bool Collider::IsTrigger() const {
    return fixture_->trigger;
}

void Collider::SetTrigger(bool trigger) {
    fixture_->trigger = trigger;
    noticeChange();
}

void Collider::SetCenter(Vec3 center) {
    center_ = center;
    noticeChange();
}

void Collider::SetFriction(float friction) {
    fixture_->friction = std::max(0.f, friction);
    noticeChange();
}

void Collider::SetBounce(float bounce) {
    fixture_->bounce = Clamp01(bounce);
    noticeChange();
}

Body* Collider::GetBody() const {
    return Owner().GetInParents<Body>();
}

Bounds Collider::WorldBounds() const {
    if (!IsRunning()) return {};
    // The stored bounds may be stale, since setters and moves only mark them.
    fixture_->index->Refresh();
    return fixture_->shape.bounds;
}

void Collider::onEnable() {
    World::Current().colliders.Add(*fixture_);
}

void Collider::onDisable() {
    fixture_->index->Remove(*fixture_);
}

void Collider::onPlacementChanged() {
    noticeChange();
}

void Collider::noticeChange() {
    // There is no index to tell before the collider has been added to one.
    if (fixture_->index) fixture_->index->MarkStale(*fixture_);
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    noticeChange();
}

Shape SphereCollider::shapeAt(const Mat4& placement) const {
    // The lengths of the first three columns are the scales along the axes. Scales of 1, 2 and 3
    // turn a radius of 0.5 into 1.5.
    const float scale = std::max({Length(Vec3(placement[0])), Length(Vec3(placement[1])), Length(Vec3(placement[2]))});
    return Shape::Sphere(Vec3(placement[3]), radius_ * scale);
}

Shape CapsuleCollider::shapeAt(const Mat4& placement) const {
    const Mat3 axes(placement);
    // Crossing with kUp would give nearly zero for an upright axis, so that case uses kRight.
    const Vec3 across = Normalized(Cross(axis_, std::abs(axis_.y) < 0.9f ? kUp : kRight));
    const float radius = radius_ * std::max(Length(axes * across), Length(axes * Cross(axis_, across)));

    const Vec3 along = axes * axis_;
    // The height includes the round ends, so a height of 2 and a radius of 0.5 put the end points
    // 0.5 either side of the centre. A capsule shorter than twice its radius shrinks to a sphere.
    const Vec3 half = Normalized(along) * std::max(0.f, Length(along) * height_ / 2 - radius);
    const Vec3 center(placement[3]);
    return Shape::Round({center - half, center + half, radius});
}

void BoxCollider::SetSize(Vec3 size) {
    size_ = size;
    noticeChange();
}

Shape BoxCollider::shapeAt(const Mat4& placement) const {
    // Halved because the box reaches equally far to both sides of its centre: a size of 4 is 2
    // each way.
    return Shape::Box(glm::scale(placement, size_ / 2.f));
}

Shape MeshCollider::shapeAt(const Mat4& placement) const {
    return mesh_ ? Shape::Surface(World::Current().meshTrees.Of(mesh_), placement) : Shape();
}

}  // namespace velmora
