// The base of the riding journeys. It keeps a log of the player's physics steps, to ask afterwards what happened.
//
// The skater starts at x = 120 and rides towards -x, with +z to its right.
#pragma once

#include <functional>
#include <vector>

#include "engine/physics/Body.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterGrind.h"
#include "game/skater/SkaterScore.h"
#include "game/skater/SkaterState.h"
#include "journeys/Journey.h"

namespace velmora {

using enum SkaterState::State;

struct Moment {
    Vec3 position;
    Vec3 velocity;
    Vec3 up;
    SkaterState::State state;

    // For each kilogram, of the riding sphere.
    float Energy() const { return Dot(velocity, velocity) / 2 - Dot(kGravity, position + up * 0.4f); }
};

class Ride : public Journey {
protected:
    // A jib in the skater's way: that far ahead and to the right, and turned that far from facing the skater.
    static Jib Ahead(int kind, float distance, float right = 0, float turn = 0, Vec3 scale = kOne);
    void RideIn(const std::vector<Jib>& jibs);
    // From now on, in whatever scene the player is in.
    void KeepLog();

    // ---- Riding ----

    // To 10 m/s, and lets go of the stick. It takes under 10 m.
    void PushOff();
    void Ollie(float heldFor = 0.2f);
    // Ends the test if it does not come about.
    void Until(const std::function<bool()>& condition, float seconds = 10);
    void UntilState(SkaterState::State state);
    void UntilDistance(float ahead);

    // ---- Now ----

    static SkaterState::State State() { return Player().skst->state; }
    static Vec3 Position() { return Player().Tra->Position(); }
    static Vec3 Velocity() { return Player().Rigi->Velocity(); }
    static float Speed() { return Player().Rigi->Speed(); }
    static float Score() { return Player().score->SumExScore; }

    // ---- Since the log was last cleared ----

    float Most(const std::function<float(const Moment&)>& measure) const;
    float Least(const std::function<float(const Moment&)>& measure) const;
    float Peak() const;
    float SecondsIn(SkaterState::State state) const;

    std::vector<Moment> log;
};

}  // namespace velmora
