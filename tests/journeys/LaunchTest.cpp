// From the first launch to the next: the terms, the login, the dialog and what is kept.
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/audio/Speaker.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/data/DB.h"
#include "journeys/Journey.h"
#include "support/ParkTexts.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Launching : public Journey {
protected:
    std::vector<std::string> Widgets() { return Play("state")["widgets"]; }

    // Maps the path of each regular file under the folder to its whole content, so comparing two
    // results shows a file that was added, removed or changed. Files ending in .log are left out,
    // so what a launch logs doesn't count as a change.
    std::map<Path, std::string> Files() {
        std::map<Path, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Get())) {
            if (entry.is_regular_file() && entry.path().extension() != ".log") files[entry] = *ReadFile(entry);
        }
        return files;
    }

    // One call waits 2 in all, 0.3 with the button down and 1.7 after it, so that the skater can
    // land before the next jump.
    void Ollie() { Play("press UISkate.btnOllie\nwait 0.3\nrelease UISkate.btnOllie\nwait 1.7"); }

    // A new player who then quits, and whose next launches find these settings. Returns the player's user id.
    std::string NewPlayerThenSettings(const std::string& toml) {
        // The id is copied while the game still runs, and the settings are written only after
        // Quit(), so they first take effect at the caller's next Start().
        StartAsNewPlayer();
        std::string player = DB::instance().UserID;
        Quit();
        ReplaceFile(SettingsFile(), toml);
        return player;
    }

    Path SettingsFile() const { return folder.Get() / "settings.toml"; }
};

TEST_F(Launching, TheTermsAreAskedUntilAcceptedAndThenTheSameParkOpens) {
    Start();
    Play("tap UITerms.btnTerms");
    EXPECT_THAT(Widgets(), ElementsAre("UITerms.btnTermsEnd"));
    Play("tap UITerms.btnTermsEnd");
    // The back key closes the text as its button does.
    Play("tap UITerms.btnTerms\nback");
    EXPECT_THAT(Widgets(), ElementsAre("UITerms.btnTerms", "UITerms.btnAccept"));

    // Launching again without having accepted must not count as accepting: there are no skaters
    // until the button is tapped.
    Start();
    EXPECT_TRUE(Play("state")["skaters"].empty());
    const nlohmann::json first = Play("tap UITerms.btnAccept\nwait 0.5\nstate");
    EXPECT_EQ(first["mode"], "MYPARK");
    EXPECT_EQ(first["camera"], "SKATE");
    EXPECT_EQ(first["coin"], 300);
    EXPECT_EQ(first["skaters"].size(), 6);
    EXPECT_GT(first["jibs"], 50);

    // With another seed, an equal number of jibs and the same name have to come from what was
    // kept, not from repeating the first launch.
    Start(/*seed=*/2);
    const nlohmann::json second = Play("state");
    EXPECT_THAT(Widgets(), Contains("UISkate.btnOllie"));
    EXPECT_THAT(Widgets(), Not(Contains("UITerms.btnAccept")));
    EXPECT_EQ(second["jibs"], first["jibs"]);
    EXPECT_EQ(second["skaters"][0]["name"], first["skaters"][0]["name"]);
}

TEST_F(Launching, ASaveThatCannotBeReadEndsInADialogAndIsStillWholeAfterwards) {
    const std::string player = NewPlayerThenSettings("[store]\npass_phrase = \"not the one\"\n");
    // Taken after the settings were replaced, so the changed settings.toml belongs to both sides
    // of the comparison below.
    const auto before = Files();

    Start();
    Play("until 1 The startup failed.");
    EXPECT_THAT(Widgets(), ElementsAre("UIDialog.btnOk"));
    EXPECT_EQ(Play("tap UIDialog.btnOk")["quit"], true);
    // Quitting comes before the comparison, so that anything written on the way out would show up
    // as well.
    Quit();
    EXPECT_EQ(Files(), before);

    // Without the other pass phrase the save has to open again and give the same player, which a
    // save replaced by a new one would not.
    remove(SettingsFile());
    Start();
    EXPECT_EQ(DB::instance().UserID, player);
}

