// The battle arenas leave room for what a battle does round them: the teams drop in at their start lines, the skaters
// line up at the end, and two cameras look on while the battle is paused.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "game/data/BuiltInParks.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/park/ParkEditor.h"
#include "scenes/ParkScenery.h"
#include "support/Arenas.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

// The nearest collider that a skater could hit or stand on.
std::optional<RayHit> firstSolid(Vec3 from, Vec3 to) {
    for (const RayHit& hit : Physics::RaycastAll(from, to - from, Distance(from, to))) {
        if (!hit.collider->IsTrigger() && !hit.object->HasTag("RunPlate")) return hit;
    }
    return std::nullopt;
}

bool hasRoomAt(Vec3 feet) {
    constexpr float kBody = 0.6f;  // m, the radius of a skater's body, less than the width of a narrow slot
    for (const Handle<Collider>& collider : Physics::OverlapSphere(feet + kUp * (kBody + 0.3f), kBody)) {
        if (!collider->IsTrigger()) return false;
    }
    return true;
}

class Arenas : public testing::Test, public testing::WithParamInterface<int> {
protected:
    Arenas() {
        RegisterContent();
        DB& db = DB::instance();
        db.gameMode = DB::GameMode::BATTLE;
        db.ParkID = 2;
        db.dbJib->JsonParkBattle = db.jsonBattle->parks.at(GetParam());
        AddPark(Scene::Current()).Init();
        sandbox.RunFrames(1);
    }

    Sandbox sandbox;
};

TEST_P(Arenas, TheTeamsLandOnSomethingThatTheyCanRideAway) {
    for (const Vec3& slot : arenas::StartSlots(GetParam())) {
        SCOPED_TRACE(fmt::format("the slot at {}, {}", slot.x, slot.z));
        const std::optional<RayHit> landing = firstSolid(slot + kUp * arenas::kHighestDrop, {slot.x, -1, slot.z});
        ASSERT_TRUE(landing);
        EXPECT_GT(landing->normal.y, std::cos(Radians(30))) << landing->object->name << " is too steep";
        EXPECT_TRUE(hasRoomAt(landing->point));
    }
}

TEST_P(Arenas, TheLineUpStandsOnClearFloor) {
    for (float z = -arenas::kLineUpHalfLength; z <= arenas::kLineUpHalfLength; z += 1) {
        const Vec3 spot = arenas::kLineUp + kForward * z;
        SCOPED_TRACE(fmt::format("the spot at z {}", z));
        const std::optional<RayHit> floor = firstSolid(spot + kUp * 10.f, spot + kDown * 1.f);
        ASSERT_TRUE(floor);
        EXPECT_TRUE(floor->object->HasTag("Ground")) << floor->object->name;
        EXPECT_TRUE(hasRoomAt(floor->point));
    }
}

// The three-against-three view looks along the arena's width: nothing close may stand in its way. The ten-skater
// view looks down outside the ring.
TEST_P(Arenas, ThePauseViewsSeeTheArena) {
    constexpr float kClear = 25;  // m in front of the camera
    const auto [eye, target] = arenas::kPauseView;
    for (const float yaw : {-25.f, -12.f, 0.f, 12.f, 25.f}) {
        const Vec3 look = Yaw(yaw) * Normalized(target - eye);
        const std::optional<RayHit> hit = firstSolid(eye, eye + look * kClear);
        EXPECT_FALSE(hit) << hit->object->name << " stands " << hit->distance << " m in front, at " << yaw;
    }
    const std::optional<RayHit> below = firstSolid(arenas::kCrowdPauseView.eye, arenas::kCrowdPauseView.target);
    ASSERT_TRUE(below);
    EXPECT_TRUE(below->object->HasTag("Ground")) << below->object->name;
}

INSTANTIATE_TEST_SUITE_P(Battles, Arenas, testing::Range(0, arenas::kCount), testing::PrintToStringParamName());

}  // namespace
}  // namespace velmora
