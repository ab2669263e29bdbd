// The cloud that the players of a journey share: the embedded one, in a folder of its own, or the real services'
// protocols against stand-ins on loopback.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "support/AwsFixtures.h"
#include "support/TempFolder.h"

namespace velmora {

enum class CloudBackend { Embedded, Aws };

class SharedCloud {
public:
    // On the real protocols, `hold` holds back every answer of the tables, the objects and the functions by that
    // much, so that they come some frames later.
    explicit SharedCloud(CloudBackend backend, std::chrono::milliseconds hold = {});

    // Writes the settings of the player of that folder so that they use this cloud, and gives the options of that
    // player's next launch, whose clock the server function tells the time by.
    DriverOptions Join(const Path& data, std::uint64_t seed);

    // Settings that every player's file gets as well, in TOML, from the next launch on.
    void AddSettings(std::string settings) { more_ = std::move(settings); }
    // The tables and the objects go away, and come back, for every player at once. Only on the real protocols with
    // a hold, whose relays stand between the players and the services.
    void SetReachable(bool reachable);

private:
    std::optional<std::string> function(const std::string& name);

    TempFolder folder_;
    std::mutex mutex_;
    std::shared_ptr<SteppedClock> clock_;  // the last launch's
    std::chrono::milliseconds hold_;
    std::optional<AwsPeers> peers_;
    std::optional<HeldRelay> heldTables_, heldObjects_;
    std::string more_;
};

// "Embedded" or "Aws", for the names of the tests.
std::string BackendName(const testing::TestParamInfo<CloudBackend>& info);

}  // namespace velmora
