#include "game/modes/BotInfo.h"

#include <array>

#include "game/data/TextTools.h"

namespace velmora {

BotInfo::BotInfo(std::string name, std::string displayName, std::string wear, std::string trick,
                 std::string classLetter)
    : UserName(std::move(name)),
      UserDisplayName(std::move(displayName)),
      StrWear(std::move(wear)),
      StrTrick(std::move(trick)),
      Class(classLetter.empty() ? "N" : std::move(classLetter)) {}

std::optional<BotInfo> BotInfo::Parse(std::string_view record) {
    const std::vector<std::string> fields = Split(record, ';');
    if (fields.size() != 5) return std::nullopt;
    return BotInfo(fields[0], fields[1], fields[2], fields[3], fields[4]);
}

std::string BotInfo::Text() const {
    return Join(std::array{UserName, UserDisplayName, StrWear, StrTrick, Class}, ';');
}

}  // namespace velmora
