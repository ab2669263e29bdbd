// The outfit editor's categories, and the item grid that each opens.
#include <algorithm>

#include "engine/widgets/Button.h"
#include "game/data/DB.h"
#include "game/replay/CameraController.h"
#include "game/skater/SkaterEdit.h"
#include "game/ui/Thumbnail.h"
#include "game/ui/UIController.h"
#include "game/ui/UIEditSkater.h"
#include "game/ui/UIEditSkaterData.h"

namespace velmora {

using namespace outfit;

namespace {

// What moveCamera() frames while a category is open. Figure is also the view with no category
// open.
enum class Shot { Figure, Head, Board };

struct Category {
    bool isDetachable;
    Shot shot;
    bool showsInFacePicture;
};

// Indexed by category, so the lines must keep the order of outfit::Row.
constexpr Category kCategories[kRowCount]{
    {false, Shot::Figure, true},   // body
    {true, Shot::Head, true},      // hat
    {false, Shot::Head, true},     // face
    {false, Shot::Head, true},     // hair
    {true, Shot::Figure, true},    // inner
    {true, Shot::Figure, true},    // outer
    {false, Shot::Figure, false},  // pants
    {false, Shot::Board, false},   // shoes
    {false, Shot::Board, false},   // board
    {true, Shot::Figure, false},   // socks
    {true, Shot::Head, true},      // eyewear
    {true, Shot::Head, true},      // mask
};

// An inner and an outer that don't sit well together. The player is warned, but may wear them.
constexpr std::pair<int, int> kClashes[]{{3, 0}, {4, 0}, {4, 1}, {5, 0}, {5, 1},
                                         {6, 0}, {6, 3}, {6, 4}, {6, 5}, {6, 9}};

}  // namespace

bool UIEditSkater::IsDetachable(int category) {
    return kCategories[category].isDetachable;
}

// A second tap on the open category closes it. Otherwise the category and its thumbnail set are
// stored first, because all the show functions below read them.
void UIEditSkater::OnClickMain(int category) {
    if (category == indCurrentMain) return hideSelectBox();

    indCurrentMain = category;
    indCurrentMainMF = thumbnailSet(category);
    if (kCategories[category].showsInFacePicture) IsChangeFace = true;
    showSelectBox();
    showChosenItem();
    showClashes();
    moveCamera();

    constexpr int kTapsPerAd = 5;
    constexpr float kAdSpan = 100;  // s
    // The count goes up before the test, so the request comes on the 5th, 10th and 15th category
    // opened since ShowRoot() set it to 0. Taps that close a category have returned by now and
    // don't count.
    if (++cntTapMain % kTapsPerAd == 0) uiController->RequestInterstitial(kAdSpan, true);
}

void UIEditSkater::OnClickSelect(int button) {
    if (indCurrentMain == kNone) return;
    if (button == indCurrentSelect) return hideSelectBox();

    // The button after the last item stands for wearing none. With 8 items, buttons 0 to 7 are
    // items and 8 takes the piece off.
    const bool isNone = button == kItemCounts[indCurrentMain];
    // The old choice is kept because ChangePerson() is told which body it changes from.
    const int previous = std::exchange(uiEditSkaterData->ArySelectIndex[indCurrentMain], isNone ? kNone : button);
    if (isNone) {
        wearer().RemoveItem(indCurrentMain);
    } else if (indCurrentMain == kPerson) {
        wearBody(previous, /*forceFull=*/true);
    } else {
        wearItem();
    }
    // wearBody() has recorded the outfit already, but the other two branches have not.
    recordOnWearer();
    showChosenItem();
}

void UIEditSkater::showCategories() {
    for (int category = 0; category < kRowCount; ++category) {
        const Tile& tile = btnMains[category];
        const int item = uiEditSkaterData->ArySelectIndex[category];
        tile.picture->Show(item == kNone ? arySprOff[category] : aryImgItemThms[thumbnailSet(category)].images[item]);
        tile.goSelector->SetActive(category == indCurrentMain);
        tile.button->Owner().SetActive(uiEditSkaterData->CanWear(category));
    }
}

void UIEditSkater::showSelectBox() {
    const std::vector<std::string>& images = aryImgItemThms[indCurrentMainMF].images;
    const int count = static_cast<int>(images.size());
    for (int button = 0; button < std::ssize(btnSelects); ++button) {
        const Tile& tile = btnSelects[button];
        // IsDetachable() adds one button when it is true. A detachable category with 6 pictures
        // shows buttons 0 to 6, the last with the clear picture, and a fixed one shows 0 to 5.
        tile.button->Owner().SetActive(button < count + IsDetachable(indCurrentMain));
        tile.picture->Show(button < count ? images[button] : sprClear);
        // Hidden buttons are looked up too, and at() throws past the end, so each category's row
        // of unlocks needs a cell for every button of the grid.
        aryGoLockItemSelect[button]->SetActive(isLocked(itemCell(indCurrentMain, button)));
    }
    for (int category = 0; category < kRowCount; ++category)
        aryGoTitles[category]->SetActive(category == indCurrentMain);
    goSelectBox->SetActive(true);
}

// Also ends a purchase, paid or not. The indices are cleared before the redraw, so that
// showCategories() marks no category and moveCamera() goes back to the whole figure.
void UIEditSkater::hideSelectBox() {
    hideOptionBox();
    goSelectBox->SetActive(false);
    indCurrentMain = indCurrentMainMF = indCurrentSelect = kNone;
    showCategories();
    setLockMain();
    moveCamera();
}

void UIEditSkater::showChosenItem() {
    indCurrentSelect = chosenButton(indCurrentMain);
    for (int button = 0; button < std::ssize(btnSelects); ++button)
        btnSelects[button].goSelector->SetActive(button == indCurrentSelect);
    // A new item changes its category's picture, and a new body also changes which categories can
    // be worn at all. The option panel is closed because the new item may offer other sets.
    showCategories();
    hideOptionBox();
    showOptionButton();
    setLockMain();
}

// Marks the items of the open top that clash with the chosen item of the other. With outer 0
// chosen and the inners open, items 3, 4, 5 and 6 are marked. The marks don't depend on the open
// category's own choice, so OnClickSelect() need not refresh them.
void UIEditSkater::showClashes() {
    const auto& chosen = uiEditSkaterData->ArySelectIndex;
    for (int item = 0; item < std::ssize(aryGoBatu); ++item) {
        const std::pair tops =
            indCurrentMain == kInner ? std::pair(item, chosen[kOuter]) : std::pair(chosen[kInner], item);
        const bool isTop = indCurrentMain == kInner || indCurrentMain == kOuter;
        aryGoBatu[item]->SetActive(isTop && std::ranges::count(kClashes, tops) > 0);
    }
}

void UIEditSkater::moveCamera() {
    CameraController& camera = *uiController->cameraController;
    // With no category open there is no entry in the table to read, so that case is settled first.
    switch (indCurrentMain == kNone ? Shot::Figure : kCategories[indCurrentMain].shot) {
        case Shot::Head: camera.SetWearHeads(); break;
        case Shot::Board:
            camera.SetWearDecks();
            // On a tablet the drawer reaches the middle of the screen, where one foot would be.
            if (DB::instance().IsPad) camera.Owner().Translate(kRight * 0.25f);
            break;
        case Shot::Figure: uiController->LookToLight(); camera.SetMenuPosition();
    }
}

int UIEditSkater::thumbnailSet(int category) const {
    const bool isWomans = uiEditSkaterData->Body() == kWoman && (category == kFace || category == kHair);
    // The face is row 2, so its pictures come from set 2 for the man and set 12 for the woman.
    return isWomans ? category + kWomanSetOffset : category;
}

// The button for wearing none comes after the items.
int UIEditSkater::chosenButton(int category) const {
    const int item = uiEditSkaterData->ArySelectIndex[category];
    // A fixed category with nothing chosen gives kNone, which marks no button and has no lock
    // cell.
    return item == kNone && IsDetachable(category) ? kItemCounts[category] : item;
}

}  // namespace velmora
