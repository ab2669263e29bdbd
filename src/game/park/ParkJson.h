// The text that carries a park everywhere: the own park's file, the cloud, replays and the built-in parks.
// docs/parks.md describes the format.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// One row. Its members are its keys.
struct JJ {
    int a = 0;                       // kind
    int b = 0;                       // deploy id; readers ignore it
    std::string c, d, e;             // position, rotation and scale in the older string form
    int f = 0, g = 0, h = 0, i = 0;  // bank, edge, rail and container materials
    int px = 0, py = 0, pz = 0;      // centimetres
    int rx = 0, ry = 0, rz = 0;      // tenths of a degree
    int sx = 0, sy = 0, sz = 0;      // hundredths

    bool operator==(const JJ&) const = default;
};

struct JibListForJson {
    int idmg = 0;  // floor material
    std::vector<JJ> parkInfo;

    // The first row decides for all.
    bool IsIntegerForm() const { return !parkInfo.empty() && parkInfo.front().sx != 0; }

    bool operator==(const JibListForJson&) const = default;
};

inline constexpr std::size_t kLargestParkText = 1 << 20;  // bytes; a park of a thousand jibs takes a sixth of it

std::string WriteParkJson(const JibListForJson& park);

// Nothing, and a log line, when the text is not a park: not JSON, too long, too deeply nested, without a row list, or
// with a value of the wrong type. Numbers beyond 32 bits saturate, and rows beyond what a scene can hold are dropped.
std::optional<JibListForJson> ReadParkJson(std::string_view text);

}  // namespace velmora
