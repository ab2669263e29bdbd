// Easing: curves through key values, and the envelopes that fade a change of pose in and out.
#pragma once

#include <initializer_list>
#include <vector>

#include "content/skater/clips/Pose.h"

namespace velmora::clips {

// A smooth curve through poses (or plain numbers). No number overshoots its keys, so a foot that two keys agree on
// stays put.
template <class T>
class Keys {
public:
    struct Key {
        float time;
        T value;
    };

    // It starts and ends at rest.
    Keys(std::initializer_list<Key> keys) {
        for (const Key& key : keys) knots_.push_back({key.time, ToChannels(key.value), {}});
        for (std::size_t i = 1; i + 1 < knots_.size(); ++i) setSlopes(knots_[i], knots_[i - 1], knots_[i + 1]);
    }

    // It runs from 0 to 1, where it passes through its first key again without slowing.
    static Keys Loop(std::initializer_list<Key> keys) {
        Keys loop(keys);
        std::vector<Knot>& knots = loop.knots_;
        Knot before = knots.back();
        before.time -= 1;
        setSlopes(knots[0], before, knots[1]);
        knots.push_back({1, knots[0].values, knots[0].slopes});
        setSlopes(knots[knots.size() - 2], knots[knots.size() - 3], knots.back());
        return loop;
    }

    T operator()(float time) const {
        std::size_t next = 1;
        while (next + 1 < knots_.size() && knots_[next].time < time) ++next;
        const Knot& from = knots_[next - 1];
        const Knot& to = knots_[next];

        const float span = to.time - from.time;
        const float t = Clamp01((time - from.time) / span);
        const float eased = SmoothStep(0, 1, t);
        Channels<T> values;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const float carried = (from.slopes[i] * (1 - t) - to.slopes[i] * t) * t * (1 - t) * span;
            values[i] = Lerp(from.values[i], to.values[i], eased) + carried;
        }
        return FromChannels<T>(values);
    }

private:
    struct Knot {
        float time;
        Channels<T> values;
        Channels<T> slopes;
    };

    // The harmonic mean of the slopes on either side, and level at a turning point.
    static void setSlopes(Knot& knot, const Knot& before, const Knot& after) {
        for (std::size_t i = 0; i < knot.values.size(); ++i) {
            const float in = (knot.values[i] - before.values[i]) / (knot.time - before.time);
            const float out = (after.values[i] - knot.values[i]) / (after.time - knot.time);
            knot.slopes[i] = in * out > 0 ? 2 * in * out / (in + out) : 0;
        }
    }

    std::vector<Knot> knots_;
};

using PoseKeys = Keys<Pose>;

// Rises from 0 at `start` to 1 at `full`, and falls again from `fading` to `end`.
constexpr float Swell(float start, float full, float fading, float end, float time) {
    return SmoothStep(start, full, time) * SmoothStep(end, fading, time);
}

// Between -1 and 1, a whole number of times in a loop. `phase` is in turns.
inline float Wave(float time, int times, float phase = 0) {
    return std::sin(2 * kPi * (time * static_cast<float>(times) + phase));
}

}  // namespace velmora::clips
