// Battles between players' games, each a process of its own, through a velmora-rooms of their own: the room's first
// player is its master and drives the bots; every game must end with the same standings.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "journeys/Together.h"

namespace velmora {
namespace {

using nlohmann::json;

// Slot by slot: who, and their total to the nearest point.
using Standings = std::vector<std::pair<std::string, long>>;

Standings standingsOf(const json& state) {
    Standings standings;
    for (const json& skater : state["skaters"])
        standings.emplace_back(skater["name"], std::lround(skater["battleScore"].get<double>()));
    return standings;
}

std::string winnerOf(const Standings& standings) {
    return std::ranges::max(standings, {}, [](const auto& each) { return each.second; }).first;
}

class BattleTogether : public Together {
protected:
    // A player's game, at the menu's battle entry. Every player is ready before the first goes in, as friends who
    // meet for a battle are: a room that waits for somebody slow fills with bots and closes.
    GameProcess& Ready(std::string_view who) {
        GameProcess& game = Launch(who);
        for (const char* widget : {"UIController.BtnMenu", "UIMainMenu.btnGoOnline"}) Tap(game, widget);
        return game;
    }

    // Into the battle of that button, answering the first battle's question, until the player is in its room.
    static void Go(GameProcess& game, const std::string& button) {
        Tap(game, "UITrickBattle." + button);
        Tap(game, "UIDialog.btnYes");
        EXPECT_TRUE(game.Until([](const json& s) { return s["scene"] == "BattlePark" && !s["skaters"].empty(); }, 60));
    }

    // Until the game lists all these players.
    static bool Sees(GameProcess& game, const std::vector<std::string>& ids, double seconds = 60) {
        return game
            .Until(
                [&ids](const json& state) {
                    return std::ranges::all_of(ids, [&](auto& id) { return SkaterOf(state, id); });
                },
                seconds)
            .has_value();
    }

    // Until the battle is over and its end button shows; the state then.
    static json Finish(GameProcess& game, const std::string& endButton) {
        const auto state = game.Until([&](const json& s) { return Has(s["widgets"], endButton); }, 240);
        EXPECT_TRUE(state.has_value()) << game.Log();
        return state.value_or(json::object());
    }

    // Both games end the battle with the same roster, in the same order, with the same totals.
    void ExpectTheSameEnd(GameProcess& a, GameProcess& b, const std::string& endButton, std::size_t size) {
        const Standings seenByA = standingsOf(Finish(a, endButton));
        ASSERT_EQ(seenByA.size(), size);
        // The last totals may still be on their way.
        const auto same = b.Until([&](const json& s) { return standingsOf(s) == seenByA; }, 10);
        EXPECT_TRUE(same.has_value()) << json(seenByA).dump() << "\n" << json(standingsOf(b.State())).dump();
        EXPECT_GT(std::ranges::max(seenByA, {}, [](const auto& each) { return each.second; }).second, 0);
        EXPECT_EQ(winnerOf(seenByA), winnerOf(standingsOf(b.State())));
    }
};

TEST_F(BattleTogether, TwoGamesAndTheirBotsEndATenSkaterBattleAlike) {
    GameProcess& a = Ready("A");
    GameProcess& b = Ready("B");
    Go(a, "btnBattleTen");
    Go(b, "btnBattleTen");
    ASSERT_TRUE(Sees(a, {IdOf(a), IdOf(b)})) << RoomsLog();
    ExpectTheSameEnd(a, b, "UIBattle.btnEnd", 10);
}

TEST_F(BattleTogether, TwoGamesAndTheirBotsEndAThreeAgainstThreeBattleAlike) {
    GameProcess& a = Ready("A");
    GameProcess& b = Ready("B");
    Go(a, "btnBattleThree");
    Go(b, "btnBattleThree");
    ASSERT_TRUE(Sees(a, {IdOf(a), IdOf(b)})) << RoomsLog();
    ExpectTheSameEnd(a, b, "UIBattle.t_btnEnd", 6);
}

// Four players: the master goes while the roster fills, the next during the line-up and the next in play. The last
// becomes the master each time, and finishes with the bots still riding.
TEST_F(BattleTogether, EachMasterThatIsKilledLeavesTheNextToFinish) {
    std::vector<GameProcess*> players;
    for (const char* who : {"A", "B", "C", "D"}) players.push_back(&Ready(who));
    for (GameProcess* each : players) Go(*each, "btnBattleTen");
    GameProcess& last = *players.back();
    std::vector<std::string> ids;
    for (GameProcess* each : players) ids.push_back(IdOf(*each));
    ASSERT_TRUE(Sees(last, ids)) << RoomsLog();

    players[0]->Kill();  // while waiting
    ASSERT_TRUE(last.Until([](const json& s) { return s["camera"] == "BATTLEPAUSE"; }, 120)) << "the line-up";
    players[1]->Kill();
    ASSERT_TRUE(last.Until([](const json& s) { return Shows(s, "GO!"); }, 30)) << "the start";
    players[2]->Play("wait 10");
    players[2]->Kill();
    // The server notices a game that has gone only when it stays silent; from then on the last one drives the bots.
    for (int i = 0; i < 300 && RoomsLog().find(ids[2] + " left") == std::string::npos; ++i) last.Play("wait 0.1");
    ASSERT_NE(RoomsLog().find(ids[2] + " left"), std::string::npos) << RoomsLog();

    // The bots ride on: ten seconds later they are somewhere else.
    const json before = last.State();
    last.Play("wait 10");
    const json after = last.State();
    int riding = 0, bots = 0;
    for (const json& bot : before["skaters"]) {
        if (!bot["bot"].get<bool>()) continue;
        ++bots;
        const json* later = SkaterOf(after, bot["name"]);
        riding += later && Distance(PositionOf(bot), PositionOf(*later)) > 3;
    }
    EXPECT_GE(bots, 6);
    EXPECT_GE(riding, bots - 1) << "one may be lying where it fell, or standing where it got stuck";
    const json end = Finish(last, "UIBattle.btnEnd");
    EXPECT_FALSE(Shows(end, "Exited due to an error."));
}

}  // namespace
}  // namespace velmora
