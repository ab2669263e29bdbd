// Park texts for tests and benchmarks.
#pragma once

#include <string>
#include <vector>

#include "game/park/JibCodec.h"

namespace velmora {

// With the materials that a new player has.
inline Jib Placed(int kind, Vec3 position = kZero, Vec3 angles = kZero, Vec3 scale = kOne) {
    return {kind, 0, position, angles, scale, 11, 9, 16, 30};
}

inline std::string ParkText(const std::vector<Jib>& jibs, int floor = 2) {
    JibListForJson park{floor};
    for (const Jib& jib : jibs) park.parkInfo.push_back(EncodeJib(jib));
    return WriteParkJson(park);
}

// Rows of jibs 14 m apart round the origin, going through the kinds again and again.
inline std::vector<Jib> JibGrid(int count, const std::vector<int>& kinds) {
    const int side = FloorToInt(std::sqrt(static_cast<float>(count))) + 1;
    std::vector<Jib> jibs;
    for (int i = 0; i < count; ++i) {
        const Vec3 position = Vec3(i % side - side / 2, 0, i / side - side / 2) * 14.f;
        jibs.push_back(Placed(kinds[i % kinds.size()], position, Vec3(0, i % 4 * 90, 0)));
    }
    return jibs;
}

}  // namespace velmora
