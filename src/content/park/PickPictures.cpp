/*
 * Makes a featured park's picture when its name is loaded. The owner's id is checked, the saved
 * park is read, and a booth is built in the current scene, photographed and destroyed, all within
 * that one load. The jibs have to be placed before aim can measure them, and the sun's heading
 * depends on the yaw that aim returns.
 */
#include "content/park/PickPictures.h"

#include <algorithm>

#include "content/park/Finishes.h"
#include "content/park/PictureBooth.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sky.h"
#include "engine/scene/Scene.h"

namespace velmora {
namespace {

constexpr int kSide = 512;
constexpr float kTall = 8;  // m; a park with a jib this high is seen looking towards it

Bounds boundsOf(const std::vector<Object*>& jibs) {
    Bounds bounds;
    for (Object* jib : jibs) {
        for (MeshRenderer* part : jib->GetAllInChildren<MeshRenderer>()) bounds.Add(part->WorldBounds());
    }
    return bounds;
}

// From above and to one side, the middle of the park in the square. A park that rises to a drop is seen from the far
// side of the drop, so that it stands behind the rest.
float aim(Camera& camera, const std::vector<Object*>& jibs) {
    constexpr float kPitch = 32;  // degrees down
    const Bounds all = boundsOf(jibs);
    Object& eye = camera.Owner();
    float yaw = 35;
    // Without a mesh to measure, the camera looks at the origin from 30 m away.
    if (all.IsEmpty()) {
        eye.SetEulerAngles({kPitch, yaw, 0});
        eye.SetPosition(-eye.Forward() * 30.f);
        return yaw;
    }
    Bounds tallest;
    for (Object* jib : jibs) {
        const Bounds one = boundsOf({jib});
        if (!one.IsEmpty() && one.max.y > kTall && (tallest.IsEmpty() || one.max.y > tallest.max.y)) tallest = one;
    }
    if (!tallest.IsEmpty()) {
        const Vec3 towards = tallest.Center() - all.Center();
        // A drop towards +x gives atan2(1, 0), or 90 degrees, and so a yaw of 115. Within 1 m of
        // the middle the direction means little, and the yaw stays 35.
        if (Length(Horizontal(towards)) > 1) yaw = Degrees(std::atan2(towards.x, towards.z)) + 25;
    }

    eye.SetEulerAngles({kPitch, yaw, 0});
    const float radius = std::max({all.Size().x, all.Size().y, all.Size().z}) * 0.34f;
    // With a 50 degree view, a park 60 m long gives a radius of 20.4 m and a distance of about 44
    // m. Below about 27 m in length the 20 m minimum takes over.
    const float distance = std::max(radius / std::tan(Radians(camera.fieldOfView / 2)), 20.f);
    eye.SetPosition(all.Center() - eye.Forward() * distance);
    camera.shadowFocus = distance;
    return yaw;
}

Image photograph(const std::optional<JibListForJson>& park) {
    Object& booth = Scene::Current().AddObject("pickBooth");
    AddBoothGround(booth, park ? park->idmg : kDefaultFloor);
    booth.Add<Sky>(Atmosphere{});
    const std::vector<Object*> jibs = AddBoothPark(booth, park);

    Camera& camera = AddBoothCamera(booth);
    const float yaw = aim(camera, jibs);
    return PhotographBooth(booth, camera, yaw + 35, kSide, kSide);
}

bool isOwnerId(std::string_view owner) {
    // The id becomes part of a file name, so a dot, a slash or even a capital letter is refused
    // before a path is built.
    return !owner.empty() && owner.size() <= 64 &&
           std::ranges::all_of(owner, [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

}  // namespace

void RegisterPickPictures() {
    Resources::AddFamily<const Texture>("Texture/pick/pp_", [](std::string_view owner) -> TexturePtr {
        if (!isOwnerId(owner)) return nullptr;
        const Path file = AssetFolder() / "cloud" / "vm-json-pick" / ("pjp_" + std::string(owner) + ".json");
        std::optional<JibListForJson> park;
        try {
            if (const std::optional<std::string> text = ReadFile(file, kLargestParkText)) park = ReadParkJson(*text);
        } catch (const FileError&) {
        }
        // A file that cannot be read ends here too, because the catch leaves `park` empty. There
        // is then no picture at all, rather than one of bare ground.
        if (!park) return nullptr;
        return std::make_shared<const Texture>("pp_" + std::string(owner), photograph(park),
                                               TextureOptions{TextureWrap::Clamp, /*mipmaps=*/false});
    });
}

}  // namespace velmora
