// A player who works every control at random, in generated parks with their bots, and in the featured parks.
#include <algorithm>
#include <cstdlib>
#include <string>

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "game/data/DB.h"
#include "game/online/CloudItems.h"
#include "game/online/PickParks.h"
#include "game/ui/UIOtherPark.h"
#include "journeys/Ride.h"

namespace velmora {
namespace {

// A new player's own generated park, or a visit to the featured park at that place in the list.
struct Outing {
    int seed;
    int featured = -1;
};

std::string nameOf(const testing::TestParamInfo<Outing>& outing) {
    const Outing& on = outing.param;
    return on.featured < 0 ? fmt::format("seed{}", on.seed) : std::string(kPickParks[on.featured].ownerName);
}

std::vector<Outing> featuredOutings() {
    std::vector<Outing> outings;
    for (int park = 0; park < kPickParkCount; ++park) outings.push_back({park + 1, park});
    return outings;
}

class RandomRide : public Ride, public testing::WithParamInterface<Outing> {
protected:
    void SetOut() {
        StartAsNewPlayer(GetParam().seed);
        DB::instance().SwitchAutoManual(GetParam().seed % 2);
        if (GetParam().featured >= 0) visit(kPickParks[GetParam().featured].ownerName);
    }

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
    // Through the browser's featured page, scrolled to the park's row, as a player goes there.
    void visit(std::string_view owner) {
        OpenParkBrowser();
        const std::vector<DDBParkPick>& picks = DB::instance().ListParkInfoPick;
        const auto row = std::ranges::find(picks, owner, &DDBParkPick::OwnerName) - picks.begin();
        ASSERT_LT(row, std::ssize(picks));

        const UIOtherPark& browser = *Scene::Current().FindComponent<UIOtherPark>();
        const Object& rowObject = *browser.goContentPick->Owner().Children().at(row);
        browser.goContentPick->Owner().Parent()->Get<ScrollView>()->ScrollTo(-rowObject.Get<Widget>()->position.y);
        Play(fmt::format("tap UIOtherPark.goContentPick[{}]\nwait 0.5\ntap UIPopGoPark.btnGoPark\nwait 1", row));
        ASSERT_EQ(Play("state")["mode"], "OTHERPARK");
    }

    RandomSource random_{static_cast<std::uint64_t>(GetParam().seed)};
};

// A generated park is ridden for a minute, and each featured park for a short ride, unless a long run is asked for.
TEST_P(RandomRide, NeverGoesThroughTheGroundOrGetsStuck) {
    constexpr float kFeaturedRide = 20;  // s
    const char* minutes = std::getenv("VELMORA_SOAK_MINUTES");
    const float seconds = minutes ? 60.f * std::atoi(minutes) : GetParam().featured < 0 ? 60 : kFeaturedRide;
    SetOut();
    if (HasFatalFailure()) return;

    for (float ridden = 0; ridden < seconds; ridden += 60) {
        for (const float end = Time::Now() + std::min(60.f, seconds - ridden); Time::Now() < end;) DoSomething();
        ASSERT_TRUE(CanRideOn()) << Play("state")["skaters"][0];
    }
}

INSTANTIATE_TEST_SUITE_P(Parks, RandomRide, testing::Values(Outing{1}, Outing{2}, Outing{3}, Outing{4}), nameOf);
INSTANTIATE_TEST_SUITE_P(Featured, RandomRide, testing::ValuesIn(featuredOutings()), nameOf);

}  // namespace
}  // namespace velmora
