/*
 * Turns a bearing and a drop, or a height, into a point on the head. Each height becomes a level
 * slice, from which Point reads the outline by direction and FrontAt by x. Over combines HeightAt
 * and Point and adds the lift, while HatLine gives the drop where hats end.
 */
#include "content/skater/head/Skull.h"

namespace velmora::skull {
namespace {

constexpr float kHalfWidth = 0.080f;
constexpr float kHalfDepth = 0.097f;
constexpr float kDome = figure::kCrown - kWidest;
constexpr float kMetresPerDegree = 0.0016f;
constexpr float kSquareness = 2.2f;  // of a level slice; 2 would be an ellipse

struct Slice {
    float halfWidth;
    float halfDepth;
    float middle;  // z
};

// Both branches give full size at kWidest, so they join without a step. At kChin the size is 0.
// Halfway down, a jaw of 2 keeps 0.87 of the width and 2.8 keeps 0.93.
Slice sliceAt(float y, float jaw) {
    const auto narrowing = [](float t, float power) { return std::sqrt(1 - std::pow(Clamp01(t), power)); };
    if (y >= kWidest) {
        const float size = narrowing((y - kWidest) / kDome, 2);
        return {kHalfWidth * size, kHalfDepth * size, 0};
    }
    const float t = Clamp01((kWidest - y) / (kWidest - kChin));
    return {kHalfWidth * narrowing(t, jaw), kHalfDepth * narrowing(t, 2.7f), 0.046f * std::pow(t, 2.3f)};
}

}  // namespace

float HeightAt(float drop) {
    return drop < 90 ? kWidest + kDome * std::cos(Radians(drop)) : kWidest - (drop - 90) * kMetresPerDegree;
}

Vec3 Point(float bearing, float y, float jaw) {
    const Slice slice = sliceAt(y, jaw);
    const Vec3 way = Bearing(bearing);
    const float reach =
        std::pow(std::pow(std::abs(way.x), kSquareness) + std::pow(std::abs(way.z), kSquareness), -1 / kSquareness);
    return {way.x * reach * slice.halfWidth, y, slice.middle + way.z * reach * slice.halfDepth};
}

float FrontAt(float x, float y, float jaw) {
    const Slice slice = sliceAt(y, jaw);
    const float across = Clamp01(std::abs(x) / slice.halfWidth);
    return slice.middle + slice.halfDepth * std::pow(1 - std::pow(across, kSquareness), 1 / kSquareness);
}

Vec3 Over(float bearing, float drop, float lift, float hang) {
    const float y = HeightAt(drop);
    // Capping the slope at 90 makes the lift point straight outward below the widest part.
    const float slope = Radians(std::min(drop, 90.f));
    Vec3 base = Lerp(Point(bearing, y), Point(bearing, std::max(y, kWidest)), hang);
    base.y = y;
    return base + (Bearing(bearing) * std::sin(slope) + kUp * std::cos(slope)) * lift;
}

float HatLine(float bearing) {
    // The drop is 71 at the front, 83 at the sides and 95 at the nape.
    return 83 - 12 * std::cos(Radians(bearing));
}

}  // namespace velmora::skull
