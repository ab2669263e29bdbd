// Players' games, each a process of its own, meet in a park through a velmora-rooms of its own, as friends do, and
// are played by touch on the wall clock.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Math.h"
#include "journeys/Together.h"

namespace velmora {
namespace {

using nlohmann::json;

class PlayTogether : public Together {
protected:
    // A player starts the game for the first time, accepts the terms and goes into the first featured park with
    // multiplayer allowed, so that they are in the park's room: the busiest park comes first, so friends meet there;
    // `first` is what they do in their own park before they go.
    GameProcess& Arrive(std::string_view who, std::string_view first = "") {
        GameProcess& game = Launch(who);
        Tap(game, "UIController.BtnMenu");
        if (!first.empty()) {
            Do(game, first);
            Tap(game, "UIController.BtnMenu");
        }
        for (const char* widget :
             {"UIMainMenu.btnGoOther", "UIDialog.btnYes", "UIOtherPark.goContentPick[0]", "UIPopGoPark.btnGoPark"})
            Tap(game, widget);
        EXPECT_TRUE(game.Until([](const json& state) { return state["mode"] == "OTHERPARK" && inRoom(state); }, 60))
            << who << " is not in a room:\n"
            << game.Log();
        return game;
    }

    // Alone in the room, or with others, whose chat button the skate screen offers.
    static bool inRoom(const json& state) {
        return Shows(state, "Nobody else here yet") || Has(state["widgets"], "UISkate.btnChat");
    }

    // Until the game shows exactly these players' skaters.
    static bool Sees(GameProcess& game, const std::vector<std::string>& ids) {
        return game
            .Until(
                [&ids](const json& state) {
                    return state["skaters"].size() == ids.size() &&
                           std::ranges::all_of(ids, [&](const std::string& id) { return SkaterOf(state, id); });
                },
                60)
            .has_value();
    }
};

// B rides, flips, falls, renames, dresses and speaks, and A sees and hears each; C comes later and sees both as they
// are now; B leaves, and its skater goes from the others' parks.
TEST_F(PlayTogether, EachSeesWhatTheOthersDoALateComerSeesEveryoneAndALeaverGoes) {
    GameProcess& a = Arrive("A");
    GameProcess& b = Arrive("B");
    const std::string idA = IdOf(a), idB = IdOf(b);
    ASSERT_TRUE(Sees(a, {idA, idB})) << RoomsLog();
    ASSERT_TRUE(Sees(b, {idA, idB}));

    // B rides a few metres away from where everybody starts (short of the deck's end), stops, flips and lands on its
    // back.
    const Vec3 from = PositionOf(*SkaterOf(a.State(), idB));
    Do(b, "stick push 0 1\nwait 0.7\nstick push 0 -1\nwait 1.5\nstick push off");
    EXPECT_TRUE(a.Until(
        [&](const json& state) {
            const json* copy = SkaterOf(state, idB);
            return copy && Distance(PositionOf(*copy), from) > 1.5f;
        },
        20));
    Do(b, "stick ollie 0 1\ntap UISkate.btnOllie\nstick ollie off");
    bool flipped = false, fell = false;
    a.Until(
        [&](const json& state) {
            const json* copy = SkaterOf(state, idB);
            flipped |= copy && (*copy)["clip"] == "KickFlip";
            fell |= copy && (*copy)["fallen"].get<bool>();
            return flipped && fell;
        },
        20);
    EXPECT_TRUE(flipped);
    EXPECT_TRUE(fell) << OwnSkater(b.State()).dump();
    Do(b, "wait 3");

    // A new name, from the menu's header, and a new body colour, from the outfit editor.
    Do(b,
       "wait 3\ntap UIController.BtnMenu\nwait 0.5\ntap UIHeader.btnNameBase\ntype Bee\nback\n"
       "wait 0.5\ntap UIController.BtnMenu\nwait 0.5\ntap UIMainMenu.btnEditSkater\nwait 0.5\n"
       "tap UIEditSkater.btnMains[0]\ntap UIEditSkater.btnOptions[1]\ntap UIEditSkater.btnChoices12[7]\n"
       "back\nback\nback\nwait 1\nback");
    const std::string wearB = OwnSkater(b.State())["wear"];
    EXPECT_TRUE(a.Until(
        [&](const json& state) {
            const json* copy = SkaterOf(state, idB);
            return copy && (*copy)["label"] == "Bee" && (*copy)["wear"] == wearB;
        },
        30))
        << "B's new name and outfit";

    Do(b, "tap UISkate.btnChat\nwait 0.3\ntap UISkate.aryBtnMes[1]");
    EXPECT_TRUE(a.Until([](const json& state) { return Shows(state, "Nice!"); }, 30)) << "B's line, on B's bar";
    Do(a, "tap UISkate.btnChat\nwait 0.3\ntap UISkate.aryBtnMes[3]");
    EXPECT_TRUE(b.Until([](const json& state) { return Shows(state, "Thanks!"); }, 30)) << "A's line, on A's bar";

    GameProcess& c = Arrive("C");
    const std::string idC = IdOf(c);
    // As they are now: B renamed and dressed, A standing as it stands, though neither has done anything since.
    const std::string clipA = OwnSkater(a.State())["clip"];
    const auto seesThemAsTheyAre = [&](const json& state) {
        const json *copyA = SkaterOf(state, idA), *copyB = SkaterOf(state, idB);
        return state["skaters"].size() == 3 && copyA && (*copyA)["clip"] == clipA && copyB &&
               (*copyB)["label"] == "Bee" && (*copyB)["wear"] == wearB;
    };
    EXPECT_TRUE(c.Until(seesThemAsTheyAre, 60)) << clipA << c.State()["skaters"].dump();
    EXPECT_TRUE(Sees(a, {idA, idB, idC}));

    EXPECT_EQ(b.Quit(), 0) << b.Log();
    EXPECT_TRUE(Sees(a, {idA, idC}));
    EXPECT_TRUE(Sees(c, {idA, idC}));
    EXPECT_FALSE(Shows(a.State(), "Bee"));

    const std::string log = RoomsLog();
    EXPECT_NE(log.find("joined"), std::string::npos) << log;
    EXPECT_NE(log.find("left"), std::string::npos) << log;
}

// A park's room holds five: the sixth to come rides the same park in a room of its own, and the five don't see it.
TEST_F(PlayTogether, TheSixthPlayerRidesTheParkInAnotherRoom) {
    std::vector<std::string> five;
    for (const char* who : {"A", "B", "C", "D", "E"}) five.push_back(IdOf(Arrive(who)));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Sees(*games_[i], five)) << i;

