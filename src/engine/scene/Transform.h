// Where an object is: the spatial half of Object. Plain names are in world space, Local ones in the parent's.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace velmora {

struct FrameTiming;

enum class Space { Self, World };

class Transform : public Tracked {
public:
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return velmora::EulerAngles(Rotation()); }
    // Along the object's own axes. Only an estimate when it is turned under an unevenly scaled parent.
    Vec3 WorldScale() const;

    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

    Vec3 LocalPosition() const { return local_.position; }
    Quat LocalRotation() const { return local_.rotation; }
    Vec3 LocalEulerAngles() const { return velmora::EulerAngles(local_.rotation); }
    Vec3 LocalScale() const { return scale_; }

    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);

    // The axes come from the rotation alone: a scale of -1 mirrors the model and leaves them as they are.
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    void Translate(Vec3 offset, Space space = Space::Self);
    void Rotate(Vec3 eulerDegrees, Space space = Space::Self);
    // Turns the object, and carries it, about an axis through a point of the world.
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 point, Vec3 up = kUp);

    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    const Mat4& WorldMatrix() const;

    // For drawing only: the world matrix between the last two physics steps. Whatever moves inside a step is blended,
    // with its children; a move outside a step, or a jump too large to be motion, shows at once.
    const Mat4& DrawMatrix() const;

protected:
    explicit Transform(const FrameTiming& timing) : timing_(timing) {}
    virtual ~Transform() = default;

    void attachTo(Transform* parent, bool keepWorldPose);

    // The world pose is about to differ from the one that was last read.
    virtual void onPoseInvalidated() = 0;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

private:
    struct Pose {
        Vec3 position;
        Quat rotation = kNoRotation;
    };

    void invalidate();
    bool beginBlendedMove();

    const FrameTiming& timing_;
    Pose local_;
    Vec3 scale_ = kOne;

    Pose beforeStep_;  // the local pose when step `movedInStep_` began
    std::uint64_t movedInStep_ = 0;

    mutable bool stale_ = true;  // if so, the children are stale too
    mutable Mat4 world_;
    mutable Quat worldRotation_;
    mutable Vec3 mirroring_ = kOne;  // -1 along each axis that this object and its ancestors flip

    mutable std::uint64_t drawnInFrame_ = 0;
    mutable bool blended_ = false;
    mutable Mat4 drawn_;
};

}  // namespace velmora
