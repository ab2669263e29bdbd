// A step of physics, in bare Bullet (Floor/) and through the engine: ten riders with their triggers and rays among
// ramps, and a pit of balls.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/Body.h"
#include "engine/physics/Course.h"

namespace velmora {
namespace {

constexpr int kRiders = 10;
constexpr float kRiderSpeed = 10;   // m/s
constexpr int kStepsPerRun = 250;   // then the riders start again, before they run out of park
constexpr float kRampSpacing = 12;  // m
constexpr int kBalls = 1000;
constexpr float kBallRadius = 0.25f;

// A sphere that feels for the park around a rider, placed relative to the rider's feet.
struct Sensor {
    Vec3 offset;
    float radius;
};
constexpr Sensor kSensors[] = {{{0, 0, 0}, 0.2f},        {{0, 0.8f, 0}, 0.3f},      {{0, 1.2f, 0.2f}, 0.2f},
                               {{0, 0.1f, 0.4f}, 0.15f}, {{0, 0.1f, -0.4f}, 0.15f}, {{0, 1.6f, 0}, 0.15f}};
// The origins are relative to the rider's feet too. The length of a ray stands at the same index
// in kRayLengths, so the two arrays must keep the same order and size.
constexpr Ray kRays[] = {{{0, 0.8f, 0}, kDown}, {{0, 0.2f, 0}, kForward}};
constexpr float kRayLengths[] = {100, 5};

struct Wall {
    Vec3 center;
    Vec3 size;
};
// The floor's top is at y 0 and the walls' inner faces are 3.5 m from the middle: a centre at 4
// less half of the thickness of 1.
constexpr Wall kPit[] = {{{0, -0.5f, 0}, {9, 1, 9}},
                         {{4, 3, 0}, {1, 6, 9}},
                         {{-4, 3, 0}, {1, 6, 9}},
                         {{0, 3, 4}, {9, 6, 1}},
                         {{0, 3, -4}, {9, 6, 1}}};

// Both the bare world and the engine build their ramps from this mesh, so they collide with the
// same triangles.
MeshPtr rampMesh() {
    std::vector<Vec2> profile = Arc(3, 1, 32);
    profile.insert(profile.end(), {{4, 3}, {4, 0}});
    return Strip(profile, 6);
}

// Rows of twenty along x, with the integer division stepping z: ramp 45 is the sixth of the third
// row, at (60, 0, 24).
Vec3 rampPlace(int i) {
    return Vec3(i % 20, 0, i / 20) * kRampSpacing;
}

// Every other rider is in line with the ramps, and the rest run between them.
Vec3 riderStart(int i) {
    // Rider 1 starts at x 18, between the ramps at 12 and 24, and rider 2 at x 36, in line with
    // ramp 3. All start at z -6, half a spacing short of the first row.
    return Vec3(float(i) * 1.5f, 0, -0.5f) * kRampSpacing;
}

Vec3 ballStart(int i) {
    const int layer = i / 144, row = i / 12 % 12;  // twelve by twelve balls a layer
    // Neighbours are 0.55 m apart, more than the diameter of 0.5, so no two balls start
    // overlapped. The shift of up to 0.03 m keeps the columns from being perfectly straight. Ball
    // 150 is in layer 1, row 0, column 6, at about (0.29, 0.84, -3.01).
    return Vec3(i % 12 - 5.5f, layer + 0.5f, row - 5.5f) * 0.55f + Vec3(0.005f * float(i % 7));
}

// ---- Bare Bullet ----

btVector3 bt(Vec3 v) {
    return {v.x, v.y, v.z};
}

// A Bullet world that owns its bodies but not their shapes: whoever adds a shape must keep it
// alive longer than the world.
struct BareWorld {
    BareWorld() {
        world.setGravity(bt(kGravity));
        // Leaves sleeping and static bodies out of the bounds update in a step, so the ramps,
        // which do not move, cost nothing there.
        world.setForceUpdateAllAabbs(false);
    }

