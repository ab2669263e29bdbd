// Recording the last seconds of riding, and playing them back.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/render/ParticleEffect.h"
#include "game/data/DB.h"
#include "game/data/DBTrick.h"
#include "game/replay/ReplayDataForJson.h"
#include "game/replay/SkaterReplay.h"
#include "journeys/Ride.h"

namespace velmora {
namespace {

class Replays : public Ride {
protected:
    static SkaterReplay& Recorder() { return *Player().skrep; }

    // The clips that a loop of the window plays: those of a fall are the ragdoll's, and are passed over.
    static std::vector<std::string> ClipsToPlay() {
        const SkaterReplay& r = Recorder();
        const auto stampOf = [&r](int value) {
            const auto at = std::ranges::find(r.rgds, value);
            return at == r.rgds.end() ? -1 : r.f_rgds[at - r.rgds.begin()];
        };
        const int fall = stampOf(1);
        const int getUp = stampOf(0) > fall ? stampOf(0) : r.fmax;
        std::vector<std::string> clips;
        for (std::size_t i = 0; i < r.mots.size(); ++i) {
            const int f = r.f_mots[i];
            if (f < std::ssize(r.positions) && (f <= fall || f > getUp)) clips.push_back(r.mots[i]);
        }
        return clips;
    }
};

TEST_F(Replays, ALineWithAGrindAFlipAndAFallPlaysBackFrameByFrame) {
    RideIn({Ahead(39, 36, 0.25f)});
    EXPECT_EQ(Recorder().phase, SkaterReplay::Phase::RECORD);
    EXPECT_FALSE(Recorder().IsPlayable());

    PushOff();
    UntilDistance(17);
    Ollie();
    UntilState(GRIND);
    UntilState(RANDING);
    PushOff();
    Play("stick ollie 0 1");
    Ollie();
    Play("stick ollie off");
    UntilState(FALLOVER);
    Until([] { return State() != FALLOVER; });
    Until([] { return Recorder().IsPlayable(); });

    const SkaterReplay& r = Recorder();
    const std::vector<Vec3> positions(r.positions.begin(), r.positions.end());
    const std::vector<Vec3> rotations(r.rotations.begin(), r.rotations.end());
    ASSERT_EQ(positions.size(), 500u);
    EXPECT_GE(r.tricks.size(), 2u) << "the grind and the flip";
    EXPECT_TRUE(std::ranges::count(r.sparks, 0) > 0) << "the grind's sparks";
    EXPECT_TRUE(std::ranges::count(r.rgds, 1) > 0 && std::ranges::count(r.rgds, 0) > 0)
        << "the fall and the getting up";

    Player().ToReplay(true);
    ASSERT_TRUE(Player().IsReplaying());
    EXPECT_NE(r.CurrentInfo.detail.find("GRIND - "), std::string::npos) << r.CurrentInfo.detail;
    EXPECT_EQ(r.CurrentInfo.slotId, -1);
    EXPECT_TRUE(std::regex_match(r.CurrentInfo.makeDate, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d?)")))
        << r.CurrentInfo.makeDate;
    const std::vector<std::string> expected = ClipsToPlay();

    std::vector<std::string> played;
    bool sparked = false, fell = false;
    int worst = 0;  // frames placed more than a millimetre off
    int lastMot = r.indMot;
    for (int frame = 0; frame < 700 && !(r.pf == 1 && frame > 10); ++frame) {
        const bool wasFalling = r.onRgd;
        driver->RunFrame();
        fell |= r.onRgd;
        sparked |= std::ranges::any_of(Player().grind->sparks, &ParticleEffect::IsPlaying);
        // The end of a fall passes over the clips within it, which the ragdoll stood in for.
        if (!wasFalling && r.indMot > lastMot)
            played.insert(played.end(), r.mots.begin() + lastMot, r.mots.begin() + r.indMot);
        lastMot = r.indMot;
        if (r.onRgd || wasFalling || r.pf < 1) continue;
        const Vec3 at = Position();
        const float turn = std::abs(glm::dot(Player().Tra->Rotation(), Euler(rotations[r.pf])));
        if (Length(at - positions[r.pf]) > 0.001f || turn < 1 - 1e-6f) ++worst;
    }
    EXPECT_EQ(r.pf, 1) << "the loop starts again";
    EXPECT_EQ(worst, 0);
    EXPECT_TRUE(sparked);
    EXPECT_TRUE(fell);
    EXPECT_EQ(played, expected);

    // Saved into a slot and loaded back, the window holds to a millimetre; a text that is refused changes nothing.
    SkaterReplay& recorder = Recorder();
    const std::vector<std::string> clips = recorder.mots;
    recorder.SaveToData();
    DB& db = DB::instance();
    db.SelectVideoSlot = 0;
    ASSERT_TRUE(recorder.SaveToJson());
    std::filesystem::create_directories(db.GetReplayJsonPath(2));
    db.SelectVideoSlot = 2;
    EXPECT_FALSE(recorder.SaveToJson()) << "a slot that cannot be written";
    EXPECT_FALSE(recorder.ReplayFromJson(1)) << "an empty slot";
    EXPECT_FALSE(recorder.ReplayFromShJson(R"({"frames":{},"park":{"parkInfo":[]}})"));
    EXPECT_EQ(recorder.positions.size(), 500u);
    const auto expectTheWindow = [&] {
        ASSERT_EQ(recorder.positions.size(), positions.size());
        for (std::size_t i = 0; i < positions.size(); ++i) {
            ASSERT_LT(Length(recorder.positions[i] - positions[i]), 0.001f) << i;
            ASSERT_LT(Length(recorder.rotations[i] - rotations[i]), 0.001f) << i;
        }
        EXPECT_EQ(recorder.mots, clips);
        EXPECT_EQ(recorder.phase, SkaterReplay::Phase::PLAY);
    };
    expectTheWindow();
    ASSERT_TRUE(recorder.ReplayFromJson(0));
    expectTheWindow();
    recorder.BackCurrentReplay();
    expectTheWindow();
    Play("wait 1");

    Player().ToReplay(false);
    EXPECT_EQ(Recorder().phase, SkaterReplay::Phase::RECORD);
    EXPECT_FALSE(Player().IsReplaying());
}

TEST_F(Replays, EventsAreStampedWithTheFrameRecordedAfterThemAndSlideOutOfTheWindow) {
    RideIn({});
    Until([] { return Recorder().IsPlayable(); });
    SkaterReplay& r = Recorder();
    const auto tail = [](const auto& list, std::size_t n) {
        return std::vector(list.end() - std::min(n, list.size()), list.end());
    };
    r.SaveTrick(7);
    r.SaveFadeAnimation("Push", 0.1f);
    r.SaveFadeAnimation("Pose", 0);
    r.SaveFadeAnimation("Rand", 0.2f);
    for (const int kind : {2, 1, 1, -1, -1}) r.SaveGrindEffect(kind);
    driver->RunFrame();
    EXPECT_EQ(r.f_tricks, std::vector{499});
    EXPECT_EQ(tail(r.mots, 2), (std::vector<std::string>{"Push", "Rand"}));
    EXPECT_EQ(tail(r.f_mots, 2), (std::vector{499, 499}));
    EXPECT_EQ(tail(r.sparks, 3), (std::vector{0, 0, -1}))
        << "every kind is one effect, and a change of kind repeats it";
    EXPECT_EQ(tail(r.f_sparks, 3), (std::vector{499, 499, 499}));
    r.SaveRgd(true);
    driver->RunFrame();
    r.SaveRgd(false);
    driver->RunFrame();
    EXPECT_EQ(tail(r.f_rgds, 2), (std::vector{497, 498})) << "a fall shows a frame early";

    // Two clips in one frame are played a frame apart, and changes of state in one frame all play.
    r.ToPlay(true);
    EXPECT_EQ(tail(r.f_mots, 2), (std::vector{497, 498}));
    Play("wait 0.2");
    r.ToPause(true);
    const int held = r.pf;
    const Vec3 heldAt = Position();
    Play("wait 0.2");
    EXPECT_EQ(r.pf, held) << "a pause holds the frame";
    EXPECT_EQ(Position(), heldAt);
    r.ToPause(false);
    Until([&r] { return r.pf > 498; });
    EXPECT_EQ(r.indSpa, std::ssize(r.f_sparks));
    EXPECT_EQ(r.indMot, std::ssize(r.f_mots));
    EXPECT_EQ(r.indRgd, std::ssize(r.f_rgds));
    EXPECT_EQ(Player().grind->sparks[0]->IsPlaying(), false);
    r.ToPlay(false);
    EXPECT_FALSE(r.onRgd);

    // While the main menu shows, nothing is queued and no stamp moves.
    Play("tap UIController.BtnMenu\nwait 0.1");
    const int stamp = r.f_tricks.front();
    Play("wait 0.5");
    EXPECT_EQ(r.f_tricks.front(), stamp);
    Play("back\nwait 0.5");
    EXPECT_EQ(r.positions.size(), 500u);

    // An event goes with the frame it belongs to; a state gives way to the next once that starts the window.
    Until([&r] { return r.f_tricks.empty(); });
    Play("wait 0.1");
    EXPECT_EQ(r.f_sparks, std::vector{1});
    EXPECT_EQ(r.sparks, std::vector{-1});
    EXPECT_EQ(r.f_scales.front(), 1);
}

TEST_F(Replays, TheFixedCameraLooksFromFramesInTheWindowBeforeTheLandings) {
    RideIn({});
    Until([] { return Recorder().IsPlayable(); });
    SkaterReplay& recorder = Recorder();
    recorder.SaveToData();
    DataRepFrames window = recorder.currentReplayData;
    for (int i = 0; i < 500; ++i) window.posi[i * 3] = i * 1000;  // frame n lies n m along x
    int trick = 0;
    while (!DB::instance().dbTrick->GetTrickInfo(trick)) ++trick;

    const struct {
        const char* what;
        std::vector<int> tricks, landings;
        int fallAt;  // 0 for none
        float a, b;  // the frames they look from; -1 for none
        int fCamMove;
    } kCases[] = {
        {"no trick", {}, {}, 0, 250, -1, -1},
        {"an early landing", {20}, {40}, 0, 30, -1, -1},
        {"two landings", {20, 150}, {100, 300}, 0, 50, 250, 150},
        {"a late landing", {20, 300}, {100, 450}, 0, 50, 400, 150},
        {"a second landing before frame 50", {12, 30}, {20, 45}, 0, 10, -1, -1},
        {"a landing after the last frame", {480}, {500}, 0, 250, -1, -1},
        {"a fall", {100}, {}, 200, 150, -1, -1},
        {"a landing and a fall", {20}, {100}, 300, 50, 250, 350},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        DataRepFrames frames = window;
        frames.f_tri = c.tricks;
        frames.tri.assign(c.tricks.size(), trick);
        frames.f_mot = {1};
        frames.mot = {"IdleHigh"};
        for (const int landing : c.landings) frames.f_mot.push_back(landing), frames.mot.push_back("Rand");
        frames.t_mot.assign(frames.mot.size(), 0);
        frames.f_rgd = {1};
        frames.rgd = {0};
        if (c.fallAt) frames.f_rgd.push_back(c.fallAt), frames.rgd.push_back(1);
        ASSERT_TRUE(recorder.ReplayFromShJson(WriteReplayJson({frames, {}})));

        EXPECT_FLOAT_EQ(recorder.camPa.x, c.a);
        EXPECT_FLOAT_EQ(recorder.camPa.y, recorder.positions[0].y + 1);
        EXPECT_FLOAT_EQ(recorder.camPb.x, c.b < 0 ? 0 : c.b);
        EXPECT_EQ(recorder.fCamMove, c.fCamMove);
        EXPECT_NEAR(Length(recorder.vecPa), 1, 1e-5);
    }
}

}  // namespace
}  // namespace velmora
