/*
 * Checks the JSON text of a recorded ride and its park. Window builds one valid replay, which the
 * tests write, read back and compare, or spoil in one place and expect to be refused. Most of what
 * happens in a ride is held as paired lists, with frame stamps in the f_ list and values in its
 * partner, while positions and rotations have three whole numbers for every frame. The reader is
 * given the expected number of frames and the tests for known tricks and clips, and it gives no
 * result for text that breaks the rules.
 */
#include <functional>

#include <gtest/gtest.h>

#include "game/replay/ReplayDataForJson.h"

namespace velmora {
namespace {

// Stamps count from 1 up to and including this number.
constexpr int kFrames = 500;

// Small rules that take the place of the game's tables: trick ids from 0 to 199 and three clip
// names are known, which makes 999 and "Moonwalk" unknown.
const ReplayNames kNames{
    .isTrick = [](int id) { return id >= 0 && id < 200; },
    .isClip = [](std::string_view clip) { return clip == "IdleHigh" || clip == "Push" || clip == "Rand"; },
};

// Valid, but close to the limits: stamps fall on frame 1 and on frame 500, and the wear text has
// quotes that must be escaped. The state lists, such as f_arm, start at frame 1 because a state is
// needed from the outset; f_tri and f_smo hold events and may start later.
ReplayDataForJson Window() {
    std::deque<Vec3> positions, rotations;
    for (int i = 0; i < kFrames; ++i) {
        // Whole numbers are thousandths, so the first position is written as 120000,500,0. The
        // angle 359.9996 rounds up to 360000 and is not wrapped to 0.
        positions.emplace_back(120 - i * 0.1f, 0.5f, -0.0015f * i);
        rotations.emplace_back(0, 270 + i * 0.01f, 359.9996f);
    }
    DataRepFrames f{.wear = "1,2,\"3\"", .camh = 50, .camv = 16, .camtype = 2};
    f.f_sca = {1, 300};
    f.sca = {1, -1};
    f.f_mot = {1, 100, 101};
    f.t_mot = lfToLint({0, 0.125f, 0.2f});
    f.mot = {"IdleHigh", "Push", "Rand"};
    f.f_spa = {1};
    f.spa = {-1};
    f.f_arm = {1, 40};
    f.arm = {0, 4};
    f.f_rgd = {1, 420, 480};
    f.rgd = {0, 1, 0};
    f.f_tri = {200, 500};
    f.tri = {5, 123};
    f.f_smo = {250};
    f.smo = {2};
    f.posi = qvToInts(positions);
    f.roti = qvToInts(rotations);
    return {f, {3, {JJ{.a = 10, .px = 100}}}};
}

TEST(ReplayDataForJson, AWindowIsWrittenCompactInItsOrderAndReadBack) {
    const ReplayDataForJson replay = Window();
    const std::string text = WriteReplayJson(replay);
    EXPECT_TRUE(
        text.starts_with(R"({"frames":{"wear":"1,2,\"3\"","camh":50,"camv":16,"camtype":2,"f_sca":[1,300],)"
                         R"("sca":[1,-1],"f_mot":[1,100,101],"t_mot":[0,12,20],"mot":["IdleHigh","Push","Rand"],)"
                         R"("f_spa":[1],"spa":[-1],"f_arm":[1,40],"arm":[0,4],"f_rgd":[1,420,480],"rgd":[0,1,0],)"
                         R"("f_tri":[200,500],"tri":[5,123],"f_smo":[250],"smo":[2],"posi":[120000,500,0,)"))
        << text.substr(0, 400);
    EXPECT_TRUE(text.ends_with(R"(]},"park":{"idmg":3,"parkInfo":[{"a":10,"b":0,"c":"","d":"","e":"","f":0,"g":0,)"
                               R"("h":0,"i":0,"px":100,"py":0,"pz":0,"rx":0,"ry":0,"rz":0,"sx":0,"sy":0,"sz":0}]}})"));
    // Three numbers for each of the 500 frames.
    EXPECT_EQ(replay.frames.posi.size(), 1500u);
    EXPECT_EQ(ReadReplayJson(text, kFrames, kNames), replay);

