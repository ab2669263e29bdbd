// Players' games, each a process of its own on the wall clock, and a velmora-rooms of their own through which they
// meet, as friends do.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "support/Processes.h"
#include "support/TempFolder.h"

namespace velmora {

// Reading a game's `state`.
bool Has(const nlohmann::json& list, std::string_view wanted);
bool Shows(const nlohmann::json& state, std::string_view text);
// The skater with that id, or null.
const nlohmann::json* SkaterOf(const nlohmann::json& state, const std::string& id);
const nlohmann::json& OwnSkater(const nlohmann::json& state);
Vec3 PositionOf(const nlohmann::json& skater);

class Together : public testing::Test {
protected:
    Together();

    // A player's first launch, through the terms to the own park; the seed is the player's place in the order.
    GameProcess& Launch(std::string_view who);
    // Plays the commands, each of which must work.
    static void Do(GameProcess& game, std::string_view commands);
    // Taps the widget once the game shows it.
    static void Tap(GameProcess& game, const std::string& widget);
    static std::string IdOf(GameProcess& game);
    std::string RoomsLog() const;

    TempFolder folder_;
    PeerProcess rooms_;
    std::vector<std::unique_ptr<GameProcess>> games_;
};

}  // namespace velmora
