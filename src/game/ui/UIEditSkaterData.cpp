/*
 * Keeps the editor's choices in two tables: the chosen item of each row, and the option sets and
 * values of every item, chosen or not. SettingAry() has to come first, because the sets are filled
 * in only there. Load() and SetOption() then change values of chosen items, and Chosen() and
 * ChosenOutfit() read them back as the grid that the skater wears and the save text is made from.
 */
#include "game/ui/UIEditSkaterData.h"

namespace velmora {

using namespace outfit;

namespace {

// Indexed by option number, so the order here must stay that of outfit::Option.
constexpr int WearInfo::*kCells[kOptionCount]{&WearInfo::size, &WearInfo::color, &WearInfo::type, &WearInfo::gala,
                                              &WearInfo::color2};

}  // namespace

void UIEditSkaterData::SettingAry() {
    for (int row = 0; row < kRowCount; ++row) {
        ArySelectIndex[row] = kDefaultOutfit[row].item;
        for (int item = 0; item < kMostItems; ++item) {
            const Offers offers = OffersOf(row, item);
            for (int option = 0; option < kOptionCount; ++option)
                AryOwnOptions[row][item][option] = {offers[option].set, offers[option].start};
        }
    }
}

void UIEditSkaterData::Load(const Outfit& grid) {
    for (int row = 0; row < kRowCount; ++row) {
        // The item is chosen before its options, since OptionOf() and SetOption() work on the
        // row's chosen item.
        ArySelectIndex[row] = grid[row].item;
        if (grid[row].item == kNone) continue;
        for (int option = 0; option < kOptionCount; ++option) {
            // With 5 choices, 0 to 4 are stored, while -1 or 5 leaves the item's earlier value in
            // place.
            const int set = OptionOf(row, option).set;
            const int value = grid[row].*kCells[option];
            if (set == kNone || (value >= 0 && value < ChoiceCount(Option(option), set))) SetOption(row, option, value);
        }
    }
}

UIEditSkaterData::OwnOption UIEditSkaterData::OptionOf(int row, int option) const {
    const int item = ArySelectIndex.at(row);
    return item == kNone ? OwnOption{} : AryOwnOptions[row].at(item).at(option);
}

// The row must have an item chosen; Load() skips empty rows before it gets here.
void UIEditSkaterData::SetOption(int row, int option, int value) {
    AryOwnOptions.at(row).at(ArySelectIndex[row]).at(option).value = value;
    // The man and the woman share their tattoo.
    if (row == kPerson && option == kGala && IsHuman(Body())) {
        for (const int body : {kMan, kWoman}) AryOwnOptions[kPerson][body][kGala].value = value;
    }
}

WearInfo UIEditSkaterData::Chosen(int row) const {
    WearInfo worn{.item = ArySelectIndex.at(row)};
    for (int option = 0; option < kOptionCount; ++option) worn.*kCells[option] = OptionOf(row, option).value;
    return worn;
}

Outfit UIEditSkaterData::ChosenOutfit() const {
    Outfit grid;
    for (int row = 0; row < kRowCount; ++row) grid[row] = Chosen(row);
    return grid;
}

}  // namespace velmora
