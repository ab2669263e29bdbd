/*
 * Works out overlaps and first hits in closed form, without stepping along the ray. A sphere's
 * cast is reduced to a ray: CastAt adds its radius to the capsule's, or for a triangle's face
 * starts the ray on the sphere's surface. What misses the face is tried against the edges, taken
 * as capsules of no thickness, and Touch falls back on them in the same way. Inside the helpers a
 * miss is an infinite distance; callers get an empty optional.
 */
#include "engine/physics/internal/Geometry.h"

#include <array>

namespace velmora::physics {
namespace {

constexpr float kTiny = 1e-12f;

std::array<Capsule, 3> edgesOf(const Triangle& t) {
    return {{{t.a, t.b}, {t.b, t.c}, {t.c, t.a}}};
}

// Measured from the ray's nearest approach, which keeps its precision when the ray starts far away.
float rayToRound(Vec3 offset, Vec3 direction, float radius) {
    const float speedSquared = LengthSquared(direction);
    if (speedSquared < kTiny) return kInfinity;
    const float nearest = -Dot(offset, direction) / speedSquared;
    const float inside = radius * radius - LengthSquared(offset + direction * nearest);
    if (inside < 0) return kInfinity;
    // For a ball of radius 1 whose centre is 10 ahead, `nearest` is 10, `inside` is 1 and the
    // distance 9. It counts lengths of `direction`, which needn't be a unit. A start inside the
    // ball gives a negative distance, which is no hit.
    const float distance = nearest - std::sqrt(inside / speedSquared);
    return distance >= 0 ? distance : kInfinity;
}

}  // namespace

Vec3 Triangle::Normal() const {
    const Vec3 normal = Cross(b - a, c - a);
    const float length = Length(normal);
    return length > kTiny ? normal / length : kZero;
}

// `normal` must point to the side the triangle faces, or the signs turn round. Points on an edge
// count, and a zero normal would let everything through.
bool Triangle::Covers(Vec3 point, Vec3 normal) const {
    return Dot(Cross(b - a, point - a), normal) >= 0 && Dot(Cross(c - b, point - b), normal) >= 0 &&
           Dot(Cross(a - c, point - c), normal) >= 0;
}

Vec3 Triangle::ClosestOnEdges(Vec3 point) const {
    Vec3 best = ClosestOnSegment(point, a, b);
    for (const Vec3& other : {ClosestOnSegment(point, b, c), ClosestOnSegment(point, c, a)}) {
        if (LengthSquared(other - point) < LengthSquared(best - point)) best = other;
    }
    return best;
}

Triangle Triangle::Transformed(const Mat4& matrix) const {
    return {TransformPoint(matrix, a), TransformPoint(matrix, b), TransformPoint(matrix, c)};
}

std::optional<Cast> Cast::Checked(Vec3 origin, Vec3 direction, float length, float radius) {
    const float largest = std::max({std::abs(direction.x), std::abs(direction.y), std::abs(direction.z)});
    const bool sound = IsInsideWorld(origin) && IsFinite(direction) && largest > 0 && length >= 0 && radius >= 0 &&
                       radius < kWorldLimit;
    if (!sound) return std::nullopt;
    // Dividing by the largest part first keeps the squares in range: (1e-30, 0, 0) would otherwise
    // square to zero. An infinite length becomes 4e6 m, so that the infinite distance of a miss is
    // still beyond it.
    return Cast{{origin, glm::normalize(direction / largest)}, std::min(length, 4 * kWorldLimit), radius};
}

BoxProbe::BoxProbe(const Ray& ray, Vec3 padding) {
    constexpr float kSlack = 1e-4f;  // for a ray that runs along a box's side
    const Vec3 reach = padding + kSlack + glm::abs(ray.origin) * 1e-6f;
    fromMin_ = ray.origin + reach;
    fromMax_ = ray.origin - reach;
    // A tiny divisor in place of zero keeps the inverse finite; zero times infinity is NaN and
    // would spoil Reaches.
    for (int i = 0; i < 3; ++i) inverse_[i] = 1 / (std::abs(ray.direction[i]) > 1e-20f ? ray.direction[i] : 1e-20f);
}

Vec3 ClosestOnSegment(Vec3 point, Vec3 a, Vec3 b) {
    const Vec3 along = b - a;
    const float lengthSquared = LengthSquared(along);
    return lengthSquared > kTiny ? a + along * Clamp01(Dot(point - a, along) / lengthSquared) : a;
}

bool Touch(const Capsule& first, const Capsule& second) {
    // Start from where the two lines are nearest; clamping to one segment and then the other settles it.
    const Vec3 u = first.b - first.a;
    const Vec3 v = second.b - second.a;
    const Vec3 across = Cross(u, v);
    const float skew = LengthSquared(across);
    // Parallel lines have no single nearest point, but from first.a the two clamps below still
    // find the gap.
    const float share = skew > kTiny ? Clamp01(Dot(Cross(second.a - first.a, v), across) / skew) : 0;

    const Vec3 onSecond = ClosestOnSegment(first.a + u * share, second.a, second.b);
    const Vec3 onFirst = ClosestOnSegment(onSecond, first.a, first.b);
    const float reach = first.radius + second.radius;
    return LengthSquared(onFirst - onSecond) <= reach * reach;
}

bool Touch(const Capsule& capsule, const Triangle& triangle) {
    const Vec3 normal = triangle.Normal();
    if (normal == kZero) return false;
    const float heightA = Dot(capsule.a - triangle.a, normal);
    const float heightB = Dot(capsule.b - triangle.a, normal);
    if (std::min(heightA, heightB) > capsule.radius || std::max(heightA, heightB) < -capsule.radius) return false;

    // The point of the axis nearest the plane. With the ends at heights 3 and -1 it is the
    // crossing, 3/4 of the way along.
    const Vec3 lowest = heightA * heightB < 0 ? Lerp(capsule.a, capsule.b, heightA / (heightA - heightB))
                        : std::abs(heightA) < std::abs(heightB) ? capsule.a
                                                                : capsule.b;
    // Over the face, that point's height is already known to be within the radius. Otherwise the
    // nearest part of the triangle is on an edge.
    return triangle.Covers(lowest, normal) ||
           std::ranges::any_of(edgesOf(triangle), [&](const Capsule& edge) { return Touch(capsule, edge); });
}

bool TouchesUnitCube(const Triangle& triangle) {
    const auto separates = [&](Vec3 axis) {
        // How far the cube reaches along the axis: 2 for (1, 1, 0). A zero axis, from parallel
        // edges, gives zeros throughout and separates nothing.
        const float reach = Dot(glm::abs(axis), kOne);
        const auto [low, high] = std::minmax({Dot(triangle.a, axis), Dot(triangle.b, axis), Dot(triangle.c, axis)});
        return low > reach || high < -reach;
    };
    if (separates(Cross(triangle.b - triangle.a, triangle.c - triangle.a))) return false;
    for (const Vec3& axis : {kRight, kUp, kForward}) {
        if (separates(axis)) return false;
        for (const Capsule& edge : edgesOf(triangle)) {
            if (separates(Cross(axis, edge.b - edge.a))) return false;
        }
    }
    return true;
}

std::optional<float> RayToTriangle(const Ray& ray, const Triangle& triangle) {
    constexpr float kOverlap = 1e-5f;  // of the triangle's size, so that no ray slips between two
    const Vec3 ab = triangle.b - triangle.a;
    const Vec3 ac = triangle.c - triangle.a;
    const Vec3 normal = Cross(ab, ac);
    const float facing = -Dot(ray.direction, normal);
    // Turns away the triangle's back, a ray along its plane, a triangle without area and NaN
    // alike.
    if (!(facing > 0)) return std::nullopt;

    const Vec3 offset = ray.origin - triangle.a;
    const Vec3 moment = Cross(offset, ray.direction);
    // u and v are the hit's shares of ab and ac. With a at zero, ab along x and ac along y, both
    // of length 1, a ray down z from (0.25, 0.5, 2) gives 0.25, 0.5 and the distance 2.
    const float u = Dot(ac, moment) / facing;
    const float v = -Dot(ab, moment) / facing;
    const float distance = Dot(offset, normal) / facing;
    if (u >= -kOverlap && v >= -kOverlap && u + v <= 1 + kOverlap && distance >= 0) return distance;
    return std::nullopt;
}

std::optional<Impact> CastAt(const Cast& cast, const Capsule& capsule) {
    const auto& [origin, direction] = cast.ray;
    const float radius = capsule.radius + cast.radius;
    float distance = rayToRound(origin - capsule.a, direction, radius);

    if (capsule.a != capsule.b) {
        distance = std::min(distance, rayToRound(origin - capsule.b, direction, radius));
        const Vec3 axis = Normalized(capsule.b - capsule.a);
        const auto across = [axis](Vec3 v) { return v - axis * Dot(v, axis); };
        // Seen along the axis the side is a circle. The direction loses its part along the axis
        // too, so `toSide` still counts along the ray itself.
        const float toSide = rayToRound(across(origin - capsule.a), across(direction), radius);
        if (toSide < distance) {
            const Vec3 point = cast.ray.At(toSide);
            if (Dot(point - capsule.a, axis) >= 0 && Dot(point - capsule.b, axis) <= 0) distance = toSide;
        }
    }
    if (distance > cast.length) return std::nullopt;

    const Vec3 point = cast.ray.At(distance);
    return Impact{distance, Normalized(point - ClosestOnSegment(point, capsule.a, capsule.b))};
}

std::optional<Impact> CastAt(const Cast& cast, const Triangle& triangle) {
    const Vec3 normal = triangle.Normal();
    if (Dot(cast.ray.direction, normal) >= 0) return std::nullopt;

    // Starts from the sphere's point nearest the plane: with the radius 0.5 and the centre 3
    // above, a cast straight down travels 2.5. Where this point lands on the face, no edge is
    // touched sooner.
    if (const auto distance = RayToTriangle({cast.ray.origin - normal * cast.radius, cast.ray.direction}, triangle)) {
        if (*distance > cast.length) return std::nullopt;
        return Impact{*distance, normal};
    }
    std::optional<Impact> first;
    for (const Capsule& edge : edgesOf(triangle)) {
        const auto impact = CastAt(cast, edge);
        if (impact && (!first || impact->distance < first->distance)) first = impact;
    }
    return first;
}

}  // namespace velmora::physics
