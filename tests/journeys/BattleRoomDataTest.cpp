// A battle against a room whose data is bad: another client (a modified game, a bug, an older version), driven here
// through a room client of its own, writes wild room properties or makes wild calls. The player's game either leaves
// for the own park with the battle's error, or plays a sound battle: never more skaters than the battle's size, each
// in one slot, and standings that name every skater once.
#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "engine/physics/Collider.h"
#include "engine/render/Text3D.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "game/data/DB.h"
#include "game/data/DBTrick.h"
#include "game/data/NewPlayer.h"
#include "game/data/TextTools.h"
#include "game/modes/BattleManager.h"
#include "game/modes/BotInfo.h"
#include "game/modes/ProgressManager.h"
#include "game/online/GameRooms.h"
#include "game/online/RoomView.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterScore.h"
#include "game/ui/UIBattle.h"
#include "journeys/Journey.h"
#include "services/rooms/RoomClient.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;
using rooms::Properties;

constexpr const char* kCount = "playerCountIncludeBot";
constexpr const char* kStock = "BotStock";

// One bot record as a sound master writes it.
std::string record(int i) {
    return BotInfo(fmt::format("roombot{:02}{:023}", i, 0), fmt::format("Bot{}", i), std::string(kLegacyDefaultWear),
                   DBTrick::GetStrTricksByClass(5), "C")
        .Text();
}

std::string stock(int records = 9) {
    std::vector<std::string> all;
    for (int i = 0; i < records; ++i) all.push_back(record(i));
    return Join(all, '/');
}

// The fifth record with one field replaced.
std::string recordWith(std::size_t field, const std::string& value) {
    std::vector<std::string> fields = Split(record(4), ';');
    fields.at(field) = value;
    return Join(fields, ';');
}

// The nine records, one of them replaced.
std::string stockWith(const std::string& spoilt) {
    std::vector<std::string> all = Split(stock(), '/');
    all[4] = spoilt;
    return Join(all, '/');
}

std::vector<Skater*> roster() {
    std::vector<Skater*> skaters;
    for (const Handle<Skater>& each : DB::instance().Skaters) skaters.push_back(each.Get());
    return skaters;
}

class BattleRoomData : public Journey {
protected:
    // Frames, with a little real time between them for the room's messages, until `done` or that much game time.
    bool Until(const std::function<bool()>& done, float seconds) {
        for (int frame = 0; !done(); ++frame) {
            if (frame > seconds * 60) return false;
            driver->RunFrame();
            std::this_thread::sleep_for(200us);
        }
        return true;
    }

    static bool InBattleScene() { return Scene::Current().Name() == "BattlePark"; }
    static BattleManager& Battle() { return *Scene::Current().FindComponent<BattleManager>(); }
    static UIBattle& Ui() { return *Scene::Current().FindComponent<UIBattle>(); }
    static int Size() { return DB::instance().NumBtlPlayers; }
    static Skater& Own() { return *Scene::Current().FindComponent<ProgressManager>()->skater; }

    // A new player at the menu's battle entry.
    void ToTheBattleEntry() {
        StartAsNewPlayer();
        Play("tap UIController.BtnMenu\nwait 0.5\ntap UIMainMenu.btnGoOnline\nwait 0.5");
    }
    // Into the battle of that button, answering the first battle's question.
    void GoIn(const std::string& button) { Play("tap UITrickBattle." + button + "\nwait 0.3\ntap UIDialog.btnYes"); }

    // A client of the room service, connected and in the lobby.
    rooms::RoomClient& Connected(std::optional<rooms::RoomClient>& client) {
        client.emplace();
        client->Connect(RoomAddress(true), kRoomsGameVersion);
        EXPECT_TRUE(Until([&] { return client->State() == rooms::ClientState::Lobby; }, 10)) << "the lobby";
        return *client;
    }

