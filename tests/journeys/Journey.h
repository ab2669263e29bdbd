// The base of every journey: the real game in a temporary data folder, played through the driver.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "game/park/Jib.h"
#include "journeys/SharedCloud.h"
#include "support/TempFolder.h"

namespace velmora {

class Skater;

class Journey : public testing::Test {
protected:
    // Meanwhile PATH is the data folder, so that no tap opens the developer's browser.
    Journey();
    ~Journey() override;

    // Ends the running launch, if there is one, and starts the next in the same folder.
    void Start(std::uint64_t seed = 1);
    // A first launch, through the terms, to a skater who stands in a generated park with five bots.
    void StartAsNewPlayer(std::uint64_t seed = 1);
    // The player's second launch, in an own park of just these jibs, with or without bots. The skater stands at
    // (120, 0, 0) and faces the origin.
    void StartInPark(const std::vector<Jib>& jibs, bool withBots = false);
    // Fails the test if an exception escaped during the launch.
    void Quit();

    // Runs driver commands, one a line, and returns the last answer. The first that fails ends the test.
    nlohmann::json Play(const std::string& script);
    // Whether some visible text contains that.
    bool Shows(const std::string& part);

    // Whether `tap` would accept that widget now.
    bool CanTap(const std::string& widget);

    // From skating, through the menu. The first time, the player is asked about multiplayer, and answers.
    void OpenParkBrowser(bool allowMultiplayer = false);
    // Answers that question, if it is asked.
    void AnswerMultiplayer(bool allow);

    static Skater& Player();

    // The options of a launch of the player of that folder, on the shared cloud if there is one.
    DriverOptions LaunchOf(const Path& data, std::uint64_t seed);

    TempFolder folder;
    std::optional<SharedCloud> cloud;  // none: each player has an embedded cloud of their own
    std::optional<Driver> driver;

private:
    void TearDown() override { Quit(); }

    const std::string path_;
};

}  // namespace velmora
