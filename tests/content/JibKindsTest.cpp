/*
 * Checks the jib prefabs against what the game's rules expect of them: distinct shapes, children
 * with the right names and components, and surfaces at the right heights. Each test instantiates
 * kinds by number in the sandbox's scene and inspects them directly or measures them with rays
 * cast from above. Because the rays see everything in the scene, the tests that measure heights
 * destroy each jib before they place the next.
 */
#include <set>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/jibs/JibKinds.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/park/JibList.h"
#include "game/park/JibParts.h"
#include "game/skater/GrindCol.h"
#include "game/skater/JumpCol.h"
#include "game/skater/WarpCol.h"
#include "game/skater/WireGapCol.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

class Jibs : public testing::Test {
protected:
    // The sandbox member is built before this body runs, so the content is registered with the
    // sandbox already in place.
    Jibs() { RegisterContent(); }

    // The prefab is dereferenced unchecked, so the kind must be one that has a prefab.
    static Object& make(int kind, Vec3 position = kZero, float yaw = 0) {
        Object& jib = Scene::Current().Instantiate(*JibList::GetPrefab(kind));
        jib.SetPosition(position);
        jib.SetRotation(Yaw(yaw));
        return jib;
    }

    // Casts down from y = 100 and takes the first solid jib hit as the surface, which relies on
    // hits coming nearest first. Triggers and untagged objects are passed over, and 0 means that
    // no jib is there.
    static float heightAt(float x, float z) {
        for (const RayHit& hit : Physics::RaycastAll({x, 100, z}, kDown)) {
            if (hit.object->HasAnyTag({"Jib", "JibChild"}) && !hit.collider->IsTrigger()) return hit.point.y;
        }
        return 0;
    }

    Sandbox sandbox;
};

// cols(3) gives "col", "col (1)" and "col (2)".
std::vector<std::string> cols(int count) {
    std::vector<std::string> names{"col"};
    for (int i = 1; i < count; ++i) names.push_back(fmt::format("col ({})", i));
    return names;
}

TEST_F(Jibs, EveryKindHasItsOwnShapeAndCanBePicked) {
    ASSERT_EQ(JibKinds().size(), 74u);
    std::set<std::string> shapes;
    for (const int kind : JibKinds()) {
        Object& jib = make(kind);
        EXPECT_TRUE(jib.HasTag("Jib") && !PartsOf(jib).empty()) << kind;
        EXPECT_TRUE(jib.Get<Collider>()) << kind;

        // A fingerprint of the shape: the sum of all vertices' absolute positions, so that
        // mirrored halves add up instead of cancelling out. Every jib stands at the origin, which
        // makes the sums comparable, and the insert fails if two kinds share both the sum and the
        // glow.
        Vec3 spread;
        for (const MeshRenderer* part : jib.GetAllInChildren<MeshRenderer>()) {
            for (const Vertex& vertex : part->mesh->vertices)
                spread += glm::abs(part->Owner().ToWorld(vertex.position));
        }
        // A boost rail is a flat bar that glows.
        EXPECT_TRUE(
            shapes.insert(fmt::format("{} {} {} {}", spread.x, spread.y, spread.z, jib.GetLayer() == Layer::Glow))
                .second)
            << kind;
    }
    // Gaps in the numbering, which must have no prefab.
    for (const int kind : {45, 58, 74, 512}) EXPECT_FALSE(JibList::GetPrefab(kind)) << kind;
}

