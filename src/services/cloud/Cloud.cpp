/*
 * Reads whole numbers out of cloud attributes and makes the back end that the settings name.
 */
#include "services/cloud/Cloud.h"

#include <charconv>

#include "engine/core/Settings.h"
#include "services/cloud/aws/AwsCloud.h"
#include "services/cloud/embedded/EmbeddedCloud.h"

namespace velmora {

std::optional<std::int64_t> CloudValue::Integer() const {
    if (!IsNumber()) return std::nullopt;
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Both checks are needed: "4.5" parses as 4 but stops at the point, and a number beyond 64
    // bits gives an error; either way there is no result.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

std::unique_ptr<Cloud> Cloud::Create(const Settings& settings, const Path& dataFolder, std::vector<CloudTable> tables) {
    constexpr const char* kBackend = "cloud.backend";
    const std::string& backend = settings.Text(kBackend);
    if (backend == "embedded") {
        // A relative folder is inside the data folder.
        const std::string& folder = settings.Text("cloud.folder");
        return std::make_unique<EmbeddedCloud>(dataFolder / (folder.empty() ? "cloud" : folder),
                                               AssetFolder() / "cloud", std::move(tables));
    }
    if (backend == "aws") return MakeAwsCloud(settings, std::move(tables));
    // Reached for any other name; nothing is returned after it, so Reject must not come back.
    Settings::Reject(kBackend, "must be \"embedded\" or \"aws\"");
}

}  // namespace velmora
