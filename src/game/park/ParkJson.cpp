/*
 * Writes a park as JSON text and reads it back. Both directions visit a row through forEachKey, so
 * one list of keys serves writer and reader alike. On reading, parse reports a refusal by
 * throwing, and ReadParkJson turns that into an empty result and a log line.
 */
#include "game/park/ParkJson.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/park/Jib.h"

namespace velmora {
namespace {

using Json = nlohmann::ordered_json;

// Derives from std::exception so that the one catch in ReadParkJson takes it together with the
// JSON library's own errors.
struct NotAPark : std::exception {};

// In the order of the text.
template <class Row, class Visitor>
void forEachKey(Row& row, Visitor visit) {
    // clang-format off
    visit("a", row.a);    visit("b", row.b);
    visit("c", row.c);    visit("d", row.d);    visit("e", row.e);
    visit("f", row.f);    visit("g", row.g);    visit("h", row.h);    visit("i", row.i);
    visit("px", row.px);  visit("py", row.py);  visit("pz", row.pz);
    visit("rx", row.rx);  visit("ry", row.ry);  visit("rz", row.rz);
    visit("sx", row.sx);  visit("sy", row.sy);  visit("sz", row.sz);
    // clang-format on
}

// A key that is missing or null keeps its default.
template <class Value>
void read(const nlohmann::json& object, const char* key, Value& into) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return;

    // Going through double lets a number too big for an int be clamped: 3000000000 is read as
    // 2147483647. A fraction is cut off, so 2.9 becomes 2.
    if constexpr (std::is_same_v<Value, int>) {
        using Limits = std::numeric_limits<int>;
        into = static_cast<int>(std::clamp<double>(found->template get<double>(), Limits::min(), Limits::max()));
    } else {
        found->get_to(into);
    }
}

JibListForJson parse(std::string_view text) {
    constexpr int kDeepest = 16;
    if (text.size() > kLargestParkText) throw NotAPark();
    // Throwing ends the parse at once; returning false would only discard the value and read on.
    const auto root =
        nlohmann::json::parse(text, [](int depth, auto, auto&) { return depth <= kDeepest ? true : throw NotAPark(); });

    const nlohmann::json& rows = root.at("parkInfo");
    if (!rows.is_array()) throw NotAPark();

    JibListForJson park;
    read(root, "idmg", park.idmg);
    for (const nlohmann::json& row : rows) {
        if (!row.is_object()) throw NotAPark();
        if (park.parkInfo.size() == kDeployIdCount) {
            Log::Warning("a park has {} rows; only the first {} are read", rows.size(), kDeployIdCount);
            break;
        }
        forEachKey(park.parkInfo.emplace_back(), [&row](const char* key, auto& value) { read(row, key, value); });
    }
    return park;
}

}  // namespace

std::string WriteParkJson(const JibListForJson& park) {
    // Starts as an array so that a park without rows is written as [] and not as null, which parse
    // would refuse.
    Json rows = Json::array();
    for (const JJ& row : park.parkInfo) {
        forEachKey(row, [&written = rows.emplace_back()](const char* key, const auto& value) { written[key] = value; });
    }
    return Json{{"idmg", park.idmg}, {"parkInfo", std::move(rows)}}.dump();
}

std::optional<JibListForJson> ReadParkJson(std::string_view text) {
    std::optional<JibListForJson> park;
    try {
        park = parse(text);
    } catch (const std::exception&) {
        // Reported below, along with a park that has no first row.
    }
    // A park with an empty row list is logged as well, but still returned.
    if (!park || park->parkInfo.empty()) Log::Error("CAN'T READ JSON .SX: {}", text.substr(0, 200));
    return park;
}

}  // namespace velmora
