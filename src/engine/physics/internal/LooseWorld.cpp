/*
 * Runs the loose bodies through Bullet for one step and supplies their contacts with fixed solids
 * by hand. Step first lets admit drop, rebuild and join bodies, then has each LooseBody take over
 * its state. In each sub-step it replaces the contacts of the awake bodies, adds those that pull
 * bones out from behind surfaces, and lets Bullet solve. The results go back to the states at the
 * end. A LooseBody whose state is null has been released and stays in Bullet's world only until
 * removeReleased, which must run before anything reads that state.
 */
#include "engine/physics/internal/LooseWorld.h"

namespace velmora::physics {
namespace {

// Joints need short steps and a patient solver. Balls don't, and pay for them only while a ragdoll is moving.
constexpr int kRagdollSubSteps = 4;
constexpr int kRagdollIterations = 20;
constexpr int kPlainIterations = 10;

// Marks a contact made at a bone's centre instead of at one of its feelers.
constexpr std::size_t kNoFeeler = ~std::size_t{0};

// Null for a carrier, which has no user pointer.
LooseBody* ownerOf(const btBroadphaseProxy* proxy) {
    return static_cast<LooseBody*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
}

bool isAwakeBone(const std::unique_ptr<LooseBody>& body) {
    return body->joint && body->rigid->isActive();
}

// A rider is displaced at nearly every step, and its stand-in simply follows.
bool isOutdated(const BodyState& body) {
    if (!body.options.rider) return body.displaced;
    const Fixture* sphere = body.RidingSphere();
    if (!sphere || !body.loose) return true;
    return sphere->layer != body.loose->layer || std::abs(sphere->shape.capsule.radius - body.loose->reach) > 0.001f;
}

// Returning true makes the cache remove the pair. The owners need no null check, because
// needBroadphaseCollision lets no pair with a carrier in.
struct ReleasedPairs final : btOverlapCallback {
    bool processOverlap(btBroadphasePair& pair) override {
        return !ownerOf(pair.m_pProxy0)->state || !ownerOf(pair.m_pProxy1)->state;
    }
};

}  // namespace

LooseWorld::LooseWorld(const ColliderIndex& colliders) : colliders_(colliders), surroundings_(colliders) {
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(this);
    dynamics_.setForceUpdateAllAabbs(false);
    btContactSolverInfo& solving = dynamics_.getSolverInfo();
    solving.m_splitImpulsePenetrationThreshold = 0;  // else being pushed out of the floor becomes a hop
    // Friction then works along both tangents of a contact, not just along one.
    solving.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
}

LooseWorld::~LooseWorld() {
    // The body states may live on, so their pointers to the loose bodies must be cleared. Contacts
    // and joints also have to go while the dispatcher and the world still exist.
    Clear();
}

void LooseWorld::Clear() {
    for (const auto& body : bodies_) {
        if (body->state) Release(*body->state);
    }
    removeReleased();
}

void LooseWorld::Release(BodyState& body) {
    // Cuts the link on both sides and leaves Bullet alone. A second call finds no loose body and
    // does no harm.
    if (body.loose) std::exchange(body.loose, nullptr)->state = nullptr;
    body.asleep = false;
}

void LooseWorld::Step(std::span<BodyState* const> bodies) {
    admit(bodies);
    for (const auto& body : bodies_) body->BeginStep();

    // Asked after BeginStep, which may have woken a bone.
    const bool ragdolls = std::ranges::any_of(bodies_, isAwakeBone);
    const int subSteps = ragdolls ? kRagdollSubSteps : 1;
    const float seconds = Time::kStep / static_cast<float>(subSteps);
    dynamics_.getSolverInfo().m_numIterations = ragdolls ? kRagdollIterations : kPlainIterations;

    for (int i = 0; i < subSteps; ++i) {
        carriersInUse_ = 0;
        for (const auto& body : bodies_) {
            // This must be finished for all bodies before the next loop. findContacts drops a
            // body's old contacts, and would take away one that pullThroughSurfaces had just given
            // to a parent.
            if (body->rigid->isActive() && !body->isStandIn) findContacts(*body, seconds);
        }
        for (const auto& body : bodies_) {
            if (isAwakeBone(body)) pullThroughSurfaces(*body, seconds);
        }
        // With no sub-steps of its own, Bullet advances by exactly `seconds` and carries no
        // remainder over.
        dynamics_.stepSimulation(seconds, /*maxSubSteps=*/0);
    }
    for (const auto& body : bodies_) body->EndStep();
}

bool LooseWorld::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const LooseBody* a = ownerOf(first);
    const LooseBody* b = ownerOf(second);
    // The null checks come first, as carriers have no LooseBody. Two riders are left to
    // Riders::bump.
    if (!a || !b || a->feelers.empty() || b->feelers.empty() || (a->isStandIn && b->isStandIn)) return false;
    return a->state->family != b->state->family && colliders_.LayersCollide(a->layer, b->layer);
}

