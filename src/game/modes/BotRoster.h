// The tables behind Bots, kept apart from its code (BotRoster.cpp).
#pragma once

#include <array>
#include <string_view>

namespace velmora::bot_roster {

// One bot: its user id and the outfit that it always wears.
struct Template {
    std::string_view userName;
    std::string_view wear;
};

extern const std::array<std::string_view, 100> kMaleNames;
extern const std::array<std::string_view, 100> kFemaleNames;
// The classes' bots one after the other, from G to S, as many of each as Bots::kFilled says.
extern const std::array<Template, 454> kTemplates;

}  // namespace velmora::bot_roster
