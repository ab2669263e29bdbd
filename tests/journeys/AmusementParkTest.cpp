// The amusement park, reached from the park browser and left from the menu, and its seated rides and carrying rides
// ridden into through the sticks as a player would: carried, thrown or lifted as they should be, and got out of again.
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include <fmt/core.h>

#include "content/amusement/Coaster.h"
#include "content/amusement/RideModels.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/data/DB.h"
#include "game/park/Obstacles.h"
#include "game/park/Rides.h"
#include "game/replay/CameraController.h"
#include "game/replay/SkaterReplay.h"
#include "game/skater/Skater.h"
#include "journeys/MissionRoute.h"
#include "journeys/Ride.h"

namespace velmora {
namespace {

using Mode = CameraController::ModeCamera;

// From the start at (0, 0, 30), which faces -z; the rider steers for each point in turn.
constexpr const char* kToTheCoaster =
    "push 5\ngo 4 16\ngo 12 2\ngo 22 -9\ngo 32 -14\ngo 44 -14\ngo 54 -14\ngo 75 -14.1";
// Round onto the circuit behind the grid, so that the cart is boarded facing down the straight.
constexpr const char* kToTheCart = "push 5\ngo -6 44\ngo -14 58\ngo -8 66\ngo 14 66";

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

    // Out of a ride, and the stick let go: skating again, with the camera behind the skater and the HUD's other buttons
    // back.
    void ExpectSkatingAgain() {
        Play("stick push off\nwait 1.5");
        EXPECT_EQ(Camera(), Mode::SKATE);
        EXPECT_TRUE(CanTap("UISkate.btnReturn")) << "the other buttons are back";
        EXPECT_NE(State(), FALLOVER);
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
    // Nor a replay screen, whose button would leave the skater in a replay without a way out.
    Play("wait 11");
    EXPECT_FALSE(CanTap("UISkate.btnReplay"));

    // The battle entry is not to be had here: it says so, rather than opening a panel whose buttons do nothing.
    Play("tap UIController.BtnMenu\nwait 0.5\ntap UIMainMenu.btnGoOnline\nwait 0.2");
    EXPECT_TRUE(Shows("Not available from this park."));
    Play("tap UIDialog.btnOk\nwait 0.2");

    Play("tap UIMainMenu.btnGoMy\nwait 2");
    state = Play("state");
    EXPECT_EQ(state["scene"], "SoloPark");
    EXPECT_EQ(state["mode"], "MYPARK");
    EXPECT_GT(state["jibs"].get<int>(), 0) << "the own park, built again";
    EXPECT_TRUE(CanTap("UISkate.btnReplay"));
}

// Replays are of the own and visited parks; here the button would lead to a replay with no screen to leave it by.
TEST_F(AmusementPark, OffersNoReplay) {
    Play("stick push 0 1\nwait 2\nstick push off\nwait 9");
    EXPECT_TRUE(Player().skrep->IsPlayable());
    EXPECT_FALSE(CanTap("UISkate.btnReplay"));
    EXPECT_TRUE(CanTap("UISkate.btnOllie"));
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
        EXPECT_FALSE(CanTap("UISkate.btnReturn")) << "the other buttons hide";
    }

    void JumpOff() {
        Ollie();
        Until([] { return Camera() == Mode::SKATE; }, 3);
        Play("wait 2");
        EXPECT_NE(State(), GetParam().state);
        EXPECT_TRUE(CanTap("UISkate.btnReturn")) << "and come back";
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

// A ride that acts on whoever comes into it: ridden into, watched for a few seconds with the stick let go, and left.
struct CarryingCase {
    const char* name;
    const char* route;
    float seconds;
    // Judges the log of those seconds, and the skater at their end.
    void (*judge)(const std::vector<Moment>& log);
    const char* leave;  // out of it again: the stick held so for a while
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
    const Vec3 carried = Position();
    Play(GetParam().leave);
    ExpectSkatingAgain();
    EXPECT_GT(Distance(Horizontal(Position()), Horizontal(carried)), 6) << "and away from it";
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
                                 },
                                 "stick push 1 1\nwait 3"},
                    CarryingCase{"Tornado", "push 6\ngo -20 30\ngo -60 30\ngo -104 30", 2,
                                 [](const std::vector<Moment>& log) {
                                     const auto height = [](const Moment& m) { return m.position.y; };
                                     EXPECT_GT(height(std::ranges::max(log, {}, height)), 4) << "lifted";
                                     EXPECT_LT(Distance(Horizontal(log.back().position), kTornado), 3)
                                         << "and drawn in";
                                 },
                                 "stick push 1 0\nwait 5\nstick push 0 1\nwait 2"},
                    CarryingCase{"ThrowingBear", "push 5\ngo -3 20\ngo -6 8", 3,
                                 [](const std::vector<Moment>& log) {
                                     const auto fallen = std::ranges::count(log, FALLOVER, &Moment::state);
                                     EXPECT_NEAR(static_cast<float>(fallen) * Time::kStep, 2, 0.3f)
                                         << "a ragdoll for two seconds";
                                     EXPECT_NE(log.back().state, FALLOVER) << "and back";
                                 },
                                 "stick push 0 1\nwait 3"}),
    [](const auto& info) { return std::string(info.param.name); });

