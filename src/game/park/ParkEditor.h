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
class LineRenderer;
class ParkGenerator;
class Text3D;
class UIEditPark;
struct JibListForJson;
struct Material;
struct Prefab;
struct RayHit;

class ParkEditor : public Component {
public:
    static constexpr int NumJibMax = 200;  // in the own park

    enum Tab { kTabFloor, kTabBank, kTabEdge, kTabRail, kTabContainer };

    // ---- Set by the scene ----

    Handle<ParkGenerator> generator;
    Handle<CameraController> cameraController;  // where the park can be designed
    Handle<UIEditPark> uiEditPark;
    Handle<LineRenderer> warpLine;  // from the selected gate's twin to it
    // The gizmos about the selection, whose handles are colliders tagged "Cursor", and their read-outs.
    Handle<Object> cursorMove, cursorRot, cursorRotHoriz, cursorScale, cursorScaleAll;
    Handle<Text3D> txAngle, txAngleHoriz, txScale, txScaleAll;
    // The surfaces that a finger drags a handle over: the three, tagged "CursorCys", lie along an axis each.
    Handle<Object> goCys, goCyXinc, goCyZinc, goCyYinc;
    Handle<Object> goGround, goGroundBF, goFallguard, goFloor;
    Handle<Object> goCity, goSea, goWhite, goWhiteGimA, goWhiteGimB;  // the missions' scenery, where a scene has it
    Handle<Object> skySunny, skyWhite;
    std::shared_ptr<Material> adMat;

    // ---- State ----

    Handle<JibList> jibList;
    Handle<Object> SelectTransform;  // the selected jib, which is also the one placed last
    int SelectIdp = 0;
    Vec3 TempCenter;  // the middle of the park, around which skaters spawn

    enum class ModeCursor { NONE, DIRECT, MOVE_X, MOVE_Y, MOVE_Z, ROT_X, ROT_Y, ROT_Z, SCALE_X, SCALE_Y, SCALE_Z };
    ModeCursor modeCursor = ModeCursor::NONE;
    bool OnDesign = false;
    static constexpr float maxScale = 10;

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
    // Whether the own park can take one more of the kind: a gate comes with its twin.
    bool HasRoomFor(int idp) const;

    // Touch colliders let a finger pick a jib; they are on only in design mode.
    void activateTouch(bool ist);
    static void activateTouchSingle(Object& go, bool ist);
    void ActivateRunPlate(bool isa);

    // Where the gates that belong to no pair stand, by deploy id.
    std::vector<Vec3> GetAllWarps() const;

    // ---- Edits of the selection and the park (ParkEditorEdits.cpp) ----

    // Places a copy beside the selection. False, deselecting, for a kind whose stock is limited.
    bool Duplicate();
    void ToRemove();
    // One step back or forth; the jib that it moves is then selected, unless it went away.
    void ToUnRedo(bool isUndo);
    // How far the park reaches from the origin along x or z.
    float GetDistancePark();
    static bool IsGlowPrefab(int idp);

    // ---- Design mode: selecting and the gizmos (ParkEditorTouch.cpp, ParkEditorGizmos.cpp) ----

    void InitDesign();
    void End();
    // Selects SelectTransform, whose kind is SelectIdp.
    void marking();
    void SelectEnd();
    void ToMove();
    void ToRot();
    void ToScale();
    // Keeps the gizmos the same size on screen, at `dis` m from the camera.
    void CursorScaling(float dis, bool all);
    static bool isRestrictRotate(int idp);
    static bool isRestrictScale(int idp);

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
    void onFrame() override;

    // ParkEditorEdits.cpp
    void applyState(const Jib& state, std::map<int, int>& placedChange);
    void changeStock(int idp, int placedChange);

    // ParkEditorTouch.cpp
    void press();
    void hold();
    void release();
    void pickJib(Object& hit);
    void showWarpLine();

    // ParkEditorGizmos.cpp
    void setCursor(ModeCursor m);
    void pressHandle(const RayHit& handle);
    void dragSelection(const std::vector<RayHit>& hits);
    void moveBy(Vec3 drag);
    void turnBy(Vec3 drag);
    void scaleBy(Vec3 drag);
    void cursorScalingCys();
    Vec3 dragAxis() const;
    void turnGizmosLikeSelection();
    void hideReadOuts();
    Object* surfaceOf(ModeCursor m) const;

    void openOwnPark();
    void deploy(const JibListForJson& park);
    bool placeRows(const JibListForJson& park, bool isReplay);
    void finishDeploy(const JibListForJson& park);
    void applyRow(const Jib& row);

    Object& takeObject(int idp, std::optional<Vec3> position);
    void setWarpTwin();
    void setPose(Vec3 position, Vec3 angles, Vec3 scale);
    static void setColScale(Object& jib, int jaid);

    void switchScenery();
    static bool showsAds();
    void showAd(int index);

    Handle<Object> pendingWarp_;  // the twin of the gate placed last, until a row claims it

    // The gesture under way
    bool onUiPush_ = false;                   // it began on a screen control
    std::optional<std::string> startTag_;     // of what it began on; none when there was nothing to act on
    Handle<Object> startObject_;              // the jib it began on
    Vec3 defPos_, defRot_, defScale_ = kOne;  // the selection's, when the gesture began
    Vec3 defPointGround_;
    std::optional<float> localStartPoint_;  // along the drag surface, in its units
    Handle<Object> activeSurface_;
    std::map<int, KindInUse> kinds_;
    float groundTiling_ = 100;

    int tick_ = 0;
    int cntChangeAd_ = 0;
    int indexAd_ = 0;
};

}  // namespace velmora
