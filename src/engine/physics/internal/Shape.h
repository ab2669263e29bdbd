// A collider as it stands in the world. Boxes and meshes keep their whole matrix, so any scale or skew is exact.
#pragma once

#include "engine/physics/internal/MeshTree.h"

namespace velmora::physics {

struct Shape {
    enum class Kind { None, Round, Box, Surface };

    // Each gives Kind::None for what has shrunk to a line or a point, is not finite or reaches out of the world.
    static Shape Round(const Capsule& capsule);
    static Shape Sphere(Vec3 center, float radius) { return Round({center, center, radius}); }
    static Shape Box(const Mat4& fromUnitCube);
    static Shape Surface(const MeshTree& tree, const Mat4& placement);

    bool Exists() const { return kind != Kind::None; }
    bool IsSphere() const { return kind == Kind::Round && capsule.a == capsule.b; }
    bool BoxContains(Vec3 point) const;

    // Two surfaces never overlap.
    bool Overlaps(const Shape& other) const;
    // Whether it overlapped `other` anywhere on a straight way of `travel` that ended here.
    bool OverlappedOnTheWay(const Shape& other, Vec3 travel) const;
    std::optional<Impact> Hit(const Cast& cast) const;

    // Visits the triangles of a box or surface near a region, until `visit` returns true. Tells whether it did.
    template <class Visit>
    bool SearchTriangles(const Bounds& region, Visit&& visit) const {
        const Vec3 center = TransformPoint(toLocal, region.Center());
        const Vec3 half = localExtent(region.Size() / 2.f);
        const Bounds local{center - half, center + half};
        return tree->Search([&](const Bounds& node) { return Intersect(node, local); },
                            [&](const Triangle& triangle) { return visit(placed(triangle)); });
    }

    Kind kind = Kind::None;
    Bounds bounds;
    Capsule capsule;  // when it is round; the rest is for when it is not
    const MeshTree* tree = nullptr;
    Mat4 toWorld;
    Mat4 toLocal;
    bool mirrored = false;

private:
    Vec3 localExtent(Vec3 worldExtent) const;
    Triangle placed(const Triangle& local) const;
    Shape moved(Vec3 offset) const;
    bool touches(const Capsule& other) const;
    std::optional<Impact> hitByRay(const Cast& cast) const;
    std::optional<Impact> hitBySphere(const Cast& cast) const;
};

}  // namespace velmora::physics
