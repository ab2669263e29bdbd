// A visited park's shared room, as the player meets it: another client, driven here through its own room client,
// joins the room, is seen, moves and speaks, and leaves.
#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "engine/core/Files.h"
#include "engine/physics/Body.h"
#include "engine/render/Text3D.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/data/NewPlayer.h"
#include "game/online/CloudItems.h"
#include "game/online/GameRooms.h"
#include "game/online/RoomView.h"
#include "game/replay/SkaterReplay.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterState.h"
#include "game/ui/UIController.h"
#include "game/ui/UIPlayerBar.h"
#include "game/ui/UIReplay.h"
#include "game/ui/UISkate.h"
#include "journeys/Journey.h"
#include "services/rooms/RoomServer.h"
#include "support/AwsFixtures.h"
#include "support/ParkTexts.h"
#include "support/UdpRelay.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

class SharedPark : public Journey {
protected:
    // Frames, with real time between them for the room's messages, until `done` or five seconds have passed.
    bool Until(const std::function<bool()>& done) {
        for (const auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end;) {
            if (done()) return true;
            driver->RunFrame();
            std::this_thread::sleep_for(2ms);
        }
        return done();
    }

    static UISkate& Hud() { return *Scene::Current().FindComponent<UISkate>(); }
    static std::vector<Skater*> Remotes() {
        std::vector<Skater*> remotes;
        for (Skater* each : DB::instance().Skaters)
            if (each && each->IsOtherPeer) remotes.push_back(each);
        return remotes;
    }

    // Into the first featured park, with multiplayer allowed.
    void VisitAPark() {
        StartAsNewPlayer();
        OpenParkBrowser(/*allowMultiplayer=*/true);
        ASSERT_EQ(DB::instance().IsAllowMO, 1);
        Play("tap UIOtherPark.goContentPick[1]\nwait 0.5\ntap UIPopGoPark.btnGoPark\nwait 2");
        ASSERT_TRUE(Until([] { return IsInRoom() && DB::instance().Skaters.size() == 1; }));
    }

    // The friend's client joins the player's room at that server, makes a skater there and says who it is. The view
    // id of that skater, or 0 when something failed.
    int FriendJoins(const std::string& address, Vec3 at) {
        rooms::RoomClient& friend_ = *friendsClient;
        friend_.Connect(address, kRoomsGameVersion);
        if (!Until([&] { return friend_.State() == rooms::ClientState::Lobby; })) return 0;
        friend_.JoinRoom(GameRooms().RoomName());
        if (!Until([&] { return friend_.IsInRoom(); })) return 0;
        const int view = friend_.Instantiate("SkaterPeer", at, kNoRotation);
        friend_.Call(view, "receiveEditSkater",
                     {std::string(kDefaultWear), std::string("Friend"), std::string("friend00"), std::string("N"), 0,
                      friend_.LocalActor(), false, 100});
        return Until([] { return Remotes().size() == 1; }) ? view : 0;
    }

    // Made once the launch runs, so that its frame loop serves it too.
    std::optional<rooms::RoomClient> friendsClient;
};

