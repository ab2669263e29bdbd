/*
 * Builds colliders placed in the world and answers overlap, sweep and cast queries on them. Round
 * shapes are worked out in world space from their capsule. Boxes and surfaces search a shared tree
 * in its own space through toLocal, and bring single triangles out through toWorld. A box is a
 * surface over the unit cube that also has an inside.
 */
#include "engine/physics/internal/Shape.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace velmora::physics {
namespace {

constexpr float kThinnest = 1e-4f;  // the scale given to an axis that has been flattened, so that it can be inverted

Bounds boundsOf(const Capsule& capsule) {
    return Grown({glm::min(capsule.a, capsule.b), glm::max(capsule.a, capsule.b)}, capsule.radius);
}

bool isInsideWorld(const Bounds& bounds) {
    return IsInsideWorld(bounds.min) && IsInsideWorld(bounds.max);
}

Ray transformed(const Ray& ray, const Mat4& matrix) {
    return {TransformPoint(matrix, ray.origin), Mat3(matrix) * ray.direction};
}

}  // namespace

Shape Shape::Round(const Capsule& capsule) {
    const Bounds bounds = boundsOf(capsule);
    // Written as a negation so that a NaN radius is refused too.
    if (!(capsule.radius > 0) || !isInsideWorld(bounds)) return {};
    return {.kind = Kind::Round, .bounds = bounds, .capsule = capsule};
}

Shape Shape::Box(const Mat4& fromUnitCube) {
    Shape box = Surface(MeshTree::UnitCube(), fromUnitCube);
    if (box.Exists()) box.kind = Kind::Box;
    return box;
}

Shape Shape::Surface(const MeshTree& tree, const Mat4& placement) {
    Mat4 toWorld = placement;
    for (int i = 0; i < 3; ++i) {
        if (Length(Vec3(placement[i])) >= kThinnest) continue;
        // Crossing the axes in cyclic order makes the determinant positive, so a flattened shape
        // never counts as mirrored. A scale of (2, 0, 3) gives the second axis as (0, 0.0001, 0)
        // and a volume of 0.0006. With two axes at zero no usable volume is left, and the shape is
        // refused below.
        const Vec3 normal = Normalized(Cross(Vec3(placement[(i + 1) % 3]), Vec3(placement[(i + 2) % 3])));
        toWorld[i] = Vec4(normal * kThinnest, 0);
    }

    const float volume = glm::determinant(Mat3(toWorld));
    // isnormal turns away zero, subnormal, infinite and NaN volumes. The determinant leaves out
    // the translation, which is tested apart.
    if (!std::isnormal(volume) || !IsFinite(Vec3(toWorld[3])) || tree.GetBounds().IsEmpty()) return {};
    const Bounds bounds = tree.GetBounds().Transformed(toWorld);
    if (!isInsideWorld(bounds)) return {};
    return {Kind::Surface, bounds, {}, &tree, toWorld, glm::affineInverse(toWorld), volume < 0};
}

bool Shape::BoxContains(Vec3 point) const {
    if (kind != Kind::Box) return false;
    const Vec3 local = glm::abs(TransformPoint(toLocal, point));
    return local.x <= 1 && local.y <= 1 && local.z <= 1;
}

bool Shape::Overlaps(const Shape& other) const {
    if (!Intersect(bounds, other.bounds)) return false;
    // Kinds run Round, Box, Surface, so after this swap the simpler one is on the left.
    if (kind > other.kind) return other.Overlaps(*this);
    if (kind == Kind::Round) return other.touches(capsule);
    if (kind != Kind::Box) return false;
    // The center test finds this box lying wholly inside the other, where no triangle of the other
    // need reach it.
    return other.BoxContains(Vec3(toWorld[3])) || other.SearchTriangles(bounds, [this](const Triangle& triangle) {
        return TouchesUnitCube(triangle.Transformed(toLocal));
    });
}

