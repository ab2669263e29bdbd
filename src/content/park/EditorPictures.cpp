/*
 * Makes the park editor's thumbnails by building a small booth in the current scene, photographing
 * it and destroying it. Each texture family passes a parsed number to jibPicture or swatch, which
 * put a subject in the booth and work out its bounds; photograph then adds camera and lamp, frames
 * the subject and returns the image for asTexture to wrap.
 */
#include "content/park/EditorPictures.h"

#include "content/kit/MeshBuilder.h"
#include "content/park/Finishes.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sun.h"
#include "engine/scene/Scene.h"
#include "game/data/TextTools.h"
#include "game/park/JibList.h"

namespace velmora {
namespace {

constexpr int kSide = 160;  // pixels
// Keeps the rest of the scene out of the picture: the booth's objects are put on this layer, and
// its camera draws no other.
constexpr Layer kBooth{22};

// From the front left and above, as a player first sees a jib that is entered from -z.
constexpr float kYaw = 35, kPitch = 28;  // degrees
constexpr float kFieldOfView = 24;

Camera& addCamera(Object& booth) {
    Camera& camera = booth.AddChild("camera").Add<Camera>();
    // Disabled so that it takes no part in ordinary drawing; photograph asks it for its one image
    // directly.
    camera.SetEnabled(false);
    camera.fieldOfView = kFieldOfView;
    camera.layers = {kBooth};
    Object& lamp = booth.AddChild("lamp");
    lamp.SetEulerAngles({50, kYaw - 40, 0});
    Sun& light = lamp.Add<Sun>();
    light.shadows = false;
    light.intensity = 1.2f;
    return camera;
}

// The booth is gone again before anything else is drawn or simulated.
Image photograph(Object& booth, const Bounds& subject) {
    Camera& camera = addCamera(booth);
    Object& eye = camera.Owner();
    // The angles come before the position, which is worked out from the direction the camera then
    // faces.
    eye.SetEulerAngles({kPitch, kYaw, 0});
    const float radius = Length(subject.Size()) / 2;
    // Fits half the box's diagonal into half the field of view, with 2% to spare: a radius of 1 m
    // is seen from 1 / tan(12°) * 1.02, about 4.8 m.
    const float distance = radius / std::tan(Radians(kFieldOfView / 2)) * 1.02f;
    eye.SetPosition(subject.Center() - eye.Forward() * distance);
    camera.nearClip = std::max(0.05f, distance - radius * 1.5f);
    camera.shadowFocus = distance;
    // Comes after the camera, the lamp and the subject have been added, as it reaches the children
    // that exist at this point.
    booth.SetLayerWithChildren(kBooth);
    Image image = camera.RenderToImage(kSide, kSide, {.transparent = true});
    booth.Destroy();
    return image;
}

TexturePtr asTexture(std::string_view name, Image image) {
    // Clamped so that filtering at one edge doesn't blend in pixels from the opposite one.
    return std::make_shared<const Texture>(std::string(name), std::move(image), TextureOptions{TextureWrap::Clamp});
}

TexturePtr jibPicture(int kind) {
    const auto prefab = JibList::GetPrefab(kind);
    // Checked before the booth is made, so an unknown kind leaves nothing behind in the scene.
    if (!prefab) return nullptr;
    Object& booth = Scene::Current().AddObject("jibBooth");
    Object& jib = Scene::Current().Instantiate(*prefab, &booth);
    Bounds bounds;
    for (MeshRenderer* part : jib.GetAllInChildren<MeshRenderer>()) bounds.Add(part->WorldBounds());
    return asTexture(std::to_string(kind), photograph(booth, bounds));
}

// A rounded block shows a material's colour, its grain and its gloss at once.
TexturePtr swatch(std::string_view name, MaterialPtr finish, Vec3 size) {
    if (!finish) return nullptr;
    MeshBuilder builder(Mapping::Metres);
    builder.RoundedBox(kZero, size, 0.12f);
    Object& booth = Scene::Current().AddObject("finishBooth");
    booth.AddChild("swatch").Add<MeshRenderer>(builder.Build(), std::move(finish));
    Bounds bounds;
    bounds.Add(-size / 2.f);
    bounds.Add(size / 2.f);
    return asTexture(name, photograph(booth, bounds));
}

// Turns a maker that takes a number into one that takes the rest of a path. Text that isn't a
// number, or a negative one, gives null without calling `make`; upper limits are left to the
// maker.
template <typename Make>
void addFamily(const std::string& prefix, Make make) {
    Resources::AddFamily<const Texture>(prefix, [make](std::string_view rest) -> TexturePtr {
        const std::optional<int> id = ParseInt(rest);
        return id && *id >= 0 ? make(*id) : nullptr;
    });
}

}  // namespace

void RegisterEditorPictures() {
    addFamily("Thumbnail/jib/", jibPicture);
    addFamily("Thumbnail/finish/", [](int id) {
        return id < kJibFinishCount ? swatch(std::to_string(id), JibFinish(id), {1.6f, 1.1f, 1.6f}) : nullptr;
    });
    addFamily("Thumbnail/floor/", [](int id) {
        return id < kFloorFinishCount ? swatch(std::to_string(id), FloorFinish(id), {3, 0.4f, 3}) : nullptr;
    });
}

}  // namespace velmora
