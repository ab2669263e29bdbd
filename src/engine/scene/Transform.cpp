/*
 * Stores a pose relative to the parent and works out the world pose only when it is read. A change
 * marks the transform and its descendants as stale, and WorldMatrix rebuilds them from the parent
 * down. World setters convert to local values first. Moves made inside a physics step also keep
 * the pose from before it, so that DrawMatrix can blend between the two.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace velmora {
namespace {

constexpr float kLongestMove = 2.5f;  // m in one step, which is 125 m/s; anything further is a teleport
constexpr float kLargestTurn = 60;    // degrees in one step
constexpr std::uint64_t kNever = ~std::uint64_t{0};

// The same turn, seen in a mirror. It is its own inverse.
Quat mirrored(Quat q, Vec3 flips) {
    // With flips (-1, 1, 1), x stays and y and z change sign, so 30 degrees about z becomes -30.
    return {q.w, q.x * flips.y * flips.z, q.y * flips.x * flips.z, q.z * flips.x * flips.y};
}

Vec3 signs(Vec3 v) {
    return {v.x < 0 ? -1 : 1, v.y < 0 ? -1 : 1, v.z < 0 ? -1 : 1};
}

float divideOrZero(float value, float by) {
    // An axis scaled to 0 has no inverse; 0 keeps infinities and NaN out of the pose.
    return by == 0 ? 0 : value / by;
}

Vec3 divideOrZero(Vec3 v, Vec3 by) {
    return {divideOrZero(v.x, by.x), divideOrZero(v.y, by.y), divideOrZero(v.z, by.z)};
}

}  // namespace

const Mat4& Transform::WorldMatrix() const {
    if (!stale_) return world_;
    stale_ = false;
    // Makes DrawMatrix work again even if it has already run this frame.
    drawnInFrame_ = kNever;

    world_ = Compose(local_.position, local_.rotation, scale_);
    worldRotation_ = local_.rotation;
    mirroring_ = signs(scale_);
    if (parent_) {
        // This call has to come first: it refreshes the parent's rotation and mirroring, which the
        // next two lines read directly.
        world_ = parent_->WorldMatrix() * world_;
        worldRotation_ = parent_->worldRotation_ * mirrored(local_.rotation, parent_->mirroring_);
        mirroring_ *= parent_->mirroring_;
    }
    return world_;
}

const Mat4& Transform::DrawMatrix() const {
    WorldMatrix();
    if (drawnInFrame_ != timing_.frameCount) {
        drawnInFrame_ = timing_.frameCount;
        const Mat4 parent = parent_ ? parent_->DrawMatrix() : Mat4(1);
        // A movedInStep_ of 0 means it has never moved in a step.
        const bool moving = movedInStep_ != 0 && movedInStep_ == timing_.stepCount;
        blended_ = moving || (parent_ && parent_->blended_);
        if (blended_) {
            // A transform that stood still under a blended parent uses its own pose for both ends,
            // so only the parent's motion shows.
            const Pose& from = moving ? beforeStep_ : local_;
            drawn_ = parent * Compose(Lerp(from.position, local_.position, timing_.stepBlend),
                                      Lerp(from.rotation, local_.rotation, timing_.stepBlend), scale_);
        }
    }
    return blended_ ? drawn_ : world_;
}

Quat Transform::Rotation() const {
    WorldMatrix();
    return worldRotation_;
}

Vec3 Transform::WorldScale() const {
    if (!parent_) return scale_;
    const Mat4& world = WorldMatrix();
    // Column lengths lose the sign, so mirroring_ puts it back.
    return mirroring_ * Vec3(Length(Vec3(world[0])), Length(Vec3(world[1])), Length(Vec3(world[2])));
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    // Undoes the ancestors first, then this pose in reverse order. With position 1 and scale 2 on
    // an axis and no rotation, a parent-space 5 becomes (5 - 1) / 2 = 2.
    const Vec3 inParent = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
    return divideOrZero(glm::conjugate(local_.rotation) * (inParent - local_.position), scale_);
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    if (parent_) {
        rotation = glm::conjugate(parent_->Rotation()) * rotation;
        // Rotation() above has refreshed the parent's mirroring_. Mirroring again cancels what
        // WorldMatrix applies.
        rotation = mirrored(rotation, parent_->mirroring_);
    }
    SetLocalRotation(rotation);
}

void Transform::SetLocalPosition(Vec3 position) {
    if (position == local_.position) return;
    // Must run before local_ changes, since beginBlendedMove saves the old pose. Outside a step,
    // or for a jump of 3 m, both ends of the blend become the new position and nothing slides.
    if (!beginBlendedMove() || Distance(position, local_.position) > kLongestMove) beforeStep_.position = position;
    local_.position = position;
    invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == local_.rotation) return;
    rotation = glm::normalize(rotation);
    if (!beginBlendedMove() || Angle(rotation, local_.rotation) > kLargestTurn) beforeStep_.rotation = rotation;
    local_.rotation = rotation;
    invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == scale_) return;
    scale_ = scale;
    invalidate();
}

void Transform::Translate(Vec3 offset, Space space) {
    SetPosition(Position() + (space == Space::Self ? Rotation() * offset : offset));
}

void Transform::Rotate(Vec3 eulerDegrees, Space space) {
    if (space == Space::Self) {
        SetLocalRotation(local_.rotation * Euler(eulerDegrees));
    } else {
        SetRotation(Euler(eulerDegrees) * Rotation());
    }
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    const Vec3 towards = Normalized(point - Position());
    if (towards != kZero) SetRotation(LookRotation(towards, up));
}

void Transform::attachTo(Transform* parent, bool keepWorldPose) {
    // The world pose has to be read while the old parent is still linked.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    invalidate();

    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // At scale one, WorldScale gives what the parent contributes. To keep a world scale of 2
        // under a parent of 4, the local scale becomes 2 / 4 = 0.5.
        SetLocalScale(kOne);
        SetLocalScale(divideOrZero(scale, WorldScale()));
    }
    beforeStep_ = local_;  // a pose under the old parent means nothing under the new one
}

bool Transform::beginBlendedMove() {
    if (!timing_.inStep) return false;
    // Only the first move in a step saves the pose: going from 0 to 1 and then 2 blends from 0 to
    // 2.
    if (movedInStep_ != timing_.stepCount) {
        movedInStep_ = timing_.stepCount;
        beforeStep_ = local_;
    }
    return true;
}

void Transform::invalidate() {
    // A stale transform has only stale descendants, because reading a child refreshes its parents
    // first. Stopping here therefore misses nothing.
    if (stale_) return;
    stale_ = true;
    onPoseInvalidated();
    for (Transform* child : children_) child->invalidate();
}

}  // namespace velmora
