// The shapes that bodies bump into, rays hit and triggers notice. Sizes are in the object's own space.
// A collider belongs to the nearest Body at or above its object. Without one it is static, and free until it is moved.
#pragma once

#include <memory>

#include "engine/core/Mesh.h"
#include "engine/scene/Component.h"

namespace velmora {

class Body;

namespace physics {
class ColliderIndex;
struct Fixture;
struct Shape;
}  // namespace physics

class Collider : public Component {
public:
    ~Collider() override;

    // A trigger stops nothing. It reports what overlaps it, if either of the two belongs to a body.
    bool IsTrigger() const;
    void SetTrigger(bool trigger);

    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center);

    // A contact takes the mean of its two colliders' values. Riders ignore both.
    void SetFriction(float friction);  // 0.6 at first
    void SetBounce(float bounce);      // 0..1; 0 at first

    // Null when it is static.
    Body* GetBody() const;
    // Empty while it is not running, or when its scale or position leaves it no shape.
    Bounds WorldBounds() const;

    void onEnable() override;
    void onDisable() override;
    void onPlacementChanged() override;

protected:
    explicit Collider(Vec3 center);

    void noticeChange();

private:
    friend class physics::ColliderIndex;

    // `placement` leads from the collider's centre to the world.
    virtual physics::Shape shapeAt(const Mat4& placement) const = 0;

    Vec3 center_;
    std::unique_ptr<physics::Fixture> fixture_;
};

// It stays round: the largest of the three scales counts.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius, Vec3 center = kZero) : Collider(center), radius_(radius) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius);

private:
    physics::Shape shapeAt(const Mat4& placement) const override;

    float radius_;
};

// `height` is from tip to tip, along `axis`. It stays round: the larger of the two scales across it counts.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider(float radius, float height, Vec3 center = kZero, Vec3 axis = kUp)
        : Collider(center), radius_(radius), height_(height), axis_(Normalized(axis)) {}

private:
    physics::Shape shapeAt(const Mat4& placement) const override;

    float radius_;
    float height_;
    Vec3 axis_;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = kOne, Vec3 center = kZero) : Collider(center), size_(size) {}

    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size);

private:
    physics::Shape shapeAt(const Mat4& placement) const override;

    Vec3 size_;
};

// A surface with no inside, solid only from the front. On a body that falls it stands for its bounding box.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(MeshPtr mesh, Vec3 center = kZero) : Collider(center), mesh_(std::move(mesh)) {}

    const MeshPtr& GetMesh() const { return mesh_; }

private:
    physics::Shape shapeAt(const Mat4& placement) const override;

    MeshPtr mesh_;
};

}  // namespace velmora
