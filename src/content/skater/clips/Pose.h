// A pose as an animator thinks of it: where the hips, the feet and the board are, and what the hands hold.
//
// Metres and degrees, in the model's space. A pose is nothing but numbers, all zero unless given, so that poses can be
// blended, and a change of pose (a lean, a kick, a tweak) is itself a pose that is added on top.
#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <type_traits>

#include "engine/core/Math.h"

namespace velmora::clips {

struct Foot {
    Vec3 at;           // the middle of the sole
    float yaw = 0;     // 0 points the toes along +z, 90 across the deck
    float heel = 0;    // lifts the heel about the toes; below 0, the toes about the heel
    float onDeck = 0;  // at 1 the foot rides the deck, and `at.y` is its height over the grip tape
    float loose = 0;   // at 1 it hangs from the shin instead of lying flat
    float knee = 0;    // turns the knee outwards
};

// From hanging at the side.
struct Arm {
    float out = 0;
    float forward = 0;
    float elbow = 0;
    float inward = 0;  // turns the bent forearm towards the belly
    float fist = 0;    // 0 relaxed, 1 closed, -1 spread
};

struct Grip {
    Vec2 spot;       // x and z on the rim of the deck
    float hold = 0;  // at 1 the hand is there, and the body bends as far as that takes
};

// Left is the front foot and hand. Riding, +x is the toe side.
struct Pose {
    Vec3 deck;  // moves the board with the feet and hands that are on it
    Vec3 tilt;  // turns them: +x dips the nose, +y is backside, +z lifts the toe edge
    Vec3 drop;  // moves the board alone
    Vec3 spin;  // turns the board alone

    Vec3 hips;
    Vec3 facing;  // of the hips: +x leans forward, y is the heading, +z leans to the figure's left
    Vec3 spine;   // the same for the chest, on top of the hips
    Vec3 look;    // the same for the head, whatever the body does

    Foot footL;
    Foot footR;
    Arm armL;
    Arm armR;
    Grip gripL;
    Grip gripR;
};

template <class T>
concept Posable = std::same_as<T, Pose> || std::same_as<T, Foot> || std::same_as<T, Arm>;

template <class T>
using Channels = std::array<float, sizeof(T) / sizeof(float)>;

// The poses are floats and nothing else. glm's vectors are too, but their written constructors keep the compiler from
// calling them trivially copyable, hence the checks here in place of that one.
template <class T>
constexpr bool kIsFloatsOnly = std::is_standard_layout_v<T> && sizeof(T) % sizeof(float) == 0 &&
                               alignof(T) == alignof(float) && std::is_trivially_destructible_v<T>;

template <class T>
Channels<T> ToChannels(const T& value) {
    static_assert(kIsFloatsOnly<T>);
    Channels<T> channels;
    std::memcpy(channels.data(), &value, sizeof(T));  // NOLINT(bugprone-undefined-memory-manipulation)
    return channels;
}

template <class T>
T FromChannels(const Channels<T>& channels) {
    static_assert(kIsFloatsOnly<T>);
    T value;
    std::memcpy(static_cast<void*>(&value), channels.data(),
                sizeof(T));  // NOLINT(bugprone-undefined-memory-manipulation)
    return value;
}

template <Posable T>
T operator+(const T& a, const T& b) {
    auto sum = ToChannels(a);
    const auto added = ToChannels(b);
    for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += added[i];
    return FromChannels<T>(sum);
}

template <Posable T>
T operator*(const T& a, float factor) {
    auto product = ToChannels(a);
    for (float& channel : product) channel *= factor;
    return FromChannels<T>(product);
}

template <Posable T>
T operator-(const T& a, const T& b) {
    return a + b * -1;
}

}  // namespace velmora::clips
