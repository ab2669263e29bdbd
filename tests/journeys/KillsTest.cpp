// A game killed at random moments of play and of saving, and a game whose disk fills up as it saves: each next launch
// loads the same player, and of what was saved before nothing is lost but the one write that was cut short.
// VELMORA_KILLS sets how many kills there are (ten by default); one launch in the middle has a full disk.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "journeys/Together.h"
#include "support/Processes.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

using nlohmann::json;
using std::chrono::milliseconds;

// What a round of play saves, or tries to.
enum class Save { Park, Outfit, Tricks, Replay, Ride };
constexpr Save kSaves[] = {Save::Park, Save::Outfit, Save::Tricks, Save::Replay, Save::Ride};

// What a launch finds of the player: through the game's own eyes where it shows them, and in the files otherwise.
struct Found {
    int coin = 0, x = 0, ex = 0, jibs = 0;
    std::string wear, name, queue, videos;
    std::map<std::string, std::string> replays;  // file name: text

    bool operator==(const Found&) const = default;
};

int EnvNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

class Kills : public testing::Test {
protected:
    Kills() { ReplaceFile(folder / "settings.toml", "[ads]\nfail_to_load = true\n"); }

    std::unique_ptr<GameProcess> Launch(std::optional<std::size_t> fileSizeLimit = std::nullopt) {
        return std::make_unique<GameProcess>(
            data, std::vector<std::string>{"--settings", (folder / "settings.toml").string(), "--seed", "1"},
            fileSizeLimit);
    }

    // Until the player skates, past whatever a launch says first; fails the test if it never gets there, or if it
    // asks for the terms again, as it does of a new player.
    void UntilSkating(GameProcess& game) {
        constexpr double kLoadLimit = 90;  // s, under the sanitizers on a busy machine
        const auto state = game.Until(
            [&game](const json& state) {
                if (Has(state["widgets"], "UIDialog.btnOk")) game.Play("tap UIDialog.btnOk");
                return Has(state["widgets"], "UISkate.btnOllie") || Has(state["widgets"], "UITerms.btnAccept");
            },
            kLoadLimit);
        ASSERT_TRUE(state) << "the launch never loaded\n" << game.Log();
        ASSERT_FALSE(Has((*state)["widgets"], "UITerms.btnAccept")) << "the player is new again\n" << game.Log();
    }

    Found Read(GameProcess& game) {
        const json state = game.State();
        Found found{.coin = state["coin"], .x = state["x"], .ex = state["ex"], .jibs = state["jibs"]};
        found.wear = OwnSkater(state)["wear"];
        const json prefs = json::parse(ReadFile(data / "prefs.json").value_or(""), nullptr, false);
        EXPECT_TRUE(prefs.is_object()) << "prefs.json is whole";
        if (prefs.is_object()) {
            found.name = prefs.value("DISPLAY_NAME", json()).dump();
            found.queue = prefs.value("QueueTrick", json()).dump();
            found.videos = prefs.value("Video", json()).dump();
        }
        for (const auto& entry : std::filesystem::directory_iterator(data)) {
            const std::string name = entry.path().filename().string();
            EXPECT_EQ(name.find(".damaged"), std::string::npos) << name << ": a file was found torn";
            if (name.starts_with("rep_") && name.ends_with(".json"))
                found.replays[name] = ReadFile(entry.path()).value_or("");
        }
        return found;
    }

    // The first launch, through the terms; what it saved is where every later launch starts from.
    Found Register() {
        const auto game = Launch();
        EXPECT_TRUE(game->Until([](const json& state) { return Has(state["widgets"], "UITerms.btnAccept"); }, 90));
        game->Play("tap UITerms.btnAccept\nwait 1");
        UntilSkating(*game);
        Found found = Read(*game);
        game->Quit();
        return found;
    }