    // Members are found by name, in any order, and what is not known is passed over.
    const std::size_t park = text.find(R"(,"park":)");
    const std::string reordered =
        "{" + text.substr(park + 1, text.size() - park - 2) + R"(,"new":[1],)" + text.substr(1, park - 1) + "}";
    EXPECT_EQ(ReadReplayJson(reordered, kFrames, kNames), replay);
}

TEST(ReplayDataForJson, NumbersAreMadeWholeInSinglePrecisionWithHalvesToEven) {
    // Hundredths: 15.5 goes up to 16 and 16.5 goes down to 16, the even neighbour in both cases.
    EXPECT_EQ(lfToLint({0.125f, 0.155f, 0.165f, 0.2f}), (std::vector{12, 16, 16, 20}));
    EXPECT_EQ(lintToLf({12}), std::vector{0.12f});
    // Thousandths: 0.5 goes to 0 and -1.5 to -2. Reading back gives the rounded value, so -0.0015
    // returns as -0.002.
    EXPECT_EQ(qvToInts({{0.0005f, -0.0015f, 359.9996f}}), (std::vector{0, -2, 360000}));
    EXPECT_EQ(intsToQV({1500, -2, 360000}), std::deque<Vec3>{Vec3(1.5f, -0.002f, 360)});
}

TEST(ReplayDataForJson, WhatNoRecorderWritesIsRefused) {
    const std::string good = WriteReplayJson(Window());
    // Each entry breaks a single rule and keeps the others, so a refusal can be put down to the
    // rule that it names.
    const std::pair<const char*, std::function<void(DataRepFrames&)>> kCases[] = {
        {"a frame too few",
         [](DataRepFrames& f) {
             // Both lists lose one frame, three numbers each, so they still match and only the
             // frame count is wrong.
             f.posi.resize(f.posi.size() - 3);
             f.roti.resize(f.posi.size());
         }},
        {"a frame too many",
         [](DataRepFrames& f) {
             // Both lists grow by the same three numbers, for the same reason.
             f.posi.insert(f.posi.end(), 3, 0);
             f.roti.insert(f.roti.end(), 3, 0);
         }},
        {"rotations short", [](DataRepFrames& f) { f.roti.pop_back(); }},
        {"no frames",
         [](DataRepFrames& f) {
             f.posi.clear();
             f.roti.clear();
         }},
        {"a stamp without a value", [](DataRepFrames& f) { f.f_tri.push_back(500); }},
        {"a clip without a fade", [](DataRepFrames& f) { f.t_mot.pop_back(); }},
        {"a stance without a stamp", [](DataRepFrames& f) { f.sca.push_back(1); }},
        {"a stamp past the window", [](DataRepFrames& f) { f.f_tri[1] = 501; }},
        {"a stamp before it", [](DataRepFrames& f) { f.f_smo[0] = 0; }},
        {"stamps out of order",
         [](DataRepFrames& f) {
             // Both stamps lie within the window; only their order is wrong.
             f.f_rgd = {1, 480, 420};
         }},
        {"a state list that does not start", [](DataRepFrames& f) { f.f_arm[0] = 2; }},
        {"an empty state list",
         [](DataRepFrames& f) {
             // Stamps and values go together, so the lengths agree and what is left to object to
             // is that no state is given at frame 1.
             f.f_spa.clear();
             f.spa.clear();
         }},
        {"an unknown trick", [](DataRepFrames& f) { f.tri[0] = 999; }},
        {"an unknown clip", [](DataRepFrames& f) { f.mot[1] = "Moonwalk"; }},
        {"a stance of 2", [](DataRepFrames& f) { f.sca[1] = 2; }},
        {"a spark kind", [](DataRepFrames& f) { f.spa[0] = 1; }},
        {"an arm pose of 5", [](DataRepFrames& f) { f.arm[1] = 5; }},
        {"a fall of 2", [](DataRepFrames& f) { f.rgd[1] = 2; }},
        {"a smooth landing of 0", [](DataRepFrames& f) { f.smo[0] = 0; }},
        {"a fade below 0", [](DataRepFrames& f) { f.t_mot[1] = -1; }},
        {"a camera of 3", [](DataRepFrames& f) { f.camtype = 3; }},
        {"a slider past 1", [](DataRepFrames& f) { f.camh = 101; }},
        {"a height below 0", [](DataRepFrames& f) { f.camv = -1; }},
    };
    for (const auto& [what, spoil] : kCases) {
        // A fresh window for every case, so no damage carries over. The writer puts out spoilt
        // data as it is, which leaves the refusal to the reader.
        ReplayDataForJson replay = Window();
        spoil(replay.frames);
        EXPECT_FALSE(ReadReplayJson(WriteReplayJson(replay), kFrames, kNames)) << what;
    }

    // Damage to the text itself: truncated or absent parts, numbers that are fractional, quoted or
    // too large for an int, and members of the wrong type. Searching for "mot" with its opening
    // quote avoids f_mot and t_mot. The padded text is valid JSON and fails by its length alone.
    const std::string kTexts[] = {
        "",
        "[]",
        "{}",
        R"({"frames":{}, "park":{"parkInfo":[]}})",
        good.substr(0, good.size() - 1),
        R"({"park":{"parkInfo":[]}})",
        good.substr(0, good.find(R"(,"park")")) + "}",
        good.substr(0, good.find(R"("parkInfo")")) + R"("parkInfo":7}})",
        std::string(good).replace(good.find(R"("camh":50)"), 9, R"("camh":5.5)"),
        std::string(good).replace(good.find(R"("camh":50)"), 9, R"("camh":"5")"),
        std::string(good).replace(good.find(R"("camh":50)"), 9, R"("camh":9999999999)"),
        std::string(good).replace(good.find(R"("wear":)"), 7, R"("wear":1,"x":)"),
        std::string(good).replace(good.find(R"("mot":[)"), 7, R"("mot":[1,)"),
        good + std::string(kLargestReplayText, ' '),
        R"({"frames":)" + std::string(100, '[') + std::string(100, ']') + "}",
    };
    // Cut to 80 characters in the message, as one of the texts is longer than the largest replay
    // allowed.
    for (const std::string& text : kTexts) EXPECT_FALSE(ReadReplayJson(text, kFrames, kNames)) << text.substr(0, 80);
}

}  // namespace
}  // namespace velmora