// An attraction ridden as a player would: into it through the sticks, measured while it acts, and out again to
// skating, with the camera behind the skater and the HUD's other buttons back.
class Attraction;

struct AttractionCase {
    const char* name;
    const char* route;  // from the start into it
    void (*ride)(Attraction& on);
    const char* leave;  // out of it again, once ridden

    friend void PrintTo(const AttractionCase& c, std::ostream* out) { *out << c.name; }
};

class Attraction : public AmusementPark, public testing::WithParamInterface<AttractionCase> {
public:
    using AmusementPark::RideRoute;
    using Journey::Play;
    using Ride::log;
    using Ride::Ollie;
    using Ride::Position;
    using Ride::Speed;
    using Ride::State;
    using Ride::Until;
    using Ride::Velocity;

    // Runs frames for that long, calling `each` after every one.
    void Watch(float seconds, const std::function<void()>& each) {
        for (const float end = Time::Now() + seconds; Time::Now() < end;) {
            driver->RunFrame();
            each();
        }
    }
};

TEST_P(Attraction, IsRiddenAndLeftAgain) {
    RideRoute(GetParam().route);
    GetParam().ride(*this);
    if (HasFatalFailure()) return;
    RideRoute(GetParam().leave);
    ExpectSkatingAgain();
}

constexpr Vec3 kGlobe{-62, kGlobeCentre, -38};

Object& attraction(const char* name) {
    return *Scene::Current().Find(name);
}

// Up the ramp onto the globe, over it, held against it, and off it with a crouch and an ollie.
void rideGlobe(Attraction& on) {
    float nearest = 1e9f, farthest = 0, fromTop = 1e9f;
    on.Until([&] { return Distance(on.Position(), kGlobe) < kGlobeRadius + 1; }, 2);
    on.Watch(3.5f, [&] {
        const float at = Distance(on.Position(), kGlobe);
        nearest = std::min(nearest, at);
        farthest = std::max(farthest, at);
        fromTop = std::min(fromTop, Distance(on.Position(), kGlobe + kUp * kGlobeRadius));
    });
    EXPECT_GT(nearest, kGlobeRadius - 0.5f);
    EXPECT_LT(farthest, kGlobeRadius + 1.5f) << "held against it";
    EXPECT_LT(fromTop, 2.5f) << "and carried up over it";
    on.Ollie();
    on.Play("wait 0.6");
    EXPECT_GT(Distance(on.Position(), kGlobe), kGlobeRadius + 3) << "the ollie after the crouch lets go";
    on.Until([&] { return on.Position().y < 0.1f; }, 5);
}

// Off the push on the hill's top and down past the bear faster than 10 m/s: it rises 10 and sinks back.
void ridePopUpBear(Attraction& on) {
    Object& bear = attraction("popBear");
    float fastest = 0, highest = 0, highestAt = 0, lastHigh = 0;
    on.Watch(4, [&] {
        if (std::abs(on.Position().x - bear.Position().x) < 1.5f) fastest = std::max(fastest, on.Speed());
        const float y = bear.Position().y;
        if (y > highest) highest = y, highestAt = Time::Now();
        if (y > 0.1f) lastHigh = Time::Now();
    });
    EXPECT_GT(fastest, 10);
    EXPECT_NEAR(highest, 10, 0.5f) << "risen 10";
    EXPECT_NEAR(lastHigh - highestAt, 2, 0.2f) << "and back down at 5 m/s";
}

// Stopped on a mound as it swells: pushed up off it, well above its top.
void rideMounds(Attraction& on) {
    on.Play("stick push 0 -1\nwait 1.5\nstick push off");
    on.log.clear();
    on.Play("wait 5");
    const auto height = [](const Moment& m) { return m.position.y; };
    EXPECT_GT(height(std::ranges::max(on.log, {}, height)), 2.5f * kMoundHeight + 1) << "thrown up";
}

