// Distances and first touches between points, segments, triangles and boxes.
#pragma once

#include <algorithm>
#include <optional>

#include "engine/core/Math.h"

namespace velmora::physics {

inline constexpr float kWorldLimit = 1e6f;  // m from the origin; out there a float can't tell one limb from the next

// Every point within `radius` of a segment. A sphere when the ends are equal.
struct Capsule {
    Vec3 a;
    Vec3 b;
    float radius = 0;
};

// It faces along Cross(b - a, c - a).
struct Triangle {
    Vec3 a;
    Vec3 b;
    Vec3 c;

    // Zero when it has no area.
    Vec3 Normal() const;
    // The point lies straight above or below it.
    bool Covers(Vec3 point, Vec3 normal) const;
    Vec3 ClosestOnEdges(Vec3 point) const;
    Triangle Transformed(const Mat4& matrix) const;
};

// A ray with a unit direction, or a sphere that travels along one.
struct Cast {
    Ray ray;
    float length = 0;
    float radius = 0;

    // Empty when the numbers make no sense.
    static std::optional<Cast> Checked(Vec3 origin, Vec3 direction, float length, float radius);
};

struct Impact {
    float distance = 0;
    Vec3 normal;
};

// A ray made ready for testing many boxes, each grown by `padding`.
class BoxProbe {
public:
    BoxProbe(const Ray& ray, Vec3 padding);

    bool Reaches(Vec3 min, Vec3 max, float length) const {
        const Vec3 first = (min - fromMin_) * inverse_;
        const Vec3 second = (max - fromMax_) * inverse_;
        const Vec3 in = glm::min(first, second);
        const Vec3 out = glm::max(first, second);
        return std::max(std::max(in.x, in.y), std::max(in.z, 0.f)) <=
               std::min(std::min(out.x, out.y), std::min(out.z, length));
    }

private:
    Vec3 fromMin_;
    Vec3 fromMax_;
    Vec3 inverse_;
};

inline float LengthSquared(Vec3 v) {
    return Dot(v, v);
}

inline bool Intersect(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

inline Bounds Grown(const Bounds& bounds, float margin) {
    return {bounds.min - margin, bounds.max + margin};
}

// False for NaN too.
inline bool IsInsideWorld(Vec3 point) {
    return std::abs(point.x) < kWorldLimit && std::abs(point.y) < kWorldLimit && std::abs(point.z) < kWorldLimit;
}

Vec3 ClosestOnSegment(Vec3 point, Vec3 a, Vec3 b);

bool Touch(const Capsule& first, const Capsule& second);
bool Touch(const Capsule& capsule, const Triangle& triangle);
// The cube runs from -1 to 1.
bool TouchesUnitCube(const Triangle& triangle);

// How many of its direction's lengths the ray travels to the triangle's front.
std::optional<float> RayToTriangle(const Ray& ray, const Triangle& triangle);
// Neither looks at what the cast touches from the start.
std::optional<Impact> CastAt(const Cast& cast, const Capsule& capsule);
std::optional<Impact> CastAt(const Cast& cast, const Triangle& triangle);

}  // namespace velmora::physics