TEST_F(SharedPark, AnotherPlayerIsSeenMovesSpeaksAndGoes) {
    VisitAPark();
    const DB& db = DB::instance();
    const std::string room = GameRooms().RoomName();
    EXPECT_EQ(room.rfind("free_" + db.CurrentParkOwnerName + "_", 0), 0u) << room;
    EXPECT_GT(db.ViewId, 0);
    EXPECT_TRUE(Hud().ccon->IsActiveInScene()) << "alone in the room so far";
    EXPECT_EQ(db.Skaters.size(), 1u) << "no bot rides a shared park";

    // The friend joins, makes a skater and says who it is, once the player has come down and stands.
    Play("wait 2");
    rooms::RoomClient& friend_ = friendsClient.emplace();
    int heard = 0;
    std::string clip;
    friend_.called.Add(&friend_, [&](int, int, const std::string& method, const rooms::Values& args) {
        if (method == "receiveEditSkater") ++heard;
        if (method == "receiveAnimation" && heard > 0) clip = std::get<std::string>(args.at(0));
    });
    const int view = FriendJoins(RoomAddress(false), {5, 0, 5});
    ASSERT_GT(view, db.ViewId);
    EXPECT_TRUE(Until([&] { return heard >= 1 && !clip.empty(); })) << "the newer skater is told about the player's";
    EXPECT_TRUE(Player().skst->IsNextClip(clip)) << "and what it is doing, which went out to nobody: " << clip;

    Skater& copy = *Remotes()[0];
    EXPECT_EQ(copy.UserName, "friend00");
    EXPECT_EQ(copy.txmName->text, "Friend");
    EXPECT_FALSE(Hud().ccon->IsActiveInScene());
    EXPECT_TRUE(Hud().uiPlayerBars[1]->Owner().IsActiveInScene());
    EXPECT_EQ(Hud().uiPlayerBars[1]->txName->text, "Friend");

    // Its pose follows the stream.
    friend_.Stream(view, {Vec3(20, 3, -4), kNoRotation});
    EXPECT_TRUE(Until([&] { return Distance(copy.Tra->Position(), Vec3(20, 3, -4)) < 0.1f; }));

    // A line for its own bar is shown; one for somebody else's, here the player's, is not.
    friend_.Call(view, "receiveChat", {db.UserID, std::string("Not mine")});
    friend_.Call(view, "receiveChat", {std::string("friend00"), std::string("Hello!")});
    EXPECT_TRUE(Until([] { return Hud().uiPlayerBars[1]->txChat->text == "Hello!"; }));
    EXPECT_NE(Hud().uiPlayerBars[0]->txChat->text, "Not mine");

    // Arguments of the wrong kinds change nothing.
    friend_.Call(view, "receiveWear", {7});
    friend_.Call(view, "receiveDisplayName", {std::string("Renamed")});
    EXPECT_TRUE(Until([&] { return copy.txmName->text == "Renamed"; }));
    EXPECT_EQ(copy.UserWear, kDefaultWear);

    // It leaves, and only its skater goes.
    friend_.Disconnect();
    EXPECT_TRUE(Until([] { return Remotes().empty(); }));
    EXPECT_EQ(DB::instance().Skaters.size(), 1u);
    EXPECT_TRUE(IsInRoom());
    EXPECT_TRUE(Hud().ccon->IsActiveInScene());
}

// What a skater does travels both ways: the friend's clips, fall and outfit reach its copy here, and the player's
// jump, new name and fall reach the friend.
TEST_F(SharedPark, TricksFallsOutfitsAndNamesTravelBothWays) {
    VisitAPark();
    rooms::RoomClient& friend_ = friendsClient.emplace();
    std::vector<std::string> heard;
    friend_.called.Add(&friend_, [&heard](int, int, const std::string& method, const rooms::Values& args) {
        heard.push_back(method);
        if (method == "receiveDisplayName") heard.push_back(std::get<std::string>(args.at(0)));
    });
    const int view = FriendJoins(RoomAddress(false), {5, 0, 5});
    ASSERT_GT(view, 0);
    Skater& copy = *Remotes()[0];

    const std::string wear = std::string(kDefaultWear).replace(0, 1, "1");
    friend_.Call(view, "receiveAnimation", {std::string("Manual"), 0.1f});
    friend_.Call(view, "receiveAnimation", {std::string("NoSuchClip"), 0.1f});
    friend_.Call(view, "receiveWear", {wear});
    friend_.Call(view, "receiveRgd", {true, Vec3(2, 0, 0)});
    EXPECT_TRUE(Until([&] { return copy.OnRagdoll(); }));
    EXPECT_TRUE(Until([&] { return copy.skst && copy.skst->IsNextClip("Manual"); }));
    EXPECT_EQ(copy.UserWear, wear);

    const auto hears = [&heard](const std::string& what) { return std::ranges::count(heard, what) > 0; };
    Play("stick push 0 1\nwait 1\nstick push off\ntap UISkate.btnOllie\nwait 1");
    EXPECT_TRUE(Until([&] { return hears("receiveAnimation"); })) << "the player's clips";
    DB::instance().ChangeName("RENAMED");
    EXPECT_TRUE(Until([&] { return hears("RENAMED"); }));
    Player().rgd();
    EXPECT_TRUE(Until([&] { return hears("receiveRgd"); }));
}

