/*
 * Turns the record of a saved replay into text and back, with "@" between the fields. Text and
 * Parse have to agree on the order of the fields. Neither escapes "@", so a text field must not
 * hold one, or Parse counts more than eleven fields and returns nothing.
 */
#include "game/replay/InfoMyVideo.h"

#include <fmt/core.h>

#include "game/data/TextTools.h"

namespace velmora {

std::optional<InfoMyVideo> InfoMyVideo::Parse(std::string_view record) {
    const std::vector<std::string> fields = Split(record, '@');
    if (fields.size() != 11) return std::nullopt;

    bool sound = true;
    const auto number = [&](std::size_t index) {
        const std::optional<int> value = ParseInt(fields[index]);
        // Asks whether a number was read, not what it is, so 0 passes. One failure sticks and
        // refuses the whole record below.
        sound = sound && value;
        return value.value_or(0);
    };
    InfoMyVideo video{.slotId = number(0),
                      .releaseId = number(1),
                      .makeDate = fields[2],
                      .detail = fields[3],
                      .customLevel = number(4),
                      .numView = number(5),
                      .numGood = number(6),
                      .numViewC = number(7),
                      .numGoodC = number(8),
                      .minuteLastUpdate = number(10),
                      .releaseDate = fields[9]};
    if (!sound) return std::nullopt;
    return video;
}

std::string InfoMyVideo::Text() const {
    return fmt::format("{}@{}@{}@{}@{}@{}@{}@{}@{}@{}@{}", slotId, releaseId, makeDate, detail, customLevel, numView,
                       numGood, numViewC, numGoodC, releaseDate, minuteLastUpdate);
}

}  // namespace velmora
