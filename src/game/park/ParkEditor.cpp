// Placing and removing single jibs.
#include "game/park/ParkEditor.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/park/JibList.h"
#include "game/park/JibParts.h"
#include "game/replay/CameraController.h"
#include "game/skater/GrindCol.h"
#include "game/skater/WarpCol.h"

namespace velmora {

// Puts single jibs into the park and takes them out by hiding them, so that objects are used again
// rather than destroyed. Placing goes through takeObject, which revives a hidden object or
// instantiates a new one and enters it in the JibList; the caller then sets the pose and calls
// Amend. SelectTransform and SelectIdp carry the jib between these steps, so both must be set
// before setPose runs. A warp gate brings a second gate along, which pendingWarp_ holds for the
// code that builds whole parks.
void ParkEditor::AppearJib(int idp, bool zoom) {
    const bool isDesigning = cameraController && cameraController->mode == CameraController::ModeCamera::DESIGN;
    std::optional<Vec3> inFront;
    if (isDesigning) {
        cameraController->PreparePosAddJib();
        inFront = cameraController->GetFrontPosition(idp == kWarpGateKind);
    }
    {
        // The scope groups the entries of a gate and its twin into one step, as ToRemove does when
        // it hides the two.
        const JibList::OneStep step(*jibList);
        SelectTransform = takeObject(idp, inFront);
        SelectIdp = idp;
        if (idp == kWarpGateKind) setWarpTwin();
    }

    DB& db = DB::instance();
    // Runs once a call, so a pair of gates costs one unit, just as changeStock counts it.
    if (db.gameMode == DB::GameMode::MYPARK) db.dbJib->DecrementUnlockJib(idp);

    if (!zoom || !isDesigning) return;
    cameraController->SetAutoZoom(40);
    marking();
    activateTouchSingle(*SelectTransform, true);
    CursorScaling(cameraController->GetCamDist(), false);
}

// A hidden object of the kind, or else a new one, registered with the park root.
Object& ParkEditor::takeObject(int idp, std::optional<Vec3> position) {
    const int idd = jibList->IsExistJibUnder(idp);
    Object* object = idd == -1 ? nullptr : Owner().FindChild(getJibName(idd, idp));
    if (object) {
        // removeJib moved the object to kHiddenHeight, so without a given position it returns to
        // ground level where it last stood.
        object->SetPosition(position.value_or(Horizontal(object->Position())));
        activateTouchSingle(*object, true);
        if (Object* plate = object->FindChild("runPlate")) plate->SetActive(true);
        object->SetActive(true);
        jibList->AddJib(*object, idp, idd);
        return *object;
    }

    const auto prefab = JibList::GetPrefab(idp);
    if (!prefab) throw std::invalid_argument(fmt::format("there is no jib of kind {}", idp));
    object = &Owner().GetScene().Instantiate(*prefab, &Owner());
    if (position) object->SetPosition(*position);
    jibList->AddJib(*object, idp, -1);
    // Must follow AddJib, since back() is then this jib, still in its prefab's materials. A later
    // object of the kind leaves the entry as it is; applyRow reads it for its defaults.
    kinds_.try_emplace(idp, KindInUse{prefab, jibList->Jibs().back().Materials()});
    return *object;
}

void ParkEditor::setWarpTwin() {
    Object& gate = *SelectTransform;
    // The twin starts where the gate stands. SelectTransform stays on the first gate, so a pose
    // set next moves that one alone.
    Object& twin = takeObject(kWarpGateKind, gate.Position());
    activateTouchSingle(twin, true);
    jibList->Amend(twin);

    gate.GetInChildren<WarpCol>()->ToWarp = twin;
    twin.GetInChildren<WarpCol>()->ToWarp = gate;
    pendingWarp_ = twin;
}

void ParkEditor::PlaceJib(int idp, Vec3 position, Vec3 angles, Vec3 scale) {
    AppearJib(idp, false);
    setPose(position, angles, scale);
    // takeObject entered the jib before it had its pose, so the list is told again.
    jibList->Amend(*SelectTransform);
}

void ParkEditor::PlaceWelcomeJibs() {
    const Vec3 scale(1.5f);
    PlaceJib(73, {-90, -2, -53}, {0, 315, 0}, scale);
    PlaceJib(43, {30, 0, -30}, kZero, scale);
    PlaceJib(43, {-30, 0, 30}, {0, 90, 0}, scale);
    PlaceJib(43, {30, 0, 30}, {0, 180, 0}, scale);
}

void ParkEditor::setPose(Vec3 position, Vec3 angles, Vec3 scale) {
    SelectTransform->SetPosition(position);
    SelectTransform->SetEulerAngles(angles);
    SelectTransform->SetLocalScale(scale);
    // At scale 1 too: an object that is used again may still be fitted to its last size.
    setColScale(*SelectTransform, SelectIdp);
}

// A box's grind triggers would otherwise grow wider along with the box.
void ParkEditor::setColScale(Object& jib, int jaid) {
    constexpr int kBoxKinds[] = {3, 4, 41, 42, 43, 44, 70};
    // Call this after the scale is set, as setPose and scaleBy do; other kinds keep their triggers
    // unchanged.
    if (std::ranges::count(kBoxKinds, jaid) == 0) return;
    for (GrindCol* edge : jib.GetAllInChildren<GrindCol>()) edge->SetEdgeScale();
}

bool ParkEditor::HasRoomFor(int idp) const {
    // With 199 jibs placed, a rail still fits (200 <= 200) but a gate does not (201).
    return jibList->GetJibsCount() + (idp == kWarpGateKind ? 2 : 1) <= NumJibMax;
}

void ParkEditor::removeJib(Object& t) {
    t.SetActive(false);
    t.SetPosition(Horizontal(t.Position()) + kUp * kHiddenHeight);
    // takeObject restores only the position, so turn and size are reset here for the next use.
    t.SetRotation(kNoRotation);
    t.SetLocalScale(kOne);
    jibList->SetInfo(t);
}

void ParkEditor::activateTouch(bool ist) {
    for (Object* jib : jibList->PlacedObjects()) activateTouchSingle(*jib, ist);
}

void ParkEditor::activateTouchSingle(Object& go, bool ist) {
    const int kind = KindInName(go.name);
    // Sections and gates must carry a collider of their own, as Require demands it; for the rest
    // only direct children named touchCol are switched.
    if (kind >= kFirstSectionKind || kind == kWarpGateKind) go.Require<Collider>().SetEnabled(ist);
    for (Object* child : go.Children()) {
        if (child->name == "touchCol") child->SetActive(ist);
    }
}

void ParkEditor::ActivateRunPlate(bool isa) {
    Owner().ForEachInTree([isa](Object& object) {
        if (object.HasTag("RunPlate")) object.SetActive(isa);
    });
}

std::vector<Vec3> ParkEditor::GetAllWarps() const {
    std::vector<const Object*> gates;
    for (const WarpCol* warp : Owner().GetAllInChildren<WarpCol>()) {
        // A gate with a partner has ToWarp set by setWarpTwin. The WarpCol sits on a child, so the
        // parent gives the position.
        if (warp->Owner().IsActiveInScene() && !warp->ToWarp) gates.push_back(warp->Owner().Parent());
    }
    std::ranges::stable_sort(gates, {}, [](const Object* gate) { return DeployIdInName(gate->name); });

    std::vector<Vec3> positions;
    for (const Object* gate : gates) positions.push_back(gate->Position());
    return positions;
}

}  // namespace velmora