// A park's room holds five: the sixth player to come makes another room of the same park, and is alone in it.
TEST_F(SharedPark, TheSixthPlayerMakesANewRoomOfThePark) {
    StartAsNewPlayer();
    OpenParkBrowser(/*allowMultiplayer=*/true);
    const std::string owner = DB::instance().ListParkInfoPick.at(1).OwnerName;
    const std::string full = "free_" + owner + "_fullroom00";
    std::vector<std::unique_ptr<rooms::RoomClient>> five;
    for (int i = 0; i < 5; ++i) {
        rooms::RoomClient& each = *five.emplace_back(std::make_unique<rooms::RoomClient>());
        each.Connect(RoomAddress(false), kRoomsGameVersion);
        ASSERT_TRUE(Until([&] { return each.State() == rooms::ClientState::Lobby; }));
        i == 0 ? each.CreateRoom(full, {.maxPlayers = 5}) : each.JoinRoom(full);
        ASSERT_TRUE(Until([&] { return each.IsInRoom(); }));
    }

    Play("tap UIOtherPark.goContentPick[1]\nwait 0.5\ntap UIPopGoPark.btnGoPark\nwait 2");
    ASSERT_TRUE(Until([] { return IsInRoom(); }));
    EXPECT_NE(GameRooms().RoomName(), full);
    EXPECT_EQ(GameRooms().RoomName().rfind("free_" + owner + "_", 0), 0u);
    EXPECT_EQ(GameRooms().Players().size(), 1u);
    EXPECT_TRUE(Hud().ccon->IsActiveInScene());
}

// Going back to the own park leaves the room; the player skates on alone, with no error.
TEST_F(SharedPark, LeavingForTheOwnParkIsNoError) {
    VisitAPark();
    Play("tap UIController.BtnMenu\nwait 0.5\ntap UIMainMenu.btnGoMy\nwait 2");
    EXPECT_TRUE(Until([] { return !IsInRoom(); }));
    Play("wait 4");
    EXPECT_FALSE(Shows("Exited due to an error."));
    EXPECT_EQ(Play("state")["mode"], "MYPARK");
    ASSERT_FALSE(DB::instance().Skaters.empty());
    EXPECT_FALSE(Player().IsOtherPeer);
}

// The skater that leaving the own park's room for a mission park gives the player keeps the replay screen, so that a
// replay back home can be watched and left.
TEST_F(SharedPark, AReplayBackHomeAfterAMissionLeftTheRoomCanBeLeft) {
    StartAsNewPlayer();
    DB& db = DB::instance();
    UIController& controller = *Scene::Current().FindComponent<UIController>();
    db.IsAllowMO = 1;
    controller.GoOtherPark(0, /*isMyMul=*/true);
    ASSERT_TRUE(Until([] { return IsInRoom(); }));

    db.dbJib->JsonParkMission = ParkText({Placed(5)});
    db.CurrentMissionId = 0;
    controller.GoOtherPark(3, false);
    ASSERT_TRUE(Until([] { return !IsInRoom() && !DB::instance().Skaters.empty(); }));
    db.CurrentMissionId = -1;
    controller.GoOtherPark(0, false);
    Play("wait 11");
    ASSERT_TRUE(Player().skrep->IsPlayable());

    Play("tap UISkate.btnReplay\nwait 0.2");
    ASSERT_TRUE(Player().skeuirep) << "a replay screen to leave it by";
    EXPECT_TRUE(Player().skeuirep->IsShown());
    Play("tap UIReplay.btnRepBack\nwait 0.2");
    EXPECT_FALSE(Player().IsReplaying());
    EXPECT_TRUE(CanTap("UISkate.btnReplay"));
}

// A saved video played in a room leaves the room first, and then plays on the skater that the player is given.
TEST_F(SharedPark, AVideoPlayedInARoomPlaysOnTheSkaterThatStays) {
    VisitAPark();
    Play("stick push 0 1\nwait 11\nstick push off");
    ASSERT_TRUE(Player().skrep->IsPlayable());
    Play("tap UISkate.btnReplay\nwait 0.2\ntap UIReplay.btnRepList\nwait 0.2\ntap UIReplay.goListContent[0]");
    Play("tap UIDialog.btnYes\nwait 1.5\ntap UIDialog.btnOk\nwait 0.2");
    const std::vector<Vec3> ridden(Player().skrep->positions.begin(), Player().skrep->positions.end());
    Play("tap UIReplay.goListContent[0]\ntap UIReplay.btnPlay");
    ASSERT_TRUE(Until([] { return !IsInRoom(); }));
    Play("wait 0.5");
    UIReplay& screen = *Player().skeuirep;
    EXPECT_TRUE(screen.IsViewing());
    EXPECT_TRUE(Player().IsReplaying());
    EXPECT_EQ(Play("state")["camera"], "REPLAY");

    // Viewing ends in the window ridden before the room was left, and riding goes on from there.
    Play("tap UIReplay.btnScreen\nwait 0.2\ntap UIDialog.btnYes\nwait 0.2");
    const std::deque<Vec3>& back = Player().skrep->positions;
    ASSERT_EQ(back.size(), ridden.size());
    for (std::size_t i = 0; i < ridden.size(); ++i) ASSERT_LT(Distance(back[i], ridden[i]), 0.001f) << i;
    Play("tap UIReplay.btnRepBack\nwait 0.2\ntap UIReplay.btnRepBack\nwait 0.2");
    if (CanTap("AdPlacards.btnClose")) Play("tap AdPlacards.btnClose\nwait 0.2");
    EXPECT_FALSE(Player().IsReplaying());
    EXPECT_FALSE(Player().Rigi->IsKinematic());
    EXPECT_TRUE(CanTap("UISkate.btnReplay"));
    EXPECT_EQ(Play("state")["camera"], "SKATE");
}

