/*
 * Checks rays, sphere casts and overlap tests against each kind of collider, with expected
 * distances worked out by hand. Most tests run no physics step, since queries must see moved,
 * resized or disabled colliders at once. The later tests turn to skewed and mirrored shapes and to
 * zero, infinite or NaN input, which must give a miss and leave the other bodies unharmed.
 */
#include <gtest/gtest.h>

#include "Course.h"

namespace velmora {
namespace {

float distanceOf(const std::optional<RayHit>& hit) {
    // A miss becomes -1, so comparing it with a real distance fails the check and does not read an
    // empty hit.
    return hit ? hit->distance : -1;
}

TEST(Query, RaysAndCastsMeetEveryShapeFromOutsideOnly) {
    Sandbox sandbox;
    Collider* const stack[] = {&Place<SphereCollider>({0, 9, 0}, 1.f),
                               &Place<CapsuleCollider>({0, 6, 0}, 0.5f, 4.f, kZero, kRight),
                               &Place<BoxCollider>({0, 3, 0}), &Place<MeshCollider>(kZero, Square(4))};
    // Centre plus half height: 9 + 1, 6 + 0.5, 3 + 0.5, and the flat mesh at 0.
    const float tops[] = {10, 6.5f, 3.5f, 0};
    stack[2]->SetTrigger(true);

    // The direction need not have length 1. The hits come nearest first, and the box counts
    // although it is a trigger.
    const auto hits = Physics::RaycastAll({0, 20, 0}, kDown * 7.f);
    ASSERT_EQ(hits.size(), 4u);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i].collider.Get(), stack[i]);
        EXPECT_TRUE(NearlyEqual(hits[i].point, kUp * tops[i]) && NearlyEqual(hits[i].normal, kUp)) << i;

        const auto cast = Physics::SphereCast(kUp * (tops[i] + 1), 0.3f, kDown);
        // The cast starts 1 above the top and touches when its centre is 0.3 away, after 0.7.
        ASSERT_NEAR(distanceOf(cast), 0.7f, 1e-4f) << i;
        EXPECT_TRUE(NearlyEqual(cast->point, kUp * tops[i]));
        EXPECT_TRUE(Physics::OverlapsSphere(kUp * (tops[i] + 0.29f), 0.3f));
        EXPECT_FALSE(Physics::OverlapsSphere(kUp * (tops[i] + 0.31f), 0.3f));
        if (i == 0) continue;
        // A query that starts inside a shape passes over it and meets the next one below.
        const Vec3 inside = stack[i - 1]->Owner().Position();
        EXPECT_EQ(Physics::Raycast(inside, kDown)->collider.Get(), stack[i]);
        EXPECT_EQ(Physics::SphereCast(inside, 0.1f, kDown)->collider.Get(), stack[i]);
    }
    // Starting at y = -1, the ray ignores the mesh from behind and meets the box's underside at
    // 2.5.
    EXPECT_NEAR(distanceOf(Physics::Raycast(kDown, kUp)), 3.5f, 1e-4f) << "through the back of the mesh";
    // The mesh ends at x = 2, so the sphere's centre is 0.3 outside it. With radius 0.5 it touches
    // the edge at height 0.4, after a fall of 0.6.
    EXPECT_NEAR(distanceOf(Physics::SphereCast({2.3f, 1, 0}, 0.5f, kDown)), 0.6f, 1e-4f) << "on to its edge";
    EXPECT_FALSE(Physics::Raycast({0, 20, 0}, kDown, 9.9f));
}

