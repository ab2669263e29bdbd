// Whole outfits, and the body under them.
#include "game/skater/SkaterEdit.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/skater/Avater.h"
#include "game/skater/OutfitCatalog.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterState.h"

namespace velmora {

using namespace outfit;

namespace {

SkinnedMeshRenderer& bodyOf(const Object& model) {
    return Handle(model.FindChild("body"))->Require<SkinnedMeshRenderer>();
}

}  // namespace

void SkaterEdit::SetSkater() {
    resetWearInfo();
    // Later calls stop here, so the body, parts and avater bound the first time stay, with only
    // the grid back at its defaults.
    if (skins_.PersonBody) return;

    skins_.SetPersonBody(bodyOf(*goPerson));
    constexpr std::array kDefaultRows{kHair, kFace, kInner, kPants, kShoes};
    // With fewer than five defaults set the loop never starts, so a short list is ignored whole
    // instead of being read out of range; a null entry skips just its row.
    for (std::size_t i = 0; i < kDefaultRows.size() && arySmrDefaults.size() >= kDefaultRows.size(); ++i) {
        if (arySmrDefaults[i]) skins_.ChangeParts(std::string(NameBoxes[kDefaultRows[i]]), *arySmrDefaults[i]);
    }
    avater = Handle(Owner().FindChild("attachAvaterMan"))->Require<Avater>();
}

void SkaterEdit::SetPose() {
    goPerson->Require<ClipPlayer>().Play("Pose");
}

void SkaterEdit::SetAllTexStr(std::string_view strData, bool isOldRandom) {
    if (IsOldestForm(strData)) {
        ConvertOldData(strData, isOldRandom);
    } else {
        DeployStrData(strData, true);
    }
}

void SkaterEdit::DeployStrData(std::string_view strData, bool isWearing) {
    // A failed read still goes on to Mend. With isWearing false only the grid changes, and the
    // model keeps its clothes.
    if (!ReadOutfit(strData, WearInfoes)) Log::Warning("An outfit string is malformed; only its start was read");
    Mend(WearInfoes);
    if (isWearing) putOutfitOn();
}

void SkaterEdit::ConvertOldData(std::string_view strold, bool isRandom) {
    Log::Info("ConvertOldData() strold: {}", strold);
    if (!ConvertOldOutfit(strold, isRandom, WearInfoes))
        Log::Warning("An outfit string of the oldest form is malformed");
    putOutfitOn();
}

void SkaterEdit::SetRandomWear(bool isWearing) {
    DrawRandomOutfit(WearInfoes);
    if (isWearing) putOutfitOn();
}

void SkaterEdit::putOutfitOn() {
    Mend(WearInfoes);
    // kNone matches no body number, so ChangePerson's shortcuts for an unchanged body can't apply:
    // it goes on to build the model anew, and ReWearing must follow to dress it.
    ChangePerson(WearInfoes[kPerson].item, kNone, false);
    ReWearing();
}

// The grid decides this, so inner and outer must be recorded before ChangePerson asks: for a
// human, inner 1 with no outer gives the full body, inner 2 or any outer doesn't.
bool SkaterEdit::isBodyFull(int indSelect) const {
    return IsHuman(indSelect) && WearInfoes[kInner].item <= 1 && WearInfoes[kOuter].item < 0;
}

bool SkaterEdit::ChangePerson(int toN, int fromN, bool forceFull) {
    if (toN < 0 || toN >= kItemCounts[kPerson]) toN = kDefaultOutfit[kPerson].item;
    const bool isFull = isBodyFull(toN) || (forceFull && IsHuman(toN));
    if (toN == fromN && !IsHuman(toN)) return false;
    // The same human can still need another model: if the inner goes from 1 to 4, isFull is false
    // while the model's name ends in _full, so it is rebuilt. When both agree, only the colour is
    // put on again.
    if (toN == fromN && wearsFullBody() == isFull) {
        recolor(kPerson);
        return false;
    }

    buildBody(std::string(namePfbPersons[toN]) + (isFull ? "_full" : ""));
    WearInfoes[kPerson].item = toN;
    if (WearInfoes[kPerson].color >= 0) recolor(kPerson);
    if (!IsUI && skater && skater->skedi) {
        skater->BindModel();
        skater->skst->ToState(SkaterState::State::POSE);
    }
    return true;
}

void SkaterEdit::buildBody(const std::string& name) {
    const auto prefab = Avater::LoadGoPfb("Prefab/wear/" + name);
    // Checked before Destroy, so a missing prefab leaves the present body in place.
    if (!prefab) return Log::Warning("There is no body model '{}'", name);

    goPerson->Destroy();
    goPerson = Owner().GetScene().Instantiate(*prefab, &Owner());
    // Only what is seen: the ragdoll's bodies have a layer of their own.
    for (SkinnedMeshRenderer* renderer : goPerson->GetAllInChildren<SkinnedMeshRenderer>()) {
        renderer->Owner().SetLayer(avater->skaterTr->GetLayer());
    }
    skins_.SetPersonBody(bodyOf(*goPerson));
}

void SkaterEdit::ReWearing() {
    Mend(WearInfoes);
    const WearInfo& body = WearInfoes[kPerson];
    if (!isHuman()) {
        avater->RemoveItem("tattoo");
    } else if (body.gala >= 0) {
        ChangeGala(kPerson, body.item, body.gala);
    }

    for (int row = kHat; row < kRowCount; ++row) {
        // Of these rows a creature wears only the board. RemoveItem keeps a creature's grid
        // entries, so the clothes are still there for ReWearing once the body is human again.
        if (WearInfoes[row].item >= 0 && (isHuman() || row == kBoard)) {
            wearRow(row);
        } else {
            RemoveItem(row);
        }
    }
    if (isHuman()) ChangeColor(kFace, WearInfoes[kFace].item, body.color, body.gala, 0);
}

void SkaterEdit::wearRow(int row) {
    // A copy, because SetItem writes to this row: putting on a face records the body's colour in
    // it.
    const WearInfo worn = WearInfoes[row];
    SetItem(row, worn.item, worn.size, worn.type, worn.gala);
    if (worn.color >= 0) ChangeColor(row, worn.item, worn.color, worn.gala, 0);
    if (worn.color2 >= 0 && isHuman()) ChangeColor(row, worn.item, worn.color2, worn.gala, 1);
}

}  // namespace velmora