    GameProcess& sixth = Arrive("F");
    const std::string idF = IdOf(sixth);
    EXPECT_TRUE(Sees(sixth, {idF}));
    EXPECT_TRUE(Shows(sixth.State(), "Nobody else here yet"));
    sixth.Play("wait 2");
    EXPECT_TRUE(Sees(*games_[0], five)) << "the sixth is not in the first room";
}

// B's game is killed: A sees B go. Then the server is killed: A skates on alone, with no word of an error.
TEST_F(PlayTogether, AKilledGameAndAKilledServerLeaveThePlayerSkating) {
    GameProcess& a = Arrive("A");
    GameProcess& b = Arrive("B");
    const std::string idA = IdOf(a), idB = IdOf(b);
    ASSERT_TRUE(Sees(a, {idA, idB}));

    b.Kill();
    EXPECT_TRUE(a.Until([](const json& state) { return Shows(state, "Nobody else here yet"); }, 90));
    EXPECT_TRUE(Sees(a, {idA}));

    rooms_.Kill();
    a.Play("wait 15");
    const json alone = a.State();
    ASSERT_EQ(alone["skaters"].size(), 1u) << alone.dump();
    EXPECT_EQ(alone["mode"], "OTHERPARK");
    EXPECT_FALSE(Shows(alone, "Exited due to an error."));
    const Vec3 before = PositionOf(OwnSkater(alone));
    a.Play("stick push 0 1\nwait 1.5\nstick push off");
    EXPECT_GT(Distance(PositionOf(OwnSkater(a.State())), before), 3) << "and rides on";
}

}  // namespace
}  // namespace velmora
