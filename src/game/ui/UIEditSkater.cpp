// Opening and closing the editor, and putting its choices on the skater.
#include "game/ui/UIEditSkater.h"

#include "engine/widgets/Button.h"
#include "game/data/DB.h"
#include "game/replay/CameraController.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterEdit.h"
#include "game/ui/UIController.h"
#include "game/ui/UIEditSkaterData.h"

namespace velmora {

using namespace outfit;

void UIEditSkater::onStart() {
    // DeployStrData() may have run first and set everything up already. The data handle doubles as
    // the mark that init() is done.
    if (!uiEditSkaterData) init();
    uiController->cameraController->onFreeTap.Add(this, [this] {
        if (IsActive()) Back(true);
    });

    DB& db = DB::instance();
    db.CheckScreenRatio();
    if (!db.IsWide) return;
    rectRight->position.x -= db.WideMargin;
    BtnCheck->Owner().Require<Widget>().position.x += 30;
}

void UIEditSkater::init() {
    uiEditSkaterData = Owner().Require<UIEditSkaterData>();
    uiEditSkaterData->SettingAry();

    // Each handler gets its tile's place in the vector, so the tiles must be listed in the order
    // of the categories, items, options or values they stand for. Every choice frame counts from
    // 0, so a slot means the same value whichever frame shows it.
    const auto bind = [this](const std::vector<Tile>& tiles, void (UIEditSkater::*handler)(int)) {
        for (int i = 0; i < std::ssize(tiles); ++i)
            tiles[i].button->onClick.Set(this, [this, handler, i] { (this->*handler)(i); });
    };
    bind(btnMains, &UIEditSkater::OnClickMain);
    bind(btnSelects, &UIEditSkater::OnClickSelect);
    bind(btnOptions, &UIEditSkater::OnClickOption);
    for (const ChoiceFrame& frame : choiceFrames) bind(frame.slots, &UIEditSkater::OnClickOptionItem);
    BtnCheck->onClick.Set(this, &UIEditSkater::check);
}

void UIEditSkater::DeployStrData(std::string_view strData) {
    if (!uiEditSkaterData) init();
    // The text is read over the present choice, not over an empty grid. Load() then passes over
    // values outside an option's choices.
    Outfit grid = uiEditSkaterData->ChosenOutfit();
    ReadOutfit(strData, grid);
    Mend(grid);
    uiEditSkaterData->Load(grid);
}

std::string UIEditSkater::getReserveStrData() const {
    return OutfitText(uiEditSkaterData->ChosenOutfit());
}

void UIEditSkater::ShowRoot() {
    showCategories();
    setLockMain();
    // Whatever is taken off from here on, there must be a whole body under it.
    wearBody(uiEditSkaterData->Body(), /*forceFull=*/true);
    goMain->SetActive(true);
    cntTapMain = 0;
}

bool UIEditSkater::IsActive() const {
    return goMain->IsActive();
}

// Closes one layer per call. With an option panel open over the item grid, the first call closes
// the panel, the second the grid, and the third answers true unless the tap was beside the editor.
bool UIEditSkater::Back(bool isOutTap) {
    if (indCurrentOption != kNone) {
        hideOptionBox();
    } else if (indCurrentMain != kNone) {
        hideSelectBox();
    } else {
        return !isOutTap;
    }
    return false;
}

void UIEditSkater::End(bool isSave) {
    goMain->SetActive(false);
    BtnCheck->Owner().SetActive(false);
    IsChangeFace = false;
    // The old and new body are the same here. The call only withdraws the full body that
    // ShowRoot() asked for, and a creature is left as it is.
    if (const int body = uiEditSkaterData->Body(); IsHuman(body)) wearBody(body, /*forceFull=*/false);
    if (isSave) DB::instance().SaveWear(0, getReserveStrData());
}

// ---- The model ----

SkaterEdit& UIEditSkater::wearer() const {
    return *uiController->skater->skedi;
}

void UIEditSkater::wearBody(int from, bool forceFull) {
    // The grid must be on the skater before ReWearing(), which dresses it from there. Recorded
    // later, a new body would be dressed in the previous outfit.
    recordOnWearer();
    if (wearer().ChangePerson(uiEditSkaterData->Body(), from, forceFull)) wearer().ReWearing();
}

void UIEditSkater::wearItem() {
    const WearInfo worn = uiEditSkaterData->Chosen(indCurrentMain);
    wearer().SetItem(indCurrentMain, worn.item, worn.size, worn.type, worn.gala);
    // SetItem() is given no colours, so they follow it. The face gets none, and only the two tops
    // get a second.
    if (indCurrentMain != kFace) wearColor(kColor);
    if (indCurrentMain == kInner || indCurrentMain == kOuter) wearColor(kColor2);
}

void UIEditSkater::wearOption() {
    const WearInfo worn = uiEditSkaterData->Chosen(indCurrentMain);
    // Size and type put the whole item on again, colours included. A new print is followed by the
    // first colour, and the two colour options reach the default, where each changes only itself.
    switch (indCurrentOption) {
        case kSize:
        case kType: wearItem(); break;
        case kGala:
            wearer().ChangeGala(indCurrentMain, worn.item, worn.gala);
            wearColor(kColor);
            break;
        default: wearColor(indCurrentOption);
    }
}

void UIEditSkater::wearColor(int option) {
    const WearInfo worn = uiEditSkaterData->Chosen(indCurrentMain);
    const bool isSecond = option == kColor2;
    const int color = isSecond ? worn.color2 : worn.color;
    // An option that the item doesn't offer reads as none, and that must not reach the model as a
    // colour.
    if (color >= 0) wearer().ChangeColor(indCurrentMain, worn.item, color, worn.gala, isSecond ? 1 : 0);
}

// The skater is dressed again from its own grid, and the editor is next opened from it. Single changes don't record
// everything there, such as a creature's colour.
void UIEditSkater::recordOnWearer() {
    wearer().WearInfoes = uiEditSkaterData->ChosenOutfit();
}

}  // namespace velmora
