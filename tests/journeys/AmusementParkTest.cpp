// The amusement park, reached from the park browser and left from the menu, and its seated rides and carrying rides
// ridden into through the sticks as a player would: carried, thrown or lifted as they should be, and got out of again.
#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "content/amusement/Coaster.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/data/DB.h"
#include "game/replay/CameraController.h"
#include "journeys/MissionRoute.h"
#include "journeys/Ride.h"

namespace velmora {
namespace {

using Mode = CameraController::ModeCamera;

// From the start at (0, 0, 30), which faces -z; the rider steers for each point in turn.
constexpr const char* kToTheCoaster =
    "push 5\ngo 4 16\ngo 12 2\ngo 22 -9\ngo 32 -14\ngo 44 -14\ngo 54 -14\ngo 75 -14.1";
constexpr const char* kToTheCart = "push 5\ngo 2 44\ngo 6 56\ngo 14 70";

class AmusementPark : public Ride {
protected:
    void SetUp() override {
        StartAsNewPlayer();
        OpenParkBrowser(false);
        Play("tap UIOtherPark.btnTabToll\nwait 0.3\ntap UIOtherPark.btnAmuse\nwait 2");
        KeepLog();
    }

    // Ends the test if the route takes longer than that.
    void RideRoute(const std::string& text, float seconds = 60) {
        const MissionRoute route = MissionRoute::Parse(text);
        RouteRider rider(*driver, route);
        for (const float end = Time::Now() + seconds; rider.Ride();) {
            ASSERT_LT(Time::Now(), end) << "stuck before line " << rider.Line() << ": " << Play("state")["skaters"];
        }
    }

    static Mode Camera() { return Player().cameraController->mode; }
    static Vec3 CameraAt() { return Player().cameraController->Owner().Position(); }
    static Object& Find(const char* name) { return *Scene::Current().Find(name); }
};

TEST_F(AmusementPark, IsEnteredFromTheBrowserAndLeftForTheOwnParkFromTheMenu) {
    nlohmann::json state = Play("state");
    EXPECT_EQ(state["scene"], "AmusementPark");
    EXPECT_EQ(state["mode"], "TOLL");
    ASSERT_EQ(state["skaters"].size(), 1) << "no bots";
    EXPECT_EQ(state["skaters"][0]["position"], nlohmann::json::array({0, 0, 30}));

    // The battle entry is not to be had here: it says so, rather than opening a panel whose buttons do nothing.
    Play("tap UIController.BtnMenu\nwait 0.5\ntap UIMainMenu.btnGoOnline\nwait 0.2");
    EXPECT_TRUE(Shows("Not available from this park."));
    Play("tap UIDialog.btnOk\nwait 0.2");

    Play("tap UIMainMenu.btnGoMy\nwait 2");
    state = Play("state");
    EXPECT_EQ(state["scene"], "SoloPark");
    EXPECT_EQ(state["mode"], "MYPARK");
    EXPECT_GT(state["jibs"].get<int>(), 0) << "the own park, built again";
}

// The amusement park has no park of its own to switch, so a visit chosen in its browser loads the solo scene, which
// makes the visit at its start.
TEST_F(AmusementPark, AParkChosenInItsBrowserIsVisited) {
    OpenParkBrowser(false);
    Play(
        "tap UIOtherPark.btnTabPick\nwait 1\ntap UIOtherPark.goContentPick[0]\nwait 0.5\ntap "
        "UIPopGoPark.btnGoPark\nwait 3");
    const nlohmann::json state = Play("state");
    EXPECT_EQ(state["scene"], "SoloPark");
    EXPECT_EQ(state["mode"], "OTHERPARK");
    EXPECT_GT(state["jibs"].get<int>(), 0);
    EXPECT_TRUE(CanTap("UIController.BtnMenu")) << "riding, with the HUD: " << state["texts"];
    EXPECT_EQ(DB::instance().ParkID, 1);
}

// A seated ride: boarded through the sticks, then an ollie jumps off it back into skating.
struct SeatedCase {
    const char* name;
    const char* route;
    Mode mode;
    SkaterState::State state;
};

class SeatedRide : public AmusementPark, public testing::WithParamInterface<SeatedCase> {
protected:
    void Board() {
        RideRoute(GetParam().route);
        Until([] { return Camera() == GetParam().mode; }, 5);
        EXPECT_EQ(State(), GetParam().state);
        EXPECT_FALSE(CanTap("UISkate.btnReplay")) << "the other buttons hide";
    }

