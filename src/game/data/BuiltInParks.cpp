#include "game/data/BuiltInParks.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace velmora {
namespace {

// The files keep a row to a line, to be read and compared; the game holds them as one line without blanks.
std::string compact(const std::string& text) {
    return nlohmann::ordered_json::parse(text).dump();
}

}  // namespace

BuiltInParks::BuiltInParks(std::string_view stem, int first) {
    parks.fill(R"({"idmg":2,"parkInfo":[]})");
    for (int i = 0; i < kCount; ++i) {
        const Path path = AssetFolder() / "parks" / fmt::format("{}{:02}.json", stem, first + i);
        try {
            if (const auto text = ReadFile(path)) {
                parks[i] = compact(*text);
            } else {
                Log::Error("The built-in park {} is missing", path.string());
            }
        } catch (const std::exception& error) {
            Log::Error("The built-in park {} can't be read: {}", path.string(), error.what());
        }
    }
}

}  // namespace velmora
