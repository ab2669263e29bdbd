/*
 * Launches the game for a journey and feeds it script lines as driver commands. Start() first
 * quits the launch before it, so the driver holds one game at a time, and Play() and the queries
 * built on it need that game running. A command that fails throws and so ends the test, whereas an
 * unclean launch is only recorded as a failure when it quits.
 */
#include "journeys/Journey.h"

#include <algorithm>
#include <cstdlib>

#include "game/data/DB.h"
#include "game/skater/Skater.h"
#include "support/OwnPark.h"

namespace velmora {

Journey::Journey() : path_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    setenv("PATH", folder.Get().c_str(), 1);
}

Journey::~Journey() {
    setenv("PATH", path_.c_str(), 1);
}

void Journey::Start(std::uint64_t seed) {
    Quit();
    driver.emplace(LaunchOf(folder.Get(), seed));
}

DriverOptions Journey::LaunchOf(const Path& data, std::uint64_t seed) {
    return cloud ? cloud->Join(data, seed) : DriverOptions{.locations = {.data = data}, .seed = seed};
}

void Journey::StartAsNewPlayer(std::uint64_t seed) {
    Start(seed);
    Play("tap UITerms.btnAccept\nwait 0.5");
}

void Journey::StartInPark(const std::vector<Jib>& jibs, bool withBots) {
    // A launch that is already running is kept, so the terms are accepted just once. Start() below
    // then ends it, and the next launch opens the prepared park.
    if (!driver) StartAsNewPlayer();
    PrepareOwnPark(jibs, withBots);
    Start();
    Play("wait 0.5");
}

void Journey::Quit() {
    if (!driver) return;
    // The check comes after Close(), so that it covers the closing too. The reset makes a second
    // Quit(), such as the one in TearDown(), do nothing.
    driver->Close();
    EXPECT_TRUE(driver->IsClean());
    driver.reset();
}

nlohmann::json Journey::Play(const std::string& script) {
    nlohmann::json answer;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines >> std::ws, line);) {
        answer = driver->Run(line);
        if (answer["ok"] == false) throw std::runtime_error(line + ": " + answer["error"].get<std::string>());
    }
    return answer;
}

bool Journey::Shows(const std::string& part) {
    const std::vector<std::string> texts = Play("state")["texts"];
    return std::ranges::any_of(texts, [&part](const std::string& text) { return text.find(part) != text.npos; });
}

bool Journey::CanTap(const std::string& widget) {
    const std::vector<std::string> widgets = Play("state")["widgets"];
    return std::ranges::find(widgets, widget) != widgets.end();
}

Skater& Journey::Player() {
    return *DB::instance().Skaters.at(0);
}

void Journey::OpenParkBrowser(bool allowMultiplayer) {
    Play("tap UIController.BtnMenu\nwait 0.5\ntap UIMainMenu.btnGoOther\nwait 1");
    AnswerMultiplayer(allowMultiplayer);
}

void Journey::AnswerMultiplayer(bool allow) {
    if (!Shows("multiplayer in OtherParks")) return;
    Play(allow ? "tap UIDialog.btnYes\nwait 1" : "tap UIDialog.btnNo\nwait 1");
}

}  // namespace velmora
