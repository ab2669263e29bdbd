// The parks that ship with the game: twenty mission parks in four sets of five, and the five battle arenas. Each is a
// park text, read from assets/parks/ when the player-data object is made and never changed.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmora {

// One set of five. A park that is missing or can't be read is logged and left without jibs, on the usual floor.
class BuiltInParks {
public:
    static constexpr int kCount = 5;

    std::array<std::string, kCount> parks;

protected:
    // Reads "<stem><first>.json" to "<stem><first + 4>.json", the numbers padded to two digits.
    BuiltInParks(std::string_view stem, int first);
};

// Missions 0-4, 5-9, 10-14 and 15-19. Mission m is set m / 5, park m % 5.
struct JsonMission0 : BuiltInParks {
    JsonMission0() : BuiltInParks("mission_", 0) {}
};
struct JsonMission1 : BuiltInParks {
    JsonMission1() : BuiltInParks("mission_", 5) {}
};
struct JsonMission2 : BuiltInParks {
    JsonMission2() : BuiltInParks("mission_", 10) {}
};
struct JsonMission3 : BuiltInParks {
    JsonMission3() : BuiltInParks("mission_", 15) {}
};
struct JsonBattle : BuiltInParks {
    JsonBattle() : BuiltInParks("battle_", 0) {}
};

}  // namespace velmora
