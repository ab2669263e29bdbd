// Battles between players' games, each a process of its own, through a velmora-rooms of their own: the room's first
// player is its master and drives the bots; every game must end with the same standings.
#include <algorithm>
#include <array>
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

    // Into the battle of that button, answering the first battle's question.
    static void Go(GameProcess& game, const std::string& button) {
        Tap(game, "UITrickBattle." + button);
        Tap(game, "UIDialog.btnYes");
    }
    // Until the player is in the battle's room.
    static void In(GameProcess& game) {
        EXPECT_TRUE(game.Until([](const json& s) { return s["scene"] == "BattlePark" && !s["skaters"].empty(); }, 60));
    }
    // The first makes the room; the others go in at once after it.
    static void GoTogether(const std::vector<GameProcess*>& players, const std::string& button) {
        Go(*players.front(), button);
        In(*players.front());
        for (std::size_t i = 1; i < players.size(); ++i) Go(*players[i], button);
        for (GameProcess* each : players) In(*each);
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
    GoTogether({&a, &b}, "btnBattleTen");
    ASSERT_TRUE(Sees(a, {IdOf(a), IdOf(b)})) << RoomsLog();
    ExpectTheSameEnd(a, b, "UIBattle.btnEnd", 10);
}

TEST_F(BattleTogether, TwoGamesAndTheirBotsEndAThreeAgainstThreeBattleAlike) {
    GameProcess& a = Ready("A");
    GameProcess& b = Ready("B");
    GoTogether({&a, &b}, "btnBattleThree");
    ASSERT_TRUE(Sees(a, {IdOf(a), IdOf(b)})) << RoomsLog();
    ExpectTheSameEnd(a, b, "UIBattle.t_btnEnd", 6);
}

// The master's game is killed while the roster fills, during the line-up or in play: the other player's game becomes
// the master and finishes the battle, with the bots still riding.
enum class Moment { Waiting, LineUp, Play };

class MasterGoes : public BattleTogether, public testing::WithParamInterface<Moment> {};

TEST_P(MasterGoes, AndTheOtherFinishesWithTheBotsRiding) {
    GameProcess& master = Ready("A");
    GameProcess& other = Ready("B");
    GoTogether({&master, &other}, "btnBattleTen");
    const std::string idMaster = IdOf(master);
    ASSERT_TRUE(Sees(other, {idMaster, IdOf(other)})) << RoomsLog();

    if (GetParam() != Moment::Waiting) {
        ASSERT_TRUE(other.Until([](const json& s) { return s["camera"] == "BATTLEPAUSE"; }, 120)) << "the line-up";
    }
    if (GetParam() == Moment::Play) {
        ASSERT_TRUE(other.Until([](const json& s) { return Shows(s, "GO!"); }, 30)) << "the start";
        other.Play("wait 10");
    }
    master.Kill();
    // The server notices a game that has gone only when it stays silent; from then on the other drives the bots.
    for (int i = 0; i < 300 && RoomsLog().find(idMaster + " left") == std::string::npos; ++i) other.Play("wait 0.1");
    ASSERT_NE(RoomsLog().find(idMaster + " left"), std::string::npos) << RoomsLog();

    if (GetParam() != Moment::Play) {
        ASSERT_TRUE(other.Until([](const json& s) { return Shows(s, "GO!"); }, 150)) << "the start, by the new master";
        other.Play("wait 5");  // from where the start put them, they are under way
    }
    // The bots ride on: ten seconds later they are somewhere else.
    const json before = other.State();
    other.Play("wait 10");
    const json after = other.State();
    int riding = 0, bots = 0;
    for (const json& bot : before["skaters"]) {
        if (!bot["bot"].get<bool>()) continue;
        ++bots;
        const json* later = SkaterOf(after, bot["name"]);
        riding += later && Distance(PositionOf(bot), PositionOf(*later)) > 3;
    }
    EXPECT_GE(bots, 8);
    EXPECT_GE(riding, bots - 1) << "one may be lying where it fell, or standing where it got stuck";
    const json end = Finish(other, "UIBattle.btnEnd");
    EXPECT_FALSE(Shows(end, "Exited due to an error."));
}

std::string nameOf(const testing::TestParamInfo<Moment>& info) {
    constexpr std::array kNames{"WhileWaiting", "DuringTheLineUp", "InPlay"};
    return kNames.at(static_cast<std::size_t>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Killed, MasterGoes, testing::Values(Moment::Waiting, Moment::LineUp, Moment::Play), nameOf);

}  // namespace
}  // namespace velmora