void LooseWorld::admit(std::span<BodyState* const> bodies) {
    for (BodyState* body : bodies) {
        // All outdated bodies are released before the one sweep, so their joints and pairs are
        // gone when the new bodies are built.
        if (isOutdated(*body)) Release(*body);
    }
    removeReleased();

    // Parents come first, so a bone finds its parent already there.
    for (BodyState* body : bodies) {
        const bool fits = !body->options.rider || body->RidingSphere();
        if (!body->loose && fits && IsInsideWorld(body->Owner().Position()) && IsFinite(body->Owner().Rotation())) {
            body->loose = bodies_.emplace_back(std::make_unique<LooseBody>(*body)).get();
            dynamics_.addRigidBody(body->loose->rigid.get());
        }
        // Tried again at each step until it succeeds. It also mends a bone whose parent was
        // rebuilt, since removeReleased took its joint away.
        if (body->loose && body->joint && !body->loose->joint) join(*body->loose);
    }
}

void LooseWorld::removeReleased() {
    const auto isReleased = [](const std::unique_ptr<LooseBody>& body) { return !body->state; };
    if (std::ranges::none_of(bodies_, isReleased)) return;

    // In one pass: for each body that leaves, Bullet would go through all the pairs twice.
    ReleasedPairs pairs;
    broadphase_.getOverlappingPairCache()->processAllOverlappingPairs(&pairs, &dispatcher_);

    for (const auto& body : bodies_) {
        body->rigid->activate();  // it may have been resting on one of them
        // A joint goes when either end leaves. The parent can still be read here, because the
        // released bodies are not erased until the end.
        if (!body->joint || (body->state && body->parent->state)) continue;
        dynamics_.removeConstraint(body->joint.get());
        body->joint.reset();
        body->parent = nullptr;
    }
    for (const auto& body : bodies_) {
        if (body->state) continue;
        // The manifolds point to the rigid body, so they go before it does.
        dropContacts(*body);
        dynamics_.removeRigidBody(body->rigid.get());
    }
    std::erase_if(bodies_, isReleased);
}

void LooseWorld::join(LooseBody& bone) {
    const Joint& joint = *bone.state->joint;
    const BodyState* parent = colliders_.BodyOf(joint.parent);
    // The body found must belong to the joint's very parent object, not to some other one. On a
    // return the bone stays unjoined, and admit asks again in the next step.
    if (!parent || !parent->loose || parent->loose->isStandIn || &parent->Owner() != joint.parent) return;

    bone.parent = parent->loose;
    bone.joint =
        std::make_unique<JointConstraint>(*bone.rigid, *bone.parent->rigid, joint, bone.state->Owner().Position());
    dynamics_.addConstraint(bone.joint.get());
}

// Whatever the body could reach within the sub-step is a contact already. The solver lets it close the gap and no
// more, so it can't tunnel at any speed.
void LooseWorld::findContacts(LooseBody& body, float seconds) {
    constexpr float kLeastMargin = 0.05f;  // m; for the speed that a knock may give it
    // The impulses are saved before dropContacts gives the manifolds back. Each manifold holds a
    // single point, hence index 0.
    pushes_.clear();
    for (const auto& [manifold, feeler] : body.touches) {
        const btManifoldPoint& point = manifold->getContactPoint(0);
        pushes_.push_back({feeler, FromBullet(point.m_normalWorldOnB), point.m_appliedImpulse});
    }
    dropContacts(body);

    const btRigidBody& rigid = *body.rigid;
    // An upper limit for the speed of any feeler, spin included. At 10 m/s, a sub-step of 0.02 s
    // would give a margin of 0.05 + 0.2 = 0.25 m.
    const float speed = (rigid.getLinearVelocity() + rigid.getGravity() * seconds).length() +
                        rigid.getAngularVelocity().length() * body.reach;
    const float margin = kLeastMargin + speed * seconds;
    if (!IsInsideWorld(body.Center())) return;
    // Gathered once for the whole body, in a box wide enough for every feeler with its margin.
    surroundings_.Gather(Grown({body.Center(), body.Center()}, body.reach + margin), *body.state, body.layer);

    for (std::size_t i = 0; i < body.feelers.size(); ++i) {
        const float radius = body.feelers[i].radius;
        const Vec3 center = FromBullet(rigid.getWorldTransform() * ToBullet(body.feelers[i].center));
        for (const Contact& contact : surroundings_.ContactsOf(center, radius, margin)) {
            addContact(body, i, center - contact.normal * radius, contact, seconds);
        }
    }
}