bool Shape::OverlappedOnTheWay(const Shape& other, Vec3 travel) const {
    if (IsSphere()) return other.touches({capsule.a - travel, capsule.a, capsule.radius});
    if (other.IsSphere() || (kind == Kind::Surface && other.kind != Kind::Surface)) {
        // Seen from this shape, the other one moves the opposite way.
        return other.OverlappedOnTheWay(*this, -travel);
    }
    if (kind == Kind::Surface) return false;

    // Strides no longer than the shape is thick along the way leave no gap.
    constexpr int kMostStrides = 64;
    // Travel in half-widths of the cube: a box 1 m wide that moved 3.2 m along its side gives 6.4,
    // hence 7 strides of about 0.46 m.
    const Vec3 inCube = glm::abs(Mat3(toLocal) * travel);
    const float needed =
        kind == Kind::Round ? Length(travel) / capsule.radius : std::max({inCube.x, inCube.y, inCube.z});
    const int strides = std::min(FloorToInt(needed), kMostStrides) + 1;
    for (int i = 0; i < strides; ++i) {
        if (moved(travel * (-static_cast<float>(i) / static_cast<float>(strides))).Overlaps(other)) return true;
    }
    return false;
}

std::optional<Impact> Shape::Hit(const Cast& cast) const {
    const Capsule start{cast.ray.origin, cast.ray.origin, cast.radius};
    if (kind == Kind::Round) return touches(start) ? std::nullopt : CastAt(cast, capsule);
    if (cast.radius == 0) return hitByRay(cast);
    return touches(start) ? std::nullopt : hitBySphere(cast);
}

// Half the size of the local box around a world box. The absolute values add up each axis at its
// worst, so nothing is left out.
Vec3 Shape::localExtent(Vec3 worldExtent) const {
    return glm::abs(Vec3(toLocal[0])) * worldExtent.x + glm::abs(Vec3(toLocal[1])) * worldExtent.y +
           glm::abs(Vec3(toLocal[2])) * worldExtent.z;
}

Triangle Shape::placed(const Triangle& local) const {
    Triangle triangle = local.Transformed(toWorld);
    // A mirroring matrix reverses the winding, and with it the side that the normal points to.
    if (mirrored) std::swap(triangle.b, triangle.c);
    return triangle;
}

Shape Shape::moved(Vec3 offset) const {
    Shape shape = *this;
    shape.bounds = {bounds.min + offset, bounds.max + offset};
    shape.capsule = {capsule.a + offset, capsule.b + offset, capsule.radius};
    shape.toWorld[3] += Vec4(offset, 0);
    // The inverse has to take the offset off first: toLocal * (p - offset).
    shape.toLocal[3] -= toLocal * Vec4(offset, 0);
    return shape;
}

bool Shape::touches(const Capsule& other) const {
    if (kind == Kind::Round) return Touch(capsule, other);
    // One end is enough: a capsule that has it outside the box and still overlaps must cross a
    // triangle.
    return BoxContains(other.a) ||
           SearchTriangles(boundsOf(other), [&](const Triangle& triangle) { return Touch(other, triangle); });
}

// Distances along a ray survive the change of space, so only the triangle that is hit need be placed.
std::optional<Impact> Shape::hitByRay(const Cast& cast) const {
    // The direction isn't normalized again, which is what keeps distances in world units.
    const Ray ray = transformed(cast.ray, toLocal);
    const BoxProbe probe(ray, kZero);
    float length = cast.length;
    const Triangle* nearest = nullptr;
    tree->Search([&](const Bounds& node) { return probe.Reaches(node.min, node.max, length); },
                 [&](const Triangle& triangle) {
                     const auto distance = RayToTriangle(ray, triangle);
                     if (distance && *distance <= length) {
                         length = *distance;
                         nearest = &triangle;
                     }
                     return false;
                 });
    if (!nearest) return std::nullopt;
    // A vector times a matrix applies the transpose, here the inverse transpose of toWorld, which
    // keeps normals perpendicular under uneven scale.
    return Impact{length, glm::normalize(nearest->Normal() * Mat3(toLocal))};
}

std::optional<Impact> Shape::hitBySphere(const Cast& cast) const {
    // The sphere is an ellipsoid in local space, so the tree is searched with a box around it and
    // the exact test is made on world triangles.
    const BoxProbe probe(transformed(cast.ray, toLocal), localExtent(Vec3(cast.radius)));
    Cast rest = cast;
    std::optional<Impact> first;
    tree->Search([&](const Bounds& node) { return probe.Reaches(node.min, node.max, rest.length); },
                 [&](const Triangle& triangle) {
                     if (const auto impact = CastAt(rest, placed(triangle))) {
                         first = impact;
                         rest.length = impact->distance;
                     }
                     return false;
                 });
    return first;
}

}  // namespace velmora::physics
