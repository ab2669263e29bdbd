/*
 * Sets up and takes down the small scene behind each park picture. A caller fills a booth with
 * ground and jibs, adds the camera and aims it, then calls PhotographBooth last: that destroys the
 * booth, and with it the camera and the jibs that AddBoothPark returned.
 */
#include "content/park/PictureBooth.h"

#include "content/park/Finishes.h"
#include "content/park/Surroundings.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sun.h"
#include "engine/scene/Scene.h"
#include "game/park/JibCodec.h"
#include "game/park/JibList.h"
#include "game/park/ParkEditor.h"

namespace velmora {

void AddBoothGround(Object& booth, int floor) {
    constexpr float kTiling = 100;  // as the park's own ground has it
    MaterialPtr finish = FloorFinish(floor);
    // A copy, because the scale set next would otherwise change the finish for everything else
    // that uses it. An unknown floor falls back to the default one.
    auto tiled = MakeMaterial(*(finish ? finish : FloorFinish(kDefaultFloor)));
    tiled->textureScale = Vec2(kTiling);
    booth.AddChild("ground").Add<MeshRenderer>(GroundMesh(false), tiled).castShadows = false;
    AddSurroundings(booth.AddChild("surroundings"));
}

std::vector<Object*> AddBoothPark(Object& booth, const std::optional<JibListForJson>& park) {
    std::vector<Object*> placed;
    if (!park) return placed;
    for (const JJ& row : park->parkInfo) {
        const std::optional<Jib> jib = park->IsIntegerForm() ? DecodeJib(row) : DecodeOlderJib(row, std::nullopt);
        const auto prefab = jib && !jib->IsHidden() ? JibList::GetPrefab(jib->idPrefab) : nullptr;
        // Skipped rows leave no gap, so an index into the result is not an index into parkInfo.
        if (!prefab) continue;
        Object& object = Scene::Current().Instantiate(*prefab, &booth);
        object.SetPosition(jib->pos);
        object.SetEulerAngles(jib->rot);
        object.SetLocalScale(jib->sca);
        ParkEditor::toChangeTexEach(object, jib->Materials());
        placed.push_back(&object);
    }
    return placed;
}

Camera& AddBoothCamera(Object& booth) {
    Camera& camera = booth.AddChild("camera").Add<Camera>();
    // Switched off so that it takes no part in ordinary frames; it draws only when asked for an
    // image.
    camera.SetEnabled(false);
    camera.fieldOfView = 50;
    camera.shadowFocus = 30;
    camera.layers = {kBooth};
    return camera;
}

Image PhotographBooth(Object& booth, Camera& camera, float sunHeading, int width, int height) {
    Object& sunlight = booth.AddChild("sun");
    sunlight.SetEulerAngles({42, sunHeading, 0});
    sunlight.Add<Sun>();
    // Has to follow the last addition, since a child added later would not be on the booth's
    // layer.
    booth.SetLayerWithChildren(kBooth);
    Image image = camera.RenderToImage(width, height);
    booth.Destroy();
    return image;
}

}  // namespace velmora