// A grind along the curving ledge: the skater turns with it and keeps on it.
void rideCurvingLedge(Attraction& on) {
    on.log.clear();
    on.Play("wait 2.5");
    std::vector<Moment> grinding;
    std::ranges::copy_if(on.log, std::back_inserter(grinding), [](const Moment& m) { return m.state == GRIND; });
    ASSERT_GT(grinding.size(), 15u) << "grinding";
    const auto heading = [](const Moment& m) { return Degrees(std::atan2(m.velocity.x, m.velocity.z)); };
    const float turned = std::remainder(heading(grinding.back()) - heading(grinding.front()), 360.f);
    EXPECT_GT(std::abs(turned), 30) << "turned with it";
    // Its two quarter circles, of 9 m about these middles.
    for (const Moment& m : grinding) {
        const Vec3 at = Horizontal(m.position);
        const float off = std::min(std::abs(Distance(at, {-8, 0, 23}) - 9), std::abs(Distance(at, {-26, 0, 23}) - 9));
        ASSERT_LT(off, 0.5f) << "on the ledge at " << at.x << ", " << at.z;
    }
}

// Into the pit: the balls wake; out over the far wall: they freeze where they lie, and none is left outside.
void rideBallPit(Attraction& on) {
    const BallPool& pool = *attraction("pool").Get<BallPool>();
    const auto count = [&](auto&& is) { return std::ranges::count_if(pool.rigiBalls, is); };
    const auto awake = [](const Handle<Body>& b) { return b->UsesGravity() && !b->IsKinematic(); };
    const MeshRenderer& first = *pool.rigiBalls[0]->Owner().Get<MeshRenderer>();
    EXPECT_EQ(count([&](const Handle<Body>& b) {
                  const MeshRenderer& look = *b->Owner().Get<MeshRenderer>();
                  return look.mesh == first.mesh && look.materials == first.materials;
              }),
              BallPool::kBalls)
        << "one mesh in one material, drawn as instances of one call";
    on.Until([&] { return on.Position().x < -45; }, 3);
    EXPECT_EQ(count(awake), BallPool::kBalls) << "woken";
    on.RideRoute("jump -53 9 hold 0.2\ngo -64 9");
    EXPECT_EQ(count(awake), 0) << "frozen";
    std::vector<Vec3> lying;
    for (const Handle<Body>& ball : pool.rigiBalls) lying.push_back(ball->Owner().Position());
    on.Play("wait 1");
    for (std::size_t i = 0; i < lying.size(); ++i) ASSERT_EQ(pool.rigiBalls[i]->Owner().Position(), lying[i]);
    const Vec3 pit = attraction("ballPit").Position();
    const auto outside = [&](const Handle<Body>& b) {
        const Vec3 off = b->Owner().Position() - pit;
        return std::max(std::abs(off.x), std::abs(off.z)) > kPitSide / 2 + 0.7f;
    };
    EXPECT_EQ(count(outside), 0) << "the escaped ones are back in";
}

// Waited for on the loading deck, boarded as a cabin comes by, carried round in it once, seen through meanwhile.
void rideWheel(Attraction& on) {
    constexpr Vec3 kWheel{-72, 0, 56};
    on.Play("stick push 0 -1");
    on.Until([&] { return on.Speed() < 0.05f; }, 3);
    on.Play("stick push off");
    std::vector<Object*> cabins;
    for (Object* hanger : attraction("bigWheel").FindChild("wheel")->Children()) cabins.push_back(hanger);
    const auto along = [](const Object* cabin) { return cabin->Position().z - kWheel.z; };
    // The next to come down to the deck (they go round towards -z), about 3.7 m before the bottom: the time the
    // skater takes to get in.
    Object* cabin = nullptr;
    on.Until(
        [&] {
            for (Object* each : cabins) {
                if (each->Position().y < 3.7f && along(each) > 3.4f && along(each) < 4) cabin = each;
            }
            return cabin != nullptr;
        },
        8);
    on.RideRoute("push 6\ngo -71.5 56");
    on.Play("stick push 0 -1");
    on.Until([&] { return on.Speed() < 0.05f; }, 3);
    on.Play("stick push off");
    const Gondora& gondola = *cabin->FindChild("cabin")->Get<Gondora>();
    EXPECT_EQ(gondola.GonRen->materials[0], gondola.AlpMat) << "seen through";
    float highest = 0;
    on.Watch(33, [&] { highest = std::max(highest, on.Position().y); });
    EXPECT_GT(highest, 2 * kWheelRadius - 1) << "carried over the top";
    EXPECT_LT(Distance(on.Position(), cabin->Position()), kGondolaDrop + 0.6f) << "in the cabin";
    on.Until([&] { return cabin->Position().y < 3.2f; }, 5);
}