TEST_F(Launching, TheDevelopersSwitchDeletesTheStoredPlayerAndStartsNothing) {
    const std::string player = NewPlayerThenSettings("[store]\ndelete_at_start = true\n");

    Start();
    const nlohmann::json state = Play("wait 0.5\nstate");
    EXPECT_TRUE(state["skaters"].empty());
    EXPECT_TRUE(state["widgets"].empty());
    Quit();
    // The file itself has to remain, as an empty object: ReadFile's result is dereferenced without
    // a check.
    EXPECT_EQ(nlohmann::json::parse(*ReadFile(folder.Get() / "prefs.json")), nlohmann::json::object());

    // The setting has to go first, or this launch too would delete the player and show no widgets.
    remove(SettingsFile());
    Start(/*seed=*/2);
    EXPECT_THAT(Widgets(), Contains("UITerms.btnAccept"));
    Play("tap UITerms.btnAccept\nwait 0.5");
    EXPECT_NE(DB::instance().UserID, player);
}

TEST_F(Launching, TheBackKeyAsksBeforeQuitting) {
    StartAsNewPlayer();
    Play("back\nuntil 0.1 quit this app");
    EXPECT_THAT(Widgets(), Not(Contains("UISkate.btnOllie")));
    // The answer is expected to have no quit key at all unless the game is quitting, so No is
    // checked by the key's absence.
    EXPECT_FALSE(Play("tap UIDialog.btnNo").contains("quit"));
    EXPECT_THAT(Widgets(), Contains("UISkate.btnOllie"));
    EXPECT_EQ(Play("back\ntap UIDialog.btnYes")["quit"], true);
}

TEST_F(Launching, AnErrorAfterTheFirstSceneHasGoneIsHarmless) {
    StartAsNewPlayer();
    Scene::Load("SoloPark");
    // Gives the new scene time to take over before the error is logged; the six skaters afterwards
    // show that the park is still running.
    Play("wait 0.5");
    Log::Error("something went wrong");
    EXPECT_EQ(Play("wait 0.1\nstate")["skaters"].size(), 6);
}

TEST_F(Launching, RidingEarnsExThatSurvivesARestart) {
    StartInPark({});
    Play("stick push 0.3 1");
    // Stops at the first jump that earns something. The limit of 60 keeps a run that never earns
    // from going on forever.
    for (int jump = 0; jump < 60 && !Shows("EX + "); ++jump) Ollie();
    ASSERT_TRUE(Shows("EX + "));
    const int earned = Play("state")["ex"];
    EXPECT_GT(earned, 0);

    Start();
    EXPECT_EQ(Play("state")["ex"], earned);
}

TEST_F(Launching, ARunIsNeitherSilentNorClipped) {
    StartInPark({Placed(5, {60, 0, 0}, {0, 270, 0})});
    Speaker::Current().OpenRecorder();
    // Gives the largest magnitude in what was recorded while the script played. The projection
    // only decides the comparison and max returns the sample itself, so for 0.2 and -0.7 it gives
    // -0.7, and the outer abs makes that 0.7. The recording must not be empty, as max has no
    // result for an empty range.
    const auto peakOf = [this](const std::string& script) {
        Play(script);
        const Mix mix = Speaker::Current().TakeRecording();
        return std::abs(std::ranges::max(mix.samples, {}, [](float sample) { return std::abs(sample); }));
    };

    EXPECT_LT(peakOf("wait 0.5"), 0.001f) << "standing still";
    // The stretches follow on from each other: the speed gained by pushing in the first carries
    // the skater through the rest. Each has to be clearly louder than standing still and stay
    // below full scale, which is 1.
    for (const char* stretch : {"stick push 0 1\nwait 2", "stick push off\nwait 0.5",
                                "press UISkate.btnOllie\nwait 0.3\nrelease UISkate.btnOllie\nwait 0.3", "wait 6"}) {
        const float peak = peakOf(stretch);
        EXPECT_GT(peak, 0.02f) << stretch;
        EXPECT_LT(peak, 1) << stretch;
    }
}

}  // namespace
}  // namespace velmora
