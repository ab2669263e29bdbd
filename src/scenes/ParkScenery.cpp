#include "scenes/ParkScenery.h"

#include <utility>

#include "content/park/City.h"
#include "content/park/Finishes.h"
#include "content/park/Gizmos.h"
#include "content/park/Sea.h"
#include "content/park/Surroundings.h"
#include "content/park/WhiteVoid.h"
#include "content/skater/Effects.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sky.h"
#include "engine/render/Sun.h"
#include "engine/render/Text3D.h"
#include "engine/scene/Scene.h"
#include "game/park/JibList.h"
#include "game/park/ParkEditor.h"
#include "game/park/ParkGenerator.h"

namespace velmora {
namespace {

Object& addGround(Scene& scene, const char* name, bool isUnderside) {
    Object& ground = scene.AddObject(name);
    ground.Add<MeshRenderer>(GroundMesh(isUnderside), FloorFinish(kDefaultFloor)).castShadows = false;
    return ground;
}

// Thick and tall, so that nothing gets through or over them at any speed.
Object& addWalls(Scene& scene) {
    constexpr float kThickness = 50;
    constexpr float kHeight = 4000;
    Object& walls = scene.AddObject("fallguard");
    for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
        Object& wall = walls.AddChild("wallguard", Yaw(yaw) * kForward * ((kGroundSide + kThickness) / 2));
        wall.SetLocalEulerAngles({0, yaw, 0});
        wall.Add<BoxCollider>(Vec3(kGroundSide + 2 * kThickness, kHeight, kThickness));
    }
    return walls;
}

void addSkies(Scene& scene, ParkEditor& editor) {
    Object& sun = scene.AddObject("Sun");
    // On the face of a skater who is posed for the menu, and from the side on one who sets off from the start.
    sun.SetEulerAngles({44, 165, 0});
    sun.Add<Sun>();

    editor.skySunny = scene.AddObject("skySunny").Add<Sky>().Owner();
    editor.skyWhite = scene.AddObject("skyWhite").Add<Sky>(Atmosphere::Void(kVoidColor, kVoidHaze)).Owner();
    editor.skyWhite->SetActive(false);
}

// Builds its object's scenery the first time that it is shown. Only some missions show each one, and the city alone
// is some ten megabytes of meshes.
class SceneryOnShow final : public Component {
public:
    explicit SceneryOnShow(void (*add)(Object&)) : add_(add) {}

private:
    void onEnable() override {
        if (add_) std::exchange(add_, nullptr)(Owner());
    }

    void (*add_)(Object&);
};

// Only the missions show these, and ParkEditor switches them on.
Object& addMissionScenery(Scene& scene, const char* name, void (*add)(Object&)) {
    Object& scenery = scene.AddObject(name);
    scenery.SetActive(false);
    scenery.Add<SceneryOnShow>(add);
    return scenery;
}

void addMissionSceneries(Scene& scene, ParkEditor& editor) {
    editor.goCity = addMissionScenery(scene, "city", [](Object& city) { AddCity(city, /*isSolid=*/true); });
    editor.goSea = addMissionScenery(scene, "sea", AddSea);
    editor.goWhite = addMissionScenery(scene, "white", AddWhiteVoid);
    editor.goWhiteGimA = addMissionScenery(scene, "whiteGimA", AddRisingBalloons);
    editor.goWhiteGimB = addMissionScenery(scene, "whiteGimB", AddSpinningCrystals);
}

void addGizmos(Scene& scene, ParkEditor& editor) {
    const EditorGizmos gizmos = AddEditorGizmos(scene.AddObject("EditorGizmos"));
    editor.cursorMove = *gizmos.move;
    editor.cursorRot = *gizmos.rot;
    editor.cursorRotHoriz = *gizmos.rotHoriz;
    editor.cursorScale = *gizmos.scale;
    editor.cursorScaleAll = *gizmos.scaleAll;
    editor.txAngle = *gizmos.angle;
    editor.txAngleHoriz = *gizmos.angleHoriz;
    editor.txScale = *gizmos.scaleText;
    editor.txScaleAll = *gizmos.scaleAllText;
    editor.goCys = *gizmos.surfaces;
    editor.goCyXinc = *gizmos.surfaceX;
    editor.goCyYinc = *gizmos.surfaceY;
    editor.goCyZinc = *gizmos.surfaceZ;
    editor.warpLine = *gizmos.warpLine;
}

}  // namespace

ParkEditor& AddPark(Scene& scene) {
    Object& root = scene.AddObject("ParkEditor");
    ParkEditor& editor = root.Add<ParkEditor>();
    editor.generator = root.Add<ParkGenerator>();
    editor.generator->editor = editor;
    editor.adMat = Resources::Load<Material>("Material/adMat");
    addSkies(scene, editor);

    constexpr float kGroundDepth = 20;  // m; a skater who is put a little into it comes out on top
    editor.goGround = addGround(scene, "ground", /*isUnderside=*/false);
    editor.goGround->tag = "Ground";
    editor.goGround->Add<BoxCollider>(Vec3(kGroundSide, kGroundDepth, kGroundSide), kDown * (kGroundDepth / 2));
    root.Add<JibList>().groundRenderer = editor.goGround->Require<MeshRenderer>();

    editor.goGroundBF = addGround(scene, "groundBF", /*isUnderside=*/true);
    editor.goFallguard = addWalls(scene);
    editor.goFloor = scene.AddObject("floor");
    AddSurroundings(*editor.goFloor);
    addMissionSceneries(scene, editor);
    addGizmos(scene, editor);
    scene.AddObject("splash").Add<ParticleEffect>(SplashStyle()).Owner().SetRotation(LookRotation(kUp, kBack));
    return editor;
}

}  // namespace velmora