TEST(Query, SeesChangesAtOnce) {
    Sandbox sandbox;
    Object& parent = Scene::Current().AddObject("parent");
    BoxCollider& box = parent.AddChild("box").Add<BoxCollider>();
    const auto depth = [](LayerMask mask = Physics::kQueried) {
        return distanceOf(Physics::Raycast({0, 10, 0}, kDown, kInfinity, mask));
    };
    EXPECT_FLOAT_EQ(depth(), 9.5f);
    parent.Translate(kUp);
    EXPECT_FLOAT_EQ(depth(), 8.5f);
    box.SetSize(Vec3(3));
    // The centre is at 1 and the half height is now 1.5, so the top is at 2.5, 7.5 below the
    // start.
    EXPECT_FLOAT_EQ(depth(), 7.5f);
    box.Owner().SetLayer(Layer::NoQueries);
    EXPECT_EQ(depth(), -1);
    EXPECT_FLOAT_EQ(depth(LayerMask::All()), 7.5f);
    parent.SetActive(false);
    EXPECT_EQ(depth(LayerMask::All()), -1);
}

TEST(Query, SkewAndMirrorsAreExact) {
    Sandbox sandbox;
    Object& parent = Scene::Current().AddObject("parent");
    parent.SetLocalScale({-4, 1, 1});
    Object& box = parent.AddChild("box");
    // Shifted down by 1, the box of size 2 has its top face through the object's origin, like the
    // mesh, so one calculation serves both.
    box.Add<BoxCollider>(Vec3(2), kDown);
    Object& mesh = parent.AddChild("mesh", {0, 0, 5});
    mesh.Add<MeshCollider>(Square(2));

    for (Object* object : {&box, &mesh}) {
        object->SetLocalEulerAngles({0, 0, 45});
        const Vec3 point = object->ToWorld({0.9f, 0, 0});
        const auto hit = Physics::Raycast(point + kUp, kDown);
        ASSERT_NEAR(distanceOf(hit), 1, 1e-4f);
        // Turned by 45 degrees, the local x axis runs along (1, 1); the parent's scale makes that
        // (-4, 1), whose upward normal is (1, 4).
        EXPECT_TRUE(NearlyEqual(hit->normal, Normalized(Vec3(1, 4, 0))));
    }
}

TEST(Query, SenselessNumbersUpsetNothing) {
    Sandbox sandbox;
    const float nan = std::nanf("");
    for (const Vec3& scale : {kZero, Vec3(1, 0, 0), Vec3(1e-30f), Vec3(1e30f), Vec3(nan), Vec3(1, kInfinity, 1)}) {
        for (const bool loose : {false, true}) {
            Object& object = Scene::Current().AddObject("odd", kUp);
            object.SetLocalScale(scale);
            object.Add<BoxCollider>();
            object.Add<MeshCollider>(Square(1));
            object.Add<MeshCollider>(nullptr);
            // At scale 1e30 the distance of 900 still fits a float, but its square does not.
            object.AddChild("far", {900, 0, 0}).Add<CapsuleCollider>(0.5f, 2.f);
            if (loose) object.Add<Body>();
        }
    }
    AddGround().SetLocalScale({1, 0, 1});
    const Body& rider = AddRider({0, 3, 0});
    AddRider(Vec3(nan));
    AddBall(Vec3(kInfinity));
    AddBall({5, 1, 0}).AddForce(Vec3(1e38f));
    sandbox.RunSteps(60);
    // The ordinary rider falls from 3 to the ground; none of the odd shapes at height 1 may hold
    // it up.
    EXPECT_NEAR(rider.Owner().Position().y, 0, 1e-3f);

    // A tiny direction still points somewhere, so it counts; zero, NaN and infinite ones below
    // give no hit.
    EXPECT_NEAR(distanceOf(Physics::Raycast({0, 5, 0}, kDown * 1e-30f)), 5, 1e-3f);
    for (const Vec3& direction : {kZero, Vec3(nan), Vec3(0, -kInfinity, 0)}) {
        EXPECT_FALSE(Physics::Raycast({0, 5, 0}, direction));
    }
    EXPECT_FALSE(Physics::SphereCast(Vec3(nan), 1, kDown));
    EXPECT_FALSE(Physics::OverlapsSphere(kZero, nan));
}

}  // namespace
}  // namespace velmora
