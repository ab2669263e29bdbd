// The amusement park's carrying rides and play objects, each set in a bare park in the skater's way and met by a real
// skater riding in through the sticks.
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/park/Obstacles.h"
#include "game/park/Rides.h"
#include "journeys/Ride.h"

namespace velmora {
namespace {

constexpr Vec3 kStart{120, 0, 0};  // the skater's, facing -x

class Rides : public Ride {
protected:
    void SetUp() override {
        Ride::SetUp();
        RideIn({});
    }

    // An object with a trigger box of that size standing on the ground at `at`, carrying T.
    template <class T>
    static T& Volume(Vec3 at, Vec3 size) {
        Object& object = Scene::Current().AddObject("volume", at);
        // A box is placed by its centre, so it is raised by half its height to stand on the
        // ground: a height of 3 puts the centre at 1.5.
        object.Add<BoxCollider>(size, kUp * (size.y / 2)).SetTrigger(true);
        return object.Add<T>();
    }

    // The skater's bearing about a point, in degrees.
    static float BearingAbout(Vec3 centre) {
        const Vec3 offset = Position() - centre;
        return static_cast<float>(std::atan2(offset.x, offset.z) * 180 / M_PI);
    }
};

TEST_F(Rides, TheCarouselCarriesAStandingSkaterFifteenDegreesASecond) {
    const Vec3 centre = kStart + Vec3(0, 0, 5);
    Volume<RideCarousel>(centre, {16, 3, 16});
    Play("wait 0.5");
    const float before = BearingAbout(centre);
    Play("wait 2");
    float turned = BearingAbout(centre) - before;
    // The skater starts 5 m to the -z side of the centre, right where bearings jump. A raw
    // difference of -330 becomes 30; the absolute value below then accepts either direction of
    // turning.
    if (turned > 180) turned -= 360;
    if (turned < -180) turned += 360;
    EXPECT_NEAR(std::abs(turned), 30, 1.5f);
    EXPECT_NEAR(Distance(Horizontal(Position()), Horizontal(centre)), 5, 0.3f) << "carried round, not away";
}

TEST_F(Rides, TheTornadoLiftsSpinsAndDrawsTheSkaterIn) {
    const Vec3 axis = kStart - Vec3(20, 0, 0);
    Volume<Tornado>(axis, {10, 30, 10});
    PushOff();
    // The box reaches 5 m from the axis along the skater's path, so this waits for its near face.
    // Clearing the log here keeps the approach out of the peak and the least distance.
    Until([&] { return Distance(Horizontal(Position()), Horizontal(axis)) < 5; });
    log.clear();
    Play("wait 2");
    EXPECT_GT(Peak(), 4) << "lifted";
    EXPECT_LT(Least([&](const Moment& m) { return Distance(Horizontal(m.position), Horizontal(axis)); }), 2.5f)
        << "drawn in towards the axis";
}

struct BearCase {
    const char* name;
    float speed;  // m/s at the bear
    bool popsUp;
};

class PopUpBear : public Rides, public testing::WithParamInterface<BearCase> {};

// The figure is the volume's grandparent, and stands on the ground.
TEST_P(PopUpBear, RisesTenOnlyForAFastSkaterAndSinksBack) {
    Object& bear = Scene::Current().AddObject("bear", kStart - Vec3(25, 0, 0));
    // The extra "body" level makes the bear the grandparent of the volume, and it is the bear's
    // own height that is measured.
    Object& volume = bear.AddChild("body").AddChild("touch");
    volume.Add<BoxCollider>(Vec3(3, 3, 3), kUp * 1.5f).SetTrigger(true);
    volume.Add<DBearCollider>();

    // Faster than pushing gets: as if off a slope.
    PushOff();
    Player().Rigi->SetVelocity(kLeft * GetParam().speed);
    // The volume spans 1.5 m either side of the bear, from x = 96.5 to 93.5. At x < 92 the skater
    // has passed through it, so a bear that is still down was not merely waiting to be touched.
    Until([&] { return Position().x < bear.Position().x - 3; });
    float highest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        driver->RunFrame();
        highest = std::max(highest, bear.Position().y);
    }
    if (!GetParam().popsUp) {
        EXPECT_LT(highest, 0.01f);
        return;
    }
    EXPECT_NEAR(highest, 10, 0.5f);
    // From 10 m at 5 a second the way down takes 2 seconds, which leaves one to spare.
    Play("wait 3");
    EXPECT_LE(bear.Position().y, 0.1f) << "sunk back at 5 a second";
}

INSTANTIATE_TEST_SUITE_P(Rides, PopUpBear, testing::Values(BearCase{"Slow", 9, false}, BearCase{"Fast", 12, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rides, TheThrowingBearRagdollsTheSkaterForTwoSeconds) {
    Object& bear = Scene::Current().AddObject("bear", kStart - Vec3(15, 0, 0));
    // Here the volume is a direct child of the bear, with no level between them as there is for
    // the one that pops up.
    Object& volume = bear.AddChild("touch");
    volume.Add<BoxCollider>(Vec3(2, 3, 4), kUp * 1.5f).SetTrigger(true);
    volume.Add<RBearCollider>();

    PushOff();
    UntilState(FALLOVER);
    const float thrown = Time::Now();
    // The limit of 4 seconds leaves room for a fall longer than 2 to end, so that the check below
    // reports its length instead of the wait throwing.
    Until([] { return State() != FALLOVER; }, 4);
    EXPECT_NEAR(Time::Now() - thrown, 2, 0.1f);
    EXPECT_EQ(State(), IDLE);
}

TEST_F(Rides, AMoundSwellsAndPushesUpTheSkaterStandingOnIt) {
    Object& mound = Scene::Current().AddObject("mound", kStart);
    Mount& swelling = mound.Add<Mount>();
    MountCollider& volume = Volume<MountCollider>(kStart, {6, 3, 6});
    volume.mt = swelling;

    // Both extremes start outside the expected 0.5 to 2.5 on the wrong side, so the first frame
    // replaces them.
    float lowest = 10, highest = 0, lastPhase = 0;
    bool wrapped = false;
    log.clear();
    for (int frame = 0; frame < 60 * 3; ++frame) {
        driver->RunFrame();
        lowest = std::min(lowest, swelling.ScaleHeight);
        highest = std::max(highest, swelling.ScaleHeight);
        // The phase only falls when it wraps. The exact comparison with 0 rejects a wrap that
        // carries over the remainder, such as 6.30 becoming 0.02.
        if (swelling.h < lastPhase) {
            wrapped = true;
            EXPECT_EQ(swelling.h, 0) << "from above 6.28 straight to 0";
        }
        lastPhase = swelling.h;
    }
    EXPECT_TRUE(wrapped);
    EXPECT_NEAR(lowest, 0.5f, 0.01f);
    EXPECT_NEAR(highest, 2.5f, 0.01f);
    EXPECT_GT(Most([](const Moment& m) { return m.velocity.y; }), 0.3f) << "pushed up while it swells";
}

TEST_F(Rides, TheBallPitWakesItsBallsForASkaterAndFreezesThemWhenItLeaves) {
    const Vec3 pit = kStart - Vec3(20, 0, 0);
    BallPool& pool = Scene::Current().AddObject("pool", pit).Add<BallPool>();
    for (int i = 0; i < 3; ++i) {
        // The balls hang at heights 1, 2 and 3, and 3 m to the side of the skater's line: inside
        // the volume, which reaches 4 m, but out of the skater's way.
        Object& ball = Scene::Current().AddObject("ball", pit + Vec3(0, 1 + i, 3));
        ball.tag = "Ball";
        ball.Add<SphereCollider>(0.2f);
        pool.rigiBalls.push_back(ball.Add<Body>(BodyOptions{.mass = 0.1f, .gravity = false, .kinematic = true}));
    }
    Volume<PoolCollider>(pit, {8, 3, 8}).pool = pool;

    Play("wait 0.5");
    // The highest ball is the one watched, as it has the longest way to fall before the ground
    // could stop it.
    const Vec3 resting = pool.rigiBalls[2]->Owner().Position();
    EXPECT_EQ(resting.y, 3) << "frozen in the air";
    PushOff();
    Until([&] { return pool.onof; });
    Play("wait 0.3");
    EXPECT_LT(pool.rigiBalls[2]->Owner().Position().y, resting.y - 0.1f) << "falling once awake";
    Until([&] { return !pool.onof; });
    // Taken only after the pool has switched off, since the ball may move until then. From here
    // the position must match exactly, without even a slow drift.
    const Vec3 frozen = pool.rigiBalls[2]->Owner().Position();
    Play("wait 0.5");
    EXPECT_EQ(pool.rigiBalls[2]->Owner().Position(), frozen) << "held where it was when the skater left";
    EXPECT_TRUE(pool.rigiBalls[2]->IsKinematic());
}

}  // namespace
}  // namespace velmora
