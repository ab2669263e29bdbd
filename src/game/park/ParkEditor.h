// Turns a park text into placed jibs and back. It sits on the park root, beside the JibList.
//
// A jib that is removed is only hidden, and the next jib of its kind uses the object again.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/park/Jib.h"

namespace velmora {

class CameraController;
class JibList;
class ParkGenerator;
struct JibListForJson;
struct Material;
struct Prefab;

class ParkEditor : public Component {
public:
    static constexpr int NumJibMax = 200;  // in the own park

    enum Tab { kTabFloor, kTabBank, kTabEdge, kTabRail, kTabContainer };

    // ---- Set by the scene ----

    Handle<ParkGenerator> generator;
    Handle<CameraController> cameraController;  // where the park can be designed
    Handle<Object> goGround, goGroundBF, goFallguard, goFloor;
    Handle<Object> goCity, goSea, goWhite, goWhiteGimA, goWhiteGimB;  // the missions' scenery, where a scene has it
    Handle<Object> skySunny, skyWhite;
    std::shared_ptr<Material> adMat;

    // ---- State ----

    Handle<JibList> jibList;
    Handle<Object> SelectTransform;  // the selected jib, which is also the one placed last
    int SelectIdp = 0;
    Vec3 TempCenter;  // the middle of the park, around which skaters spawn

    // ---- Whole parks (ParkEditorDeploy.cpp). A text that can't be read changes nothing, and gives false. ----

    // Builds the scene's first park. The own park comes from its file, or is generated and saved.
    void Init();
    // Adds a park's jibs to the scene.
    bool deployPark(std::string_view json);
    // Replaces the park on show by the one that DB::ParkID names.
    bool ChangePark();
    void ChangeParkForReplay(const JibListForJson& jibListForJson);
    // Saves the scene as the own park. False when the file could not be written.
    bool ReservePark();
    void HidePark();
    void AppearPark();

    // ---- Single jibs (ParkEditor.cpp) ----

    // Places a jib, or a pair of warp gates, and makes it SelectTransform. Throws std::invalid_argument for a kind that
    // has no model.
    void AppearJib(int idp, bool zoom);
    void PlaceJib(int idp, Vec3 position, Vec3 angles, Vec3 scale = kOne);
    // The full pipe and the three manual pads that every own park starts with.
    void PlaceWelcomeJibs();
    void removeJib(Object& t);
    void SelectEnd();

    // Touch colliders let a finger pick a jib; they are on only in design mode.
    void activateTouch(bool ist);
    static void activateTouchSingle(Object& go, bool ist);
    void ActivateRunPlate(bool isa);

    // Where the gates that belong to no pair stand, by deploy id.
    std::vector<Vec3> GetAllWarps() const;

    // ---- Materials and scenery (ParkEditorLooks.cpp) ----

    // Changes the floor, or one slot of the selected jib, or with no selection of every jib.
    void ToChangeTex(int tab, int id);
    static void toChangeTexEach(Object& tra, const MaterialIds& ids);
    static void setMatToTra(int idp, Object& tra, const MaterialIds& matIds);
    void changeGround(int id);
    void changeGroundTilling(float s);

private:
    struct KindInUse {
        std::shared_ptr<const Prefab> prefab;  // held, so that its meshes are not released and built again
        MaterialIds defaultMaterials;
    };

    void onStep() override;

    void openOwnPark();
    void deploy(const JibListForJson& park);
    bool placeRows(const JibListForJson& park, bool isReplay);
    void finishDeploy(const JibListForJson& park);
    void applyRow(const Jib& row);

    Object& takeObject(int idp, std::optional<Vec3> position);
    void setWarpTwin();
    void setPose(Vec3 position, Vec3 angles, Vec3 scale);
    void setColScale(int jaid);

    void switchScenery();
    static bool showsAds();
    void showAd(int index);

    Handle<Object> pendingWarp_;  // the twin of the gate placed last, until a row claims it
    std::map<int, KindInUse> kinds_;
    float groundTiling_ = 100;

    int tick_ = 0;
    int cntChangeAd_ = 0;
    int indexAd_ = 0;
};

}  // namespace velmora