    void JumpOff() {
        Ollie();
        Until([] { return Camera() == Mode::SKATE; }, 3);
        Play("wait 2");
        EXPECT_NE(State(), GetParam().state);
        EXPECT_TRUE(CanTap("UISkate.btnReplay")) << "and come back";
        EXPECT_TRUE(Player().Rigi->UsesGravity());
    }
};

TEST_P(SeatedRide, CarriesTheSkaterUntilAnOllieJumpsOff) {
    Board();
    if (GetParam().mode == Mode::JETCOASTER) {
        // Once round: still at the station, shaken hardest on the drop, and back at the station.
        float stillInStation = 0, mostShakeOnDrop = 0, highest = 0;
        Object& locator = *Find("Jet").FindDescendant("locator");
        for (const float end = Time::Now() + TheCoasterCourse().Duration() + 1; Time::Now() < end;) {
            driver->RunFrame();
            const Vec3 seat = Player().Tra->Position();
            const float shake = Distance(CameraAt(), locator.Position());
            highest = std::max(highest, seat.y);
            if (seat.x > 65 && seat.x < 76.5f && seat.z > -32 && seat.z < -8)
                stillInStation = std::max(stillInStation, shake);
            if (seat.x > 76.5f && seat.x < 82 && seat.z > -8 && seat.z < -1.5f)
                mostShakeOnDrop = std::max(mostShakeOnDrop, shake);
        }
        EXPECT_LT(stillInStation, 0.02f) << "no more than the train moves in a frame";
        EXPECT_GT(mostShakeOnDrop, 0.3f);
        EXPECT_GT(highest, 20) << "up the lift";
        EXPECT_NEAR(Player().Tra->Position().x, 70, 0.5f) << "back at the station";
    } else {
        // Driven by the stick along the circuit: the cart goes with the skater, and stays behind after the jump.
        Object& cart = Find("cart");
        const Vec3 parked = Player().Tra->Position();
        Play("stick push 0 1\nwait 4\nstick push off");
        EXPECT_GT(Distance(Player().Tra->Position(), parked), 15);
        EXPECT_LT(Distance(cart.Position(), Player().Tra->Position()), 1.5f);
        JumpOff();
        EXPECT_LT(Distance(cart.Position(), Vec3(10, 0, 66)), 0.01f) << "back on the grid";
        return;
    }
    JumpOff();
}

INSTANTIATE_TEST_SUITE_P(AmusementPark, SeatedRide,
                         testing::Values(SeatedCase{"Coaster", kToTheCoaster, Mode::JETCOASTER, AMUSEJET},
                                         SeatedCase{"Cart", kToTheCart, Mode::CART, AMUSECART}),
                         [](const auto& info) { return std::string(info.param.name); });

// A ride that acts on whoever comes into it: ridden into, then watched for a few seconds with the stick let go.
struct CarryingCase {
    const char* name;
    const char* route;
    float seconds;
    // Judges the log of those seconds, and the skater at their end.
    void (*judge)(const std::vector<Moment>& log);
};

float bearingAbout(Vec3 centre, Vec3 at) {
    return Degrees(std::atan2(at.x - centre.x, at.z - centre.z));
}

class CarryingRide : public AmusementPark, public testing::WithParamInterface<CarryingCase> {};

TEST_P(CarryingRide, CarriesThrowsOrLiftsAndLetsGo) {
    RideRoute(GetParam().route);
    Play("stick push 0 -1");
    Until([] { return Speed() < 0.05f || State() == FALLOVER || Position().y > 0.5f; }, 4);
    Play("stick push off");
    log.clear();
    Play(fmt::format("wait {}", GetParam().seconds));
    GetParam().judge(log);
}

constexpr Vec3 kCarousel{-28, 0, 42};
constexpr Vec3 kTornado{-104, 0, 30};

INSTANTIATE_TEST_SUITE_P(
    AmusementPark, CarryingRide,
    testing::Values(CarryingCase{"Carousel", "push 4\ngo -8 34\ngo -18 40\ngo -23 42", 2,
                                 [](const std::vector<Moment>& log) {
                                     const float turned =
                                         std::remainder(bearingAbout(kCarousel, log.back().position) -
                                                            bearingAbout(kCarousel, log.front().position),
                                                        360.f);
                                     EXPECT_NEAR(std::abs(turned), 30, 3) << "15 degrees a second about the middle";
                                 }},
                    CarryingCase{"Tornado", "push 6\ngo -20 30\ngo -60 30\ngo -104 30", 2,
                                 [](const std::vector<Moment>& log) {
                                     const auto height = [](const Moment& m) { return m.position.y; };
                                     EXPECT_GT(height(std::ranges::max(log, {}, height)), 4) << "lifted";
                                     EXPECT_LT(Distance(Horizontal(log.back().position), kTornado), 3)
                                         << "and drawn in";
                                 }},
                    CarryingCase{"ThrowingBear", "push 5\ngo -3 20\ngo -6 8", 3,
                                 [](const std::vector<Moment>& log) {
                                     const auto fallen = std::ranges::count(log, FALLOVER, &Moment::state);
                                     EXPECT_NEAR(static_cast<float>(fallen) * Time::kStep, 2, 0.3f)
                                         << "a ragdoll for two seconds";
                                     EXPECT_NE(log.back().state, FALLOVER) << "and back";
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
