/*
 * Turns a body's colliders into one Bullet rigid body and carries its motion across in both
 * directions. The constructor finds the centre of mass and adds each solid twice, as a Bullet
 * shape for meeting other loose bodies and as feeler spheres for meeting fixed solids. It calls
 * makeRigid last, since that reads what the other steps have gathered. BeginStep and EndStep
 * bracket the simulation: the first writes velocities and gravity into the rigid body and notes
 * the centre, the second reads the outcome back into the BodyState.
 */
#include "engine/physics/internal/LooseBody.h"

#include "engine/physics/internal/Bullet.h"

namespace velmora::physics {
namespace {

// From -1 to 1, evenly, and no further apart than `spacing` over the given half length if `most` of them will do.
std::vector<float> stations(float halfLength, float spacing, int most) {
    if (halfLength < 0.001f) return {0};
    // Both ends are included, so `most` must be at least 2. A half length of 0.5 with a spacing of
    // 0.3 and `most` at 3 gives min(3, 1) + 1 = 2 gaps, hence -1, 0 and 1.
    const int gaps = std::min(FloorToInt(2 * halfLength / spacing), most - 2) + 1;
    std::vector<float> all;
    for (int i = 0; i <= gaps; ++i) all.push_back(2 * static_cast<float>(i) / static_cast<float>(gaps) - 1);
    return all;
}

std::vector<const Fixture*> solidsOf(const BodyState& body) {
    // The sphere must exist, since the constructor reads through each pointer. LooseWorld::admit
    // checks that beforehand.
    if (body.options.rider) return {body.RidingSphere()};
    std::vector<const Fixture*> solids;
    for (const Fixture* fixture : body.fixtures) {
        if (!fixture->trigger && fixture->shape.Exists()) solids.push_back(fixture);
    }
    return solids;
}

}  // namespace

LooseBody::LooseBody(BodyState& body) : state(&body), isStandIn(body.options.rider) {
    const std::vector<const Fixture*> solids = solidsOf(body);
    const Vec3 position = body.Owner().Position();
    const Quat rotation = body.Owner().Rotation();
    const Quat inward = glm::conjugate(rotation);

    Bounds whole;
    // Only the middles of the solids count, not their sizes or masses.
    for (const Fixture* solid : solids) whole.Add(solid->shape.bounds.Center());
    const Vec3 center = solids.empty() ? position : whole.Center();
    centerOfMass_ = inward * (center - position);

    for (const Fixture* solid : solids) {
        const Shape& shape = solid->shape;
        if (shape.kind == Shape::Kind::Round) {
            addRound({inward * (shape.capsule.a - center), inward * (shape.capsule.b - center), shape.capsule.radius});
        } else {
            const Bounds box = shape.tree->GetBounds();
            // Read from the right: the unit cube becomes the mesh's box, goes into the world, and
            // ends up relative to the centre of mass along the body's axes. The least half size
            // keeps a flat mesh from yielding an axis without a direction.
            addBox(Compose(inward * -center, inward) * shape.toWorld *
                   Compose(box.Center(), kNoRotation, glm::max(box.Size() / 2.f, 0.001f)));
        }
    }
    // A rider's one feeler sits at the centre, so its reach equals the sphere's radius. isOutdated
    // relies on that.
    for (const Feeler& feeler : feelers) reach = std::max(reach, Length(feeler.center) + feeler.radius);
    if (!solids.empty()) {
        layer = solids[0]->layer;
        friction = isStandIn ? 0 : solids[0]->friction;
        bounce = isStandIn ? 0 : solids[0]->bounce;
    }
    makeRigid(ToBullet(center, rotation));
}

void LooseBody::addRound(const Capsule& capsule) {
    constexpr int kMostFeelers = 6;
    const Vec3 center = (capsule.a + capsule.b) / 2.f;
    const Vec3 half = capsule.b - center;
    for (const float station : stations(Length(half), capsule.radius * 1.5f, kMostFeelers)) {
        feelers.push_back({center + half * station, capsule.radius});
    }
    if (half == kZero) return addPart(std::make_unique<btSphereShape>(capsule.radius), center, kNoRotation);
    addPart(std::make_unique<btCapsuleShape>(capsule.radius, 2 * Length(half)), center, FromTo(kUp, half));
}

void LooseBody::addBox(const Mat4& fromUnitCube) {
    constexpr float kCornerRadius = 0.05f;  // m
    constexpr float kSpacing = 0.3f;        // m
    constexpr int kMostInARow = 3;
    const Mat3 axes(fromUnitCube);
    const Vec3 center(fromUnitCube[3]);
    const Vec3 half(Length(axes[0]), Length(axes[1]), Length(axes[2]));
    const Quat rotation = LookRotation(axes[2], axes[1]);

    // The feelers are set in by their radius, so that they end flush with the faces. Half sizes of
    // 0.5, 0.1 and 0.02 give a radius of 0.02, a core of 0.48, 0.08 and 0, and 3 * 2 * 1 = 6
    // feelers.
    const float radius = std::min({half.x, half.y, half.z, kCornerRadius});
    const Vec3 core = half - radius;
    for (const float x : stations(core.x, kSpacing, kMostInARow)) {
        for (const float y : stations(core.y, kSpacing, kMostInARow)) {
            for (const float z : stations(core.z, kSpacing, kMostInARow)) {
                feelers.push_back({center + rotation * (core * Vec3(x, y, z)), radius});
            }
        }
    }
    addPart(std::make_unique<btBoxShape>(ToBullet(half)), center, rotation);
}

void LooseBody::addPart(std::unique_ptr<btCollisionShape> part, Vec3 center, Quat rotation) {
    // The compound only points to its children, so parts_ has to keep them alive.
    compound_.addChildShape(ToBullet(center, rotation), part.get());
    parts_.push_back(std::move(part));
}

void LooseBody::makeRigid(const btTransform& pose) {
    constexpr float kLeastGyration = 0.1f;  // m; a thin limb that spins too readily upsets its joints
    constexpr float kRestingSpeed = 0.1f;   // m/s
    constexpr float kRestingSpin = 0.5f;    // rad/s
    const BodyOptions& options = state->options;

    // Bullet is much quicker with a bare ball than with a compound of one.
    btCollisionShape* shape = parts_.size() == 1 && feelers.size() == 1 ? parts_[0].get() : &compound_;
    // A body without solids still needs a shape to take its inertia from. Having no feelers, it
    // gets no contacts.
    if (parts_.empty()) shape = parts_.emplace_back(std::make_unique<btSphereShape>(kLeastGyration)).get();

    btVector3 inertia;
    shape->calculateLocalInertia(options.mass, inertia);
    // A bone of 5 kg gets at least 5 * 0.1 * 0.1 = 0.05 kg m² about each axis.
    if (state->joint) inertia.setMax(ToBullet(Vec3(options.mass * kLeastGyration * kLeastGyration)));

    rigid = std::make_unique<btRigidBody>(options.mass, nullptr, shape, inertia);
    rigid->setCenterOfMassTransform(pose);
    rigid->setUserPointer(this);
    // Without this flag, adding the body to the world would overwrite the gravity that BeginStep
    // sets.
    rigid->setFlags(BT_DISABLE_WORLD_GRAVITY);
    // Between two loose bodies Bullet multiplies these.
    rigid->setFriction(std::sqrt(friction));
    // The product of the roots is the geometric mean: 0.25 against 0.64 gives 0.5 * 0.8 = 0.4.
    rigid->setRestitution(std::sqrt(bounce));
    rigid->setSleepingThresholds(kRestingSpeed, kRestingSpin);
    if (options.frozenRotation) rigid->setAngularFactor(0);
    // Asleep, it would no longer be handed the rider's velocity in BeginStep.
    if (isStandIn) rigid->setActivationState(DISABLE_DEACTIVATION);
}

void LooseBody::BeginStep() {
    if (isStandIn) rigid->getWorldTransform().setOrigin(ToBullet(state->RidingSphere()->shape.capsule.a));
    if (state->roused) rigid->activate();
    // Noted before the early return, because EndStep measures the travel of sleeping bodies too.
    start_ = Center();
    if (!rigid->isActive()) return;

    const BodyOptions& options = state->options;
    rigid->setGravity(ToBullet(state->Acceleration()));
    rigid->setLinearVelocity(ToBullet(WithinTopSpeed(AfterDrag(state->velocity, isStandIn ? 0 : options.drag))));
    rigid->setAngularVelocity(ToBullet(AfterDrag(state->angularVelocity, options.angularDrag)));
}

void LooseBody::EndStep() {
    const Vec3 velocity = FromBullet(rigid->getLinearVelocity());
    if (isStandIn) {
        // The rider's own step adds the forces; only what the contacts did is taken over.
        constexpr float kRounding = 1e-3f;  // m/s
        const Vec3 shoved = velocity - state->Acceleration() * Time::kStep;
        if (Distance(shoved, state->velocity) > kRounding) state->velocity = shoved;
        return;
    }
    state->asleep = !rigid->isActive();
    state->velocity = velocity;
    state->angularVelocity = FromBullet(rigid->getAngularVelocity());
    state->travel = Center() - start_;
    state->rotation = FromBullet(rigid->getWorldTransform().getRotation());
    // Needs the new rotation from the line above: the offset to the centre of mass turns with the
    // body.
    state->position = Center() - state->rotation * centerOfMass_;
}

Vec3 LooseBody::Center() const {
    return FromBullet(rigid->getWorldTransform().getOrigin());
}

}  // namespace velmora::physics
