// The mission parks in their scenery, as the park designers check them.
#include <numeric>

#include <fmt/core.h>

#include "Studio.h"
#include "engine/core/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/data/TextTools.h"
#include "game/park/JibList.h"
#include "game/park/ParkEditor.h"
#include "game/skater/MissionStart.h"
#include "game/ui/UIMissionPark.h"
#include "scenes/ParkScenery.h"

namespace velmora {
namespace {

constexpr int kMissionCount = 20;
constexpr float kEyeHeight = 1.6f;  // m above what the skater stands on

// What the skater will stand on once it has dropped from the start. Where the park has nothing there yet, the start
// counts as a metre above it, which is where the parks put their starts.
Vec3 footing(Vec3 start) {
    constexpr float kFurthest = 4;
    for (const RayHit& hit : Physics::RaycastAll(start + kUp * 0.5f, kDown, kFurthest)) {
        if (!hit.collider->IsTrigger()) return hit.point;
    }
    return start + kDown;
}

Bounds parkBounds(const ParkEditor& editor, Vec3 start) {
    Bounds bounds;
    bounds.Add(start);
    for (Object* jib : editor.jibList->PlacedObjects()) {
        for (MeshRenderer* part : jib->GetAllInChildren<MeshRenderer>()) bounds.Add(part->WorldBounds());
    }
    return bounds;
}

void showMission(ParkEditor& editor, int mission) {
    DB& db = DB::instance();
    db.gameMode = DB::GameMode::MISSIONPARK;
    db.CurrentMissionId = mission;
    db.ParkID = 3;
    db.dbJib->JsonParkMission = db.MissionPark(mission);
    editor.ChangePark();
}

// The filter lists missions: "5,6,7". Each gets a row: from the start at the rider's eye, from above, and the
// picture that the mission list shows.
const Sheet missions("missions", [](Studio& studio) {
    std::vector<int> all(kMissionCount);
    std::iota(all.begin(), all.end(), 0);
    studio.columns = 3;
    studio.cell = {640, 400};
    studio.floor->Destroy();
    DB::instance().gameMode = DB::GameMode::MISSIONPARK;
    ParkEditor& editor = AddPark(Scene::Current());
    editor.Init();

    for (const int mission : ParseIntList(studio.filter).value_or(all)) {
        const std::optional<MissionStart> start = MissionStartOf(mission);
        if (!start) continue;
        showMission(editor, mission);
        studio.sandbox.RunSeconds(1);

        const std::string name = fmt::format("mission {}", mission);
        const Vec3 ahead = Yaw(start->heading) * kForward;
        const Vec3 eye = footing(start->position) + kUp * kEyeHeight;
        studio.Shoot(name + ", from the start", {eye + ahead * 10.f, 10, start->heading, 4, 60});

        const Bounds bounds = parkBounds(editor, start->position);
        const float size =
            std::max({bounds.Size().x, bounds.Size().z, editor.jibList->PlacedObjects().empty() ? 160.f : 50.f});
        studio.Shoot(name + ", from above", {bounds.Center(), size * 1.3f, start->heading, 55, 45});

        const TexturePtr picture = Resources::Load<const Texture>(UIPopMissionPark::PicturePath(mission));
        if (picture) studio.Add(name + ", its picture", picture->GetImage());
    }
});

}  // namespace
}  // namespace velmora
