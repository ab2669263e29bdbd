// Ground, ramps and a rider, for the physics tests.
#pragma once

#include <functional>

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "support/Sandbox.h"

namespace velmora {

inline constexpr float kRiderRadius = 0.4f;

// A strip along a profile of (z, y) points. Running towards +z, it faces up.
inline MeshPtr Strip(const std::vector<Vec2>& profile, float width) {
    Mesh mesh;
    mesh.slots.resize(1);
    for (const Vec2& point : profile) {
        // Each point adds two vertices, left and right, and next is the index of the left one.
        // From the second point on, two triangles join the pair to the one before: with next = 2
        // they are 0, 2, 3 and 0, 3, 1. That winding decides which side is the face.
        const auto next = static_cast<std::uint32_t>(mesh.vertices.size());
        // A profile point keeps z in its x, hence the swap.
        for (const float x : {-width / 2, width / 2}) mesh.vertices.push_back({{x, point.y, point.x}});
        if (next > 0)
            mesh.slots[0].insert(mesh.slots[0].end(), {next - 2, next, next + 1, next - 2, next + 1, next - 1});
    }
    return std::make_shared<const Mesh>(std::move(mesh));
}

inline MeshPtr Square(float size) {
    return Strip({{-size / 2, 0}, {size / 2, 0}}, size);
}

// Curves upwards from the origin.
inline std::vector<Vec2> Arc(float radius, int quarters, int facetsPerQuarter) {
    std::vector<Vec2> profile;
    // Both ends are included. Radius 2 with one quarter of two facets gives (0, 0), (1.41, 0.59)
    // and (2, 2).
    for (int i = 0; i <= quarters * facetsPerQuarter; ++i) {
        const float angle = kPi / 2 * static_cast<float>(i) / static_cast<float>(facetsPerQuarter);
        profile.emplace_back(radius * std::sin(angle), radius * (1 - std::cos(angle)));
    }
    return profile;
}

// Returns the shape, not the object; callers reach the object through Owner().
template <class Shape, class... Args>
Shape& Place(Vec3 position, Args&&... args) {
    return Scene::Current().AddObject("thing", position).Add<Shape>(std::forward<Args>(args)...);
}

inline Object& AddGround() {
    return Place<MeshCollider>(kZero, Square(1000)).Owner();
}

// The position is that of the feet: the sphere's centre sits one radius above it, so a rider on
// level ground at 0 has y = 0. Its layer hides it from queries that use the default mask.
inline Body& AddRider(Vec3 position, Vec3 velocity = kZero) {
    Object& object = Scene::Current().AddObject("rider", position);
    object.SetLayer(Layer::NoQueries);
    object.Add<SphereCollider>(kRiderRadius, kUp * kRiderRadius);
    Body& body = object.Add<Body>(BodyOptions{.mass = 60, .rider = true});
    body.SetVelocity(velocity);
    return body;
}

// Here the position is the centre, so a ball at rest on the ground has y equal to its radius.
inline Body& AddBall(Vec3 position, float radius = 0.25f) {
    return Place<SphereCollider>(position, radius).Owner().Add<Body>();
}

// Runs an action at each physics step. Whatever the action captures by reference must outlive the
// component.
struct EachStep : Component {
    explicit EachStep(Action each) : action(std::move(each)) {}
    void onStep() override { action(); }
    Action action;
};

}  // namespace velmora
