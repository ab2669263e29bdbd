/*
 * Runs the battle clock on a small canvas and checks which hooks it calls, when, and what its
 * labels show. The fixture adds a TimeManager, gives it the widgets it drives and lets its four
 * hooks write names into a shared list, which take() empties. Time moves through the sandbox in
 * ordinary frames, or through runFrame in one long step. The tests cover both clocks: the battle
 * clock begun by StartTimer and the waiting clock armed by battleParkIn.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "game/modes/TimeManager.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Notes = std::vector<std::string>;

class TimeManagerTest : public testing::Test {
protected:
    TimeManagerTest() {
        Canvas& canvas = Scene::Current().AddObject("canvas").Add<Canvas>();
        clock = canvas.Add<TimeManager>();
        Widget& timer = canvas.AddChild("timer", Placement::At(anchor::kTop, {0, -40}, {200, 100}));
        clock->goTimer = timer.Owner();
        timer.Owner().SetActive(false);
        clock->txLastSec = timer.Add<Label>();
        clock->rectLocatorTeam = canvas.AddChild("locator", Placement::At(anchor::kTop, {0, -200}, {}));
        Widget& big = canvas.AddChild("countDown", Placement::At(anchor::kCenter, {}, {400, 200}));
        clock->txCountDown = big.Add<Label>();
        big.Owner().SetActive(false);

        // Each hook keeps its own copy of the name and appends it to notes, so the list holds the
        // order of the calls.
        const auto noting = [this](std::string what) { return [this, what] { notes.push_back(what); }; };
        clock->ActBattleWait = noting("wait");
        clock->ActBattleGo = noting("GO");
        clock->ActOnFinish = noting("FINISH");
        clock->ActEndFinish = noting("END");
        // One frame passes before a test body begins, so the clock is not started in the frame
        // that built it.
        sandbox.RunFrames(1);
    }

    // The frame loop keeps a frame to a fifth of a second, so a longer one is made by moving its clock on: a frame
    // that ends `seconds` after the last.
    void runFrame(double seconds) {
        constexpr double kFrame = 1.0 / 60;
        FrameTiming& timing = FrameTiming::Current();
        // For 2.5 seconds the clock moves on by 2.483 and the frame below adds the last 0.017. A
        // span shorter than a sixtieth moves nothing here and runs as a short frame.
        timing.now += std::max(0.0, seconds - kFrame);
        // The count of fixed steps is set to match the moved clock.
        timing.stepCount = static_cast<std::uint64_t>(timing.now / Time::kStep);
        sandbox.RunFrame(std::min(seconds, kFrame));
    }
    // Empties the list, so each call gives only the hooks since the last one.
    Notes take() { return std::exchange(notes, {}); }
    bool bigShown() const { return clock->txCountDown->Owner().IsActive(); }

    Sandbox sandbox;
    Handle<TimeManager> clock;
    Notes notes;
};

// Frames after the start, however long, and where the clock stands after them.
TEST_F(TimeManagerTest, EachStepOfTheBattleClockHappensOnceAndInOrderHoweverLongTheFrames) {
    // Every lastSec here is 63.4 less the time since the start, rounded up: 2.5 seconds leave 60.9
    // and give 61, and 66 seconds leave -2.6 and give -2. Until GO the centre shows lastSec less
    // 60, so 64 appears as 4.
    const struct {
        std::vector<double> frames;  // s
        Notes hooks;
        int lastSec;
        std::string big;  // the centre text, empty when it is hidden
        Color bigColor;
        bool timerShown;
    } kCases[] = {
        {{0.3}, {}, 64, "4", kWhite, false},
        {{2.5}, {}, 61, "1", kWhite, false},
        {{3.41}, {"GO"}, 60, "GO!", kWhite, true},
        {{3.41, 1.0}, {"GO"}, 59, "", kWhite, true},
        // 61 to 58 in one frame: "GO!" came and went.
        {{2.5, 3.0}, {"GO"}, 58, "", kWhite, true},
        {{61.0}, {"GO"}, 3, "3", {1, 0, 0, 1}, true},
        {{62.0}, {"GO"}, 2, "2", {1, 0, 0, 1}, true},
        {{62.6}, {"GO"}, 1, "1", {1, 0, 0, 1}, true},
        {{63.5}, {"GO", "FINISH"}, 0, "FINISH!", kWhite, true},
        {{66.0}, {"GO", "FINISH"}, -2, "FINISH!", kWhite, true},
        {{66.0, 0.5}, {"GO", "FINISH", "END"}, -3, "", kWhite, false},
        // 1 to -4 in one frame.
        {{62.6, 5.0}, {"GO", "FINISH", "END"}, -4, "", kWhite, false},
        {{70.0}, {"GO", "FINISH", "END"}, -6, "", kWhite, false},
    };
    for (const auto& [frames, hooks, lastSec, big, bigColor, timerShown] : kCases) {
        const std::string name = testing::PrintToString(frames);
        // All cases share one clock, so what the last one left visible or red is put back first.
        clock->goTimer->SetActive(false);
        clock->txCountDown->color = kWhite;
        clock->StartTimer();
        for (const double frame : frames) runFrame(frame);
        EXPECT_EQ(take(), hooks) << name;
        EXPECT_EQ(clock->LastSec, lastSec) << name;
        // A hidden label may still hold old text, so it counts as empty.
        EXPECT_EQ(bigShown() ? clock->txCountDown->text : "", big) << name;
        if (bigShown()) {
            EXPECT_EQ(clock->txCountDown->color, bigColor) << name;
        }
        EXPECT_EQ(clock->IsOnBattle(), timerShown) << name;
        // Below zero the small label is not checked.
        if (lastSec >= 0) {
            EXPECT_EQ(clock->txLastSec->text, std::to_string(lastSec)) << name;
        }

        // What comes after brings only what had not come yet.
        runFrame(80);
        Notes all = hooks;
        for (std::string& later : take()) all.push_back(later);
        EXPECT_THAT(all, ElementsAre("GO", "FINISH", "END")) << name;
    }
}

TEST_F(TimeManagerTest, AtSixtyFramesASecondTheHooksComeOnTheirSeconds) {
    const float start = Time::Now();
    std::vector<std::pair<std::string, float>> seen;
    const auto record = [&](std::string name) {
        // Writes into seen by reference, so the hooks must not run after this test's locals are
        // gone.
        return [&seen, start, name] { seen.emplace_back(name, Time::Now() - start); };
    };
    clock->ActBattleGo = record("GO");
    clock->ActOnFinish = record("FINISH");
    clock->ActEndFinish = record("END");
    std::vector<std::pair<std::string, float>> reds;
    clock->StartTimer();
    // 4200 frames are 70 seconds, past the last hook at 66.4.
    for (int frame = 0; frame < 70 * 60; ++frame) {
        sandbox.RunFrames(1);
        // Notes only the first frame in which each red digit shows, by comparing the text with the
        // last one noted.
        if (bigShown() && clock->txCountDown->color == Color{1, 0, 0, 1} &&
            (reds.empty() || reds.back().first != clock->txCountDown->text))
            reds.emplace_back(clock->txCountDown->text, Time::Now() - start);
    }
    ASSERT_EQ(seen.size(), 3u);
    // A change is noticed in the first frame after it is due, so it may come one frame late; the
    // extra millisecond allows for float rounding.
    constexpr float kFrame = 1 / 60.f + 1e-3f;
    const std::pair<std::string, float> kDue[] = {{"GO", 3.4f}, {"FINISH", 63.4f}, {"END", 66.4f}};
    // The red digits come 0.9 seconds apart, and FINISH follows the last one after the same span.
    const std::pair<std::string, float> kRedDue[] = {{"3", 60.7f}, {"2", 61.6f}, {"1", 62.5f}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(seen[k].first, kDue[k].first);
        EXPECT_NEAR(seen[k].second, kDue[k].second, kFrame) << kDue[k].first;
        // Stops the test before it reads past the end of reds when a digit never showed.
        ASSERT_LT(k, static_cast<int>(reds.size()));
        EXPECT_EQ(reds[k].first, kRedDue[k].first);
        EXPECT_NEAR(reds[k].second, kRedDue[k].second, kFrame) << kRedDue[k].first;
    }
}

TEST_F(TimeManagerTest, TheWaitingClockTicksOnceForEachArming) {
    clock->battleParkIn();
    // Silence at 4.9 seconds and a tick by 5.1 place the first wait at five.
    sandbox.RunSeconds(4.9);
    EXPECT_THAT(take(), IsEmpty()) << "the first wait is five seconds";
    sandbox.RunSeconds(0.2);
    EXPECT_THAT(take(), ElementsAre("wait"));
    // Twenty seconds would hold at least four more waits if the clock armed itself again.
    sandbox.RunSeconds(20);
    EXPECT_THAT(take(), IsEmpty()) << "nobody came, so nothing armed it again";

    // The next span is drawn from one to five seconds.
    clock->battleParkIn();
    const float armed = Time::Now();
    while (notes.empty() && Time::Now() - armed < 6) sandbox.RunFrames(1);
    EXPECT_THAT(take(), ElementsAre("wait"));
    EXPECT_GT(Time::Now() - armed, 1);
    // The tick is seen at the end of a frame, so two frames are allowed on top of the longest
    // span.
    EXPECT_LE(Time::Now() - armed, 5 + 1 / 30.f);
}

TEST_F(TimeManagerTest, StartingTheBattleDisarmsTheWaitingClock) {
    clock->battleParkIn();
    sandbox.RunSeconds(4.9);
    // The waiting tick is due in 0.1 seconds. The two seconds that follow pass that moment but end
    // before GO at 3.4, so any hook in the list would be a leftover wait.
    clock->StartTimer();
    sandbox.RunSeconds(2);
    EXPECT_THAT(take(), IsEmpty());
    EXPECT_EQ(clock->txCountDown->text, "2");
    EXPECT_TRUE(bigShown());
}

}  // namespace
}  // namespace velmora
