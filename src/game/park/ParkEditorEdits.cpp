// Copying, removing, undoing and redoing, and what the edit screen asks of the park as a whole.
#include <algorithm>
#include <map>

#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/park/JibList.h"
#include "game/park/JibParts.h"
#include "game/park/ParkEditor.h"
#include "game/replay/CameraController.h"
#include "game/ui/UIEditPark.h"

namespace velmora {
namespace {

// The kinds whose stock is limited, which only the add board hands out.
bool isCopyable(int idp) {
    return idp != 42 && idp != 43 && !(idp >= 59 && idp <= 73) && idp != 511;
}

}  // namespace

bool ParkEditor::Duplicate() {
    const int kind = SelectIdp;
    if (!SelectTransform || !isCopyable(kind)) {
        SelectEnd();
        return false;
    }

    Object& original = *SelectTransform;
    const Jib pose = RecordOf(original);
    const MaterialIds materials = JibList::GetMatIdsByTra(original);
    SelectEnd();

    constexpr Vec3 kBeside{1, 0, 1};  // m; far enough to be seen as a second one
    AppearJib(kind, false);
    setPose(pose.pos + kBeside, pose.rot, pose.sca);
    // A section's parts keep the materials of the object that is used again, so they are copied part by part.
    const std::vector<Object*> from = PartsOf(original);
    const std::vector<Object*> to = PartsOf(*SelectTransform);
    if (kind < kFirstSectionKind) setMatToTra(kind, *SelectTransform, materials);
    for (std::size_t i = 0; kind >= kFirstSectionKind && i < std::min(from.size(), to.size()); ++i)
        setMatToTra(KindInName(to[i]->name), *to[i], JibList::GetMatIdsByTra(*from[i]));
    jibList->Amend(*SelectTransform);

    marking();
    activateTouchSingle(*SelectTransform, true);
    if (cameraController) CursorScaling(cameraController->GetCamDist(), false);
    return true;
}

void ParkEditor::ToRemove() {
    if (!SelectTransform) return;
    Object& jib = *SelectTransform;
    const int kind = SelectIdp;
    int removed = 1;
    {
        const JibList::OneStep step(*jibList);
        if (Object* twin = TwinOf(jib); twin && twin->IsActive()) {
            removeJib(*twin);
            ++removed;
        }
        removeJib(jib);
    }
    changeStock(kind, -removed);
    SelectEnd();
}

void ParkEditor::ToUnRedo(bool isUndo) {
    const std::vector<Jib> states = isUndo ? jibList->Undo() : jibList->Redo();
    if (states.empty()) return;
    SelectEnd();

    std::map<int, int> placedChange;  // by kind
    for (const Jib& state : states) applyState(state, placedChange);
    for (const auto& [kind, change] : placedChange) changeStock(kind, change);

    const auto shown = std::ranges::find_if(states, [](const Jib& state) { return !state.IsHidden(); });
    if (shown == states.end()) return;
    SelectTransform = Owner().FindChild(getJibName(shown->idDeploy, shown->idPrefab));
    SelectIdp = shown->idPrefab;
    if (SelectTransform && OnDesign) marking();
}

// The list has taken the state already; the object follows it, and the list then takes what the object really is.
void ParkEditor::applyState(const Jib& state, std::map<int, int>& placedChange) {
    Object* jib = Owner().FindChild(getJibName(state.idDeploy, state.idPrefab));
    if (!jib) return;
    const bool wasShown = jib->IsActive();

    jib->SetPosition(state.pos);
    jib->SetEulerAngles(state.rot);
    jib->SetLocalScale(state.sca);
    setColScale(*jib, state.idPrefab);
    jib->SetActive(!state.IsHidden());
    if (!state.IsHidden()) {
        activateTouchSingle(*jib, OnDesign);
        if (Object* plate = jib->FindChild("runPlate")) plate->SetActive(true);
    }
    jibList->Refresh(*jib);
    placedChange[state.idPrefab] += static_cast<int>(!state.IsHidden()) - static_cast<int>(wasShown);
}

// Placing takes one from the stock and removing gives one back. A pair of gates is one unit.
void ParkEditor::changeStock(int idp, int placedChange) {
    if (idp == kWarpGateKind) placedChange /= 2;
    if (placedChange == 0) return;
    DB& db = DB::instance();
    if (db.gameMode == DB::GameMode::MYPARK) {
        for (int i = 0; i < placedChange; ++i) db.dbJib->DecrementUnlockJib(idp);
        for (int i = 0; i > placedChange; --i) db.dbJib->IncrementUnlockJib(idp);
    }
    if (uiEditPark) uiEditPark->UpdateAddBoardInfo(idp);
}

float ParkEditor::GetDistancePark() {
    float reach = 0;
    for (Object* jib : jibList->PlacedObjects()) {
        activateTouchSingle(*jib, true);
        reach = std::max({reach, std::abs(jib->Position().x), std::abs(jib->Position().z)});
    }
    return reach;
}

bool ParkEditor::IsGlowPrefab(int idp) {
    return idp >= 59 && idp <= 62;
}

}  // namespace velmora
