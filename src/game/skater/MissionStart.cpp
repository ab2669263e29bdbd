/*
 * Keeps a fixed table of starts indexed by mission number and hands out a copy of one entry.
 */
#include "game/skater/MissionStart.h"

#include <iterator>

namespace velmora {
namespace {

// By mission.
// clang-format off
constexpr MissionStart kMissionStarts[] = {
    {{28, 1, 0}},        {{28, 1, 0}},   {{111, 14, 0}},   {{40, 1, -8}},       {{2, 62, 2}},
    {{69, 1, 170}, 180}, {{62, 1, 64}},  {{188, 1, 187}},  {{224, 15, 125.5f}}, {{216, 27, 133}},
    {{10, 1, 0}},        {{17, 4, 0}},   {{23, 4, 0}},     {{15, 3, 0}, 180},   {{0, 30, 155}, 180},
    {{82, 37, 0}},       {{82, 21, 0}},  {{82, 21, 0}},    {{80, 7, 0}},        {{180, 8, 0}},
};
// clang-format on

}  // namespace

std::optional<MissionStart> MissionStartOf(int mission) {
    // Valid missions are 0 to 19. Mission 5 starts at {69, 1, 170} with heading 180; mission 0
    // names no heading and gets 270.
    if (mission < 0 || mission >= std::ssize(kMissionStarts)) return std::nullopt;
    return kMissionStarts[mission];
}

}  // namespace velmora
