// Play at random, for the journeys that look for faults rather than follow a route: taps on whatever is there, taps
// and drags anywhere, typing and the back key, and the way back to skating from wherever that led.
#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "journeys/Journey.h"

namespace velmora {

class RandomPlay : public Journey {
protected:
    explicit RandomPlay(std::uint64_t seed) : dice(seed) {}

    bool IsSkating() { return CanTap("UISkate.btnOllie"); }
    bool IsAskedToQuit();
    // A mission counts down, runs or has just finished, and has no buttons yet.
    static bool IsAttemptTimed();

    // One act on what shows; the screen of each widget tapped is kept in `screens`.
    void ActAtRandom();
    // Whatever is open: by the back key, by saying yes but not to quitting, and through a mission's or a battle's
    // screens. The park editor's back key undoes every step first, so it is left by its own button. Fails the test if
    // that does not lead back to skating.
    void Leave();

    // Plays the commands, and keeps them among the last few, which a failure shows.
    nlohmann::json Do(const std::string& script);
    // Keeps a line among them that is no command: what the test itself did.
    void Note(const std::string& line);
    std::string Trail() const;

    // A point anywhere on a 1280 x 720 screen, as the driver's `touch` takes it.
    std::string AnyPoint();

    RandomSource dice;
    std::set<std::string> screens;

private:
    std::deque<std::string> trail_;
};

}  // namespace velmora