TEST_F(Jibs, TheyHaveTheChildrenThatTheRulesLookUp) {
    const std::pair<std::vector<int>, std::vector<std::string>> grindable[] = {
        {{3, 4}, {"colYoko1", "colYoko2"}},
        {{42, 43}, {"colTate1", "colTate2", "colYoko1", "colYoko2"}},
        {{20, 21, 22, 23, 24}, cols(2)},
        {{25, 26, 27, 28, 29, 35, 36, 37, 38, 39, 40, 60, 61, 62, 63, 64, 9, 10, 19}, cols(1)},
        {{41, 71}, cols(3)},
        {{70}, cols(6)},
        {{44}, cols(8)},
    };
    for (const auto& [kinds, names] : grindable) {
        for (const int kind : kinds) {
            Object& jib = make(kind);
            for (const std::string& name : names) {
                const Object* line = jib.FindChild(name);
                ASSERT_TRUE(line && line->HasTag("GrindCollider") && line->Get<GrindCol>()) << kind << " " << name;
                // A point a little way along the line. A ray down through it must meet the jib at
                // the same height, or the line floats above its surface or is buried in it.
                const Vec3 on = line->ToWorld({0, 0, 0.1f});
                EXPECT_NEAR(heightAt(on.x, on.z), on.y, 1e-3f) << kind << " " << name << " is not on its surface";
            }
            // The next kind is made at the same spot, and its rays would otherwise hit this one.
            jib.Destroy();
        }
    }

    for (const int kind : {30, 31, 32, 33, 34}) EXPECT_TRUE(make(kind).FindChild("runPlate")->HasTag("RunPlate"));
    EXPECT_TRUE(make(59).GetInChildren<WarpCol>());
    EXPECT_TRUE(make(63).GetInChildren<WireGapCol>());
    EXPECT_TRUE(make(72).FindChild("colJump")->Get<JumpCol>());
    EXPECT_TRUE(make(72).FindChild("072trampoline"));
    EXPECT_TRUE(make(25).FindChild("touchCol")->HasTag("JibRail"));
}

TEST_F(Jibs, LipsAreWhereTheBotsAimForThem) {
    const std::tuple<int, float, float> lips[] = {
        {5, 2, 1.5f}, {8, 1.5f, 1.5f}, {9, 1.5f, 2}, {10, 0.5f, 2.5f}, {17, 2, 1.5f}};
    for (const auto& [kind, z, height] : lips) {
        Object& ramp = make(kind);
        // Probes a hair to the side of the edge where the surface is: below z for kind 5, above it
        // for the others. Kind 9 must be 2 high at z = 1.501, and by z = 1 it must have dropped
        // below 1.99.
        EXPECT_NEAR(heightAt(0, kind == 5 ? z - 0.001f : z + 0.001f), height, 0.002f) << kind;
        EXPECT_LT(heightAt(0, z - 0.5f), height - 0.01f) << kind;
        ramp.Destroy();
    }
}

TEST_F(Jibs, CornersCarryTheirRampsOnWithoutAStep) {
    // With the corner at the origin, and the ramp beside its -x or +x end.
    const struct {
        int corner, ramp;
        Vec3 rampAt;
        // The x at which the two meet. Corner 6 at the origin and ramp 5 at x = 4 join at x = 2,
        // so heights are compared at 1.998 and 2.002.
        float seam;
    } joins[] = {
        {6, 5, {4, 0, 0}, 2},           {7, 5, {4, 0, 0}, 2},           {11, 8, {-4.5f, 0, 0}, -2.5f},
        {12, 9, {-4.5f, 0, 0}, -2.5f},  {13, 10, {-3.5f, 0, 0}, -1.5f}, {18, 17, {-8, 0, 0}, -4},
        {31, 30, {-4, 0, 0}, -2},       {33, 32, {-8, 0, 0}, -4},       {14, 9, {-6.5f, 0, 2}, -4.5f},
        {15, 10, {-6.5f, 0, 3}, -4.5f}, {16, 10, {-4, 0, 0.5f}, -2},
    };
    for (const auto& [cornerKind, rampKind, rampAt, seam] : joins) {
        Object& corner = make(cornerKind);
        Object& ramp = make(rampKind, rampAt);
        // Steps along the whole seam. The uneven start keeps the samples off round values such as
        // z = 1.5, where a lip's height jumps; beyond both jibs the two heights are 0 and agree.
        for (float z = -4.53f; z < 4.5f; z += 0.2f) {
            ASSERT_NEAR(heightAt(seam - 0.002f, z), heightAt(seam + 0.002f, z), 0.003f) << cornerKind << " at " << z;
        }
        corner.Destroy();
        ramp.Destroy();
    }
}

}  // namespace
}  // namespace velmora
