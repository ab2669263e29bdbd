// The battle tunes, from a small step sequencer: a tempo, bars of sixteen steps, a chord for each bar, and patterns
// that say on which steps each instrument plays.
#include "content/sounds/Music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/sounds/Synth.h"
#include "engine/core/Math.h"

namespace velmora {
namespace {

constexpr int kSteps = 16;  // to a bar of four beats

float hertzOf(int note) {
    constexpr int kA4 = 69;
    return 440 * std::exp2(static_cast<float>(note - kA4) / 12);
}

// Rises over `attack`, falls towards `sustain` (a share of `level`) by half in each `halfLife`, and lets go over the
// last `release` of `length`, so that no note ends in a click.
Curve envelope(float level, float attack, float halfLife, float sustain, float length, float release = 0.04f) {
    return [=](float t) {
        const float rise = Clamp01(t / attack);
        const float fall = sustain + (1 - sustain) * std::exp2(-std::max(t - attack, 0.f) / halfLife);
        return level * rise * fall * Clamp01((length - t) / release);
    };
}

// A slow wobble of the pitch, as a player's hand gives it.
Curve vibrato(float hertz, float depth, float delay) {
    return [=](float t) { return hertz * (1 + depth * Clamp01(t / delay - 1) * std::sin(2 * kPi * 5.5f * t)); };
}

// Notes are numbered as MIDI numbers them: 60 is middle C.
using Chord = std::array<int, 4>;
struct Note {
    int step;
    int steps;  // how long it is held
    int note;
};
using Phrase = std::vector<Note>;  // of one bar

class Sequencer {
public:
    Sequencer(Synth& s, float beatsPerMinute, float swing = 0) : s_(s), step_(60 / beatsPerMinute / 4), swing_(swing) {}