// An animated pose may leave a limb behind a surface, where nothing would touch it. Of two joined bones with a surface
// between them, the one behind is pushed out to the front.
void LooseWorld::pullThroughSurfaces(LooseBody& bone, float seconds) {
    constexpr float kClearance = 0.02f;  // m; from there on its feelers take over
    // Looks from the parent to the bone and then the other way, and stops at the first surface
    // that blocks. The parent is there, since isAwakeBone asks for a joint and join sets both.
    for (const auto& [front, behind] : {std::pair(bone.parent, &bone), std::pair(&bone, bone.parent)}) {
        const Vec3 center = behind->Center();
        const auto cast =
            Cast::Checked(front->Center(), center - front->Center(), Distance(front->Center(), center), 0);
        const auto hit = cast ? colliders_.FirstHit(*cast, kFixedSolids, LayerMask::All()) : std::nullopt;
        if (!hit || behind->feelers.empty() || !surroundings_.Blocks(*hit->fixture, *behind->state, behind->layer)) {
            continue;
        }
        const Vec3 point = cast->ray.At(hit->impact.distance);
        const Vec3 normal = hit->impact.normal;
        // The clearance counts as depth: a centre 0.1 m behind the surface has a gap of -0.12, so
        // it is pushed until it stands 0.02 m in front.
        const Contact contact{point, normal, Dot(center - point, normal) - kClearance, true, hit->fixture};
        return addContact(*behind, kNoFeeler, center, contact, seconds);
    }
}

void LooseWorld::addContact(LooseBody& body, std::size_t feeler, Vec3 onBody, const Contact& contact, float seconds) {
    constexpr float kSlowestBounce = 1;  // m/s
    constexpr float kSameWay = 0.99f;
    const Vec3 carried = contact.fixture->VelocityAt(contact.point);

    btManifoldPoint point({0, 0, 0}, {0, 0, 0}, ToBullet(contact.normal), contact.gap);
    point.m_positionWorldOnA = ToBullet(onBody);
    point.m_positionWorldOnB = ToBullet(contact.point);
    // The mean of the two, unlike between loose bodies: 0.4 on 0.8 gives 0.6.
    point.m_combinedFriction = (body.friction + contact.fixture->friction) / 2;

    const float bounce = (body.bounce + contact.fixture->bounce) / 2;
    const float approach = Dot(carried - FromBullet(body.rigid->getLinearVelocity()), contact.normal);
    // Bounces only if the gap closes within this sub-step. Approaching at 5 m/s for 0.02 s covers
    // 0.1 m, so a gap of 0.06 bounces now and one of 0.15 waits.
    if (bounce > 0 && approach > kSlowestBounce && contact.gap < approach * seconds) {
        point.m_combinedRestitution = bounce;
        // Bullet would take the speed that closes a remaining gap off the rebound, so the gap is
        // treated as closed.
        point.setDistance(std::min(contact.gap, 0.f));
    }
    for (const Push& push : pushes_) {
        // The same feeler and a normal within about 8 degrees count as the same contact, which
        // starts from its last impulse.
        const bool same = feeler != kNoFeeler && push.feeler == feeler && Dot(push.normal, contact.normal) > kSameWay;
        if (same) point.m_appliedImpulse = push.impulse;
    }

    const btRigidBody& other = carried == kZero ? ground_ : carrierAt(carried);
    btPersistentManifold* manifold = dispatcher_.getNewManifold(body.rigid.get(), &other);
    // The body is A and the solid is B, so the normal points from the solid to the body.
    // Predictive, because the gap may exceed the distance Bullet accepts for an ordinary point.
    manifold->addManifoldPoint(point, /*isPredictive=*/true);
    body.touches.push_back({manifold, feeler});
}

void LooseWorld::dropContacts(LooseBody& body) {
    for (const LooseBody::Touch& touch : body.touches) dispatcher_.releaseManifold(touch.manifold);
    // A manifold may be released only once, so the list must not keep it.
    body.touches.clear();
}

btRigidBody& LooseWorld::carrierAt(Vec3 velocity) {
    if (carriersInUse_ == carriers_.size()) {
        // The pool grows as needed and is reused from the start in each sub-step. Manifolds point
        // to the carriers, so these are held by pointer and stay put when the vector grows.
        btRigidBody& added = *carriers_.emplace_back(std::make_unique<btRigidBody>(0, nullptr, &noShape_));
        added.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        dynamics_.addRigidBody(&added);
    }
    btRigidBody& carrier = *carriers_[carriersInUse_++];
    carrier.forceActivationState(DISABLE_DEACTIVATION);
    carrier.setLinearVelocity(ToBullet(velocity));
    return carrier;
}

}  // namespace velmora::physics
