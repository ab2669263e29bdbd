// The answer to `state`.
#include "drive/Driver.h"
#include "drive/WidgetNames.h"
#include "engine/physics/Body.h"
#include "engine/render/Text3D.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Screens.h"
#include "game/data/DB.h"
#include "game/park/JibList.h"
#include "game/replay/CameraController.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterEdit.h"
#include "game/skater/SkaterGrind.h"
#include "game/skater/SkaterScore.h"
#include "game/skater/SkaterState.h"

namespace velmora {
namespace {

// Indexed by the value of grindType, as kCameras is by the camera's mode, so the names must stand
// in the order of those enums with none left out.
constexpr const char* kGrinds[] = {"NONE", "EDGE", "PIPE", "RAIL", "BOOST"};
constexpr const char* kCameras[] = {"SKATE",       "TABPARK",    "TABTRICK", "TABTOP", "DESIGN",
                                    "BATTLEPAUSE", "JETCOASTER", "CART",     "REPLAY"};

nlohmann::json describe(Vec3 v) {
    // Three bare numbers make a JSON array, such as [1.0,2.0,3.0], not an object.
    return {v.x, v.y, v.z};
}

// The name label and the outfit editor may be null and then give empty texts. The other parts are
// used unchecked, among them Tra, which the caller tests first.
nlohmann::json describe(const Skater& skater) {
    return {{"name", skater.UserName},
            {"label", skater.txmName ? skater.txmName->text : ""},
            {"wear", skater.skedi ? skater.skedi->GetStrData() : ""},
            {"bot", skater.IsAi},
            {"remote", skater.IsOtherPeer},
            {"state", SkaterState::NameOf(skater.skst->state)},
            {"clip", skater.skst->NextClip()},
            {"fallen", skater.OnRagdoll()},
            {"grind", kGrinds[static_cast<int>(skater.grind->grindType)]},
            {"position", describe(skater.Tra->Position())},
            {"velocity", describe(skater.Rigi->Velocity())},
            {"score", skater.score->SumExScore},
            {"battleScore", skater.score->TotalScoreBattle}};
}

}  // namespace

nlohmann::json DescribeGame() {
    const DB& db = DB::instance();
    Scene& scene = Scene::Current();
    const CameraController* camera = scene.FindComponent<CameraController>();
    const JibList* jibs = scene.FindComponent<JibList>();

    // An array from the start, since a default json value would print null when there is no
    // skater.
    nlohmann::json skaters = nlohmann::json::array();
    for (const Skater* skater : db.Skaters) {
        // Left-out slots close up, so a place in this list is not an index into db.Skaters: with
        // the second of three slots empty, the third skater comes second.
        if (skater && skater->Tra) skaters.push_back(describe(*skater));
    }

    // The state command merges these keys into an answer that already holds "ok", so a key of that
    // name here would overwrite it.
    return {{"scene", scene.Name()},
            {"mode", DB::NameOf(db.gameMode)},
            {"camera", camera ? kCameras[static_cast<int>(camera->mode)] : ""},
            {"coin", db.CurrentCoin},
            {"x", db.GetTotalX()},
            {"ex", db.CurrentEx},
            {"jibs", jibs ? jibs->GetJibsCount() : 0},
            {"texts", Screens::Current().VisibleTexts()},
            {"widgets", TouchableWidgets()},
            {"skaters", skaters}};
}

}  // namespace velmora
