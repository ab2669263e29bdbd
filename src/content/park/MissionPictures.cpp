#include "content/park/MissionPictures.h"

#include "content/park/City.h"
#include "content/park/Finishes.h"
#include "content/park/PictureBooth.h"
#include "content/park/Sea.h"
#include "content/park/WhiteVoid.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sky.h"
#include "engine/scene/Scene.h"
#include "game/data/DB.h"
#include "game/data/TextTools.h"
#include "game/skater/MissionStart.h"

namespace velmora {
namespace {

constexpr glm::ivec2 kSize{576, 432};  // the pop-up's frame
constexpr int kMissionCount = 20;

enum class Setting { Ground, Roofs, Sea, Void };

Setting settingOf(int mission) {
    return mission < 5 ? Setting::Ground : mission < 10 ? Setting::Roofs : mission < 15 ? Setting::Sea : Setting::Void;
}

void addSetting(Object& booth, int mission, int floor) {
    switch (settingOf(mission)) {
        case Setting::Ground: AddBoothGround(booth, floor); break;
        case Setting::Roofs: AddCity(booth, /*isSolid=*/false); break;
        case Setting::Sea: AddSea(booth); break;
        case Setting::Void:
            AddWhiteVoid(booth);
            if (mission == 18) AddRisingBalloons(booth);
            if (mission == 19) AddSpinningCrystals(booth);
            break;
    }
    const bool isVoid = settingOf(mission) == Setting::Void;
    booth.Add<Sky>(isVoid ? Atmosphere::Void(kVoidColor, kVoidHaze) : Atmosphere{});
}

// Looking the way the skater sets off, down over the start at the jibs that lie ahead of it. Without any, from
// behind the start at the setting.
void aim(Camera& camera, const MissionStart& start, const std::vector<Object*>& jibs) {
    constexpr float kFurthest = 100;  // m from the start
    constexpr float kPitch = 20;      // degrees down
    const Vec3 ahead = Yaw(start.heading) * kForward;
    Bounds inSight;
    inSight.Add(start.position);
    for (Object* jib : jibs) {
        const Vec3 out = jib->Position() - start.position;
        if (Dot(out, ahead) < -4 || Length(Horizontal(out)) > kFurthest) continue;
        for (MeshRenderer* part : jib->GetAllInChildren<MeshRenderer>()) inSight.Add(part->WorldBounds());
    }

    Object& eye = camera.Owner();
    eye.SetEulerAngles({kPitch, start.heading, 0});
    if (jibs.empty()) {
        eye.SetPosition(start.position - ahead * 16.f + kUp * 9.f);
        return;
    }
    const float radius = Length(inSight.Size()) * 0.38f;  // a sphere round them would leave too much sky and floor
    const float distance = std::max(radius / std::tan(Radians(camera.fieldOfView / 2)), 12.f);
    eye.SetPosition(inSight.Center() - eye.Forward() * distance);
    // Then up a little, to put the jibs below the middle and show the sky over them.
    eye.SetEulerAngles({kPitch - 9, start.heading, 0});
    camera.shadowFocus = distance;
}

// The booth is gone again before anything else is drawn or simulated.
Image photograph(int mission) {
    const std::optional<JibListForJson> park = ReadParkJson(DB::instance().MissionPark(mission));
    const MissionStart start = MissionStartOf(mission).value();

    Object& booth = Scene::Current().AddObject("missionBooth");
    addSetting(booth, mission, park ? park->idmg : kDefaultFloor);
    const std::vector<Object*> jibs = AddBoothPark(booth, park);

    Camera& camera = AddBoothCamera(booth);
    aim(camera, start, jibs);
    return PhotographBooth(booth, camera, start.heading + 35, kSize.x, kSize.y);
}

}  // namespace

void RegisterMissionPictures() {
    Resources::AddFamily<const Texture>("Texture/mission/mis_", [](std::string_view rest) -> TexturePtr {
        const std::optional<int> mission = ParseInt(rest);
        if (!mission || *mission < 0 || *mission >= kMissionCount) return nullptr;
        return std::make_shared<const Texture>(std::string(rest), photograph(*mission),
                                               TextureOptions{TextureWrap::Clamp});
    });
}

}  // namespace velmora
