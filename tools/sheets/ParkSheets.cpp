// The jibs, their materials, generated parks and the battle arenas.
#include <fmt/core.h>

#include "Studio.h"
#include "content/jibs/JibKinds.h"
#include "content/park/Finishes.h"
#include "content/park/Posters.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/BuiltInParks.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/data/TextTools.h"
#include "game/online/PickParks.h"
#include "game/park/JibList.h"
#include "game/park/ParkEditor.h"
#include "game/park/ParkGenerator.h"
#include "scenes/ParkScenery.h"
#include "support/Arenas.h"

namespace velmora {
namespace {

// Uses the jib up: it is destroyed after its picture, so that the next one stands alone, and
// callers must not touch it afterwards.
void shootJib(Studio& studio, const std::string& caption, Object& jib) {
    Bounds bounds;
    for (MeshRenderer* part : jib.GetAllInChildren<MeshRenderer>()) bounds.Add(part->WorldBounds());
    // Frames the jib together with the floor beneath it. One that is 2 by 2 and reaches 1 high has
    // a diagonal of 3, so the camera stands 5.1 away and aims at a height of 0.5.
    bounds.min.y = 0;
    studio.Shoot(caption, {bounds.Center(), Length(bounds.Size()) * 1.7f, -35, 26});
    jib.Destroy();
}

// The filter lists kinds: "8,9,10".
const Sheet jibs("jibs", [](Studio& studio) {
    const std::optional<std::vector<int>> chosen = ParseIntList(studio.filter);
    studio.columns = chosen ? 4 : 10;
    studio.cell = chosen ? glm::ivec2(480, 340) : glm::ivec2(200, 150);
    for (const int kind : chosen.value_or(JibKinds()))
        shootJib(studio, std::to_string(kind), Scene::Current().Instantiate(*JibList::GetPrefab(kind)));
});

const Sheet finishes("finishes", [](Studio& studio) {
    studio.columns = 9;
    studio.cell = {220, 160};
    for (int id = 0; id < kJibFinishCount; ++id) {
        // Picks a jib that can wear the finish. The bank slot is tried first, so a finish that
        // fits both bank and rail is shown on kind 8.
        const int kind = JibList::FitsSlot(id, kBankSlot) ? 8 : JibList::FitsSlot(id, kRailSlot) ? 25 : 44;
        Object& jib = Scene::Current().Instantiate(*JibList::GetPrefab(kind));
        ParkEditor::toChangeTexEach(jib, {id, -1, id, id});
        shootJib(studio, fmt::format("jib {}", id), jib);
    }
    for (int i = 0; i < kPosterCount; ++i)
        studio.Add("poster", Resources::Load<const Texture>(fmt::format("Texture/ads/{}", i))->GetImage());

    // The slab goes only now: the jibs above stood on it, but here it would get in the way of the
    // park's own ground.
    studio.floor->Destroy();
    ParkEditor& editor = AddPark(Scene::Current());
    for (int id = 0; id < kFloorFinishCount; ++id) {
        editor.changeGround(id);
        studio.Shoot(fmt::format("floor {}", id), {kZero, 5, 20, 25, 60});
    }
});

// The filter is the first of three seeds.
const Sheet parks("parks", [](Studio& studio) {
    studio.columns = 3;
    studio.cell = {660, 380};
    studio.floor->Destroy();
    ParkEditor& editor = AddPark(Scene::Current());
    editor.Init();

    // Without a number the seeds are 1, 2 and 3; "7" gives 7, 8 and 9.
    const int first = ParseInt(studio.filter).value_or(1);
    for (int seed = first; seed < first + 3; ++seed) {
        editor.HidePark();
        // Seeded anew right before generating, so that a park does not depend on how many numbers
        // the parks before it drew. Seed 8 gives the same park whether it comes first or second.
        Launch::Current().random = RandomSource(seed);
        editor.generator->Generate(false);
        studio.sandbox.RunSeconds(1);
        studio.Shoot(fmt::format("seed {}, from above", seed), {{-5, 0, -5}, 230, 300, 55, 45});
        studio.Shoot("the centre block", {kZero, 48, 230, 20, 45});
        studio.Shoot("riding in", {{80, 1.8f, 10}, 22, 245, 0, 60});
    }
});

// As a camera at `eye` that looks at `target` would see it.
View sightOf(const arenas::Sight& sight, float fieldOfView) {
    // Shoot steps back from the target by the distance, which brings the camera to `eye` again.
    // Yaw is measured from +z towards +x, and the height is negated because a View's pitch counts
    // downwards. The eye and target must differ, or the division has no meaning.
    const Vec3 look = sight.target - sight.eye;
    const float distance = Length(look);
    return {sight.target, distance, Degrees(std::atan2(look.x, look.z)), Degrees(std::asin(-look.y / distance)),
            fieldOfView};
}

// The top of whatever a skater who drops in at `slot` comes down on.
float landingHeight(Vec3 slot) {
    // Starts well above the slot so that tall jibs are met from their top. The first hit that
    // counts is returned, which relies on the hits coming nearest first; triggers and objects
    // tagged "RunPlate" are passed over.
    for (const RayHit& hit : Physics::RaycastAll(slot + kUp * arenas::kHighestDrop, kDown)) {
        if (!hit.collider->IsTrigger() && !hit.object->HasTag("RunPlate")) return hit.point.y;
    }
    // With nothing solid below, the ground counts as height 0.
    return 0;
}

// The filter is one arena's number.
const Sheet arenaSheet("arenas", [](Studio& studio) {
    constexpr float kEyeHeight = 1.6f;  // m, a rider's
    const std::optional<int> chosen = ParseInt(studio.filter);
    studio.columns = chosen ? 2 : 4;
    studio.cell = chosen ? glm::ivec2(960, 540) : glm::ivec2(480, 270);
    studio.floor->Destroy();
    DB& db = DB::instance();
    db.gameMode = DB::GameMode::BATTLE;
    db.ParkID = 2;
    ParkEditor& editor = AddPark(Scene::Current());

    const int first = chosen.value_or(0);
    // Init puts up the park that is set here, so this has to come first. A number outside the list
    // makes `at` throw, which ends the program with an error.
    db.dbJib->JsonParkBattle = db.jsonBattle->parks.at(first);
    editor.Init();
    for (int arena = first; arena <= chosen.value_or(arenas::kCount - 1); ++arena) {
        // The first arena already stands from Init; only the later ones replace the park before
        // them.
        if (arena != first) {
            editor.HidePark();
            editor.deployPark(db.jsonBattle->parks.at(arena));
        }
        studio.sandbox.RunSeconds(1);
        // A pitch of 90 looks straight down.
        studio.Shoot(fmt::format("battle {}, from above", arena), {kZero, 150, 0, 90, 48});
        studio.Shoot("three against three, paused", sightOf(arenas::kPauseView, 60));
        studio.Shoot("ten skaters, paused", sightOf(arenas::kCrowdPauseView, 60));
        const Vec3 slot = arenas::StartSlots(arena).front();
        // Takes the place from the slot but the height from what lies below it, since the slot
        // itself may hang in the air.
        const Vec3 eye(slot.x, landingHeight(slot) + kEyeHeight, slot.z);
        // Aims 30 ahead and 3 down, which sightOf turns into yaw 0 and a pitch of about 5.7
        // degrees.
        studio.Shoot("from a start line", sightOf({eye, eye + kForward * 30.f - kUp * 3.f}, 70));
    }
});

// The featured parks from above, four to a row; the filter is the first row of the built-in list to show.
const Sheet featuredSheet("featured", [](Studio& studio) {
    studio.columns = 4;
    studio.cell = {480, 360};
    studio.floor->Destroy();
    DB& db = DB::instance();
    db.gameMode = DB::GameMode::OTHERPARK;
    db.ParkID = 1;
    ParkEditor& editor = AddPark(Scene::Current());
    editor.Init();

    const int first = ParseInt(studio.filter).value_or(0);
    // Twelve parks make three rows of the sheet; near the end of the list there are fewer.
    for (int row = first; row < std::min(first + 12, kPickParkCount); ++row) {
        const std::string owner(kPickParks[row].ownerName);
        const std::optional<std::string> text =
            ReadFile(AssetFolder() / "cloud" / "vm-json-pick" / ("pjp_" + owner + ".json"));
        // Done even when the file can't be read, so that the picture doesn't show the previous
        // park under this one's name.
        editor.HidePark();
        if (text) editor.deployPark(*text);
        studio.sandbox.RunSeconds(1);
        Bounds bounds;
        for (Object* jib : editor.jibList->PlacedObjects()) {
            for (MeshRenderer* part : jib->GetAllInChildren<MeshRenderer>()) bounds.Add(part->WorldBounds());
        }
        // The camera's distance follows the longer side: a park of 80 by 60 is seen from 100 away.
        // An empty one has no bounds to measure, so it is seen from 125 around the origin.
        const float span = bounds.IsEmpty() ? 100 : std::max(bounds.Size().x, bounds.Size().z);
        studio.Shoot(fmt::format("{} {}", row, kPickParks[row].ownerDisplayName),
                     {bounds.IsEmpty() ? kZero : bounds.Center(), span * 1.25f, 30, 62, 50});
    }
});

}  // namespace
}  // namespace velmora
