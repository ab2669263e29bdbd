#include "content/sounds/Sounds.h"

#include "content/sounds/Music.h"
#include "content/sounds/Synth.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"

namespace velmora {
namespace {

// ---- What the sounds are made of ----

// Seven plies of maple: a dry, hollow knock.
void deckKnock(Synth& s, float at, float level, float tuning = 1) {
    s.Strike(at,
             {{185, 0.8f, 0.016f}, {420, 1, 0.012f}, {790, 0.8f, 0.009f}, {1330, 0.6f, 0.006f}, {2250, 0.4f, 0.004f}},
             level, tuning);
    s.Noise(at, 0.06f, Steady(2600 * tuning), 0.7f, Burst(0.7f * level, 0.0005f, 0.004f));
}

// A pair of urethane wheels meeting concrete.
void wheelSlap(Synth& s, float at, float level) {
    s.Strike(at, {{92, 1, 0.022f}, {240, 0.7f, 0.014f}, {610, 0.4f, 0.007f}}, level);
    s.Noise(at, 0.1f, Glide(1900, 700, 0.01f), 0.8f, Burst(0.5f * level, 0.001f, 0.008f));
}

// A truck meeting a steel bar.
void steelClank(Synth& s, float at, float level, float tuning = 1) {
    s.Strike(at,
             {{523, 0.6f, 0.07f}, {1187, 0.8f, 0.06f}, {1969, 0.6f, 0.045f}, {3121, 0.45f, 0.03f}, {4660, 0.3f, 0.02f}},
             level, tuning);
    s.Noise(at, 0.05f, Steady(4200), 0.8f, Burst(0.5f * level, 0.0005f, 0.004f));
}

void footfall(Synth& s, float at, float level) {
    s.Strike(at, {{78, 1, 0.016f}, {165, 0.5f, 0.01f}}, level, s.Dice().Range(0.92f, 1.1f));
    s.Noise(at, 0.14f, Glide(1500, 600, 0.02f), 0.9f, Burst(0.22f * level, 0.003f, 0.014f));
}

// Noise that goes on for the whole sound, with an uneven grain.
void rasp(Synth& s, float hertz, float sharpness, float level, float grainHertz, float grain) {
    const Curve drift = s.Flutter(1.3f, sharpness > 10 ? 0.004f : 0.08f);
    const Curve roughness = s.Flutter(grainHertz, grain);
    s.Noise(
        0, s.Length(), [=](float t) { return hertz * drift(t); }, sharpness,
        [=](float t) { return level * roughness(t) * Clamp01(t / 0.015f); });
}

void wheelRoll(Synth& s, float level) {
    rasp(s, 95, 1.5f, level, 9, 0.35f);
    rasp(s, 340, 2, 0.8f * level, 31, 0.3f);
    rasp(s, 1100, 1.4f, 0.22f * level, 70, 0.5f);
}

// ---- The sounds ----

// A grind plays its sound once and cuts it off when it ends, so the sound must outlast the longest rail.
constexpr float kGrindSeconds = 10;

void ollie(Synth& s) {
    deckKnock(s, 0, 1, 1.25f);
    s.Noise(0.04f, 0.25f, Glide(1800, 3600, 0.05f), 1.2f,
            Burst(0.07f, 0.03f, 0.025f));  // the shoe dragging up the grip
    deckKnock(s, 0.13f, 0.14f, 1.5f);
}

void landing(Synth& s) {
    wheelSlap(s, 0, 0.8f);
    wheelSlap(s, 0.028f, 1);
    deckKnock(s, 0.03f, 0.55f, 0.85f);
    steelClank(s, 0.034f, 0.05f, 1.9f);
}

void smoothLanding(Synth& s) {
    wheelSlap(s, 0, 0.7f);
    wheelSlap(s, 0.05f, 0.55f);
    s.Noise(0.02f, 1.4f, Glide(260, 520, 0.25f), 1.6f, Burst(0.22f, 0.08f, 0.2f));
    s.Noise(0.02f, 1.4f, Glide(900, 1900, 0.25f), 1.5f, Burst(0.08f, 0.1f, 0.16f));
}

void footLanding(Synth& s) {
    footfall(s, 0, 1);
    footfall(s, 0.04f, 0.8f);
}

void brake(Synth& s) {
    const Curve judder = s.Flutter(55, 0.6f);
    const Curve fading = Burst(1, 0.03f, 0.2f);
    const auto level = [&](float of) { return [=](float t) { return of * judder(t) * fading(t); }; };
    s.Noise(0, 1, Glide(1500, 700, 0.3f), 1.5f, level(1));
    s.Noise(0, 1, Glide(980, 640, 0.4f), 25, level(0.6f));  // the wheels' squeal
    s.Noise(0, 1, Steady(190), 2, level(0.6f));
}

void railGrind(Synth& s) {
    steelClank(s, 0, 1);
    for (const float ring : {523.f, 1187.f, 1969.f, 3121.f}) rasp(s, ring, 70, 0.1f, 7, 0.6f);
    rasp(s, 3400, 1.3f, 0.1f, 90, 0.6f);
}

void railRelease(Synth& s) {
    steelClank(s, 0, 0.8f, 1.06f);
    deckKnock(s, 0.004f, 0.7f, 1.2f);
}

void copingSlide(Synth& s) {
    steelClank(s, 0, 0.7f, 0.62f);
    for (const float ring : {324.f, 736.f, 1221.f}) rasp(s, ring, 30, 0.13f, 9, 0.5f);
    rasp(s, 2000, 1.2f, 0.12f, 60, 0.6f);
}

void copingStall(Synth& s) {
    steelClank(s, 0, 0.6f, 0.62f);
    deckKnock(s, 0.002f, 0.8f, 0.9f);
}

void ledgeGrind(Synth& s) {
    wheelSlap(s, 0, 0.8f);
    deckKnock(s, 0.005f, 0.5f);
    rasp(s, 260, 1.8f, 0.17f, 42, 0.8f);
    rasp(s, 880, 1.6f, 0.17f, 75, 0.8f);
    rasp(s, 2700, 1.2f, 0.08f, 130, 0.9f);
}

// The body lands, and the board clatters away in ever smaller hops.
void fall(Synth& s) {
    s.Strike(0, {{58, 1.3f, 0.04f}, {112, 0.8f, 0.025f}});
    s.Noise(0, 0.7f, Glide(900, 400, 0.1f), 0.9f, Burst(0.2f, 0.01f, 0.07f));
    float at = 0.07f;
    for (float hop = 0.2f; hop > 0.035f; at += hop, hop *= 0.74f)
        deckKnock(s, at, 2.6f * hop, s.Dice().Range(0.85f, 1.3f));
}

void running(Synth& s) {
    constexpr float kStride = 0.27f;  // s from one foot to the other
    for (float at = 0.05f; at < s.Length(); at += kStride) footfall(s, at, s.Dice().Range(0.8f, 1.f));
}

void splash(Synth& s) {
    s.Tone(0, 0.4f, Glide(190, 60, 0.04f), Burst(0.8f, 0.005f, 0.05f));
    s.Noise(0, 1.5f, Glide(700, 3800, 0.15f), 0.7f, Burst(0.4f, 0.03f, 0.17f));
    for (int bubble = 0; bubble < 26; ++bubble) {
        const float at = s.Dice().Range(0.1f, 1.2f);
        const float hertz = s.Dice().Range(450.f, 1500.f);
        s.Tone(at, 0.12f, Glide(hertz, hertz * 1.7f, 0.03f), Burst(0.25f * (1.3f - at), 0.003f, 0.012f));
    }
}

// Wheels on concrete, with the double click of its joints.
void ride(Synth& s) {
    wheelRoll(s, 0.2f);
    for (float at = 0.4f; at < s.Length() - 0.3f; at += s.Dice().Range(0.7f, 1.1f)) {
        wheelSlap(s, at, 0.35f);
        wheelSlap(s, at + 0.055f, 0.28f);
    }
}

void push(Synth& s) {
    footfall(s, 0, 1);
    s.Noise(0.02f, 0.4f, Glide(2400, 1100, 0.08f), 1.1f, Burst(0.17f, 0.05f, 0.04f));
}

void firstPush(Synth& s) {
    push(s);
    s.Noise(0.05f, 0.75f, Glide(120, 340, 0.15f), 1.8f, Burst(0.14f, 0.2f, 0.12f));
}

// A small two-stroke engine, ticking over.
void cart(Synth& s) {
    const Curve uneven = s.Flutter(6, 0.025f);
    s.Tone(
        0, s.Length(), [=](float t) { return 46 * uneven(t); }, s.Flutter(23, 0.25f), 11);
    rasp(s, 620, 1.2f, 0.22f, 46, 0.9f);
}

// Steel wheels on a track, with its joints.
void trolley(Synth& s) {
    wheelRoll(s, 0.2f);
    rasp(s, 1480, 40, 0.03f, 3, 0.8f);
    for (float at = 0.3f; at < s.Length() - 0.25f; at += 0.25f) steelClank(s, at, 0.13f, s.Dice().Range(0.4f, 0.44f));
}

void tick(Synth& s) {
    s.Strike(0, {{2640, 1, 0.012f}, {5280, 0.3f, 0.006f}});
}

void swish(Synth& s) {
    s.Noise(0, 0.35f, Glide(900, 5200, 0.09f), 2, Burst(1, 0.09f, 0.035f));
}

void coin(Synth& s) {
    s.Strike(0, {{1397, 1, 0.04f}, {4191, 0.2f, 0.02f}});
    s.Strike(0.075f, {{2093, 1, 0.08f}, {6279, 0.2f, 0.04f}});
}

struct Recipe {
    std::string_view name;
    void (*play)(Synth&);
    float seconds;
    float peak;  // an effect and the wheels sound together, so their peaks must not add up to more than 1
    bool loops = false;
    // A sound of more than a few seconds is made as it plays, and has no end to look at: it is scaled by how loud its
    // score comes out, before any scaling.
    float loudest = 0;
};

// clang-format off
constexpr Recipe kRecipes[] = {
    {"ollie",          ollie,         0.35f,         0.8f},
    {"randing",        landing,       0.4f,          0.55f},
    {"randingForward", smoothLanding, 1.4f,          0.95f},
    {"rand",           footLanding,   0.3f,          0.55f},
    {"brake",          brake,         1,             0.6f},
    {"rail",           railGrind,     kGrindSeconds, 0.55f, false, 2.26f},
    {"railto",         railRelease,   0.7f,          0.5f},
    {"slide",          copingSlide,   kGrindSeconds, 0.65f, false, 1.73f},
    {"noslide",        copingStall,   0.7f,          0.5f},
    {"edge",           ledgeGrind,    kGrindSeconds, 0.55f, false, 2.05f},
    {"fallover",       fall,          1.1f,          0.55f},
    {"run",            running,       30,            0.95f, false, 1.49f},
    {"splash",         splash,        1.5f,          0.95f},
    {"push",           push,          0.45f,         0.95f},
    {"pushInit",       firstPush,     0.8f,          0.95f},
    {"ride",           ride,          10,            0.45f, false, 1.3f},
    {"cart",           cart,          15,            0.95f, true, 3.23f},
    {"torocco",        trolley,       4.25f,         0.45f, true, 1.17f},
    {"seChi",          tick,          0.15f,         0.5f},
    {"seShu",          swish,         0.35f,         0.5f},
    {"seCoin",         coin,          0.7f,          0.5f},
    // Music goes on under everything else, at a volume of its own.
    {"bgmWait",        WaitingTune,   kWaitingTuneSeconds + kLoopOverlap, 0.9f, true,  1.73f},
    {"bgmBattle",      BattleTune,    kBattleTuneSeconds, 0.6f, false, 2.78f},
};
// clang-format on

}  // namespace

void RegisterSounds() {
    for (std::uint64_t seed = 0; const Recipe& recipe : kRecipes) {
        Resources::Add<const Sound>("Sound/" + std::string(recipe.name), [&recipe, seed = ++seed] {
            if (recipe.loudest > 0) {
                return Streamed(recipe.seconds, seed, recipe.play, recipe.peak / recipe.loudest, recipe.loops);
            }
            Synth synth(recipe.seconds, seed);
            recipe.play(synth);
            return recipe.loops ? synth.FinishLoop(recipe.peak) : synth.Finish(recipe.peak);
        });
    }
}

std::vector<std::string_view> SoundNames() {
    std::vector<std::string_view> names;
    for (const Recipe& recipe : kRecipes) names.push_back(recipe.name);
    return names;
}

}  // namespace velmora
