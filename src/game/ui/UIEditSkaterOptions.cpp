// The options of the outfit editor's chosen item, and the panel of choices that each opens.
#include <algorithm>

#include "engine/widgets/Button.h"
#include "engine/widgets/Plate.h"
#include "game/ui/Thumbnail.h"
#include "game/ui/UIEditSkater.h"
#include "game/ui/UIEditSkaterData.h"

namespace velmora {

using namespace outfit;

void UIEditSkater::OnClickOption(int option) {
    if (indCurrentMain == kNone) return;
    // Read before hideOptionBox() clears the current option. Asked afterwards, a second tap would
    // open the panel again instead of closing it.
    const bool wasOpen = option == indCurrentOption;
    hideOptionBox();
    const int set = uiEditSkaterData->OptionOf(indCurrentMain, option).set;
    if (wasOpen || set == kNone) return;

    indCurrentOption = option;
    indCurrentOptionBox = set;
    numOption = ChoiceCount(Option(option), set);
    btnOptions[option].goSelector->SetActive(true);
    showChoices();
}

void UIEditSkater::OnClickOptionItem(int value) {
    if (indCurrentOption == kNone) return;
    if (value == uiEditSkaterData->OptionOf(indCurrentMain, indCurrentOption).value) return hideOptionBox();

    // The value is stored first, since everything below reads it back. The option buttons are
    // redrawn as well as the choices, because picking a print or none shows or hides the second
    // colour's button.
    uiEditSkaterData->SetOption(indCurrentMain, indCurrentOption, value);
    showChoices();
    showOptionButton();
    setLockMain();
    wearOption();
    recordOnWearer();
}

void UIEditSkater::showOptionButton() {
    constexpr Color kShoeLift{0.3f, 0.3f, 0.3f};  // their palette is dark for so small a patch
    for (int option = 0; option < kOptionCount; ++option) {
        const Tile& tile = btnOptions[option];
        const auto [set, value] = uiEditSkaterData->OptionOf(indCurrentMain, option);
        // The second colour belongs to the print, so its button is hidden when the print is 0 or
        // none.
        const bool hasNothingToColor = option == kColor2 && uiEditSkaterData->Chosen(indCurrentMain).gala <= 0;
        tile.button->Owner().SetActive(set != kNone && !hasNothingToColor);
        if (set == kNone) continue;

        showChoice(tile, option, set, value);
        // showChoice() has just put the chosen picture on the button. Only the button swaps the
        // clear picture for the round one; the panel keeps it.
        if (tile.picture->Path() == sprClear) tile.picture->Show(sprRound);
        if (option == kColor && set == kShoePalette) {
            // Adds 0.3 to a channel and stops at 1, so 0.1 becomes 0.4 and 0.8 becomes 1.
            // showChoice() has set the plain palette colour just before, so the lift doesn't add
            // up over redraws.
            const auto lifted = [&](float Color::*channel) {
                return std::min(1.f, tile.swatch->color.*channel + kShoeLift.*channel);
            };
            tile.swatch->color = {lifted(&Color::r), lifted(&Color::g), lifted(&Color::b)};
        }
    }
    goLockGalaOptionBtn->SetActive(isLocked(wornPrintCell(indCurrentMain)));
}

// In the smallest frame that holds them.
void UIEditSkater::showChoices() {
    // The frames must stay sorted by size, and the last must hold the largest set, since the
    // result is used without a check. With 5, 12 and 24 slots, 5 choices take the first frame and
    // 7 the second.
    const ChoiceFrame& frame = *std::ranges::find_if(
        choiceFrames, [this](const ChoiceFrame& each) { return std::ssize(each.slots) >= numOption; });
    const int current = uiEditSkaterData->OptionOf(indCurrentMain, indCurrentOption).value;
    for (int value = 0; value < std::ssize(frame.slots); ++value) {
        const Tile& slot = frame.slots[value];
        slot.button->Owner().SetActive(value < numOption);
        slot.goSelector->SetActive(value == current);
        if (value < numOption) showChoice(slot, indCurrentOption, indCurrentOptionBox, value);
    }
    // Both lists are set whichever frame is in use, which clears locks left from an earlier
    // option. printCell() is asked only for values below the number of choices, as its at() would
    // throw on a slot beyond the prints.
    for (const auto* locks : {&aryGoLockGalaOptionT, &aryGoLockGalaOption}) {
        for (int value = 0; value < std::ssize(*locks); ++value) {
            const bool isPrint = indCurrentOption == kGala && value < numOption;
            (*locks)[value]->SetActive(isPrint && isLocked(printCell(indCurrentMain, value)));
        }
    }
    frame.goFrame->SetActive(true);
}

// Closes every frame without asking which was open, so it can be called with none open.
// OnClickOption() relies on it to clear the last panel before a frame of another size is shown.
void UIEditSkater::hideOptionBox() {
    indCurrentOption = indCurrentOptionBox = kNone;
    for (const ChoiceFrame& frame : choiceFrames) frame.goFrame->SetActive(false);
    for (const Tile& tile : btnOptions) tile.goSelector->SetActive(false);
}

void UIEditSkater::showChoice(const Tile& tile, int option, int set, int value) const {
    const bool isColor = option == kColor || option == kColor2;
    const auto& pictures = option == kSize ? aryImgSizeThms : option == kType ? aryImgTypeThms : aryImgGalaThms;
    // A tile shows either a picture or a colour. The other is emptied each time, because the same
    // slots serve both kinds of option.
    tile.picture->Show(isColor ? "" : pictures.at(set).images.at(value));
    tile.swatch->color = isColor ? aryColorThms.at(set).color.at(value) : kClear;
}

}  // namespace velmora
