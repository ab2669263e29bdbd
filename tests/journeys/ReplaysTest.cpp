// Recording the last seconds of riding, and playing them back.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleEffect.h"
#include "engine/widgets/Widget.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/data/DBTrick.h"
#include "game/park/JibList.h"
#include "game/park/ParkEditor.h"
#include "game/replay/CameraController.h"
#include "game/replay/ReplayDataForJson.h"
#include "game/replay/SkaterReplay.h"
#include "game/skater/SkaterEdit.h"
#include "game/ui/UIReplay.h"
#include "journeys/Ride.h"

namespace velmora {
namespace {

class Replays : public Ride {
protected:
    static SkaterReplay& Recorder() { return *Player().skrep; }
    // Each launch has its own.
    static DB& Db() { return DB::instance(); }
    static UIReplay& Screen() { return *Player().skeuirep; }

    // The frames from a fall to getting up, which physics moves rather than the recording.
    static std::pair<int, int> FallFrames() {
        const SkaterReplay& r = Recorder();
        const auto fall = std::ranges::find(r.rgds, 1);
        if (fall == r.rgds.end()) return {r.fmax, r.fmax};
        const auto getUp = std::find(fall, r.rgds.end(), 0);
        return {r.f_rgds[fall - r.rgds.begin()], getUp == r.rgds.end() ? r.fmax : r.f_rgds[getUp - r.rgds.begin()]};
    }

    // The clips that a loop of the window plays: those of a fall are the ragdoll's, and are passed over.
    static std::vector<std::string> ClipsToPlay() {
        const SkaterReplay& r = Recorder();
        const auto [fall, getUp] = FallFrames();
        std::vector<std::string> clips;
        for (std::size_t i = 0; i < r.mots.size(); ++i) {
            const int f = r.f_mots[i];
            if (f < std::ssize(r.positions) && (f <= fall || f > getUp)) clips.push_back(r.mots[i]);
        }
        return clips;
    }