    // Another client makes a battle room of that size and writes its properties, as its master.
    void HostARoom(const std::string& name, int people, const Properties& properties) {
        rooms::RoomClient& client = Connected(host);
        client.CreateRoom(name, {.maxPlayers = people});
        ASSERT_TRUE(Until([&] { return client.IsInRoom(); }, 10)) << "the host's room";
        client.SetRemoveObjectsOfLeavers(false);
        if (!properties.empty()) client.SetRoomProperties(properties);
    }

    // The game joins the host's room; the host counts the player in and leaves, so that the game is the master.
    void JoinAndTakeOver(const std::string& button) {
        GoIn(button);
        ASSERT_TRUE(Until([] { return IsInRoom() && DB::instance().Skaters.size() == 1; }, 20))
            << "the player's skater";
        ASSERT_EQ(GameRooms().RoomName(), host->RoomName());
        host->SetRoomProperties({{kCount, 1}});
        Play("wait 0.2");
        host->Disconnect();
        ASSERT_TRUE(Until([] { return GameRooms().IsMaster(); }, 20)) << "the game as the master";
    }

    // A player of the other client, in the game's room: its skater, announced as that slot.
    int Announce(rooms::RoomClient& client, int slot, int total = 100, const std::string& name = "Wild") {
        const int view = client.Instantiate("SkaterPeer", {5, 8, 5}, kNoRotation);
        EXPECT_NE(view, 0);
        client.Call(view, "receiveEditSkater",
                    {std::string(kDefaultWear), name, fmt::format("{}{:028}", name, view), std::string("N"), slot,
                     client.LocalActor(), false, total});
        return view;
    }

    // Another client of the room service, in the game's room.
    rooms::RoomClient& JoinedOther() {
        rooms::RoomClient& client = Connected(other);
        client.JoinRoom(GameRooms().RoomName());
        EXPECT_TRUE(Until([&] { return client.IsInRoom(); }, 10)) << "the other client in the room";
        return client;
    }

    // A bot of the host's, a room object, announced as that slot.
    int AnnounceBot(int i, int slot, int total = 100) {
        const int view = host->Instantiate("SkaterPeer", {0, 8, 0}, kNoRotation, /*isRoomObject=*/true);
        host->Call(view, "receiveEditSkater",
                   {std::string(kLegacyDefaultWear), fmt::format("Bot{}", i), fmt::format("roombot{:02}{:023}", i, 0),
                    std::string("C"), slot, host->LocalActor(), true, total});
        return view;
    }

    // Back in the own park with the battle's error, which closes; then the player rides, and a battle can be had.
    void ExpectTheForcedLeave() {
        ASSERT_TRUE(
            Until([this] { return Scene::Current().Name() == "SoloPark" && Shows("Exited due to an error."); }, 20))
            << Play("state").dump();
        EXPECT_EQ(Play("state")["mode"], "MYPARK");
        EXPECT_FALSE(IsInRoom());
        Play("tap UIDialog.btnOk\nwait 0.5");
        ASSERT_TRUE(CanTap("UISkate.btnOllie")) << "nothing is left over the park";
        EXPECT_FALSE(Player().IsOtherPeer);

        if (host) host->Disconnect();
        Play(
            "tap UIController.BtnMenu\nwait 0.5\ntap UIMainMenu.btnGoOnline\nwait 0.5\ntap UITrickBattle.btnBattleTen\n"
            "wait 0.3\ntap UIDialog.btnYes");
        EXPECT_TRUE(Until([] { return InBattleScene() && IsInRoom() && DB::instance().Skaters.size() >= 1; }, 20))
            << "the next battle\n"
            << Play("state").dump();
    }

    // Every slot holds one skater, no skater holds two, the player's own is one of them, there are as many as the
    // battle's size, and the rows of the standings name each of them once.
    static void ExpectASoundRoster(const std::array<Handle<Label>, 10>& rows) {
        const std::vector<Skater*> skaters = roster();
        ASSERT_EQ(std::ssize(skaters), Size());
        EXPECT_TRUE(std::ranges::none_of(skaters, [](Skater* s) { return s == nullptr; }));
        EXPECT_EQ(std::set(skaters.begin(), skaters.end()).size(), skaters.size()) << "a skater in two slots";
        EXPECT_EQ(std::ranges::count(skaters, &Own()), 1) << "the player's own skater lost its slot";
        if (Size() != 10) return;
        std::multiset<std::string> named, listed;
        for (Skater* each : skaters)
            if (each) named.insert(each->txmName->text);
        for (const Handle<Label>& row : rows) listed.insert(row->text);
        EXPECT_EQ(listed, named);
    }

