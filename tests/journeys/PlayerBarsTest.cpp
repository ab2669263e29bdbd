// The HUD's list of the players in a shared park room, their chat, and the way back after the network was lost. The
// bots of a generated park stand in for the room's skaters.
#include <string>

#include "engine/render/Text3D.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "game/data/DB.h"
#include "game/skater/Skater.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"
#include "game/ui/UIPlayerBar.h"
#include "game/ui/UISkate.h"
#include "journeys/Journey.h"

namespace velmora {
namespace {

class PlayerBars : public Journey {
protected:
    void SetUp() override {
        StartAsNewPlayer();
        DB::instance().IsAllowMO = 1;
        // As the room's copies of the others are, they are known by their user ids.
        for (int k = 0; Skater * sk : DB::instance().Skaters)
            if (sk->UserName.empty()) sk->UserName = "rider" + std::to_string(k++);
        Hud().ResetPlayerList(true);
    }

    static UISkate& Hud() { return *Scene::Current().FindComponent<UISkate>(); }
    static UIPlayerBar& Bar(int k) { return *Hud().uiPlayerBars[k]; }
    static const Skater& SkaterOf(int k) { return *DB::instance().Skaters[k].Get(); }

    // What the bubble of bar k says, or nothing when it is hidden.
    static std::optional<std::string> Bubble(int k) {
        if (!Bar(k).goBarChat->IsActiveInScene()) return std::nullopt;
        return Bar(k).txChat->text;
    }

    static int OwnBar() {
        for (int k = 0; k < UISkate::kPlayerBars; ++k)
            if (DB::instance().Skaters[k].Get() == &Player()) return k;
        return -1;
    }
};

TEST_F(PlayerBars, FiveOfTheSixSkatersHaveABarAndTheScoresMakeRoom) {
    ASSERT_EQ(DB::instance().Skaters.size(), 6u);
    for (int k = 0; k < UISkate::kPlayerBars; ++k) {
        EXPECT_TRUE(Bar(k).Owner().IsActiveInScene()) << k;
        EXPECT_EQ(Bar(k).Uid, SkaterOf(k).UserName);
        EXPECT_EQ(Bar(k).txName->text, SkaterOf(k).txmName->text);
        EXPECT_FALSE(Bubble(k));
    }
    EXPECT_FALSE(Hud().ccon->IsActiveInScene());
    EXPECT_TRUE(CanTap("UISkate.btnChat"));
    const WidgetFrame bar = *Bar(0).Owner().Require<Widget>().Frame();
    EXPECT_GT(Hud().rectAllScore->Frame()->origin.x, bar.origin.x + bar.size.x * bar.xAxis.x);

    // Refused multiplayer leaves the chat but takes the list away; a hidden list takes both.
    DB::instance().IsAllowMO = -1;
    Hud().ResetPlayerList(true);
    EXPECT_FALSE(Bar(0).Owner().IsActiveInScene());
    EXPECT_TRUE(CanTap("UISkate.btnChat"));
    EXPECT_EQ(Hud().rectAllScore->position.x, Hud().rectPosScoreDef->position.x);
    Hud().ResetPlayerList(false);
    EXPECT_FALSE(CanTap("UISkate.btnChat"));
}

TEST_F(PlayerBars, AloneInTheRoomShowsOnlyTheMark) {
    DB::instance().RemoveBots();
    Play("wait 0.1");
    Hud().ResetPlayerList(true);
    EXPECT_TRUE(Hud().ccon->IsActiveInScene());
    EXPECT_FALSE(CanTap("UISkate.btnChat"));
    for (int k = 0; k < UISkate::kPlayerBars; ++k) EXPECT_FALSE(Bar(k).Owner().IsActiveInScene()) << k;

    Hud().ResetPlayerList(false);
    EXPECT_FALSE(Hud().ccon->IsActiveInScene());
}

TEST_F(PlayerBars, ALineShowsOnTheSendersBarForFiveSeconds) {
    const struct {
        int sender;
        std::string line;
        std::optional<std::string> shown;  // on the sender's bar
    } kCases[] = {
        {2, "Nice line!", "Nice line!"},
        {3, "SHIT", " "},            // flagged
        {5, "Hello", std::nullopt},  // the sixth skater has no bar
    };
    for (const auto& [sender, line, shown] : kCases) {
        Hud().ShowChatMessage(SkaterOf(sender).UserName, line);
        for (int k = 0; k < UISkate::kPlayerBars; ++k)
            EXPECT_EQ(Bubble(k), k == sender ? shown : std::nullopt) << line << " on bar " << k;
        if (sender >= UISkate::kPlayerBars) continue;
        Play("wait 4.9");
        EXPECT_EQ(Bubble(sender), shown) << line;
        Play("wait 0.2");
        EXPECT_FALSE(Bubble(sender)) << line;
    }
}

TEST_F(PlayerBars, APickedPhraseGoesOnTheOwnBarAndTheBubblesWaitMeanwhile) {
    const int other = OwnBar() == 0 ? 1 : 0;
    Hud().ShowChatMessage(SkaterOf(other).UserName, "Hi!");
    Play("wait 1\ntap UISkate.btnChat\nwait 10");
    EXPECT_EQ(Bubble(other), "Hi!");

    Play("tap UISkate.aryBtnMes[2]");
    EXPECT_FALSE(Hud().GoInputChat->IsActiveInScene());
    EXPECT_EQ(Bubble(OwnBar()), "Let's go!");
    Play("wait 4.2");
    EXPECT_EQ(Bubble(other), std::nullopt);
    EXPECT_EQ(Bubble(OwnBar()), "Let's go!");

    Play("tap UISkate.btnChat\ntap UISkate.btnInputClose\nwait 1.2");
    EXPECT_FALSE(Bubble(OwnBar()));
}

// A new player's first banner comes after 200 s of skating; without the network the reconnect button comes instead.
TEST_F(PlayerBars, OfflineTheReconnectButtonComesBackASecondAfterEachTry) {
    UIDialog& dialog = *Player().uiController->dialog;
    Play("network off\ntap UISkate.btnChat\nwait 205");
    EXPECT_FALSE(CanTap("UISkate.btnReconnect")) << "the banner waits while the phrases are open";

    Play("tap UISkate.btnInputClose\nwait 201");
    EXPECT_TRUE(CanTap("UISkate.btnReconnect"));
    EXPECT_FALSE(dialog.goExtJoyL->IsActiveInScene());

    Play("tap UISkate.btnReconnect\nwait 0.9");
    EXPECT_FALSE(CanTap("UISkate.btnReconnect"));
    Play("wait 0.2");
    EXPECT_TRUE(CanTap("UISkate.btnReconnect"));

    Play("network on\ntap UISkate.btnReconnect\nwait 1.2");
    EXPECT_FALSE(CanTap("UISkate.btnReconnect"));
    EXPECT_TRUE(dialog.goExtJoyL->IsActiveInScene());
}

}  // namespace
}  // namespace velmora
