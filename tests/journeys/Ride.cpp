/*
 * Drives the skater through scripted sticks and buttons, runs frames until a condition holds, and
 * measures the ride afterwards. RideIn loads the park before it adds a Logbook, which appends a
 * Moment per physics step to the fixture's log. Most, Least and SecondsIn read that log.
 */
#include "journeys/Ride.h"

#include <algorithm>
#include <ranges>

#include <fmt/core.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "support/ParkTexts.h"

namespace velmora {
namespace {

constexpr float kStartX = 120;

class Logbook : public Component {
public:
    Logbook(Skater& skater, std::vector<Moment>& log) : skater_(skater), log_(log) {}

private:
    void onStep() override {
        log_.push_back({skater_->Tra->Position(), skater_->Rigi->Velocity(), skater_->Tra->Up(), skater_->skst->state});
    }

    Handle<Skater> skater_;
    // Refers to the fixture's own vector, so a test that clears it restarts the record without a
    // new logbook.
    std::vector<Moment>& log_;
};

}  // namespace

Jib Ride::Ahead(int kind, float distance, float right, float turn, Vec3 scale) {
    // Distance 36 and right 0.25 give x = 84, z = 0.25; a turn of 120 wraps 390 to a yaw of 30.
    return Placed(kind, {kStartX - distance, 0, right}, {0, std::fmod(270 + turn, 360.f), 0}, scale);
}

void Ride::RideIn(const std::vector<Jib>& jibs) {
    // A park file must hold something.
    StartInPark(jibs.empty() ? std::vector{Ahead(0, 0, 300)} : jibs);
    KeepLog();
}

// Call it once per scene: a second logbook would enter each step twice and double SecondsIn.
void Ride::KeepLog() {
    log.clear();
    Scene::Current().AddObject("logbook").Add<Logbook>(Player(), log);
}

void Ride::PushOff() {
    Play("stick push 0 1");
    Until([] { return Speed() > 9.9f; });
    Play("stick push off\nwait 0.1");
}

void Ride::Ollie(float heldFor) {
    Play(fmt::format("press UISkate.btnOllie\nwait {}\nrelease UISkate.btnOllie", heldFor));
}

void Ride::Until(const std::function<bool()>& condition, float seconds) {
    for (const float end = Time::Now() + seconds; !condition(); driver->RunFrame()) {
        if (Time::Now() > end) throw std::runtime_error("waited in vain: " + Play("state")["skaters"].dump());
    }
}

void Ride::UntilState(SkaterState::State state) {
    Until([state] { return State() == state; });
}

void Ride::UntilDistance(float ahead) {
    Until([ahead] { return Position().x <= kStartX - ahead; });
}

float Ride::Most(const std::function<float(const Moment&)>& measure) const {
    // Needs at least one logged moment, as an empty range has no maximum.
    return measure(std::ranges::max(log, {}, measure));
}

float Ride::Least(const std::function<float(const Moment&)>& measure) const {
    return measure(std::ranges::min(log, {}, measure));
}

float Ride::Peak() const {
    return Most([](const Moment& m) { return m.position.y; });
}

float Ride::SecondsIn(SkaterState::State state) const {
    return static_cast<float>(std::ranges::count(log, state, &Moment::state)) * Time::kStep;
}

}  // namespace velmora