// Stopped by the pond, onto the nearest raft as it comes down to the ground, carried up and down on it, and off it
// when it is down again.
void rideRafts(Attraction& on) {
    on.Play("stick push 0 -1");
    on.Until([&] { return on.Speed() < 0.05f; }, 3);
    on.Play("stick push off");
    Object* raft = nullptr;
    for (Object* each : attraction("pond").Children()) {
        if (each->name == "raft" &&
            (!raft || Distance(each->Position(), on.Position()) < Distance(raft->Position(), on.Position())))
            raft = each;
    }
    const auto height = [&] { return raft->Position().y; };
    // Halfway down: in the time the skater takes to reach it, it comes down to the ground.
    float was = height();
    on.Until([&] { return std::exchange(was, height()) > height() && height() < 2 && height() > 1.8f; }, 5);
    on.RideRoute(fmt::format("push 6\ngo {} {}", raft->Position().x + 1.5f, raft->Position().z));
    on.Play("stick push 0 -1");
    on.Until([&] { return on.Speed() < 0.05f; }, 3);
    on.Play("stick push off");

    float highest = 0, farthest = 0;
    on.Watch(3.2f, [&] {
        highest = std::max(highest, on.Position().y);
        farthest = std::max(farthest, Distance(Horizontal(on.Position()), Horizontal(raft->Position())));
    });
    EXPECT_GT(highest, 3.5f) << "carried up";
    EXPECT_LT(farthest, 2.6f) << "on the raft";
    on.Until([&] { return height() < 0.1f; }, 4);
}

// Stopped on the boarding deck, onto the ship's deck as it swings down through the bottom, kept on it through a
// swing, and thrown by a jump from it.
void rideShip(Attraction& on) {
    on.Play("stick push 0 -1");
    on.Until([&] { return on.Speed() < 0.05f; }, 3);
    on.Play("stick push off");
    Object& ship = *attraction("ship").FindChild("rocking");
    const auto swing = [&] { return Degrees(std::atan2(ship.Up().z, ship.Up().y)); };
    float was = swing();
    // Swinging down towards the bottom from the stern's side: it passes the boarding deck as the skater gets there.
    on.Until([&] { return std::exchange(was, swing()) >= 24 && swing() < 24; }, 14);
    on.Play("stick push 0 1");
    on.Until([&] { return on.Position().x > ship.Position().x - 2.2f; }, 3);  // at its side: brake across it
    on.Play("stick push 0 -1");  // and held on, so as not to roll off its side
    on.Until([&] { return on.Speed() < 0.05f; }, 3);

    float widest = 0, offDeck = 0;
    on.Watch(5.5f, [&] {
        widest = std::max(widest, std::abs(swing()));
        const Vec3 local = glm::inverse(ship.Rotation()) * (on.Position() - ship.Position());
        offDeck = std::max(offDeck, std::abs(local.y + kShipDeckDrop - 0.25f));
    });
    EXPECT_GT(widest, 30) << "swung";
    EXPECT_LT(offDeck, 0.5f) << "and kept on the deck";
    // At the bottom, where the deck moves fastest.
    on.Until([&] { return std::abs(swing()) < 10; }, 5);
    on.Play("stick push off");
    on.Ollie();
    float fastest = 0;
    on.Watch(1, [&] { fastest = std::max(fastest, std::abs(on.Velocity().z)); });
    EXPECT_GT(fastest, 2) << "thrown along the swing, where a jump from still ground goes straight up";
    on.Until([&] { return on.Position().y < 0.1f; }, 4);
}

INSTANTIATE_TEST_SUITE_P(
    AmusementPark, Attraction,
    testing::Values(
        AttractionCase{"Globe", "push 10\ngo 20 -20\ngo 40 -30\ngo 34 -38\ngo -56 -38", rideGlobe,
                       "push 4\ngo -90 -40"},
        AttractionCase{"PopUpBear", "push 10\ngo 20 -20\ngo 40 -30\ngo 34 -38\ngo 14 -38", ridePopUpBear,
                       "push 4\ngo -20 -30"},
        AttractionCase{"Mounds", "push 5\ngo 8 10\ngo -4 -6\ngo -22 -14", rideMounds, "push 4\ngo -8 -6"},
        AttractionCase{"CurvingLedge", "push 4\ngo 14 22\ngo 14 14\njump -3.5 13.9 hold 0.2 aim -11.8 14.8",
                       rideCurvingLedge, "push 4\ngo -40 28"},
        AttractionCase{"BallPit", "push 6\ngo 6 14\ngo -4 12\ngo -20 11\ngo -30 9\ngo -46 9", rideBallPit,
                       "push 4\ngo -70 0"},
        AttractionCase{"Rafts", "push 6\ngo 6 14\ngo -4 12\ngo -20 11\ngo -40 -2\ngo -62 -4\ngo -74 -16\ngo -82 -16",
                       rideRafts, "push 4\ngo -76 -16"},
        AttractionCase{"Wheel", "push 6\ngo -20 36\ngo -40 50\ngo -54 56\ngo -64 56", rideWheel, "push 4\ngo -86 56"},
        AttractionCase{"Ship", "push 6\ngo 10 0\ngo -2 -30\ngo -6 -54\npush 4\ngo 4 -54\npush 0\ngo 19 -54", rideShip,
                       "push 4\ngo 24 -47\ngo 44 -47\ngo 50 -30"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
