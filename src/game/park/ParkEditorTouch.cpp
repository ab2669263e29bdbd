// Design mode: a tap on a jib selects it, a drag on a handle changes it, and any other drag pans the camera.
#include <algorithm>
#include <ranges>

#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/widgets/Screens.h"
#include "game/park/JibList.h"
#include "game/park/JibParts.h"
#include "game/park/ParkEditor.h"
#include "game/replay/CameraController.h"
#include "game/ui/UIEditPark.h"

namespace velmora {
namespace {

constexpr float kDesignTiling = 10;  // the ground's texture, larger, so that distances can be judged from above
constexpr float kPlayTiling = 100;

// Returns every hit along the ray, not just the front one, so that callers can look past a jib for
// a handle or the ground.
std::vector<RayHit> hitsUnder(const Camera& camera, Vec2 pointer) {
    const Ray ray = camera.ScreenPointToRay(pointer);
    return Physics::RaycastAll(ray.origin, ray.direction);
}

// Takes the first match in the order of the hits. The pointer leads into the caller's vector, so
// it holds only while that vector lives unchanged; null means that no hit has the tag.
const RayHit* firstTagged(const std::vector<RayHit>& hits, std::string_view tag) {
    const auto hit = std::ranges::find_if(hits, [tag](const RayHit& h) { return h.object && h.object->HasTag(tag); });
    return hit == hits.end() ? nullptr : &*hit;
}

// The layer that SelectEnd() gives back after marking() has moved a part to TransparentFX.
Layer restingLayer(int idp) {
    return ParkEditor::IsGlowPrefab(idp) ? Layer::Glow : Layer::Default;
}

// The layer says how a part is drawn; its colliders keep theirs.
void drawOn(Object& part, Layer layer) {
    part.SetLayer(layer);
    for (Object* child : part.Children()) {
        if (child->name == "detail") child->SetLayer(layer);
    }
}

}  // namespace

void ParkEditor::InitDesign() {
    activateTouch(true);
    OnDesign = true;
    // The tiling is also kept in groundTiling_, so a ground material chosen while designing gets
    // the same scale.
    changeGroundTilling(kDesignTiling);
}

void ParkEditor::End() {
    activateTouch(false);
    OnDesign = false;
    changeGroundTilling(kPlayTiling);
    Resources::ReleaseUnused();
}

// Two fingers belong to the camera, which zooms with them.
void ParkEditor::onFrame() {
    if (!OnDesign) return;
    const Input& input = Input::Current();
    if (input.KeyUp(Key::R) && SelectTransform) ToRemove();
    if (input.Touches().size() > 1) return;
    // Down, held and up are handled in this order, so that a tap reaches press() before release()
    // even if both come in one frame.
    if (input.PointerDown()) press();
    if (input.PointerHeld() && !onUiPush_ && startTag_) hold();
    if (input.PointerUp()) release();
}

// Settles what the finger has grabbed, which hold() and release() go by until it lifts. A press
// that finds nothing to grab leaves startTag_ empty, and they then leave the camera and the
// selection alone.
void ParkEditor::press() {
    const Input& input = Input::Current();
    if (Screens::Current().IsOverWidget(input.PointerPosition())) {
        onUiPush_ = true;
        return;
    }
    startTag_.reset();
    startObject_ = nullptr;
    const std::vector<RayHit> hits = hitsUnder(*cameraController->mainCam, input.PointerPosition());
    const RayHit* ground = firstTagged(hits, "Ground");

    const RayHit* start = nullptr;
    // With a jib selected, only handles and the ground count, so a tap on another jib does not
    // pick it. With none selected, a jib counts only if the ray also meets the ground.
    if (SelectTransform) {
        start = firstTagged(hits, "Cursor");
        if (!start && ground) start = ground;
    } else if (ground) {
        start = ground;
        // A finger is wider than a rail: the rail's own fat collider comes first, then the nearest jib.
        const auto rail =
            std::find_if(hits.rbegin(), hits.rend(), [](const RayHit& hit) { return hit.object->HasTag("JibRail"); });
        const RayHit* nearestJib = firstTagged(hits, "Jib");
        if (rail != std::ranges::rend(hits))
            start = &*rail;
        else if (nearestJib)
            start = nearestJib;
    }
    if (!start) return;
    if (!start->object->HasTag("Cursor")) cameraController->SetCameraDrag();

    startTag_ = start->object->tag;
    startObject_ = start->object;
    if (start->object->HasTag("Cursor")) return pressHandle(*start);
    // NONE makes hold() pan the camera and tells release() that there is no changed jib to save.
    modeCursor = ModeCursor::NONE;
    defPointGround_ = start->point;
    localStartPoint_.reset();
}

void ParkEditor::hold() {
    if (modeCursor == ModeCursor::NONE) return cameraController->DragCameraUpdate();
    dragSelection(hitsUnder(*cameraController->mainCam, Input::Current().PointerPosition()));
    if (SelectIdp == kWarpGateKind) showWarpLine();
}

void ParkEditor::release() {
    for (Object* surface : {goCyXinc.Get(), goCyYinc.Get(), goCyZinc.Get()}) surface->SetActive(false);
    if (std::exchange(onUiPush_, false)) return;
    if (!startTag_) return;
    // Emptying the tag also stops hold() until the next press().
    const std::string tag = *std::exchange(startTag_, std::nullopt);

    constexpr float kLeastPan = 3;        // m; a tap that moved the camera this far was a pan
    constexpr float kLeastGroundPan = 2;  // m, the same for a tap on the ground
    const float panned = cameraController->EndCameraDrag();
    if ((tag == "Jib" || tag == "JibRail") && panned < kLeastPan && !SelectTransform) {
        // When OnCapture() returns true, the tap is used up and picks nothing.
        if ((uiEditPark && uiEditPark->OnCapture()) || !startObject_) return;
        return pickJib(*startObject_);
    }
    if (!SelectTransform) {
        if (tag == "Ground" && panned < kLeastGroundPan && uiEditPark) uiEditPark->TapGround();
        return;
    }

    hideReadOuts();
    if (modeCursor != ModeCursor::NONE) {
        // This has to come before the checks below, which may end the selection: letting go where
        // the ray meets nothing does so even after a handle drag.
        jibList->SetInfo(*SelectTransform);
        turnGizmosLikeSelection();
    }
    modeCursor = ModeCursor::NONE;

    // A tap on the ground where the finger came down lets go of the selection; a pan keeps it.
    constexpr float kTapReach = 0.5f;  // m
    const std::vector<RayHit> hits = hitsUnder(*cameraController->mainCam, Input::Current().PointerPosition());
    if (hits.empty()) return SelectEnd();
    if (firstTagged(hits, "Cursor")) return;
    const RayHit* ground = firstTagged(hits, "Ground");
    if (ground && Distance(ground->point, defPointGround_) < kTapReach) SelectEnd();
}

void ParkEditor::pickJib(Object& hit) {
    // A rail's collider is a child of its jib, so the selection moves up to the parent.
    // SelectTransform must be set before marking(), which reads it.
    Object& jib = hit.HasTag("JibRail") && hit.Parent() ? *hit.Parent() : hit;
    SelectTransform = jib;
    SelectIdp = KindInName(jib.name);
    marking();
    if (uiEditPark) uiEditPark->EndTex();
    if (SelectIdp == kWarpGateKind) showWarpLine();
}

// Runs when a gate is picked and again in each frame of a handle drag, so that the line follows
// the gate. Without a twin it leaves the line as it was.
void ParkEditor::showWarpLine() {
    Object* twin = TwinOf(*SelectTransform);
    if (!twin) return;
    warpLine->points = {twin->Position(), SelectTransform->Position()};
    warpLine->Owner().SetActive(true);
}

void ParkEditor::marking() {
    for (Object* part : PartsOf(*SelectTransform)) drawOn(*part, Layer::TransparentFX);
    if (uiEditPark) uiEditPark->Select();
    // The transform as it was at the moment of selection.
    defPos_ = SelectTransform->Position();
    defRot_ = SelectTransform->EulerAngles();
    defScale_ = SelectTransform->LocalScale();
    turnGizmosLikeSelection();
    modeCursor = ModeCursor::DIRECT;
    setCursor(ModeCursor::DIRECT);
}

// Also works with nothing selected, when it only resets the UI and the cursor. ParkGenerator calls
// it before changing materials, because ToChangeTex() paints just the selected jib if there is
// one.
void ParkEditor::SelectEnd() {
    if (SelectTransform) {
        // Each part's layer follows from its own name, not from SelectIdp, so glowing and plain
        // parts of one jib each get theirs back.
        for (Object* part : PartsOf(*SelectTransform)) drawOn(*part, restingLayer(KindInName(part->name)));
        if (SelectIdp == kWarpGateKind) {
            warpLine->points = {kZero, kZero};
            warpLine->Owner().SetActive(false);
        }
        SelectTransform = nullptr;
    }
    if (uiEditPark) uiEditPark->SelectEndUI();
    // In every mode but NONE, hold() works on the selection, so the mode must not outlive it.
    modeCursor = ModeCursor::NONE;
    setCursor(ModeCursor::NONE);
}

}  // namespace velmora
