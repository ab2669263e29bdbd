// What has been chosen in the outfit editor. Each item keeps its own options while another is tried on.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/skater/OutfitCatalog.h"

namespace velmora {

class UIEditSkaterData : public Component {
public:
    static constexpr int kMostItems = 12;

    struct OwnOption {
        int set = outfit::kNone;  // none when the item does not offer the option
        int value = outfit::kNone;
    };
    using OwnOptions = std::array<OwnOption, outfit::kOptionCount>;

    std::array<int, outfit::kRowCount> ArySelectIndex{};
    std::array<std::array<OwnOptions, kMostItems>, outfit::kRowCount> AryOwnOptions;

    // Fills both tables with their start values.
    void SettingAry();
    // Chooses the outfit's items and options. A value that is not among an option's choices is passed over.
    void Load(const Outfit& grid);

    // These are about a row's chosen item. With none chosen, nothing is offered.
    OwnOption OptionOf(int row, int option) const;
    void SetOption(int row, int option, int value);
    WearInfo Chosen(int row) const;

    Outfit ChosenOutfit() const;
    int Body() const { return ArySelectIndex[outfit::kPerson]; }
    // A creature wears nothing but its body and a board.
    bool CanWear(int row) const { return outfit::IsHuman(Body()) || row == outfit::kPerson || row == outfit::kBoard; }
};

}  // namespace velmora
