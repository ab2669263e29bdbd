// The move, turn and scale gizmos, and the surfaces that their handles are dragged over.
//
// A press on a handle lays a surface along the handle's axis and turns it to face the camera. Each frame the finger's
// ray meets that surface, and how far along the axis the point has gone is the drag.
#include <algorithm>
#include <ranges>

#include <fmt/core.h>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Text3D.h"
#include "game/park/ParkEditor.h"
#include "game/replay/CameraController.h"

namespace velmora {
namespace {

using enum ParkEditor::ModeCursor;

constexpr float kMoveLimit = 470;  // m from the origin, inside the walls
constexpr float kLowest = -10, kHighest = 100;
constexpr float kSnapToGround = 0.1f;  // m

// A drag of one unit is a metre along a move handle, so that the jib keeps up with the finger. A turn or a scale is
// measured on the screen instead, where one unit is a twentieth of the camera's distance.
constexpr float kMoveSurfaceLength = 1;          // m a unit
constexpr float kOtherSurfaceLength = 1.f / 20;  // of the camera's distance, a unit

struct HandleMode {
    std::string_view name;
    ParkEditor::ModeCursor mode;
};
constexpr HandleMode kHandles[] = {
    {"colMoveX", MOVE_X}, {"colMoveY", MOVE_Y},   {"colMoveZ", MOVE_Z},   {"colRotX", ROT_X},     {"colRotY", ROT_Y},
    {"colRotZ", ROT_Z},   {"colScaleX", SCALE_X}, {"colScaleY", SCALE_Y}, {"colScaleZ", SCALE_Z},
};

enum class Group { None, X, Y, Z };
Group groupOf(ParkEditor::ModeCursor m) {
    switch (m) {
        case DIRECT:
        case MOVE_X:
        case ROT_X:
        case SCALE_X: return Group::X;
        case MOVE_Y:
        case ROT_Y:
        case SCALE_Y: return Group::Y;
        case MOVE_Z:
        case ROT_Z:
        case SCALE_Z: return Group::Z;
        case NONE: return Group::None;
    }
    return Group::None;
}

bool isMove(ParkEditor::ModeCursor m) {
    return m == DIRECT || m == MOVE_X || m == MOVE_Y || m == MOVE_Z;
}
bool isTurn(ParkEditor::ModeCursor m) {
    return m == ROT_X || m == ROT_Y || m == ROT_Z;
}

// R of the rules: to the nearest, halves to even.
float snap(float value, float step) {
    return static_cast<float>(RoundToInt(value / step)) * step;
}

// The first drag that is not 0 goes in steps; a gesture moves along one axis only, so that is the one.
void snapFirst(Vec3& drag, float step) {
    for (int axis = 0; axis < 3; ++axis) {
        if (drag[axis] != 0) {
            drag[axis] = snap(drag[axis], step);
            return;
        }
    }
}

}  // namespace

bool ParkEditor::isRestrictRotate(int idp) {
    return idp == 65 || idp == 66 || idp == 71 || idp >= kFirstSectionKind;
}

bool ParkEditor::isRestrictScale(int idp) {
    constexpr int kUniform[] = {30, 31, 32, 33, 34, 40, 63, 64, 65, 66, 71, 72, 73};
    return std::ranges::count(kUniform, idp) > 0 || idp >= kFirstSectionKind;
}

void ParkEditor::ToMove() {
    if (!cursorMove->IsActive()) setCursor(MOVE_X);
}

void ParkEditor::ToRot() {
    if (!cursorRot->IsActive() && !cursorRotHoriz->IsActive()) setCursor(ROT_X);
}

void ParkEditor::ToScale() {
    if (!cursorScale->IsActive() && !cursorScaleAll->IsActive()) setCursor(SCALE_X);
}

void ParkEditor::setCursor(ModeCursor m) {
    for (Object* gizmo :
         {cursorMove.Get(), cursorRot.Get(), cursorRotHoriz.Get(), cursorScale.Get(), cursorScaleAll.Get()})
        gizmo->SetActive(false);
    if (m == NONE) return;
    if (SelectTransform) {
        for (Object* gizmo :
             {cursorMove.Get(), cursorRot.Get(), cursorRotHoriz.Get(), cursorScale.Get(), cursorScaleAll.Get()})
            gizmo->SetPosition(SelectTransform->Position());
    }
    if (m == DIRECT || m == MOVE_X) cursorMove->SetActive(true);
    if (m == ROT_X) (isRestrictRotate(SelectIdp) ? cursorRotHoriz : cursorRot)->SetActive(true);
    if (m == SCALE_X) (isRestrictScale(SelectIdp) ? cursorScaleAll : cursorScale)->SetActive(true);
    if (cameraController) CursorScaling(cameraController->GetCamDist(), false);
}

void ParkEditor::CursorScaling(float dis, bool all) {
    constexpr float kSizeAtUnit = 20;  // m from the camera at which a gizmo has its own size
    for (Object* gizmo :
         {cursorMove.Get(), cursorRot.Get(), cursorRotHoriz.Get(), cursorScale.Get(), cursorScaleAll.Get()}) {
        if (all || gizmo->IsActive()) gizmo->SetLocalScale(Vec3(dis / kSizeAtUnit));
    }
}

// The move gizmo keeps to the world's axes; the others turn with the jib.
void ParkEditor::turnGizmosLikeSelection() {
    for (Object* gizmo : {cursorRot.Get(), cursorRotHoriz.Get(), cursorScale.Get(), cursorScaleAll.Get()})
        gizmo->SetRotation(SelectTransform->Rotation());
}

void ParkEditor::hideReadOuts() {
    for (Text3D* readOut : {txAngle.Get(), txAngleHoriz.Get(), txScale.Get(), txScaleAll.Get()})
        readOut->Owner().SetActive(false);
}

Object* ParkEditor::surfaceOf(ModeCursor m) const {
    switch (groupOf(m)) {
        case Group::X: return m == DIRECT ? nullptr : goCyXinc.Get();
        case Group::Y: return goCyYinc.Get();
        case Group::Z: return goCyZinc.Get();
        case Group::None: return nullptr;
    }
    return nullptr;
}

void ParkEditor::pressHandle(const RayHit& handle) {
    const auto named = std::ranges::find(kHandles, handle.object->name, &HandleMode::name);
    if (named != std::end(kHandles)) modeCursor = named->mode;

    goCys->SetPosition(handle.point);
    goCys->SetRotation(isMove(modeCursor) ? cursorMove->Rotation() : SelectTransform->Rotation());
    cursorScalingCys();
    activeSurface_ = surfaceOf(modeCursor);
    if (activeSurface_) {
        // Along its axis, and as square to the camera as that allows: then the finger's point on it is where the
        // finger is, and no other axis leaks in.
        const Vec3 axis = dragAxis();
        Vec3 facing = cameraController->mainCam->Owner().Position() - handle.point;
        facing -= axis * Dot(facing, axis);
        if (Length(facing) < 1e-4f) facing = std::abs(Dot(axis, kUp)) < 0.9f ? kUp : kForward;
        activeSurface_->SetRotation(LookRotation(Normalized(facing), axis));
        activeSurface_->SetActive(true);
    }

    const bool isScaling = groupOf(modeCursor) != Group::None && !isMove(modeCursor) && !isTurn(modeCursor);
    if (isScaling) (cursorScaleAll->IsActive() ? txScaleAll : txScale)->Owner().SetActive(true);
    if (isTurn(modeCursor)) (cursorRotHoriz->IsActive() ? txAngleHoriz : txAngle)->Owner().SetActive(true);

    defPos_ = SelectTransform->Position();
    defRot_ = SelectTransform->EulerAngles();
    defScale_ = SelectTransform->LocalScale();
    localStartPoint_.reset();
    const Ray ray = cameraController->mainCam->ScreenPointToRay(Input::Current().PointerPosition());
    const std::vector<RayHit> hits = Physics::RaycastAll(ray.origin, ray.direction);
    const auto onSurface =
        std::ranges::find_if(hits, [](const RayHit& hit) { return hit.object->HasTag("CursorCys"); });
    defPointGround_ = onSurface != hits.end() ? onSurface->point : handle.point;
    if (onSurface != hits.end()) localStartPoint_ = onSurface->object->ToLocal(onSurface->point).y;
}

// The way a drag grows. A turn is dragged across the screen, whichever way the ring lies, so that no angle of the
// camera leaves a handle that can't be turned: sideways about the vertical, up and down about the other two.
Vec3 ParkEditor::dragAxis() const {
    const Object& eye = cameraController->mainCam->Owner();
    const auto across = [](Vec3 wanted, Vec3 turnAxis) {
        const Vec3 square = wanted - turnAxis * Dot(wanted, turnAxis);
        return Length(square) > 1e-3f ? Normalized(square) : wanted;
    };
    switch (modeCursor) {
        case ROT_X: return across(eye.Right(), goCys->Up());
        case ROT_Y: return across(eye.Up(), goCys->Forward());
        case ROT_Z: return across(eye.Up(), goCys->Right());
        default: break;
    }
    switch (groupOf(modeCursor)) {
        case Group::X: return goCys->Right();
        case Group::Y: return goCys->Up();
        default: return goCys->Forward();
    }
}

void ParkEditor::cursorScalingCys() {
    const float distance =
        Distance(cameraController->mainCam->Owner().Position(), SelectTransform ? SelectTransform->Position() : kZero);
    const float length = isMove(modeCursor) ? kMoveSurfaceLength : distance * kOtherSurfaceLength;
    for (Object* surface : {goCyXinc.Get(), goCyYinc.Get(), goCyZinc.Get()})
        surface->SetLocalScale({distance / 4, length, distance / 4});
}

void ParkEditor::dragSelection(const std::vector<RayHit>& hits) {
    Vec3 drag;
    const auto onSurface =
        std::find_if(hits.rbegin(), hits.rend(), [](const RayHit& hit) { return hit.object->HasTag("CursorCys"); });
    if (onSurface != std::ranges::rend(hits)) {
        const float along = onSurface->object->ToLocal(onSurface->point).y;
        if (!localStartPoint_) localStartPoint_ = along;
        const float moved = along - *localStartPoint_;
        const Group group = groupOf(modeCursor);
        if (group == Group::X) drag.x = moved;
        if (group == Group::Y) drag.y = moved;
        if (group == Group::Z) drag.z = moved;
    }

    if (isMove(modeCursor))
        moveBy(drag);
    else if (isTurn(modeCursor))
        turnBy(drag);
    else
        scaleBy(drag);
}

void ParkEditor::moveBy(Vec3 drag) {
    Vec3 position = defPos_ + drag;
    if (modeCursor == MOVE_X) position.x = std::clamp(position.x, -kMoveLimit, kMoveLimit);
    if (modeCursor == MOVE_Z) position.z = std::clamp(position.z, -kMoveLimit, kMoveLimit);
    if (modeCursor == MOVE_Y) {
        const Vec3 angles = SelectTransform->EulerAngles();
        position.y = std::clamp(position.y, kLowest, kHighest);
        if (std::abs(position.y) < kSnapToGround && angles.x == 0 && angles.z == 0) position.y = 0;
    }
    SelectTransform->SetPosition(position);
    cursorMove->SetPosition(position);
    CursorScaling(cameraController->GetCamDist(), false);
}

// Steps of 5 degrees. The horizontal handle turns about the vertical axis, and the other two about z and x.
void ParkEditor::turnBy(Vec3 drag) {
    constexpr float kPerDegree = 1.5f, kStep = 0.5f, kDegreesPerStep = 10;
    drag /= kPerDegree;
    snapFirst(drag, kStep);
    SelectTransform->SetEulerAngles(defRot_ + Vec3(drag.z, drag.x, drag.y) * kDegreesPerStep);

    const Vec3 angles = SelectTransform->EulerAngles();
    const float shown = txAngleHoriz->Owner().IsActive() ? angles.y
                        : modeCursor == ROT_Z            ? angles.x
                        : modeCursor == ROT_Y            ? angles.z
                                                         : angles.y;
    Text3D& readOut = txAngleHoriz->Owner().IsActive() ? *txAngleHoriz : *txAngle;
    readOut.text = fmt::format("{}°", RoundToInt(shown));
    readOut.Owner().SetRotation(cameraController->mainCam->Owner().Rotation());
}

// Steps of a tenth. The uniform gizmo grows all three together; a scale never turns a jib inside out.
void ParkEditor::scaleBy(Vec3 drag) {
    constexpr float kPerScale = 5, kStep = 0.1f;
    drag /= kPerScale;
    snapFirst(drag, kStep);
    const bool isUniform = cursorScaleAll->IsActive();
    if (isUniform) drag = {drag.x, drag.x, -drag.x};
    Vec3 scale = glm::abs(defScale_ + Vec3(drag.x, drag.y, -drag.z));
    if (isUniform && scale.x > maxScale) scale = Vec3(maxScale);
    scale = glm::min(scale, Vec3(maxScale));
    SelectTransform->SetLocalScale(scale);
    setColScale(*SelectTransform, SelectIdp);

    const float shown = modeCursor == SCALE_Y ? scale.y : modeCursor == SCALE_Z ? scale.z : scale.x;
    Text3D& readOut = isUniform ? *txScaleAll : *txScale;
    readOut.text = fmt::format("{}0%", RoundToInt(shown * 10));
    readOut.Owner().SetRotation(cameraController->mainCam->Owner().Rotation());
}

}  // namespace velmora
