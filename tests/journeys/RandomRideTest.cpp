// A player who works every control at random, in generated parks with their bots.
#include <cstdlib>

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "engine/scene/Time.h"
#include "game/data/DB.h"
#include "journeys/Ride.h"

namespace velmora {
namespace {

class RandomRide : public Ride, public testing::WithParamInterface<int> {
protected:
    void DoSomething() {
        const auto anyWay = [this] { return fmt::format("{} {}", random_.Range(-1.f, 1.f), random_.Range(-1.f, 1.f)); };
        const int choice = random_.Range(0, 20);
        if (choice < 6) {
            Play("stick push 0 1");
        } else if (choice < 10) {
            Play("stick push " + anyWay());
        } else if (choice < 12) {
            Play("stick push off\nstick ollie off");
        } else if (choice < 13) {
            Play("stick ollie " + anyWay());
        } else if (choice < 18) {
            Ollie(random_.Range(0.f, 0.4f));
        } else {
            constexpr const char* kButtons[] = {"Run", "Coffin", "TailManual", "NoseManual", "Return"};
            if (!Tap("SkateBack")) Tap(kButtons[random_.Range(0, 5)]);
        }

        for (int frames = random_.Range(1, 70); frames > 0; --frames) {
            driver->RunFrame();
            for (const Skater* skater : DB::instance().Skaters) {
                // The sphere is what rests on the ground; upside down, the board may be under it.
                const Vec3 sphere = skater->Tra->Position() + skater->Tra->Up() * 0.4f;
                if (skater->skst->state != FALLOVER && !(sphere.y > -0.2f))
                    throw std::runtime_error(fmt::format("through the ground at {} s", Time::Now()));
            }
        }
    }

    // False when the button is not on show.
    bool Tap(const std::string& button) {
        const std::string name = "UISkate.btn" + button;
        const std::vector<std::string> shown = Play("state")["widgets"];
        if (std::ranges::count(shown, name) == 0) return false;
        Play("tap " + name);
        return true;
    }

    // A spawn may be on a slope or against a wall, so it can take more than one.
    bool CanRideOn() {
        for (int tries = 0; tries < 4; ++tries) {
            Play("stick push off\nstick ollie off\nwait 2.1");
            Tap("SkateBack");
            Tap("Return");
            Play("wait 2\nstick push 0 1");
            for (int frame = 0; frame < 180; ++frame) {
                driver->RunFrame();
                if (State() == PUSH && Speed() > 5) return true;
            }
        }
        return false;
    }

private:
    RandomSource random_{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(RandomRide, NeverGoesThroughTheGroundOrGetsStuck) {
    const char* minutes = std::getenv("VELMORA_SOAK_MINUTES");
    StartAsNewPlayer(GetParam());
    DB::instance().SwitchAutoManual(GetParam() % 2);

    for (int minute = 0; minute < (minutes ? std::atoi(minutes) : 1); ++minute) {
        for (const float end = Time::Now() + 60; Time::Now() < end;) DoSomething();
        ASSERT_TRUE(CanRideOn()) << Play("state")["skaters"][0];
    }
}

INSTANTIATE_TEST_SUITE_P(Parks, RandomRide, testing::Range(1, 5));

}  // namespace
}  // namespace velmora
