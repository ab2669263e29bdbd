// The text of a saved or shared replay: the window, and the park it was ridden in. docs/save-data.md shows it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/park/ParkJson.h"
#include "game/replay/DataRepFrames.h"

namespace velmora {

struct ReplayDataForJson {
    DataRepFrames frames;
    JibListForJson park;

    bool operator==(const ReplayDataForJson&) const = default;
};

inline constexpr std::size_t kLargestReplayText = kLargestParkText + (1 << 16);  // bytes; a window takes some 25 KB

// Compact, with the members in the order of the structs.
std::string WriteReplayJson(const ReplayDataForJson& replay);

// What the reader asks of the game about a replay's names.
struct ReplayNames {
    std::function<bool(int)> isTrick;
    std::function<bool(std::string_view)> isClip;
};

// Replays come from strangers. Nothing, and a log line, when the text is not one of `frames` frames whose lists all
// agree: too long, not JSON, a member missing or of the wrong type, lists of unequal length, stamps out of order or
// outside the window, values that the recorder never writes, or a trick or clip that the game does not know.
std::optional<ReplayDataForJson> ReadReplayJson(std::string_view text, int frames, const ReplayNames& names);

}  // namespace velmora