// Nothing answers at the rooms' address: the browser opens all the same, and a park with multiplayer allowed is ridden
// alone, with no dialog left over.
TEST_F(SharedPark, WithTheRoomsOutOfReachTheBrowserOpensAndAParkIsRiddenAlone) {
    ReplaceFile(folder.Get() / "settings.toml", fmt::format("[rooms]\nus_address = \"127.0.0.1:{}\"\n", FreePort()));
    StartAsNewPlayer();
    OpenParkBrowser(/*allowMultiplayer=*/true);
    EXPECT_EQ(DB::instance().IsAllowMO, 0) << "nobody asked";
    ASSERT_TRUE(CanTap("UIOtherPark.goContentPick[1]"));

    DB::instance().IsAllowMO = 1;  // as a player who allowed it before
    Play("tap UIOtherPark.goContentPick[1]\nwait 0.5\ntap UIPopGoPark.btnGoPark\nwait 2");
    EXPECT_EQ(Play("state")["mode"], "OTHERPARK");
    EXPECT_FALSE(IsInRoom());
    EXPECT_FALSE(Player().IsOtherPeer);
    EXPECT_TRUE(CanTap("UISkate.btnOllie")) << "no dialog is left over the park";
}

// Between the room and the player, a link that holds every datagram back 100 ms and loses one in twenty: another
// player who rides steadily is still seen to ride steadily, a little behind.
TEST_F(SharedPark, AnotherPlayerRidesSmoothlyOverALossyLink) {
    rooms::RoomServer server({.gameVersion = kRoomsGameVersion});
    UdpRelay relay(server.Port(), {.delay = 100ms, .loss = 0.05});
    ReplaceFile(folder.Get() / "settings.toml", fmt::format("[rooms]\nus_address = \"127.0.0.1:{}\"\n", relay.Port()));
    VisitAPark();

    rooms::RoomClient& friend_ = friendsClient.emplace();
    const int view = FriendJoins(server.Address(), {0, 0, 0});
    ASSERT_GT(view, 0);
    const Skater& copy = *Remotes()[0];

    // 5 m/s along x for four seconds, on the wall clock; the copy is watched each frame.
    constexpr float kSpeed = 5;
    std::vector<float> seen;
    const auto start = std::chrono::steady_clock::now();
    for (float t = 0; t < 4;) {
        t = std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
        friend_.Stream(view, {Vec3(kSpeed * t, 0, 0), kNoRotation});
        driver->RunFrame();
        seen.push_back(copy.Tra->Position().x);
        std::this_thread::sleep_for(16ms);
    }
    EXPECT_GT(relay.Lost(), 0u);

    // After the first second: always moving on, never by a leap, and never far behind.
    const std::size_t settled = seen.size() / 4;
    float longestStill = 0, stillFor = 0, largestStep = 0;
    for (std::size_t i = settled + 1; i < seen.size(); ++i) {
        const float step = seen[i] - seen[i - 1];
        largestStep = std::max(largestStep, step);
        stillFor = step < 0.01f ? stillFor + 1.f / 60 : 0;
        longestStill = std::max(longestStill, stillFor);
        EXPECT_GT(step, -0.05f) << "it went back at frame " << i;
    }
    const float frameStep = kSpeed * 4 / static_cast<float>(seen.size());
    EXPECT_LT(largestStep, 4 * frameStep) << "a leap";
    EXPECT_LT(longestStill, 0.3f) << "it stood still";
    EXPECT_GT(seen.back(), kSpeed * 4 - 2.5f) << "too far behind";
}

}  // namespace
}  // namespace velmora