    btRigidBody& Add(btCollisionShape& shape, Vec3 position, float mass = 0) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        // A mass of 0 makes the body static, and addRigidBody then files it under StaticFilter,
        // the group that the sensors and rays ask for. There is no motion state, so the position
        // goes straight into the transform, before the body is added with its bounds.
        btRigidBody& body = *bodies.emplace_back(std::make_unique<btRigidBody>(mass, nullptr, &shape, inertia));
        body.getWorldTransform().setOrigin(bt(position));
        if (mass > 0) body.setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(&body);
        return body;
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    // Declared last and so destroyed first, while the bodies and the solver parts that it points
    // to still exist.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// The shape reads the triangles where they are and keeps no copy, so they are declared first and
// outlive it.
struct BareMesh {
    explicit BareMesh(const Mesh& mesh) {
        const auto corner = [&](std::size_t i) { return bt(mesh.vertices[mesh.slots[0][i]].position); };
        for (std::size_t i = 0; i < mesh.slots[0].size(); i += 3) {
            triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
        }
        shape = std::make_unique<btBvhTriangleMeshShape>(&triangles, /*useQuantizedAabbCompression=*/true);
    }

    btTriangleMesh triangles;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

struct TouchCount final : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // The distance is negative where two shapes overlap, so points that are merely near do not
        // count.
        count += point.getDistance() <= 0;
        return 0;
    }
    int count = 0;
};

void senseInBullet(btCollisionWorld& world, const btVector3& feet) {
    for (const Sensor& sensor : kSensors) {
        btSphereShape shape(sensor.radius);
        btCollisionObject probe;
        probe.setCollisionShape(&shape);
        probe.getWorldTransform().setOrigin(feet + bt(sensor.offset));
        TouchCount touches;
        // Keeps the probe from touching the riders, its own one included.
        touches.m_collisionFilterMask = btBroadphaseProxy::StaticFilter;
        world.contactTest(&probe, touches);
    }
    for (std::size_t i = 0; i < std::size(kRays); ++i) {
        btCollisionWorld::ClosestRayResultCallback hit(feet + bt(kRays[i].origin),
                                                       feet + bt(kRays[i].At(kRayLengths[i])));
        hit.m_collisionFilterMask = btBroadphaseProxy::StaticFilter;
        world.rayTest(hit.m_rayFromWorld, hit.m_rayToWorld, hit);
    }
}

void floorPhysics(benchmark::State& state) {
    constexpr int kSubSteps = 4;
    const BareMesh ground(*Square(2000));
    const BareMesh ramp(*rampMesh());
    btSphereShape sphere(kRiderRadius);
    BareWorld bare;
    bare.Add(*ground.shape, kZero);
    for (int i = 0; i < 200; ++i) bare.Add(*ramp.shape, rampPlace(i));

    std::vector<btRigidBody*> riders;
    for (int i = 0; i < kRiders; ++i) {
        riders.push_back(&bare.Add(sphere, riderStart(i), 60));
        // Without friction or rotation the sphere slides on at its speed instead of rolling.
        riders.back()->setFriction(0);
        riders.back()->setAngularFactor(0);
    }

    int step = 0;
    for (auto _ : state) {
        // The step test sits in the loop's condition, so the riders are put back at steps 0, 250,
        // 500 and so on, and the loop is left at once otherwise.
        for (int i = 0; step % kStepsPerRun == 0 && i < kRiders; ++i) {
            // riderStart is where the feet go, and the sphere's centre is a radius above them. The
            // sensing below takes the radius off again.
            riders[i]->getWorldTransform().setOrigin(bt(riderStart(i) + kUp * kRiderRadius));
            riders[i]->setLinearVelocity(bt(kForward * kRiderSpeed));
        }
        ++step;
        // With 0 for the most substeps, Bullet takes the time it is given as one step, so this
        // makes four steps of a quarter each.
        for (int i = 0; i < kSubSteps; ++i) bare.world.stepSimulation(Time::kStep / kSubSteps, 0);
        for (const btRigidBody* rider : riders) {
            senseInBullet(bare.world, rider->getWorldTransform().getOrigin() - bt(kUp * kRiderRadius));
        }
    }
}

void floorBalls(benchmark::State& state) {
    std::vector<std::unique_ptr<btBoxShape>> walls;
    btSphereShape ball(kBallRadius);
    BareWorld bare;
    for (const Wall& wall : kPit) {
        // Bullet's boxes take half extents, hence the halved size. The vector may move its
        // pointers as it grows, but the shapes stay where they are.
        bare.Add(*walls.emplace_back(std::make_unique<btBoxShape>(bt(wall.size / 2.f))), wall.center);
    }
    for (int i = 0; i < kBalls; ++i) bare.Add(ball, ballStart(i), 1);
    for (auto _ : state) bare.world.stepSimulation(Time::kStep, 0);
}

// ---- The engine ----

void placeRamps(const MeshPtr& mesh, int count) {
    for (int i = 0; i < count; ++i) Place<MeshCollider>(rampPlace(i), mesh);
}

void riders(benchmark::State& state) {
    Sandbox sandbox;
    Place<MeshCollider>(kZero, Square(2000));
    placeRamps(rampMesh(), static_cast<int>(state.range()));

    for (int i = 0; i < kRiders; ++i) {
        Body& rider = AddRider(riderStart(i));
        Object& object = rider.Owner();
        for (const Sensor& sensor : kSensors) {
            object.AddChild("sensor", sensor.offset).Add<SphereCollider>(sensor.radius).SetTrigger(true);
        }
        object.SetLayerWithChildren(Layer::NoQueries);
        // The callback outlives this pass of the loop, so it holds i and its own step count by
        // value. Each rider's count starts at 0, which restarts them all in the same step, as in
        // floorPhysics.
        object.Add<EachStep>([&, i, step = 0]() mutable {
            if (step++ % kStepsPerRun == 0) {
                object.SetPosition(riderStart(i));
                rider.SetVelocity(kForward * kRiderSpeed);
            }
            for (std::size_t r = 0; r < std::size(kRays); ++r) {
                Physics::Raycast(object.Position() + kRays[r].origin, kRays[r].direction, kRayLengths[r]);
            }
        });
    }
    for (auto _ : state) sandbox.RunSteps(1);
}

void balls(benchmark::State& state) {
    Sandbox sandbox;
    for (const Wall& wall : kPit) Place<BoxCollider>(wall.center, wall.size);
    std::vector<Body*> all;
    for (int i = 0; i < kBalls; ++i) all.push_back(&AddBall(ballStart(i), kBallRadius));

    for (auto _ : state) {
        for (Body* ball : all) ball->AddForce(kZero);  // keeps it awake
        sandbox.RunSteps(1);
    }
}

// 800 colliders come, are asked for and go.
void deploy(benchmark::State& state) {
    Sandbox sandbox;
    const MeshPtr mesh = rampMesh();
    for (auto _ : state) {
        placeRamps(mesh, 800);
        sandbox.RunSteps(1);
        for (Object* object : Scene::Current().Roots()) object->Destroy();
        // Takes the removal into the same iteration, so that the next one begins without the old
        // ramps.
        sandbox.RunSteps(1);
    }
}

constexpr int kPitSteps = 300;  // the same stretch of settling for both

BENCHMARK(floorPhysics)->Name("Floor/Physics")->Unit(benchmark::kMicrosecond);
// The 200 ramps match those of Floor/Physics; the 1000 show what a larger park adds with the same
// riders.
BENCHMARK(riders)->Name("Physics/TenRiders")->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(floorBalls)->Name("Floor/Balls")->Iterations(kPitSteps)->Unit(benchmark::kMillisecond);
BENCHMARK(balls)->Name("Physics/Balls")->Iterations(kPitSteps)->Unit(benchmark::kMillisecond);
BENCHMARK(deploy)->Name("Physics/Deploy")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
