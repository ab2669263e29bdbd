/*
 * Builds the cloud that a test's players share and points each launch at it through settings.toml.
 * The constructor decides which of the peers and relays exist, and the other methods go by which
 * of them are there. Join must run before the server function can tell a time, as it makes the
 * clock that function reads under the mutex.
 */
#include "journeys/SharedCloud.h"

#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "engine/core/Files.h"
#include "game/online/ConnectStrage.h"
#include "game/online/GameCloud.h"

namespace velmora {

SharedCloud::SharedCloud(CloudBackend backend, std::chrono::milliseconds hold) : hold_(hold) {
    if (backend != CloudBackend::Aws) return;
    std::vector<std::string> buckets;
    for (const char* bucket :
         {ConnectStrage::nameBucketImgFace, ConnectStrage::nameBucketImgFaceBot, ConnectStrage::nameBucketImgPark,
          ConnectStrage::nameBucketImgPick, ConnectStrage::nameBucketImgVideo, ConnectStrage::nameBucketJsonPark,
          ConnectStrage::nameBucketJsonPick, ConnectStrage::nameBucketJsonVideo}) {
        buckets.emplace_back(bucket);
    }
    // The callback keeps this object's address, so the object must stay where it was built.
    peers_.emplace(GameTables(), buckets, [this](const std::string& name) { return function(name); });
    if (hold == std::chrono::milliseconds::zero()) return;
    heldTables_.emplace(peers_->TablesPort(), hold);
    heldObjects_.emplace(peers_->ObjectsPort(), hold);
}

DriverOptions SharedCloud::Join(const Path& data, std::uint64_t seed) {
    std::string settings = fmt::format("[cloud]\nfolder = \"{}\"\n", folder_.Get().string());
    if (heldTables_) {
        // Only tables and objects go through relays; the identity addresses are the peers' own,
        // and function() does its own waiting.
        settings = AwsCloudSettings(20, heldTables_->Url(), heldObjects_->Url(), peers_->Identity().Url(),
                                    peers_->Identity().Url());
    } else if (peers_) {
        settings = peers_->Settings();
    }
    // The added settings follow the last table's header, so a bare key in them falls into that
    // table.
    ReplaceFile(data / "settings.toml", settings + more_);
    const SystemClock wall;
    std::lock_guard lock(mutex_);
    clock_ = std::make_shared<SteppedClock>(wall.Utc(), wall.ZoneOffset());
    return {.locations = {.data = data}, .seed = seed, .clock = clock_};
}

void SharedCloud::SetReachable(bool reachable) {
    if (!heldTables_) throw std::logic_error("only the relays of a held cloud can go away");
    heldTables_->SetDown(!reachable);
    heldObjects_->SetDown(!reachable);
}

// As the embedded cloud's: a flat object whose second member is the launch's time.
std::optional<std::string> SharedCloud::function(const std::string& name) {
    // Sleeps before taking the lock, so that a slow answer does not hold up Join.
    std::this_thread::sleep_for(hold_);
    std::lock_guard lock(mutex_);
    if (name != "getUtcTime" || !clock_) return std::nullopt;
    // A clock 1.5 seconds past the epoch gives 1500.
    return HttpAnswer(
        200,
        fmt::format(R"({{"statusCode":200,"utcMilliseconds":{}}})",
                    std::chrono::duration_cast<std::chrono::milliseconds>(clock_->Utc().time_since_epoch()).count()));
}

std::string BackendName(const testing::TestParamInfo<CloudBackend>& info) {
    return info.param == CloudBackend::Aws ? "Aws" : "Embedded";
}

}  // namespace velmora
