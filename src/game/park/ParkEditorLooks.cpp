// Materials, the ground, the scenery around a park and the ad board.
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/DB.h"
#include "game/park/JibList.h"
#include "game/park/JibParts.h"
#include "game/park/ParkEditor.h"

namespace velmora {
namespace {

constexpr int kFallbackFloor = 2;

// Gates, boost rails, wires, trees, billboards and lamps.
bool keepsItsMaterials(int kind) {
    return (kind >= 59 && kind <= 64) || (kind >= 67 && kind <= 69);
}

void show(Object* scenery, bool shown) {
    if (scenery) scenery->SetActive(shown);
}

}  // namespace

void ParkEditor::ToChangeTex(int tab, int id) {
    if (tab == kTabFloor) return changeGround(id);

    MaterialIds ids = kNoMaterials;
    ids.at(tab - kTabBank) = id;
    for (Object* jib : SelectTransform ? std::vector{SelectTransform.Get()} : jibList->PlacedObjects()) {
        toChangeTexEach(*jib, ids);
    }
}

void ParkEditor::toChangeTexEach(Object& tra, const MaterialIds& ids) {
    for (Object* part : PartsOf(tra)) setMatToTra(KindInName(part->name), *part, ids);
}

void ParkEditor::setMatToTra(int idp, Object& tra, const MaterialIds& matIds) {
    auto* renderer = tra.Get<MeshRenderer>();
    if (!renderer || keepsItsMaterials(idp)) return;

    const MaterialIds worn = JibList::GetMatIdsByTra(tra);
    const auto change = [&](std::size_t index, MaterialSlot slot) {
        const bool changes = worn[slot] >= 0 && JibList::FitsSlot(matIds[slot], slot);
        if (changes) renderer->materials[index] = JibList::GetMaterial(matIds[slot]);
    };

    change(0, kBankSlot);
    if (renderer->materials.size() == 1) {
        change(0, kRailSlot);
        change(0, kContainerSlot);
    } else {
        change(1, kEdgeSlot);
        change(1, kRailSlot);
    }
}

void ParkEditor::changeGround(int id) {
    auto material = JibList::GetMaterialFloor(id);
    if (!material) material = JibList::GetMaterialFloor(kFallbackFloor);
    for (Object* ground : {goGround.Get(), goGroundBF.Get()}) ground->Require<MeshRenderer>().materials = {material};
    changeGroundTilling(groundTiling_);
}

void ParkEditor::changeGroundTilling(float s) {
    groundTiling_ = s;
    goGround->Require<MeshRenderer>().OwnMaterial(0).textureScale = Vec2(s);
}

// Missions come in fives: on the ground, on city roofs, over the sea and in the white void.
void ParkEditor::switchScenery() {
    const DB& db = DB::instance();
    const int mission = db.gameMode == DB::GameMode::MISSIONPARK ? db.CurrentMissionId : -1;
    const bool inCity = mission >= 5 && mission < 10;
    const bool atSea = mission >= 10 && mission < 15;
    const bool inVoid = mission >= 15;

    // The city has its own streets and skyline, far below the ground's level, which the ground's underside and its
    // meadows would cover.
    for (Object* ground : {goGround.Get(), goGroundBF.Get(), goFloor.Get()}) show(ground, mission < 5);
    show(goFallguard, mission < 10);
    show(goCity, inCity);
    show(goSea, atSea);
    show(goWhite, inVoid);
    show(goWhiteGimA, mission == 18);
    show(goWhiteGimB, mission == 19);
    show(skySunny, !inVoid);
    show(skyWhite, inVoid);
}

bool ParkEditor::showsAds() {
    const DB::GameMode mode = DB::instance().gameMode;
    return mode == DB::GameMode::MYPARK || mode == DB::GameMode::OTHERPARK;
}

// Five posters drawn from the last three, then round and round: the first, the second, and one of the last three.
void ParkEditor::onStep() {
    constexpr int kStepsPerPoster = 601;
    constexpr int kFirstDrawnPoster = 2;
    constexpr int kPosterCount = 5;
    if (!showsAds() || ++tick_ < kStepsPerPoster) return;
    tick_ = 0;

    const bool isOpeningRun = cntChangeAd_ < 5;
    if (isOpeningRun) ++cntChangeAd_;
    if (++indexAd_ >= kFirstDrawnPoster || isOpeningRun) indexAd_ = Random::Range(kFirstDrawnPoster, kPosterCount);
    showAd(indexAd_);
    if (indexAd_ >= kFirstDrawnPoster) indexAd_ = -1;
}

void ParkEditor::showAd(int index) {
    adMat->texture = Resources::Load<const Texture>("Texture/ads/" + std::to_string(index));
}

}  // namespace velmora