    std::optional<rooms::RoomClient> host, other;
};

// ---- Bad properties ----

struct BadRoom {
    const char* name;
    std::function<Properties()> properties;  // made in the launch, which draws the trick lists
};

class BadProperties : public BattleRoomData, public testing::WithParamInterface<BadRoom> {};

TEST_P(BadProperties, LeadToTheForcedLeave) {
    ToTheBattleEntry();
    HostARoom("battle_N_p1_baddata000", 5, GetParam().properties());
    GoIn("btnBattleTen");
    ExpectTheForcedLeave();
}

const BadRoom kBadRooms[] = {
    {"StockNotAText",
     [] {
         return Properties{{kStock, 9}, {kCount, 1}};
     }},
    {"NoStock",
     [] {
         return Properties{{kCount, 1}};
     }},
    {"StockNotRecords",
     [] {
         return Properties{{kStock, std::string("nine bots")}, {kCount, 1}};
     }},
    {"EightRecords",
     [] {
         return Properties{{kStock, stock(8)}, {kCount, 1}};
     }},
    {"TenRecords",
     [] {
         return Properties{{kStock, stock(10)}, {kCount, 1}};
     }},
    {"ARecordOfFourFields",
     [] {
         return Properties{{kStock, stockWith("a;b;c;d")}, {kCount, 1}};
     }},
    {"AWrongClassLetter",
     [] {
         return Properties{{kStock, stockWith(recordWith(4, "Z"))}, {kCount, 1}};
     }},
    {"TwoClassLetters",
     [] {
         return Properties{{kStock, stockWith(recordWith(4, "AB"))}, {kCount, 1}};
     }},
    {"AnEmptyName",
     [] {
         return Properties{{kStock, stockWith(recordWith(1, ""))}, {kCount, 1}};
     }},
    {"AnEmptyUserName",
     [] {
         return Properties{{kStock, stockWith(recordWith(0, ""))}, {kCount, 1}};
     }},
    {"AnAbsurdlyLongName",
     [] {
         return Properties{{kStock, stockWith(recordWith(1, std::string(2000, 'W')))}, {kCount, 1}};
     }},
    {"AnAbsurdlyLongUserName",
     [] {
         return Properties{{kStock, stockWith(recordWith(0, std::string(3000, 'u')))}, {kCount, 1}};
     }},
    {"AnAbsurdlyLongOutfit",
     [] {
         return Properties{{kStock, stockWith(recordWith(2, std::string(4000, '1')))}, {kCount, 1}};
     }},
    {"AbsurdTrickLevels",
     [] {
         return Properties{{kStock, stockWith(recordWith(3, "1,2000000000,3"))}, {kCount, 1}};
     }},
    {"TrickLevelsThatAreNoNumbers",
     [] {
         return Properties{{kStock, stockWith(recordWith(3, "1,x,3"))}, {kCount, 1}};
     }},
    {"ANegativeCount",
     [] {
         return Properties{{kStock, stock()}, {kCount, -1}};
     }},
    {"ACountOfTheWholeBattle",
     [] {
         return Properties{{kStock, stock()}, {kCount, 9}};
     }},
    {"ACountBeyondTheBattle",
     [] {
         return Properties{{kStock, stock()}, {kCount, 1000}};
     }},
    {"ACountThatIsAText",
     [] {
         return Properties{{kStock, stock()}, {kCount, std::string("3")}};
     }},
    {"ACountThatIsAFloat",
     [] {
         return Properties{{kStock, stock()}, {kCount, 2.f}};
     }},
    {"NoCount",
     [] {
         return Properties{{kStock, stock()}};
     }},
};