    // The commands of a round that saves that, split where the saving tap comes: the kill falls anywhere in the round,
    // or just after the saving tap is sent.
    std::pair<std::string, std::string> Round(Save save) {
        switch (save) {
            case Save::Park:
                return {fmt::format("tap UIController.BtnMenu\nwait 0.5\ntap UIMainMenu.btnEditPark\nwait 1\n"
                                    "tap UIEditPark.btnAdd\nwait 0.3\ntap UIEditPark.btnsThmObject[{}]\nwait 0.2\n"
                                    "tap UIEditPark.btnAddPopYes\nwait 1\ntouch 1 down {} 120\ntouch 1 up\nwait 0.3",
                                    dice.Range(0, 4), dice.Range(300, 980)),
                        "tap UIEditPark.btnReserve\nwait 0.3\ntap UIDialog.btnOk\ntap UIEditPark.btnEnd\nwait 0.5"};
            case Save::Outfit:
                return {fmt::format("tap UIController.BtnMenu\nwait 0.3\ntap UIMainMenu.btnEditSkater\nwait 0.5\n"
                                    "tap UIEditSkater.btnMains[{}]\ntap UIEditSkater.btnSelects[{}]\nwait 0.2",
                                    dice.Range(0, 12), dice.Range(0, 4)),
                        "tap UIEditSkater.BtnCheck\nwait 0.1\ntap UIDialog.btnYes\nwait 0.3\nback\nwait 0.5"};
            case Save::Tricks:
                return {fmt::format("tap UIController.BtnMenu\nwait 0.3\ntap UIMainMenu.btnEditTrick\nwait 0.3\n"
                                    "tap UIEditTrick.tableTricks[{}]\nwait 0.05\ntap UIEditTrick.listUtbAir[{}]\n"
                                    "wait 0.05",
                                    dice.Range(0, 8), dice.Range(0, 8)),
                        "tap UIController.BtnBack\nwait 0.2\nback\nwait 0.5"};
            case Save::Replay:
                // The recorder holds a replay after ten seconds of riding.
                return {fmt::format("stick push 0 1\nwait 3\nstick push off\nwait 8\ntap UISkate.btnReplay\nwait 0.5\n"
                                    "tap UIReplay.btnRepList\nwait 0.2\ntap UIReplay.goListContent[{}]\nwait 0.2",
                                    dice.Range(0, 3)),
                        "tap UIDialog.btnYes\nwait 1.5\ntap UIDialog.btnOk\nwait 0.2"};
            case Save::Ride:
                return {fmt::format("stick push {:.2f} 1\nwait 2\nstick ollie 0 1\nwait 0.4\nstick ollie off\nwait 1",
                                    dice.Range(-0.5f, 0.5f)),
                        "stick push 0 1\nwait 1\nstick ollie 0.8 0\nwait 0.4\nstick ollie off\nwait 3"};
        }
        return {};
    }

    // The same number, or one moved only the way that the cut write would move it.
    static void ExpectMoved(const char* what, int before, int after, bool isCut, int way) {
        if (!isCut) {
            EXPECT_EQ(after, before) << what;
        } else if (way > 0) {
            EXPECT_GE(after, before) << what;
        } else {
            EXPECT_LE(after, before) << what;
        }
    }

    // Of what the launch before found, only what the cut write was about may differ, and only as that write would
    // change it.
    static void ExpectKept(const Found& before, const Found& after, Save cut, const std::string& round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(after.name, before.name) << "the same player";
        ExpectMoved("jibs placed", before.jibs, after.jibs, cut == Save::Park, +1);
        ExpectMoved("X", before.x, after.x, cut == Save::Park, -1);  // a kind that has run out is bought
        ExpectMoved("COIN", before.coin, after.coin, cut == Save::Outfit, -1);
        ExpectMoved("EX", before.ex, after.ex, cut == Save::Ride || cut == Save::Replay, +1);
        if (cut != Save::Outfit) {
            EXPECT_EQ(after.wear, before.wear);
        }
        if (cut != Save::Tricks) {
            EXPECT_EQ(after.queue, before.queue);
        }
        if (cut != Save::Replay) {
            EXPECT_EQ(after.videos, before.videos);
            EXPECT_EQ(after.replays, before.replays);
            return;
        }
        int written = 0;
        for (const auto& [file, text] : after.replays) {
            EXPECT_TRUE(json::accept(text)) << file << " is whole";
            written += !before.replays.contains(file) || before.replays.at(file) != text;
        }
        for (const auto& [file, text] : before.replays) EXPECT_TRUE(after.replays.contains(file)) << file << " is kept";
        EXPECT_LE(written, 1) << "a round saves one slot at most";
    }

    std::set<std::string> TemporaryFiles() const {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(data)) {
            if (entry.path().extension() == ".tmp") found.insert(entry.path().filename().string());
        }
        return found;
    }

    // The sanitizers' reports, and the log lines of a value that could not be read.
    static void ExpectNoFaultLogged(const GameProcess& game) {
        const std::string log = game.Log();
        for (const char* fault : {"AddressSanitizer", "runtime error:", "LeakSanitizer", "damaged"})
            EXPECT_EQ(log.find(fault), std::string::npos) << fault << " in\n" << log;
    }

    TempFolder folder;
    const Path data = folder / "player";
    RandomSource dice{static_cast<std::uint64_t>(EnvNumber("VELMORA_KILLS_SEED", 1))};
};

