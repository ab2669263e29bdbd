/*
 * Runs several game processes against one local room server and reads the JSON state they report.
 * The constructor starts the server, takes its address from the ready line and writes it to a
 * settings file, which each Launch then hands to its game. Do and Tap drive a game by command
 * text, and the free functions pick texts and skaters out of its state.
 */
#include "journeys/Together.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Files.h"

namespace velmora {

using nlohmann::json;

bool Has(const json& list, std::string_view wanted) {
    return std::ranges::any_of(list, [&](const json& each) { return each == wanted; });
}

bool Shows(const json& state, std::string_view text) {
    return Has(state["texts"], text);
}

// The pointer leads into `state`, so it is valid only as long as that object lives unchanged.
const json* SkaterOf(const json& state, const std::string& id) {
    for (const json& skater : state["skaters"])
        if (skater["name"] == id) return &skater;
    return nullptr;
}

const json& OwnSkater(const json& state) {
    for (const json& skater : state["skaters"])
        if (!skater["remote"].get<bool>() && !skater["bot"].get<bool>()) return skater;
    throw std::runtime_error("no own skater in " + state.dump());
}

Vec3 PositionOf(const json& skater) {
    return {skater["position"][0], skater["position"][1], skater["position"][2]};
}

Together::Together()
    : rooms_({ProgramPath("velmora-rooms").string(), "--listen", "127.0.0.1:0"}, "Serving rooms at",
             folder_ / "rooms.log") {
    // "Serving rooms at HOST:PORT for game version V"
    const std::string& said = rooms_.ReadyLine();
    const std::size_t from = said.find(" at ") + 4;
    const std::string address = said.substr(from, said.find(' ', from) - from);
    ReplaceFile(folder_ / "settings.toml",
                fmt::format("[rooms]\naddress = \"{0}\"\nus_address = \"{0}\"\n[ads]\nfail_to_load = true\n", address));
}

GameProcess& Together::Launch(std::string_view who) {
    const int seed = static_cast<int>(games_.size()) + 1;
    // Held by pointer, so references returned earlier stay valid when the vector grows.
    GameProcess& game = *games_.emplace_back(std::make_unique<GameProcess>(
        folder_ / who, std::vector<std::string>{"--settings", (folder_ / "settings.toml").string(), "--seed",
                                                std::to_string(seed), "--size", "640x360"}));
    Tap(game, "UITerms.btnAccept");
    return game;
}

void Together::Do(GameProcess& game, std::string_view commands) {
    const json answer = game.Play(commands);
    ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump() << "\n" << game.State().dump();
}

void Together::Tap(GameProcess& game, const std::string& widget) {
    const auto shown = [&widget](const json& state) { return Has(state["widgets"], widget); };
    ASSERT_TRUE(game.Until(shown, 60)) << widget << " never came";
    const json tapped = game.Play("tap " + widget + "\nwait 0.5");
    ASSERT_TRUE(tapped["ok"].get<bool>()) << tapped.dump();
}

std::string Together::IdOf(GameProcess& game) {
    return OwnSkater(game.State())["name"];
}

std::string Together::RoomsLog() const {
    return ReadFile(folder_ / "rooms.log").value_or("");
}

}  // namespace velmora
