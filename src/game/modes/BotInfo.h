// The player that a battle bot poses as.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct BotInfo {
    // An empty place in the roster.
    BotInfo() = default;
    // An empty class becomes "N".
    BotInfo(std::string name, std::string displayName, std::string wear, std::string trick, std::string classLetter);

    std::string UserName;  // a user id
    std::string UserDisplayName;
    std::string StrWear;   // in the oldest form
    std::string StrTrick;  // levels by table position
    std::string Class;

    // One record of the bot stock string: the five fields joined by ";". Nothing for a record that no bot could have:
    // an empty or overlong name, an overlong outfit, trick levels that are no list of levels, or a class that is not
    // one letter of a class.
    static std::optional<BotInfo> Parse(std::string_view record);
    std::string Text() const;

    bool operator==(const BotInfo&) const = default;
};

}  // namespace velmora
