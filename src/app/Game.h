// A launch of the game, with its first scene loaded. Whoever hosts it runs its frames.
#pragma once

#include <optional>

#include "engine/core/Launch.h"

namespace velmora {

// Where a launch keeps its data and finds its settings, as the command line gave them.
struct Locations {
    std::optional<Path> data;      // else $XDG_DATA_HOME/velmora
    std::optional<Path> settings;  // else settings.toml in the data folder, if there is one
};

class Game {
public:
    // Throws, with one line for the player, when the settings or the data folder can't be used.
    Game(const Locations& locations, std::shared_ptr<const Clock> clock, std::uint64_t seed, Device device);

private:
    Launch launch_;
};

}  // namespace velmora