    // When that step of that bar begins; the off-beat eighths come late by the swing, a share of a step.
    float At(int bar, int step) const {
        const bool isLate = step % 4 == 2;
        return (static_cast<float>(bar * kSteps + step) + (isLate ? swing_ : 0)) * step_;
    }
    float Steps(int count) const { return static_cast<float>(count) * step_; }
    // Whether the synth's window hears anything of that bar; no note rings on for more than a few seconds after it.
    bool Hears(int bar) const {
        constexpr float kLongestRing = 4;  // s; a crash's three, and the swing
        return s_.Hears(At(bar, 0), Steps(kSteps) + kLongestRing);
    }
    Synth& S() { return s_; }

private:
    Synth& s_;
    float step_;  // s
    float swing_;
};

// ---- Drums ----

void kick(Synth& s, float at, float level) {
    s.Tone(at, 0.45f, Glide(150, 46, 0.03f), envelope(level, 0.002f, 0.12f, 0, 0.45f));
    s.Noise(at, 0.02f, Steady(3000), 1, Burst(0.25f * level, 0.0005f, 0.003f));
}

void snare(Synth& s, float at, float level) {
    s.Strike(at, {{185, 1, 0.03f}, {330, 0.6f, 0.02f}}, 0.6f * level);
    s.Noise(at, 0.3f, Steady(2200), 0.6f, Burst(0.55f * level, 0.001f, 0.05f));
}

// A brush on the snare, for the calm tune.
void brush(Synth& s, float at, float level) {
    s.Noise(at, 0.35f, Glide(5200, 3500, 0.1f), 0.9f, Burst(0.35f * level, 0.012f, 0.06f));
}

void hat(Synth& s, float at, float level, bool isOpen = false) {
    const float halfLife = isOpen ? 0.09f : 0.014f;
    s.Noise(at, halfLife * 10, Steady(8500), 2.5f, Burst(0.3f * level, 0.0005f, halfLife));
}

void crash(Synth& s, float at, float level) {
    s.Noise(at, 3, Glide(7000, 5200, 0.8f), 0.7f, Burst(0.3f * level, 0.002f, 0.45f));
}

// Noise that climbs over `seconds` into the bar after it.
void riser(Synth& s, float at, float seconds, float level) {
    s.Noise(at, seconds, Glide(300, 9000, seconds * 0.6f), 3,
            [=](float t) { return level * Clamp01(t / seconds) * Clamp01((seconds - t) / 0.02f); });
}

// ---- Pitched voices ----

// A round electric piano: a little bell at the start of each note.
void keys(Synth& s, float at, float seconds, int note, float level) {
    const float hz = hertzOf(note);
    s.Tone(at, seconds, Steady(hz), envelope(level, 0.004f, 0.45f, 0.35f, seconds, 0.08f), 2);
    s.Tone(at, seconds, Steady(hz * 1.004f), envelope(0.6f * level, 0.004f, 0.45f, 0.35f, seconds, 0.08f));
    s.Tone(at, std::min(seconds, 0.4f), Steady(hz * 4), envelope(0.12f * level, 0.001f, 0.05f, 0, 0.4f));
}

// A soft, slow string pad.
void pad(Synth& s, float at, float seconds, int note, float level) {
    const float hz = hertzOf(note);
    for (const float detune : {0.997f, 1.003f}) {
        s.Tone(at, seconds, Steady(hz * detune), envelope(level, 0.5f, 1, 1, seconds, 0.5f), 3);
    }
}

// Two saws a hair apart, struck short: the battle tune's chords.
void stab(Synth& s, float at, float seconds, int note, float level) {
    const float hz = hertzOf(note);
    for (const float detune : {0.995f, 1.005f}) {
        s.Tone(at, seconds, Steady(hz * detune), envelope(level, 0.003f, 0.12f, 0.4f, seconds, 0.03f), 5);
    }
}

void bass(Synth& s, float at, float seconds, int note, float level, int overtones) {
    const float hz = hertzOf(note);
    s.Tone(at, seconds, Steady(hz), envelope(level, 0.005f, 0.3f, 0.6f, seconds, 0.03f), overtones);
    s.Tone(at, seconds, Steady(hz / 2), envelope(0.35f * level, 0.005f, 0.3f, 0.7f, seconds, 0.03f));
}

// A breathy, singing lead.
void flute(Synth& s, float at, float seconds, int note, float level) {
    s.Tone(at, seconds, vibrato(hertzOf(note), 0.006f, 0.25f), envelope(level, 0.03f, 0.6f, 0.7f, seconds, 0.08f), 1);
    s.Noise(at, seconds, Steady(hertzOf(note) * 2), 6, envelope(0.08f * level, 0.03f, 0.2f, 0.3f, seconds, 0.08f));
}

// A bright lead that cuts through the drums.
void lead(Synth& s, float at, float seconds, int note, float level) {
    const float hz = hertzOf(note);
    s.Tone(at, seconds, vibrato(hz, 0.004f, 0.2f), envelope(level, 0.006f, 0.25f, 0.6f, seconds, 0.03f), 4);
    s.Tone(at, seconds, Steady(hz * 2.003f), envelope(0.25f * level, 0.006f, 0.15f, 0.3f, seconds, 0.03f));
}

void playPhrase(Sequencer& q, int bar, const Phrase& phrase, int transpose, float level,
                void (*voice)(Synth&, float, float, int, float)) {
    for (const Note& n : phrase) voice(q.S(), q.At(bar, n.step), q.Steps(n.steps), n.note + transpose, level);
}

// ---- The waiting tune: 88 beats a minute in D, with a lazy swing ----

// clang-format off
constexpr Chord kDmaj7{62, 66, 69, 73}, kBm7{59, 62, 66, 69}, kEm7{64, 67, 71, 74}, kA7{61, 64, 67, 69},
                kGmaj7{59, 62, 66, 67}, kFsm7{61, 64, 66, 69}, kA7sus{62, 64, 67, 69};
constexpr std::array<Chord, 8> kVerse{kDmaj7, kBm7, kEm7, kA7, kDmaj7, kBm7, kEm7, kA7};
constexpr std::array<Chord, 8> kBridge{kGmaj7, kFsm7, kEm7, kA7, kGmaj7, kFsm7, kBm7, kA7sus};
constexpr std::array<int, 8> kVerseRoots{38, 35, 40, 33, 38, 35, 40, 33};
constexpr std::array<int, 8> kBridgeRoots{43, 42, 40, 33, 43, 42, 35, 33};

const std::array<Phrase, 8> kVerseTune{{
    {{0, 6, 78}, {6, 2, 81}, {8, 8, 76}},
    {{0, 4, 74}, {4, 4, 78}, {8, 8, 71}},
    {{0, 6, 79}, {6, 2, 78}, {8, 4, 76}, {12, 4, 74}},
    {{0, 12, 76}},
    {{0, 4, 81}, {4, 4, 78}, {8, 2, 81}, {10, 6, 83}},
    {{0, 6, 81}, {6, 2, 78}, {8, 8, 74}},
    {{0, 4, 76}, {4, 4, 79}, {8, 4, 83}, {12, 4, 81}},
    {{0, 8, 73}, {8, 8, 76}},
}};
const std::array<Phrase, 8> kBridgeTune{{
    {{0, 8, 83}, {8, 4, 81}, {12, 4, 79}},
    {{0, 8, 78}, {8, 4, 76}, {12, 4, 73}},
    {{0, 6, 76}, {6, 2, 79}, {8, 8, 83}},
    {{0, 12, 81}, {12, 4, 79}},
    {{0, 4, 83}, {4, 4, 86}, {8, 4, 83}, {12, 4, 81}},
    {{0, 8, 81}, {8, 8, 78}},
    {{0, 4, 78}, {4, 4, 74}, {8, 4, 78}, {12, 4, 81}},
    {{0, 16, 76}},
}};
// clang-format on

struct WaitingSection {
    bool isBridge;
    int bars;
    bool drums, tune;
};
// 44 bars of 2.73 s: 120 s. The last section thins out again towards the quiet start it repeats into.
constexpr WaitingSection kWaitingForm[]{
    {false, 4, false, false}, {false, 8, true, false}, {true, 8, true, true},
    {false, 8, true, true},   {true, 8, true, false},  {false, 8, false, true},
};

void waitingBar(Sequencer& q, int bar, const WaitingSection& section, int inSection) {
    Synth& s = q.S();
    const int i = inSection % 8;
    const Chord& chord = (section.isBridge ? kBridge : kVerse)[i];
    const int root = (section.isBridge ? kBridgeRoots : kVerseRoots)[i];

    for (const int note : chord) {
        keys(s, q.At(bar, 0), q.Steps(10), note, 0.11f);
        keys(s, q.At(bar, 10), q.Steps(6), note, 0.07f);
        pad(s, q.At(bar, 0), q.Steps(kSteps), note - 12, 0.012f);
    }
    for (const Note& n : Phrase{{0, 7, 0}, {7, 2, 0}, {10, 4, 7}, {14, 2, 12}}) {
        bass(s, q.At(bar, n.step), q.Steps(n.steps), root + n.note, 0.3f, 2);
    }
    if (section.drums) {
        for (const int step : {0, 7, 10}) kick(s, q.At(bar, step), step == 0 ? 0.8f : 0.5f);
        for (const int step : {4, 12}) brush(s, q.At(bar, step), 1);
        for (int step = 0; step < kSteps; step += 2) hat(s, q.At(bar, step), step % 4 == 0 ? 0.35f : 0.22f);
    } else {
        for (int step = 0; step < kSteps; step += 4) hat(s, q.At(bar, step + 2), 0.15f);
    }
    if (section.tune) {
        const Phrase& phrase = (section.isBridge ? kBridgeTune : kVerseTune)[i];
        playPhrase(q, bar, phrase, 0, 0.11f, flute);
    }
}

// ---- The battle tune: 140 beats a minute in A minor, four to the floor ----

// clang-format off
constexpr Chord kAm{57, 60, 64, 69}, kF{57, 60, 65, 69}, kC{55, 60, 64, 67}, kG{55, 59, 62, 67},
                kDm{57, 62, 65, 69}, kE{56, 59, 64, 68};
constexpr std::array<Chord, 4> kRiffChords{kAm, kF, kC, kG};
constexpr std::array<Chord, 4> kTurnChords{kDm, kAm, kF, kE};
constexpr std::array<int, 4> kRiffRoots{33, 29, 36, 31};
constexpr std::array<int, 4> kTurnRoots{38, 33, 29, 28};

const std::array<Phrase, 4> kHook{{
    {{0, 3, 81}, {3, 3, 84}, {6, 2, 88}, {8, 4, 86}, {12, 4, 84}},
    {{0, 3, 81}, {3, 3, 84}, {6, 2, 89}, {8, 4, 88}, {12, 2, 84}, {14, 2, 81}},
    {{0, 3, 79}, {3, 3, 84}, {6, 2, 88}, {8, 6, 91}, {14, 2, 88}},
    {{0, 4, 86}, {4, 4, 83}, {8, 4, 79}, {12, 2, 83}, {14, 2, 86}},
}};
// clang-format on

enum class Energy { Intro, Groove, Hook, Break, Drop, Turn, Last };
struct BattleSection {
    Energy energy;
    int bars;
};
// 68 bars of 1.71 s. The battle joins at 41.1 s, just before the drop of bar 24.
constexpr BattleSection kBattleForm[]{
    {Energy::Intro, 4}, {Energy::Groove, 8}, {Energy::Hook, 8},  {Energy::Break, 4}, {Energy::Drop, 16},
    {Energy::Turn, 8},  {Energy::Hook, 8},   {Energy::Drop, 11}, {Energy::Last, 1},
};

void battleBar(Sequencer& q, int bar, Energy energy, int inSection, int sectionBars) {
    Synth& s = q.S();
    const int i = inSection % 4;
    const bool isTurn = energy == Energy::Turn;
    const Chord& chord = (isTurn ? kTurnChords : kRiffChords)[i];
    const int root = (isTurn ? kTurnRoots : kRiffRoots)[i];
    const bool isFull = energy == Energy::Drop || energy == Energy::Hook || isTurn;
    const bool isLastOfSection = inSection == sectionBars - 1;

    if (energy == Energy::Last) {
        kick(s, q.At(bar, 0), 1);
        crash(s, q.At(bar, 0), 1);
        for (const int note : chord) stab(s, q.At(bar, 0), q.Steps(kSteps) + 0.2f, note, 0.05f);
        bass(s, q.At(bar, 0), q.Steps(kSteps), root, 0.35f, 5);
        return;
    }

    // Drums.
    if (energy != Energy::Break) {
        for (int step = 0; step < kSteps; step += 4) kick(s, q.At(bar, step), 0.75f);
    }
    if (energy != Energy::Intro && energy != Energy::Break) {
        for (const int step : {4, 12}) snare(s, q.At(bar, step), 1);
        if (isLastOfSection) {
            for (const int step : {13, 14, 15}) snare(s, q.At(bar, step), 0.3f + 0.15f * static_cast<float>(step - 12));
        }
    }
    for (int step = 0; step < kSteps; ++step) {
        const bool isOffBeat = step % 4 == 2;
        if (energy == Energy::Intro && step % 2 == 1) continue;
        hat(s, q.At(bar, step), isOffBeat ? 0.5f : 0.22f, isFull && isOffBeat && step == 14);
    }
    if (inSection == 0 && (energy == Energy::Drop || energy == Energy::Hook)) crash(s, q.At(bar, 0), 0.8f);
    if (energy == Energy::Break && isLastOfSection) riser(s, q.At(bar, 0), q.Steps(kSteps), 0.25f);

    // Bass: driving eighths, jumping an octave on the off-beats of the second half.
    if (energy != Energy::Intro && energy != Energy::Break) {
        for (int step = 0; step < kSteps; step += 2) {
            const bool isUp = step == 6 || step == 14;
            bass(s, q.At(bar, step), q.Steps(2) * 0.85f, root + (isUp ? 12 : 0), 0.3f, 6);
        }
    }

    // Chords: stabs that push across the beat; in the break, held.
    if (energy == Energy::Break) {
        for (const int note : chord) pad(s, q.At(bar, 0), q.Steps(kSteps), note, 0.05f);
        bass(s, q.At(bar, 0), q.Steps(kSteps), root, 0.2f, 3);
    } else if (energy != Energy::Intro) {
        for (const int step : {0, 3, 6, 10, 12}) {
            for (const int note : chord) stab(s, q.At(bar, step), q.Steps(2), note, isFull ? 0.06f : 0.045f);
        }
    }

    // The tune: the hook, or in the turn an arpeggio up through the chord.
    if (energy == Energy::Hook || energy == Energy::Drop) {
        playPhrase(q, bar, kHook[i], energy == Energy::Drop && inSection >= 8 ? 12 : 0, 0.12f, lead);
    } else if (isTurn) {
        for (int step = 0; step < kSteps; ++step) {
            const int note = chord[step % 4] + 12 * (1 + step / 8);
            lead(s, q.At(bar, step), q.Steps(1) * 0.9f, note, 0.07f);
        }
    }
}

}  // namespace

void WaitingTune(Synth& s) {
    constexpr float kSwing = 0.3f;  // of a step
    Sequencer q(s, 88, kSwing);
    int bar = 0;
    for (const WaitingSection& section : kWaitingForm) {
        for (int k = 0; k < section.bars; ++k, ++bar) {
            if (q.Hears(bar)) waitingBar(q, bar, section, k);
        }
    }
    // Its first bar again, so that what is folded into the start as the tune repeats is what follows there.
    if (q.Hears(bar)) waitingBar(q, bar, kWaitingForm[0], 0);
}

void BattleTune(Synth& s) {
    Sequencer q(s, 140);
    int bar = 0;
    for (const auto& [energy, bars] : kBattleForm) {
        for (int k = 0; k < bars; ++k, ++bar) {
            if (q.Hears(bar)) battleBar(q, bar, energy, k, bars);
        }
    }
}

}  // namespace velmora
