// The amusement park: from above, from the skater's start, and each attraction.
#include "Studio.h"
#include "engine/scene/Scene.h"
#include "game/data/DB.h"
#include "game/park/ParkEditor.h"
#include "scenes/AmusementPark.h"
#include "scenes/ParkScenery.h"

namespace velmora {
namespace {

// `view` is filled in the order of View's fields: "the coaster" looks at (84, 6, -10) from 80
// away, with yaw 240, 22 degrees downwards and a field of view of 50.
struct Sight {
    const char* caption;
    View view;
};

// clang-format off
const Sight kSights[] = {
    {"from above",                  {{-5, 0, 5}, 330, 200, 62, 45}},
    {"from the start",              {{0, 1.6f, 20}, 10, 180, 3, 70}},
    {"behind the start",            {{0, 1.6f, 40}, 10, 0, 3, 70}},
    {"the coaster",                 {{84, 6, -10}, 80, 240, 22, 50}},
    {"the coaster's station",       {{66, 2.5f, -18}, 22, 210, 14, 55}},
    {"the coaster's drop",          {{80, 10, -2}, 34, 290, 8, 55}},
    {"the kart circuit",            {{5, 0, 92}, 110, 180, 40, 50}},
    {"the cart on the grid",        {{10, 0.6f, 66}, 8, 230, 14, 50}},
    {"the carousel",                {{-28, 3, 42}, 26, 200, 14, 50}},
    {"the big wheel",               {{-72, 14, 56}, 48, 260, 6, 50}},
    {"the rocking ship",            {{24, 6, -54}, 30, 240, 14, 50}},
    {"the hill and the pop-up bear", {{12, 1.5f, -38}, 30, 90, 12, 50}},
    {"the globe and its ramp",      {{-40, 5, -38}, 60, 200, 16, 50}},
    {"the tornado",                 {{-104, 8, 30}, 34, 250, 6, 50}},
    {"the pond's rafts",            {{-100, 1, -14}, 36, 200, 24, 50}},
    {"the ball pit",                {{-50, 1, 9}, 22, 240, 30, 50}},
    {"the pop-up bear",             {{2, 2, -38}, 14, 300, 10, 50}},
    {"the plaza",                   {{0, 1, 30}, 30, 150, 25, 55}},
    {"the throwing bear",           {{-6, 2.5f, 6}, 16, 150, 8, 50}},
    {"the mounds",                  {{-33, 1, -16}, 34, 200, 20, 50}},
    {"the curving ledge",           {{-20, 0.5f, 18}, 20, 160, 25, 50}},
};
// clang-format on

// The filter picks sights by the start of their captions: "the coaster".
const Sheet amusement("amusement", [](Studio& studio) {
    studio.columns = 3;
    studio.cell = {640, 400};
    // The studio's slab would otherwise lie under the whole park in these pictures. Shoot needs
    // only the camera, so nothing later misses it.
    studio.floor->Destroy();
    // Set before AddPark, so that whatever reads the mode while the park is built already finds
    // TOLL.
    DB::instance().gameMode = DB::GameMode::TOLL;
    AddAttractions(Scene::Current(), AddPark(Scene::Current()), nullptr);
    // The scene runs once, before the first picture. Shoot does not advance it, so all the
    // pictures show the same moment.
    studio.sandbox.RunSeconds(1);
    for (const Sight& sight : kSights) {
        // An empty filter matches every caption. "the coaster" picks three sights, its station and
        // drop among them, while "the pop" leaves out "the hill and the pop-up bear", which has
        // those words only further on.
        if (std::string_view(sight.caption).starts_with(studio.filter)) studio.Shoot(sight.caption, sight.view);
    }
});

}  // namespace
}  // namespace velmora