TEST_F(Kills, EachNextLaunchLoadsAllThatWasSavedBeforeTheKillOrTheFullDisk) {
    const int kills = EnvNumber("VELMORA_KILLS", 10);
    Found last = Register();
    ASSERT_FALSE(HasFailure());
    std::map<Save, int> cuts;
    int atTheSave = 0, inTheLaunch = 0, landed = 0;

    for (int kill = 1; kill <= kills; ++kill) {
        const Save save = kSaves[dice.Range(0, static_cast<int>(std::size(kSaves)))];
        const std::string round = fmt::format("kill {} of {}", kill, kills);
        const auto game = Launch();
        if (dice.Value() < 0.1f) {
            // In the middle of loading, or just after.
            game->KillAfter(std::chrono::microseconds(dice.Range(0, 4'000'000)));
            game->Until([](const json&) { return false; }, 10);
            game->Kill();
            ++inTheLaunch;
            continue;
        }
        ASSERT_NO_FATAL_FAILURE(UntilSkating(*game)) << round;
        const Found before = Read(*game);
        ExpectKept(last, before, Save::Ride, round + ", after a launch that was killed idle or while loading");
        last = before;

        const auto [lead, saving] = Round(save);
        if (dice.Value() < 0.5f) {
            game->KillAfter(std::chrono::microseconds(dice.Range(0, 8'000'000)));
            game->Play(lead + "\n" + saving);
        } else {
            game->Play(lead);
            game->KillAfter(std::chrono::microseconds(dice.Range(0, 300'000)));
            game->Play(saving);
            ++atTheSave;
        }
        game->Play("wait 10");  // until the kill comes, if it has not
        game->Kill();
        ++cuts[save];

        const auto next = Launch();
        ASSERT_NO_FATAL_FAILURE(UntilSkating(*next)) << round << ", which cut a save of kind " << int(save);
        const Found after = Read(*next);
        landed += !(after == last);
        ExpectNoFaultLogged(*game);
        ExpectKept(last, after, save, round + fmt::format(", which cut a save of kind {}", int(save)));
        last = after;
        next->Kill();  // a kill while idle, which is not counted

        if (kill == kills / 2 + 1) {
            // A full disk: the park's save says that it failed, and keeps the park that was there.
            constexpr std::size_t kFull = 1024;  // bytes, less than any save file
            // A kill in the middle of a write may have left one; those are no business of this.
            const std::set<std::string> temporaries = TemporaryFiles();
            const auto full = Launch(kFull);
            ASSERT_NO_FATAL_FAILURE(UntilSkating(*full));
            const auto [leadPark, savingPark] = Round(Save::Park);
            full->Play(leadPark + "\ntap UIEditPark.btnReserve\nwait 0.3");
            EXPECT_TRUE(Shows(full->State(), "The park could not be saved.")) << full->State()["texts"].dump();
            full->Play("tap UIDialog.btnOk\nwait 0.2\ntap UIEditPark.btnEnd\nwait 0.5");
            EXPECT_NE(full->Quit(), -1) << "it closed by itself\n" << full->Log();
            ExpectNoFaultLogged(*full);
            EXPECT_NE(full->Log().find("File too large"), std::string::npos) << "each failed write is logged";
            EXPECT_TRUE(std::ranges::includes(temporaries, TemporaryFiles()))
                << "a write that failed leaves no temporary file behind";

            const auto after = Launch();
            ASSERT_NO_FATAL_FAILURE(UntilSkating(*after));
            const Found found = Read(*after);
            ExpectKept(last, found, Save::Ride, "after the full disk");
            EXPECT_EQ(found.jibs, last.jibs);
            last = found;
            after->Quit();
        }
    }
    fmt::print(
        "kills: {} in all, {} while loading, {} just after a saving tap, {} after which a change was found "
        "saved; rounds of park {}, outfit {}, tricks {}, replay {}, ride {}\n",
        kills, inTheLaunch, atTheSave, landed, cuts[Save::Park], cuts[Save::Outfit], cuts[Save::Tricks],
        cuts[Save::Replay], cuts[Save::Ride]);
}

}  // namespace
}  // namespace velmora
