// velmora-cloud-objects OUT_DIR: writes the objects that the operators put into the cloud's read-only buckets, a folder
// for each bucket: the featured parks' files and pictures, and the bots' faces.
#include <fmt/core.h>

#include "content/Content.h"
#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/online/PickParks.h"
#include "game/park/JibList.h"
#include "game/park/ParkEditor.h"
#include "game/park/ParkJson.h"
#include "game/ui/PictureController.h"
#include "scenes/ParkScenery.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

constexpr glm::ivec2 kScreen{1280, 720};  // the picture is the middle square of a screen, as a release takes it
constexpr float kTall = 8;                // m; a park with a jib this high is seen looking towards it

Bounds boundsOf(const std::vector<Object*>& jibs) {
    Bounds bounds;
    for (Object* jib : jibs) {
        for (MeshRenderer* part : jib->GetAllInChildren<MeshRenderer>()) bounds.Add(part->WorldBounds());
    }
    return bounds;
}

// From above and to one side, the whole park in the square. A park that rises to a drop is seen from the far side of
// the drop, so that it stands behind the rest.
void aim(Camera& camera, const std::vector<Object*>& jibs) {
    constexpr float kPitch = 32;  // degrees down
    const Bounds all = boundsOf(jibs);
    float yaw = 35;
    Bounds tallest;
    for (Object* jib : jibs) {
        const Bounds one = boundsOf({jib});
        if (!one.IsEmpty() && one.max.y > kTall && (tallest.IsEmpty() || one.max.y > tallest.max.y)) tallest = one;
    }
    if (!tallest.IsEmpty()) {
        const Vec3 towards = tallest.Center() - all.Center();
        if (Length(Horizontal(towards)) > 1) yaw = Degrees(std::atan2(towards.x, towards.z)) + 25;
    }

    Object& eye = camera.Owner();
    eye.SetEulerAngles({kPitch, yaw, 0});
    // The square sees the middle of the park; its corners may leave the picture.
    const float radius = std::max({all.Size().x, all.Size().y, all.Size().z}) * 0.34f;
    const float distance = std::max(radius / std::tan(Radians(camera.fieldOfView / 2)), 20.f);
    eye.SetPosition(all.Center() - eye.Forward() * distance);
    camera.shadowFocus = distance;
}

void writeObject(const Path& folder, const std::string& name, std::string_view bytes) {
    std::filesystem::create_directories(folder);
    ReplaceFile(folder / name, bytes);
}

void writePickParks(const Path& out, ParkEditor& editor, Sandbox& sandbox, Camera& camera) {
    for (const PickPark& row : kPickParks) {
        const std::string owner(row.ownerName);
        const Path file = AssetFolder() / "parks" / "featured" / (owner + ".json");
        const std::optional<std::string> text = ReadFile(file);
        const std::optional<JibListForJson> park = text ? ReadParkJson(*text) : std::nullopt;
        if (!park) throw std::runtime_error(fmt::format("{} is missing or is no park", file.string()));

        // As a release sends it: the game's own one-line form.
        const std::string released = WriteParkJson(*park);
        writeObject(out / "vm-json-pick", "pjp_" + owner + ".json", released);

        editor.HidePark();
        editor.deployPark(released);
        sandbox.RunSeconds(1);
        aim(camera, editor.jibList->PlacedObjects());
        const Image screen = camera.RenderToImage(kScreen.x, kScreen.y);
        writeObject(out / "vm-img-pick", "pp_" + owner + ".jpg",
                    PictureController::Encode(PictureController::Kind::Park, screen));
        fmt::print("{} {}\n", owner, park->parkInfo.size());
    }
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) try {
    using namespace velmora;
    if (argc != 2) {
        fmt::print(stderr, "usage: velmora-cloud-objects OUT_DIR\n");
        return 2;
    }
    Sandbox sandbox;
    RegisterContent();
    DB& db = DB::instance();
    db.gameMode = DB::GameMode::OTHERPARK;
    db.ParkID = 1;
    ParkEditor& editor = AddPark(Scene::Current());
    editor.Init();
    Camera& camera = Scene::Current().AddObject("camera").Add<Camera>();
    camera.fieldOfView = 50;

    writePickParks(argv[1], editor, sandbox, camera);
    // TODO(Bots): the roster's faces, "vm-img-face-bot/f_<bot user name>.jpg", each framed as UIController::CaptureFace
    // frames the player's and encoded as PictureController::Kind::Face.
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "velmora-cloud-objects: {}\n", error.what());
    return 1;
}
