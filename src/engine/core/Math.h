// Vectors, rotations and the conventions of space.
//
// Space is left-handed: x right, y up, z forward. Angles are in degrees, and a positive turn is clockwise when seen
// from the tip of its axis. Euler angles apply z (roll), then x (pitch), then y (yaw). Everything starts as zero, or as
// the identity.
#pragma once

#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

namespace velmora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kLeft{-1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kBack{0, 0, -1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// ---- Numbers ----

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

// Moves from `a` towards `b` by `t`, which is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * Clamp01(t);
}

// 0 at `from`, 1 at `to`, and an S-curve between them. `from` may be the larger.
constexpr float SmoothStep(float from, float to, float value) {
    const float t = Clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

// The nearest integer, halves going to the even one. Saturates, and gives 0 for NaN.
int RoundToInt(float value);
// The integer at or below. Saturates, and gives 0 for NaN.
int FloorToInt(float value);

// ---- Vectors ----

inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}
inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline Vec3 Horizontal(Vec3 v) {
    return {v.x, 0, v.z};
}

// The unit vector, or zero when the length is 0.00001 or less.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

// 0..180 degrees; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);

// Equal but for rounding: less than 0.00001 apart.
bool NearlyEqual(Vec3 a, Vec3 b);

bool IsFinite(Vec3 v);
bool IsFinite(Quat q);

// ---- Rotations ----

Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
inline Quat Yaw(float degrees) {
    return Euler(0, degrees, 0);
}

// Each angle lies in [0, 360) and is rounded to a thousandth of a degree, so that the rules can compare it exactly:
// a pure yaw has x and z of 0, and a hair below 0 is 0. Looking straight up or down, all of the turn goes to y.
Vec3 EulerAngles(Quat rotation);

// No rotation when the axis is zero.
Quat AngleAxis(float degrees, Vec3 axis);
// The shortest rotation that turns one direction into the other.
Quat FromTo(Vec3 from, Vec3 to);
// Turns +z to `forward`, keeping +y as near to `up` as it can. No rotation when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
// The angle of the shortest turn between two rotations, 0..180 degrees.
float Angle(Quat a, Quat b);

// The normalised component-wise blend, the short way round; `t` is clamped to 0..1.
Quat Lerp(Quat a, Quat b, float t);
// The blend at constant angular speed, the short way round; `t` is clamped to 0..1.
Quat Slerp(Quat a, Quat b, float t);

// ---- Matrices ----

// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale = kOne);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

// ---- Shapes ----

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

// An upright rectangle. On the screen, (0, 0) is the bottom left corner and y grows upwards.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

// An axis-aligned box. It starts empty.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    bool IsEmpty() const { return !(min.x <= max.x); }
    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    void Add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    // The smallest box that holds this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace velmora