    // A grind along a rail, a flip, and a fall from it, into a full window.
    void RideTheLine() {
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
    }
};

TEST_F(Replays, ALineWithAGrindAFlipAndAFallPlaysBackFrameByFrame) {
    RideIn({Ahead(39, 36, 0.25f)});
    EXPECT_EQ(Recorder().phase, SkaterReplay::Phase::RECORD);
    EXPECT_FALSE(Recorder().IsPlayable());
    RideTheLine();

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

// Clips that come together at the very end of the window are spread past it on entering playback, and the video
// saved from it still plays.
TEST_F(Replays, AWindowThatEndsInABurstOfClipsIsSavedAndPlaysAgain) {
    RideIn({});
    Until([] { return Recorder().IsPlayable(); }, 12);
    for (const char* clip : {"Push", "Rand", "Push", "Rand"}) Recorder().SaveFadeAnimation(clip, 0.1f);
    Play("tap UISkate.btnReplay\nwait 0.2");
    ASSERT_GT(Recorder().f_mots.back(), Recorder().fmax);
    Play("tap UIReplay.btnRepList\nwait 0.2\ntap UIReplay.goListContent[0]\ntap UIDialog.btnYes\nwait 1.5");
    ASSERT_TRUE(Shows("Save Complete"));
    Play("tap UIDialog.btnOk\nwait 0.2\ntap UIReplay.goListContent[0]\ntap UIReplay.btnPlay\nwait 0.2");
    EXPECT_FALSE(Shows("This video can't be played."));
    EXPECT_TRUE(Screen().IsViewing());

    // Its outfit came and went with a new body, and the skater still rides on from standing.
    Play("tap UIReplay.btnScreen\ntap UIDialog.btnYes\nwait 0.2\ntap UIReplay.btnRepBack\ntap UIReplay.btnRepBack");
    EXPECT_FALSE(Player().IsReplaying());
    EXPECT_EQ(State(), IDLE);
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

// The whole life of a saved video, through the screen alone: saved with its picture, played from its slot after a
// restart, given the other camera and overwritten, then deleted; and a slot bought.
TEST_F(Replays, AVideoIsSavedPlayedAfterARestartOverwrittenAndDeleted) {
    RideIn({Ahead(39, 36, 0.25f)});
    RideTheLine();
    Play("tap UISkate.btnReplay\nwait 0.5");
    const std::vector<Vec3> ridden(Recorder().positions.begin(), Recorder().positions.end());
    const std::vector<std::string> clips = ClipsToPlay();
    CameraController& camera = *Player().cameraController;
    ASSERT_TRUE(Screen().IsShown());
    EXPECT_EQ(camera.mode, CameraController::ModeCamera::REPLAY);
    EXPECT_EQ(camera.TypeRep, CameraController::kFollow);
    // The follow camera stays behind the skater, the fixed one at the window's points.
    for (int i = 0; i < 60; ++i) {
        driver->RunFrame();
        EXPECT_LT(Length(camera.Owner().Position() - Player().GetCenterOfBodyPosition()), 4.f) << i;
    }
    Play("tap UIReplay.btnCamSwitcher\nwait 0.5");
    EXPECT_EQ(camera.TypeRep, CameraController::kFixedPoint);
    EXPECT_TRUE(Shows("02"));
    const SkaterReplay& r = Recorder();
    const float fromPoint =
        std::min(Length(camera.Owner().Position() - r.camPa), Length(camera.Owner().Position() - r.camPb));
    EXPECT_LT(fromPoint, 0.5f * 7 * 2 + 3) << "within the sliders' reach of a point";

    Play("tap UIReplay.btnRepList\nwait 0.2\ntap UIReplay.goListContent[0]");
    EXPECT_TRUE(Shows("Save this Video"));
    Play("tap UIDialog.btnYes\nwait 1.5");
    EXPECT_TRUE(Shows("Save Complete"));
    Play("tap UIDialog.btnOk\nwait 0.2");
    ASSERT_TRUE(Screen().existSlot(0));
    EXPECT_EQ(Db().SelectVideoSlot, -1);

    // The file: its members in order, and the window to a millimetre.
    const std::string text = *ReadFile(Db().GetReplayJsonPath(0));
    const auto file = nlohmann::ordered_json::parse(text);
    std::vector<std::string> members;
    for (const auto& [key, value] : file["frames"].items()) members.push_back(key);
    EXPECT_EQ(members, (std::vector<std::string>{"wear",  "camh",  "camv",  "camtype", "f_sca", "sca",  "f_mot",
                                                 "t_mot", "mot",   "f_spa", "spa",     "f_arm", "arm",  "f_rgd",
                                                 "rgd",   "f_tri", "tri",   "f_smo",   "smo",   "posi", "roti"}));
    EXPECT_EQ(file.begin().key(), "frames");
    EXPECT_EQ(file["frames"]["camtype"], 2);
    const std::vector<int> posi = file["frames"]["posi"];
    ASSERT_EQ(posi.size(), 1500u);
    for (std::size_t i = 0; i < ridden.size(); ++i) {
        ASSERT_LT(Length(Vec3(posi[i * 3], posi[i * 3 + 1], posi[i * 3 + 2]) / 1000.f - ridden[i]), 0.001f) << i;
    }
    const std::optional<Image> picture = Image::Decode(*ReadFile(Db().GetVideoThumbnailPath(0)));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 256);
    EXPECT_EQ(picture->Height(), 256);
    Play("tap UIReplay.btnRepBack\nwait 0.2\ntap UIReplay.btnRepBack\nwait 0.2");
    EXPECT_FALSE(Player().IsReplaying());
    EXPECT_TRUE(CanTap("UISkate.btnReplay"));

    // After a restart, in a park with an unsaved jib more and another outfit on, the slot plays what was ridden.
    Start();
    Play("wait 0.5");
    ParkEditor& park = Player().Park();
    park.AppearJib(39, false);
    park.jibList->ReserveAllJib();
    const JibListForJson standing = park.jibList->GetDataForJson();
    const int remain = Db().dbJib->GetStockInfo(39)->Remain;
    const std::string outfit = Player().skedi->GetStrData();
    Until([] { return Recorder().IsPlayable(); }, 12);
    Play("tap UISkate.btnReplay\nwait 0.2\ntap UIReplay.btnRepList\nwait 0.2\ntap UIReplay.goListContent[0]");
    ASSERT_TRUE(Shows("Push")) << "the summary of what was ridden";
    Play("tap UIReplay.btnPlay");
    ASSERT_TRUE(Screen().IsViewing());
    ASSERT_EQ(Recorder().positions.size(), ridden.size());
    EXPECT_EQ(ClipsToPlay(), clips);
    std::vector<std::string> played(Recorder().mots.begin(), Recorder().mots.begin() + Recorder().indMot);
    int worst = 0;
    for (int frame = 0; frame < 600 && !(Recorder().pf == 1 && frame > 10); ++frame) {
        const bool wasFalling = Recorder().onRgd;
        const int lastMot = Recorder().indMot;
        driver->RunFrame();
        if (!wasFalling && Recorder().indMot > lastMot)
            played.insert(played.end(), Recorder().mots.begin() + lastMot, Recorder().mots.begin() + Recorder().indMot);
        if (Recorder().pf < 1) continue;
        const auto [fall, getUp] = FallFrames();
        if (Recorder().pf < fall || Recorder().pf > getUp) worst += Length(Position() - ridden[Recorder().pf]) > 0.001f;
    }
    EXPECT_EQ(Recorder().pf, 1);
    EXPECT_EQ(worst, 0);
    EXPECT_EQ(played, clips);

    // Viewing ends back in the window ridden now, in the park as it stood and in the player's own clothes. The back
    // key asks, as a tap does; closing the question goes on viewing.
    Play("back");
    EXPECT_TRUE(Shows("Would you like to end viewing?"));
    Play("back");
    EXPECT_TRUE(Screen().IsViewing());
    Play("back");
    EXPECT_FALSE(Shows("quit"));
    Play("tap UIDialog.btnYes\nwait 0.2");
    EXPECT_FALSE(Screen().IsViewing());
    park.jibList->ReserveAllJib();
    const JibListForJson back = park.jibList->GetDataForJson();
    EXPECT_EQ(WriteParkJson(back), WriteParkJson(standing));
    EXPECT_EQ(Db().dbJib->GetStockInfo(39)->Remain, remain);
    EXPECT_EQ(Player().skedi->GetStrData(), outfit);

    // Another camera, and the video overwritten with it.
    Play("tap UIReplay.goListContent[0]\ntap UIReplay.btnEdit\nwait 0.2");
    EXPECT_TRUE(Screen().IsEditMode());
    Play("tap UIReplay.btnCamSwitcher\ntap UIReplay.btnRepOverwrite");
    EXPECT_TRUE(Shows("Would you like to overwrite this video?"));
    Play("tap UIDialog.btnYes\nwait 1.5\ntap UIDialog.btnOk\nwait 0.2");
    EXPECT_FALSE(Screen().IsEditMode());
    EXPECT_EQ(nlohmann::json::parse(*ReadFile(Db().GetReplayJsonPath(0)))["frames"]["camtype"], 1);
    EXPECT_EQ(nlohmann::json::parse(*ReadFile(Db().GetReplayJsonPath(0)))["frames"]["posi"], posi);
    EXPECT_EQ(WriteParkJson((park.jibList->ReserveAllJib(), park.jibList->GetDataForJson())), WriteParkJson(standing));

    // Deleted, its record goes and its files stay until the slot is saved into again.
    Play("tap UIReplay.goListContent[0]\ntap UIReplay.btnDelete");
    EXPECT_TRUE(Shows("Would you like to delete this video?"));
    Play("tap UIDialog.btnYes\nwait 0.2");
    EXPECT_FALSE(Screen().existSlot(0));
    EXPECT_TRUE(std::filesystem::exists(Db().GetReplayJsonPath(0)));

    // A slot more, for 50 X.
    Db().CurrentFreeX = 70;
    Play("tap UIReplay.goListContent[3]");
    EXPECT_TRUE(Shows("Own X : 70"));
    Play("tap UIDialog.btnYes\nwait 0.2");
    EXPECT_EQ(Db().SlotNum, 4);
    EXPECT_EQ(Db().GetTotalX(), 20);
    EXPECT_EQ(std::ranges::count_if(Screen().goListContent->Owner().Children(), &Object::IsActive), 4 + 1)
        << "four slots and the one that buys another";
}

// Each of the screen's dialogs holds the replay and every other touch, and lets go of both however it is closed.
TEST_F(Replays, TheScreensDialogsLetGoOfThePauseAndTheGuardAlsoOnTheBackKey) {
    RideIn({});
    Play("tap UISkate.btnReplay");
    EXPECT_TRUE(Shows("This is a button that plays a replay of the last 10 seconds"));
    Play("tap UIDialog.btnOk");
    Until([] { return Recorder().IsPlayable(); }, 12);
    Play("tap UISkate.btnReplay\nwait 0.2\ntap UIReplay.btnRepList\nwait 0.2");
    UIReplay& screen = *Player().skeuirep;
    for (const char* answer : {"tap UIDialog.btnNo", "back"}) {
        SCOPED_TRACE(answer);
        Play("tap UIReplay.goListContent[1]");
        EXPECT_TRUE(Recorder().onPause);
        EXPECT_FALSE(CanTap("UIReplay.btnRepBack")) << "the guard";
        Play(answer);
        if (Shows("quit")) Play("tap UIDialog.btnNo");
        EXPECT_FALSE(Recorder().onPause);
        EXPECT_TRUE(CanTap("UIReplay.btnRepBack"));
        EXPECT_EQ(DB::instance().SelectVideoSlot, -1);
        EXPECT_FALSE(screen.existSlot(1));
    }

    // A save that can't write its replay, or its picture, says so and leaves the slot as it was.
    DB& db = DB::instance();
    std::filesystem::create_directories(db.GetReplayJsonPath(1));
    std::filesystem::create_directories(db.GetVideoThumbnailPath(2));
    for (const int slot : {1, 2}) {
        SCOPED_TRACE(slot);
        Play(fmt::format("tap UIReplay.goListContent[{}]\ntap UIDialog.btnYes\nwait 1.5", slot));
        EXPECT_TRUE(Shows("The video could not be saved."));
        Play("tap UIDialog.btnOk");
        EXPECT_FALSE(screen.existSlot(slot));
        EXPECT_FALSE(Recorder().onPause);
        EXPECT_TRUE(CanTap("UIReplay.btnRepBack"));
    }
    EXPECT_FALSE(std::filesystem::exists(db.GetReplayJsonPath(2)))
        << "the replay written before the picture is taken back";

    // A slot file that is damaged plays nothing, and says so.
    db.SelectVideoSlot = 2;
    db.SaveVideoInfo(&Recorder().CurrentInfo);
    db.SelectVideoSlot = -1;
    ReplaceFile(db.GetReplayJsonPath(2), R"({"frames":{"posi":[1,2]},"park":{}})");
    Play(
        "tap UIReplay.btnRepBack\ntap UIReplay.btnRepList\nwait 0.2\ntap UIReplay.goListContent[2]\ntap "
        "UIReplay.btnPlay");
    EXPECT_TRUE(Shows("This video can't be played."));
    Play("tap UIDialog.btnOk");
    EXPECT_FALSE(screen.IsViewing());
    EXPECT_FALSE(Recorder().onPause);
    EXPECT_EQ(Recorder().positions.size(), 500u);
}

// The device's back key takes the same steps out as the screen's BACK button: the shared videos, then the replay, then
// skating; it never asks to quit on the way.
TEST_F(Replays, TheBackKeyStepsOutOfTheReplayScreenAsItsButtonDoes) {
    RideIn({});
    Until([] { return Recorder().IsPlayable(); });
    if (CanTap("AdPlacards.btnClose")) Play("tap AdPlacards.btnClose\nwait 0.2");
    Play("tap UISkate.btnReplay\nwait 0.5\ntap UIReplay.btnRepShared\nwait 1");
    ASSERT_TRUE(Screen().IsSharedOpen());
    Play("back\nwait 0.3");
    EXPECT_FALSE(Screen().IsSharedOpen());
    EXPECT_TRUE(Screen().IsShown());
    Play("tap UIReplay.btnRepList\nwait 0.2\nback\nwait 0.3");
    EXPECT_FALSE(Screen().IsListOpen());
    Play("back\nwait 0.5");
    EXPECT_FALSE(Screen().IsShown());
    EXPECT_TRUE(CanTap("UISkate.btnOllie"));
    EXPECT_FALSE(Shows("quit"));
}

}  // namespace
}  // namespace velmora
