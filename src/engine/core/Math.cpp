/*
 * Rounding, vector, quaternion and box arithmetic on top of glm. Directions pass through
 * Normalized, which gives zero for a vector too short to have one, and the rotation builders test
 * for that zero and fall back instead of dividing by it.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <numbers>

namespace velmora {
namespace {

constexpr float kTiny = 1e-5f;
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

// Casting a double outside int's range is undefined, so it is clamped first: 3e9 gives 2147483647.
// NaN becomes 0.
int saturate(double whole) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

// A float quaternion is good to some hundred-thousandths of a degree; rounding that away makes whole angles exact.
float reportedAngle(double radians) {
    constexpr double kSteps = 1000;
    const double steps = std::round(radians * kDegreesPerRadian * kSteps);
    // Adding two full turns keeps fmod's operand positive, so the result is in 0..360, with 360
    // itself left out: -90 becomes 630, then 270.
    return static_cast<float>(std::fmod(steps + 720 * kSteps, 360 * kSteps) / kSteps);
}

// The second axis is used when `unit` lies close to kForward, where the cross product would shrink
// towards zero.
Vec3 anyPerpendicular(Vec3 unit) {
    return Normalized(Cross(unit, std::abs(unit.z) < 0.9f ? kForward : kRight));
}

}  // namespace

int RoundToInt(float value) {
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return saturate(std::nearbyint(value));
}

int FloorToInt(float value) {
    return saturate(std::floor(value));
}

Vec2 Normalized(Vec2 v) {
    return Vec2(Normalized(Vec3(v, 0)));
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kTiny ? v / length : kZero;
}

float Angle(Vec3 a, Vec3 b) {
    // Both values carry the same factor, the product of the lengths, so neither vector need be of
    // unit length.
    const float sine = Length(Cross(a, b));
    const float cosine = Dot(a, b);
    return sine == 0 && cosine == 0 ? 0 : static_cast<float>(std::atan2<double>(sine, cosine) * kDegreesPerRadian);
}

bool NearlyEqual(Vec3 a, Vec3 b) {
    return Dot(a - b, a - b) < kTiny * kTiny;
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsFinite(Quat q) {
    return IsFinite(Vec3(q.x, q.y, q.z)) && std::isfinite(q.w);
}

Quat Euler(Vec3 degrees) {
    const glm::dvec3 radians = glm::dvec3(degrees) / kDegreesPerRadian;
    // The rightmost factor acts first: roll about forward, then pitch about right, then yaw about
    // up.
    return Quat(glm::angleAxis(radians.y, glm::dvec3(kUp)) * glm::angleAxis(radians.x, glm::dvec3(kRight)) *
                glm::angleAxis(radians.z, glm::dvec3(kForward)));
}

Vec3 EulerAngles(Quat rotation) {
    // Half the sum and half the difference of yaw and roll each come from two components, which stays accurate right
    // up to the poles, where one of the two loses its meaning.
    const glm::dquat q(rotation);
    const double sumWeight = std::hypot(q.w - q.x, q.y + q.z);
    const double differenceWeight = std::hypot(q.w + q.x, q.y - q.z);
    double halfSum = std::atan2(q.y + q.z, q.w - q.x);
    double halfDifference = std::atan2(q.y - q.z, q.w + q.x);

    constexpr double kPole = 1e-5;
    // At a pole only one of the two is known, and making them equal puts the whole turn into yaw:
    // pitch 90, yaw 30, roll 10 comes back as 90, 20, 0.
    if (sumWeight < kPole) halfSum = halfDifference;
    if (differenceWeight < kPole) halfDifference = halfSum;

    // The weights are in the ratio of sine to cosine of half the pitch plus 45 degrees. Equal
    // weights give 2 * 45 - 90 = 0.
    const double pitch = 2 * std::atan2(differenceWeight, sumWeight) - std::numbers::pi / 2;
    return {reportedAngle(pitch), reportedAngle(halfSum + halfDifference), reportedAngle(halfSum - halfDifference)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(Radians(degrees), unit);
}

Quat FromTo(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    if (from == kZero || to == kZero) return kNoRotation;

    const Vec3 halfway = Normalized(from + to);
    // Opposite directions cancel out, and a half turn about any perpendicular axis joins them.
    if (halfway == kZero) return AngleAxis(180, anyPerpendicular(from));
    // The angle to `halfway` is half the turn, which is what a quaternion stores: for a 90 degree
    // turn, w is cos 45, about 0.707.
    return glm::normalize(Quat(Dot(from, halfway), Cross(from, halfway)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    const Vec3 right = Normalized(Cross(up, forward));
    // `up` is parallel to `forward`, or one of them is zero, so there is no sideways direction to
    // build on.
    if (right == kZero) return FromTo(kForward, forward);
    return glm::quat_cast(Mat3(right, Cross(forward, right), forward));
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // q and -q are the same rotation; the absolute value picks the shorter way round, so the
    // result is in 0..180.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // Flipping the sign of b's share makes the blend take the shorter way.
    return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

Quat Slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 center = TransformPoint(matrix, Center());
    const Vec3 half = Size() * 0.5f;
    // Absolute values add up the farthest any corner gets along each axis: half sizes of 1, turned
    // 45 degrees about z, reach about 1.414, 1.414 and 1.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

}  // namespace velmora
