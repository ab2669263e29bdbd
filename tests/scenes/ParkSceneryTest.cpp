#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/park/City.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/park/ParkEditor.h"
#include "scenes/ParkScenery.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

class MissionScenery : public testing::Test {
protected:
    MissionScenery() {
        RegisterContent();
        db().gameMode = DB::GameMode::MISSIONPARK;
        editor = AddPark(Scene::Current());
        editor->Init();
    }

    void enter(int mission) {
        db().gameMode = mission < 0 ? DB::GameMode::OTHERPARK : DB::GameMode::MISSIONPARK;
        db().ParkID = mission < 0 ? 1 : 3;
        db().CurrentMissionId = mission;
        db().dbJib->JsonParkOther = db().dbJib->JsonParkMission = db().MissionPark(std::max(mission, 0));
        ASSERT_TRUE(editor->ChangePark());
        sandbox.RunFrames(1);
    }

    // One letter for each piece that is on show.
    std::string shown() const {
        const std::pair<char, const Handle<Object>*> pieces[] = {
            {'G', &editor->goGround},    {'B', &editor->goGroundBF},  {'F', &editor->goFloor},
            {'W', &editor->goFallguard}, {'C', &editor->goCity},      {'S', &editor->goSea},
            {'V', &editor->goWhite},     {'a', &editor->goWhiteGimA}, {'b', &editor->goWhiteGimB},
            {'s', &editor->skySunny},    {'w', &editor->skyWhite},
        };
        std::string letters;
        for (const auto& [letter, piece] : pieces) {
            if ((*piece)->IsActive()) letters += letter;
        }
        return letters;
    }

    static DB& db() { return DB::instance(); }

    Sandbox sandbox;
    Handle<ParkEditor> editor;
};

// In an order that switches each piece off again after it was on.
TEST_F(MissionScenery, EachMissionShowsItsOwnAndPutsBackTheRest) {
    const std::pair<int, std::string> expected[] = {
        {19, "Vbw"}, {7, "WCs"},   {12, "Ss"}, {18, "Vaw"},  {-1, "GBFWs"}, {5, "WCs"},
        {15, "Vw"},  {0, "GBFWs"}, {14, "Ss"}, {4, "GBFWs"}, {9, "WCs"},    {10, "Ss"},
    };
    for (const auto& [mission, pieces] : expected) {
        enter(mission);
        EXPECT_EQ(shown(), pieces) << "mission " << mission;
    }
}

// Wherever a skater drops off the park inside the walls, it lands on the street or on a roof, and under the park the
// roofs keep well clear of the jibs.
TEST_F(MissionScenery, TheCityCatchesASkaterWhoDropsOffThePark) {
    constexpr float kParkReach = 260;
    enter(6);
    for (float x = -497; x < 500; x += 13) {
        for (float z = -497; z < 500; z += 17) {
            const std::optional<RayHit> landing = Physics::Raycast({x, -2, z}, kDown, 60);
            ASSERT_TRUE(landing && landing->object->HasTag("Ground")) << x << ", " << z;
            ASSERT_GE(landing->point.y, kStreetLevel - 0.01f);
            const bool isUnderThePark = Length(Vec2(x, z)) < kParkReach;
            ASSERT_TRUE(!isUnderThePark || landing->point.y < -10) << x << ", " << z;
        }
    }
}

}  // namespace
}  // namespace velmora
