#include "engine/physics/internal/Riders.h"

#include <array>

namespace velmora::physics {
namespace {

constexpr int kFewestStrides = 4;
constexpr int kMostStrides = 64;
constexpr float kLongestStride = 0.75f;  // of the radius: the centre must never get behind a surface
constexpr int kMostPushes = 3;
constexpr int kSettlingRounds = 4;  // leaving one surface may press the sphere into another

// Takes away the part of `velocity` that goes into a surface. A curve is built of flat facets, and losing that part at
// each would drain the speed, so a glancing touch turns the velocity instead. What the stride's forces have `gained`
// is never turned: that is weight, which the surface simply bears.
Vec3 slideAlong(Vec3 normal, Vec3 velocity, Vec3 gained) {
    constexpr float kGlancing = 0.27f;  // the tangent of 15 degrees
    const float inward = -Dot(velocity, normal);
    if (inward <= 0) return velocity;

    const Vec3 along = velocity + normal * inward;
    const float speed = Length(along);
    const float impact = std::min(inward, inward + Dot(gained, normal));
    if (impact <= 0 || impact > speed * kGlancing) return along;
    return along * (std::hypot(speed, impact) / speed);
}

}  // namespace

void Riders::Step(std::span<BodyState* const> bodies) {
    riders_.clear();
    for (BodyState* body : bodies) {
        if (body->options.rider) riders_.push_back(pickUp(*body));
    }
    for (std::size_t i = 0; i < riders_.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) bump(riders_[j], riders_[i]);
    }
    for (Rider& rider : riders_) advance(rider);
}

// The rules tilt a rider about its origin, under the wheels. On a ramp that would swing the sphere back down the slope
// at every step, so a small turn by itself leaves the sphere where it was and the origin goes round it instead.
Riders::Rider Riders::pickUp(BodyState& body) {
    constexpr float kLargestPivot = 0.6f;  // the centre's swing over its distance from the origin: 35 degrees
    const Vec3 position = body.Owner().Position();
    const Fixture* sphere = body.RidingSphere();
    const Vec3 center = sphere ? sphere->shape.capsule.a : position;
    const Vec3 offset = center - position;

    RiderMemory& last = body.rider;
    const bool stayed = position == last.position;
    if (!stayed) last.support.reset();
    const bool pivoted = stayed && Distance(offset, last.centerOffset) < Length(last.centerOffset) * kLargestPivot;
    return {&body, sphere, pivoted ? position + last.centerOffset : center, offset};
}

void Riders::bump(Rider& first, Rider& second) const {
    constexpr float kMostParting = 0.05f;  // m in a step; more could push one of them through a wall
    if (!first.sphere || !second.sphere) return;
    BodyState& a = *first.body;
    BodyState& b = *second.body;

    const Vec3 between = second.center - first.center;
    const Vec3 relative = b.velocity - a.velocity;
    const float reach = first.sphere->shape.capsule.radius + second.sphere->shape.capsule.radius;
    if (LengthSquared(ClosestOnSegment(kZero, between, between + relative * Time::kStep)) >= reach * reach) return;
    if (a.family == b.family || !colliders_.LayersCollide(first.sphere->layer, second.sphere->layer)) return;

    const Vec3 normal = NearlyEqual(between, kZero) ? kRight : glm::normalize(between);
    const float gap = Length(between) - reach;
    const float share = b.options.mass / (a.options.mass + b.options.mass);
    const Vec3 change = normal * std::max(0.f, -Dot(relative, normal) - std::max(gap, 0.f) / Time::kStep);
    const Vec3 parting = normal * std::clamp(-gap, 0.f, kMostParting);
    a.velocity -= change * share;
    b.velocity += change * (1 - share);
    first.center -= parting * share;
    second.center += parting * (1 - share);
}

void Riders::advance(Rider& rider) {
    BodyState& body = *rider.body;
    const Vec3 start = rider.center;
    const Vec3 gain = body.Acceleration() * Time::kStep;
    body.velocity = WithinTopSpeed(AfterDrag(body.velocity, body.options.drag));

    int strides = kFewestStrides;
    float reach = 0;
    if (rider.sphere) {
        const float radius = rider.sphere->shape.capsule.radius;
        const float way = (Length(body.velocity) + Length(gain)) * Time::kStep;
        strides = std::clamp(FloorToInt(way / (radius * kLongestStride)), kFewestStrides - 1, kMostStrides) + 1;
        reach = way + radius + 2 * Surroundings::kSeamHeight;
        gather(rider, reach);
    }

    const float stride = Time::kStep / static_cast<float>(strides);
    const Vec3 gained = gain / static_cast<float>(strides);
    for (int left = strides - 1; left >= 0; --left) {
        body.velocity += gained;
        const Vec3 move = body.velocity * stride;
        rider.center += rider.sphere ? surroundings_.Allowed(rider.center, move) : move;
        // A long push may end in something that was out of reach before it.
        for (int i = 0; rider.sphere && i < kMostPushes; ++i) {
            if (settle(rider, gained, static_cast<float>(left) * stride) < Surroundings::kSeamHeight) break;
            gather(rider, reach);
        }
    }

    body.travel = rider.center - start;
    body.position = rider.center - rider.centerOffset;
    body.rider.centerOffset = rider.centerOffset;
}

void Riders::gather(const Rider& rider, float reach) {
    surroundings_.Gather(Grown({rider.center, rider.center}, reach), *rider.body, rider.sphere->layer);
}

// Returns how far the sphere was pushed.
float Riders::settle(Rider& rider, Vec3 gained, float timeLeft) {
    constexpr float kNoise = 1e-6f;  // m
    constexpr float kFloor = 0.9f;   // the y of its normal
    BodyState& body = *rider.body;
    const float radius = rider.sphere->shape.capsule.radius;
    std::optional<Plane>& support = body.rider.support;
    const auto contacts = surroundings_.ContactsOf(rider.center, radius, Surroundings::kSeamHeight, support);
    support.reset();
    if (contacts.empty()) return 0;
    if (contacts[0].onFace) support = Plane{contacts[0].point, contacts[0].normal};

    Vec3 push = kZero;
    std::array<bool, Surroundings::kMostContacts> pressed{};
    const auto resolve = [&](std::size_t i) {
        const Contact& contact = contacts[i];
        const Vec3 carried = contact.fixture->VelocityAt(contact.point);
        // A moving solid already stands where it will be at the end of the step.
        const float early = std::max(0.f, Dot(carried, contact.normal)) * timeLeft;
        const float depth = -(contact.gap + early + Dot(push, contact.normal));
        if (depth > 0) push += contact.normal * depth;
        pressed[i] = pressed[i] || depth > -kNoise;
        if (pressed[i]) body.velocity = carried + slideAlong(contact.normal, body.velocity - carried, gained);
    };
    for (int round = 0; round < (contacts.size() > 1 ? kSettlingRounds : 1); ++round) {
        for (std::size_t i = 0; i < contacts.size(); ++i) resolve(i);
    }
    // Where there is no room for the sphere, the floor has the last word.
    for (std::size_t i = 0; i + 1 < contacts.size(); ++i) {
        if (contacts[i].onFace && contacts[i].normal.y > kFloor) resolve(i);
    }

    const float distance = std::min(Length(push), radius * kLongestStride);
    if (distance > 0) rider.center += surroundings_.Allowed(rider.center, push * (distance / Length(push)));
    return distance;
}

}  // namespace velmora::physics