INSTANTIATE_TEST_SUITE_P(Rooms, BadProperties, testing::ValuesIn(kBadRooms),
                         [](const auto& info) { return std::string(info.param.name); });

// The count changes to something wild after the player came in, and the master leaves: the game, now the master,
// counts for itself, so that the room still closes once the battle is full and nobody comes in beyond it.
class WildCountLater : public BattleRoomData, public testing::WithParamInterface<rooms::Value> {};

TEST_P(WildCountLater, TheNewMasterCountsForItself) {
    ToTheBattleEntry();
    HostARoom("battle_N_p1_wildcount0", 5, {{kStock, stock()}, {kCount, 0}});
    GoIn("btnBattleTen");
    ASSERT_TRUE(Until([] { return IsInRoom() && DB::instance().Skaters.size() == 1; }, 20)) << "the player's skater";
    host->SetRoomProperties({{kCount, GetParam()}});
    Play("wait 0.2");
    host->Disconnect();
    ASSERT_TRUE(Until([this] { return Shows("GO!"); }, 120)) << Play("state").dump();
    ExpectASoundRoster(Ui().txNames);

    // The bots are the room's own records.
    for (Skater* each : roster()) {
        if (!each->IsAi) continue;
        EXPECT_EQ(each->UserName.rfind("roombot", 0), 0u) << each->UserName;
    }
    // A latecomer finds the room closed.
    rooms::RoomClient& late = Connected(other);
    late.JoinRoom(GameRooms().RoomName());
    for (const auto end = std::chrono::steady_clock::now() + 1s; std::chrono::steady_clock::now() < end;) {
        driver->RunFrame();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_FALSE(late.IsInRoom()) << "a skater beyond the battle's size";
    EXPECT_EQ(std::ssize(roster()), Size());
}

std::string countName(const testing::TestParamInfo<rooms::Value>& info) {
    constexpr std::array kNames{"Negative", "Beyond", "AText"};
    return kNames.at(info.index);
}

INSTANTIATE_TEST_SUITE_P(Rooms, WildCountLater,
                         testing::Values(rooms::Value(-40), rooms::Value(1000), rooms::Value(std::string("x"))),
                         countName);

// ---- A room of the other size ----

// A room whose name is of the chosen kind, but whose size is the other battle's: the game passes over it.
struct OtherSize {
    const char* name;
    const char* room;
    int people;
    const char* button;
};

class OtherSizeRoom : public BattleRoomData, public testing::WithParamInterface<OtherSize> {};

TEST_P(OtherSizeRoom, IsPassedOverForARoomOfTheBattlesOwnSize) {
    ToTheBattleEntry();
    HostARoom(GetParam().room, GetParam().people, {{kStock, stock()}, {kCount, 0}});
    GoIn(GetParam().button);
    ASSERT_TRUE(Until([this] { return Shows("GO!"); }, 120)) << Play("state").dump();
    EXPECT_NE(GameRooms().RoomName(), host->RoomName());
    EXPECT_EQ(host->Players().size(), 1u);
    ExpectASoundRoster(Ui().txNames);
}

const OtherSize kOtherSizes[] = {
    {"TenInAThreeAgainstThreeRoom", "battle_N_p1_othersize0", 2, "btnBattleTen"},
    {"ThreeAgainstThreeInATenRoom", "tbattle_N_p1_othersize0", 5, "btnBattleThree"},
};

INSTANTIATE_TEST_SUITE_P(Rooms, OtherSizeRoom, testing::ValuesIn(kOtherSizes),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Wild calls ----

// Another player, in the room that the game is master of, announces its skaters in wild slots.
struct WildCall {
    const char* name;
    std::vector<int> slots;  // one skater each
};

class WildSlots : public BattleRoomData, public testing::WithParamInterface<WildCall> {};

TEST_P(WildSlots, LeaveASoundRosterToTheEnd) {
    ToTheBattleEntry();
    HostARoom("battle_N_p1_wildslots0", 5, {{kStock, stock()}, {kCount, 0}});
    JoinAndTakeOver("btnBattleTen");
    rooms::RoomClient& wild = JoinedOther();
    ASSERT_TRUE(wild.IsInRoom());
    for (std::size_t i = 0; i < GetParam().slots.size(); ++i)
        Announce(wild, GetParam().slots[i], 100, fmt::format("Wild{}", i));
    Play("wait 1");
    EXPECT_LE(std::ssize(roster()), Size());

    ASSERT_TRUE(Until([this] { return Shows("GO!"); }, 120)) << Play("state").dump();
    ExpectASoundRoster(Ui().txNames);
    ASSERT_TRUE(Until([this] { return CanTap("UIBattle.btnEnd"); }, 80)) << "the end";
    ExpectASoundRoster(Ui().txNamesR);
    const int rank = Battle().rankMine;
    EXPECT_GE(rank, 1);
    EXPECT_LE(rank, 10);
}

const WildCall kWildCalls[] = {
    {"MinusOne", {-1}},
    {"Negative", {-7}},
    {"TheLowest", {INT_MIN}},
    {"ThePlayersOwn", {0}},
    {"BeyondTheRoster", {6}},
    {"BeyondTheBattle", {10}},
    {"FarBeyond", {65}},
    {"TheHighest", {INT_MAX}},
    {"OneSlotTwice", {1, 1}},
    {"TwelveSkaters", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"TwelveSkatersInTheirOwnSlots", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
};

INSTANTIATE_TEST_SUITE_P(Calls, WildSlots, testing::ValuesIn(kWildCalls),
                         [](const auto& info) { return std::string(info.param.name); });

// The master announces more bots than the battle holds, every one in a slot that is taken.
TEST_F(BattleRoomData, AMasterThatAnnouncesTooManyBotsLeavesASoundRoster) {
    ToTheBattleEntry();
    HostARoom("battle_N_p1_toomany000", 5, {{kStock, stock()}, {kCount, 0}});
    GoIn("btnBattleTen");
    ASSERT_TRUE(Until([] { return IsInRoom() && DB::instance().Skaters.size() == 1; }, 20)) << "the player's skater";
    for (int i = 0; i < 12; ++i) AnnounceBot(i, 0);
    host->SetRoomProperties({{kCount, 9}});
    Play("wait 1");
    EXPECT_LE(std::ssize(roster()), Size());
    host->Disconnect();
    ASSERT_TRUE(Until([this] { return Shows("GO!"); }, 120)) << Play("state").dump();
    ExpectASoundRoster(Ui().txNames);
    ASSERT_TRUE(Until([this] { return CanTap("UIBattle.btnEnd"); }, 80)) << "the end";
    ExpectASoundRoster(Ui().txNamesR);
}

// The master's bots, copies here, are ridden by the game once it is the master, with the colliders under the board
// and against the jibs back on.
TEST_F(BattleRoomData, TheMastersBotsAreTakenOverWholeWhenItLeaves) {
    ToTheBattleEntry();
    HostARoom("battle_N_p1_takeover000", 5, {{kStock, stock()}, {kCount, 0}});
    GoIn("btnBattleTen");
    ASSERT_TRUE(Until([] { return IsInRoom() && DB::instance().Skaters.size() == 1; }, 20)) << "the player's skater";
    for (int i = 0; i < 3; ++i) AnnounceBot(i, i + 1);
    host->SetRoomProperties({{kCount, 4}});
    ASSERT_TRUE(Until([] { return DB::instance().Skaters.size() == 4; }, 20)) << "the master's bots";
    host->Disconnect();
    ASSERT_TRUE(Until([] { return GameRooms().IsMaster(); }, 20)) << "the game as the master";
    Play("wait 0.5");

    for (const Handle<Skater>& each : DB::instance().Skaters) {
        ASSERT_TRUE(each);
        if (!each->IsAi) continue;
        SCOPED_TRACE(each->txmName->text);
        EXPECT_FALSE(each->IsOtherPeer);
        for (const char* child : {"UnderOfBalance", "penetrateGuard", "CenterOfBalance"}) {
            const Object& part = *each->Owner().FindChild(child);
            EXPECT_TRUE(part.IsActiveInScene() && part.Require<Collider>().IsEnabled()) << child;
        }
    }
}

// ---- The master's roster ----

// The master writes its roster, in an order of its own, and tells the game to prepare three against three. A sound
// roster is followed, the player's own slot too, and the sides are the master's; a wild one is passed over, and the
// game splits the sides itself, the strongest first.
struct Roster {
    const char* name;
    std::function<std::string(const std::vector<int>& views)> text;  // from the views of the six skaters, as listed
    bool isFollowed;
};

class MastersRoster : public BattleRoomData, public testing::WithParamInterface<Roster> {};

TEST_P(MastersRoster, IsFollowedWhenItIsSound) {
    ToTheBattleEntry();
    HostARoom("tbattle_N_p1_roster000", 2, {{kStock, stock()}, {kCount, 0}});
    GoIn("btnBattleThree");
    ASSERT_TRUE(Until([] { return IsInRoom() && DB::instance().Skaters.size() == 1; }, 20)) << "the player's skater";
    std::vector<int> views{Own().view->viewId};
    for (int i = 1; i < 6; ++i) views.push_back(AnnounceBot(i, i, i == 5 ? 60000 : 100 + i));
    ASSERT_TRUE(Until([] { return std::ranges::count(roster(), nullptr) == 0 && roster().size() == 6; }, 10));
    const std::vector<int> order{views[3], views[0], views[1], views[5], views[4], views[2]};
    host->SetRoomProperties({{kCount, 5}, {BattleManager::kRosterKey, GetParam().text(order)}});
    host->Call(views[0], "prepareBattle", {});
    ASSERT_TRUE(Until([] { return Ui().IsShowEntryList(); }, 20)) << "the line-up";

    std::vector<int> seen;
    for (const Skater* each : roster()) seen.push_back(each ? each->view->viewId : 0);
    if (GetParam().isFollowed) {
        EXPECT_EQ(seen, order);
    } else {
        ASSERT_EQ(seen.size(), 6u);
        EXPECT_EQ(seen.front(), views[5]) << "the strongest leads the split";
    }
    ExpectASoundRoster(Ui().txNames);
}

const Roster kRosters[] = {
    {"InTheMastersOrder", [](const std::vector<int>& views) { return IntListText(views); }, true},
    {"WithOneTwice",
     [](const std::vector<int>& views) {
         std::vector<int> twice = views;
         twice[2] = twice[0];
         return IntListText(twice);
     },
     false},
    {"LongerThanTheBattle",
     [](const std::vector<int>& views) {
         std::vector<int> longer = views;
         longer.push_back(views[0] + 1000);
         return IntListText(longer);
     },
     false},
    {"NotNumbers", [](const std::vector<int>&) { return std::string("a,b,c"); }, false},
    {"Negative", [](const std::vector<int>& views) { return IntListText(views) + ",-4"; }, false},
};
INSTANTIATE_TEST_SUITE_P(Rosters, MastersRoster, testing::ValuesIn(kRosters),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A slot that drops in three against three ----

enum class Moment { LineUp, Play };
enum class Leaves { KeepingItsSkater, TakingItsSkater };

class ADroppedSlot : public BattleRoomData, public testing::WithParamInterface<std::tuple<Moment, Leaves>> {};

// The other player, the strongest of the six, leaves during the line-up or in play: the sides stay three and three as
// they were split, and the totals, the winner, the rank and the EX follow the rules from what each skater scored.
TEST_P(ADroppedSlot, KeepsTheSidesAndTheResult) {
    const auto [moment, leaves] = GetParam();
    ToTheBattleEntry();
    HostARoom("tbattle_N_p1_dropslot0", 2, {{kStock, stock()}, {kCount, 0}});
    JoinAndTakeOver("btnBattleThree");
    rooms::RoomClient& partner = JoinedOther();
    ASSERT_TRUE(partner.IsInRoom());
    const int view = Announce(partner, 1, 60000, "Partner");
    ASSERT_TRUE(Until([] { return Ui().IsShowEntryList(); }, 120)) << "the line-up";

    const std::vector<Skater*> lineUp = roster();
    ASSERT_EQ(lineUp.size(), 6u);
    const auto partnerAt = std::ranges::find_if(lineUp, [](Skater* s) { return s && s->IsOtherPeer; });
    ASSERT_NE(partnerAt, lineUp.end());
    if (moment == Moment::Play) {
        ASSERT_TRUE(Until([this] { return Shows("GO!"); }, 20)) << "the start";
        partner.Call(view, "receiveScore", {4000.f});
        ASSERT_TRUE(Until([&] { return (*partnerAt)->score->TotalScoreBattle == 4000; }, 5)) << "the partner's score";
        Play("wait 10");
    }
    if (leaves == Leaves::TakingItsSkater) {
        const Handle<Skater> copy = *partnerAt;
        partner.Destroy(view);
        ASSERT_TRUE(Until([&] { return !copy; }, 5)) << "the partner's skater gone";
    }
    partner.Disconnect();
    Play("wait 1");

    ASSERT_TRUE(Until([this] { return CanTap("UIBattle.t_btnEnd"); }, 100)) << Play("state").dump();
    const std::vector<Skater*> end = roster();
    ASSERT_EQ(end.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_TRUE(end[i] == lineUp[i] || (end[i] == nullptr && lineUp[i] == *partnerAt)) << "slot " << i;

    // What the rules give, from what each scored.
    float sides[2] = {0, 0};
    for (std::size_t i = 0; i < 6; ++i)
        if (end[i]) sides[i / 3] += end[i]->score->TotalScoreBattle;
    const auto own = std::ranges::find(end, &Own());
    const bool ownLow = own - end.begin() < 3;
    const bool lowWon = sides[0] > sides[1];
    const bool won = ownLow == lowWon;
    // Ranked by total, a tie in the order of the slots.
    const float mine = Own().score->TotalScoreBattle;
    int rank = 1;
    for (auto each = end.begin(); each != end.end(); ++each) {
        if (!*each || *each == &Own()) continue;
        const float theirs = (*each)->score->TotalScoreBattle;
        rank += theirs > mine || (theirs == mine && each < own);
    }
    if (!won && rank >= 2) ++rank;

    BattleManager& battle = Battle();
    EXPECT_FLOAT_EQ(battle.scoreMyTeam, sides[0]);
    EXPECT_FLOAT_EQ(battle.scoreOtherTeam, sides[1]);
    EXPECT_EQ(Ui().t_txResMyScore->text, std::to_string(std::llrint(sides[0])));
    EXPECT_EQ(Ui().t_txResOtherScore->text, std::to_string(std::llrint(sides[1])));
    EXPECT_EQ(Ui().t_txResMyWL->text, lowWon ? "W I N" : "LOSE");
    EXPECT_EQ(battle.AddEx, won ? 10 : 0);
    EXPECT_EQ(battle.rankMine, rank) << [&] {
        std::string seen;
        for (Skater* each : end) seen += each ? fmt::format("{} ", each->score->TotalScoreBattle) : "- ";
        return seen + fmt::format("own {} won {}", own - end.begin(), won);
    }();
    const std::string history = DB::instance().CurrentRankHistory;
    EXPECT_EQ(history.substr(0, history.find(',')), std::to_string(rank));
}

std::string dropName(const testing::TestParamInfo<std::tuple<Moment, Leaves>>& info) {
    const auto [moment, leaves] = info.param;
    return std::string(moment == Moment::LineUp ? "DuringTheLineUp" : "InPlay") +
           (leaves == Leaves::KeepingItsSkater ? "KeepingItsSkater" : "TakingItsSkater");
}

INSTANTIATE_TEST_SUITE_P(Drops, ADroppedSlot,
                         testing::Combine(testing::Values(Moment::LineUp, Moment::Play),
                                          testing::Values(Leaves::KeepingItsSkater, Leaves::TakingItsSkater)),
                         dropName);

}  // namespace
}  // namespace velmora
