/*
 * Finds the owner's index in a settings list and returns the start at that index, so list and
 * table must keep the same order.
 */
#include "game/skater/FeaturedStart.h"

#include <algorithm>
#include <vector>

#include "engine/core/Settings.h"

namespace velmora {

// In the order of the setting that names their owners.
std::optional<Vec3> FeaturedStart(const std::string& owner, float r) {
    // An r of 0.5 gives index 2, {74, 30, 171}; the cap of 4 keeps an r of 1 inside.
    constexpr Vec3 kFiveTowers[] = {{17.5f, 43, 179}, {-20, 60, 179}, {74, 30, 171}, {-71.5f, 30, 143}, {120, 44, 180}};
    const Vec3 starts[] = {
        {-88, 107, 358},
        {165 * r - 18, 100, 490},
        {40, 41, 433},
        {301, 91.5f, 90 * r - 200},
        {0, 37, 311},
        {60 * r - 60, 45, 486},
        kFiveTowers[std::min(FloorToInt(r * 5), 4)],
        {-90, 100, 408},
        {-134, 86, 120},
    };

    const std::vector<std::string>& owners = Settings::Current().List("parks.start_point_owners");
    const auto index = std::ranges::find(owners, owner) - owners.begin();
    // An unknown owner's index equals the list's size, so it fails this test.
    return index < std::min(std::ssize(owners), std::ssize(starts)) ? std::optional(starts[index]) : std::nullopt;
}

}  // namespace velmora
