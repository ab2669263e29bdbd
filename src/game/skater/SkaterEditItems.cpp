// Putting one item on and taking it off. A model's name is its key, sex and item, then its size and type if it has
// them: "out_w4_l_tp1".
#include <fmt/core.h>

#include "game/skater/Avater.h"
#include "game/skater/SkaterEdit.h"

namespace velmora {

using namespace outfit;

namespace {

constexpr int kHoodie = 6, kZipHoodie = 3;  // an inner and an outer
constexpr int kOpenHat = 9;                 // it leaves the hair as it is
constexpr int kBareDeck = 10;
constexpr int kFirstShirt = 4;  // outers 0 and 1 are the inner shirts, worn on top

std::string sizeSuffix(int size) {
    return size == 0 ? "_s" : size == 1 ? "_m" : size == 2 ? "_l" : "";
}

}  // namespace

std::string SkaterEdit::sexOf(int row) const {
    return row == kEyewear || WearInfoes[kPerson].item == kMan ? "m" : "w";
}

void SkaterEdit::SetItem(int indMain, int indSelect, int size, int type, int gala) {
    WearInfo& worn = WearInfoes.at(indMain);
    if (indMain == kPerson) return;

    if (indMain == kBoard) {
        avater->ChangeMaterial("board", aryMatsDeck.at(indSelect == kBareDeck));
        ChangeTexture(kBoard, fmt::format("Texture/decks/deck_{}", indSelect));
    } else {
        ChangeItem(sexOf(indMain), indMain, indSelect, size, type);
        if (gala >= 0) ChangeGala(indMain, indSelect, gala);
    }
    worn.item = indSelect;
    worn.size = size;
    worn.type = type;
    worn.gala = gala;
}

void SkaterEdit::ChangeItem(const std::string& sex, int mainIndex, int selectIndex, int size, int type) {
    if (mainIndex == kFace) selectIndex = getIndFaceHige(selectIndex, sex);
    if (mainIndex == kHat && avater->ChangeHairUh(selectIndex != kOpenHat)) recolor(kHair);
    if (mainIndex == kOuter && avater->ChangeInrIn(true)) restoreInner();

    const std::string key(NameBoxes[mainIndex]);
    const bool isShirt = mainIndex == kOuter && (selectIndex == 0 || selectIndex == 1);
    const std::string stem = fmt::format("{}_{}{}{}", isShirt ? "inr" : key, sex,
                                         isShirt ? selectIndex + kFirstShirt : selectIndex, sizeSuffix(size));
    const std::string tp = getTpPutHood(mainIndex, selectIndex, stem, type);
    avater->ReplaceModel(key, type == kNone ? stem : stem + "_tp" + tp);

    if (mainIndex == kFace) ChangeColor(kFace, selectIndex, WearInfoes[kPerson].color, WearInfoes[kPerson].gala, 0);
    // Only now is the hat that held the hair down gone.
    if (mainIndex == kHat && selectIndex == kOpenHat && avater->ChangeHairUh(false)) recolor(kHair);
}

// Faces 3 and 4 are face 1 with a beard. Answers the face's model.
int SkaterEdit::getIndFaceHige(int ind, const std::string& sex) {
    if (ind != 3 && ind != 4) {
        avater->RemoveItem("hige");
        return ind;
    }
    avater->ReplaceModel("hige", "hige_" + sex + (ind == 3 ? "345" : "678"));
    if (sex == "m") avater->SyncHigeColor();
    return 1;
}

// A hood is a model of its own, so that types which differ only in it share the garment. Answers the garment's type.
std::string SkaterEdit::getTpPutHood(int mainIndex, int selectIndex, const std::string& stem, int type) {
    if (mainIndex != kInner && mainIndex != kOuter) return std::to_string(type);

    const std::string hoodKey = fmt::format("{}_hood", NameBoxes[mainIndex]);
    if (selectIndex != (mainIndex == kInner ? kHoodie : kZipHoodie)) {
        avater->RemoveItem(hoodKey);
        return std::to_string(type);
    }
    avater->ReplaceModel(hoodKey, fmt::format("{}_tp{}_hood", stem, type));
    return mainIndex == kInner ? "01" : type == 1 || type == 3 ? "13" : "02";
}

void SkaterEdit::RemoveItem(int mainIndex) {
    WearInfo& worn = WearInfoes.at(mainIndex);
    const std::string key(NameBoxes[mainIndex]);
    if (!avater->RemoveItem(key)) return;

    if (mainIndex == kInner || mainIndex == kOuter) avater->RemoveItem(key + "_hood");
    if (mainIndex == kFace) avater->RemoveItem("hige");
    if (mainIndex == kHat) recolor(kHair);
    if (mainIndex == kOuter) restoreInner();
    if (isHuman()) worn.item = kNone;
}

}  // namespace velmora
