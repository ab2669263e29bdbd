// Two players' games, each a process of its own, meet in a park through a velmora-rooms of its own, as friends do.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "engine/core/Files.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

// Into the featured park of row 1 with multiplayer allowed; then `rest`, on the wall clock.
std::string visitThen(const std::string& rest) {
    return "wait 1\ntap UITerms.btnAccept\nwait 1.5\ntap UIController.BtnMenu\nwait 0.5\ntap UIMainMenu.btnGoOther\n"
           "wait 1\ntap UIDialog.btnYes\nwait 1\ntap UIOtherPark.goContentPick[1]\nwait 0.5\n"
           "tap UIPopGoPark.btnGoPark\n" +
           rest;
}

// The answers to the script's `state` commands.
std::vector<nlohmann::json> statesIn(const std::string& out) {
    std::vector<nlohmann::json> states;
    for (std::size_t at = 0, end; at < out.size(); at = end + 1) {
        end = std::min(out.find('\n', at), out.size());
        const nlohmann::json answer = nlohmann::json::parse(out.substr(at, end - at), nullptr, false);
        if (answer.is_object() && answer.contains("skaters")) states.push_back(answer);
    }
    return states;
}

std::vector<std::string> namesIn(const nlohmann::json& state) {
    std::vector<std::string> names;
    for (const nlohmann::json& skater : state["skaters"]) names.push_back(skater["name"]);
    return names;
}

bool shows(const nlohmann::json& state, const std::string& text) {
    return std::ranges::any_of(state["texts"], [&](const nlohmann::json& each) { return each == text; });
}

// A shell line that starts a velmora-rooms in the folder, points the games at it, and starts player A on a.txt.
std::string startRoomsAndA(const TempFolder& folder) {
    const Path programs = AssetFolder().parent_path() / "bin";
    return fmt::format(
        "cd '{}' && PATH='{}':$PATH && "
        "(velmora-rooms --listen 127.0.0.1:0 >rooms.out 2>rooms.err & echo $! >rooms.pid) && "
        "for i in $(seq 200); do grep -q Serving rooms.out && break; sleep 0.05; done && "
        "printf '[rooms]\\nus_address = \"%s\"\\n' $(sed -n 's/^Serving rooms at \\([^ ]*\\).*/\\1/p' rooms.out) "
        ">s.toml && "
        "(velmora-drive --realtime --data A --settings s.toml --seed 1 a.txt >a.out 2>a.err & echo $! >a.pid) && ",
        folder.Get().string(), programs.string());
}

TEST(PlayTogether, TwoGamesSeeEachOtherHearEachOtherAndSeeTheOtherGo) {
    TempFolder folder;
    // A is in the room first; B joins, and once it sees somebody to talk to (the chat button comes) says hello; A
    // hears it and goes, and B sees it go.
    ReplaceFile(folder / "a.txt", visitThen("until 60 Nice!\nstate\n"));
    ReplaceFile(folder / "b.txt", visitThen("until 60 CHAT\nstate\ntap UISkate.btnChat\nwait 0.3\n"
                                            "tap UISkate.aryBtnMes[1]\nuntil 60 Nobody else here yet\nstate\n"));
    const std::string script =
        startRoomsAndA(folder) +
        "sleep 2 && velmora-drive --realtime --data B --settings s.toml --seed 2 b.txt >b.out 2>b.err; "
        "b=$?; while kill -0 $(cat a.pid) 2>/dev/null; do sleep 0.1; done; kill $(cat rooms.pid); exit $b";
    const int status = std::system(script.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(folder / "b.out").value_or("");

    const std::vector<nlohmann::json> a = statesIn(ReadFile(folder / "a.out").value_or(""));
    const std::vector<nlohmann::json> b = statesIn(ReadFile(folder / "b.out").value_or(""));
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 2u);
    const std::vector<std::string> seenByA = namesIn(a[0]), seenByB = namesIn(b[0]);
    ASSERT_EQ(seenByA.size(), 2u) << a[0].dump();
    EXPECT_EQ(seenByB.size(), 2u) << b[0].dump();
    EXPECT_TRUE(std::ranges::is_permutation(seenByA, seenByB));
    EXPECT_TRUE(shows(a[0], "Nice!")) << "B's line, on B's bar in A's game";
    EXPECT_EQ(namesIn(b[1]).size(), 1u) << "A has gone: " << b[1].dump();

    const std::string log = ReadFile(folder / "rooms.err").value_or("");
    EXPECT_NE(log.find("joined"), std::string::npos);
    EXPECT_NE(log.find("left"), std::string::npos);
}

// B's game is killed: A sees B go. Then the server is killed: A skates on alone, with no word of an error.
TEST(PlayTogether, AKilledGameAndAKilledServerLeaveThePlayerSkating) {
    TempFolder folder;
    ReplaceFile(folder / "a.txt", visitThen("until 60 CHAT\nstate\nuntil 60 Nobody else here yet\nstate\n"
                                            "wait 20\nstate\n"));
    ReplaceFile(folder / "b.txt", visitThen("until 60 CHAT\nstate\nwait 120\n"));
    const std::string script =
        startRoomsAndA(folder) +
        "sleep 2 && (velmora-drive --realtime --data B --settings s.toml --seed 2 b.txt >b.out 2>b.err & echo $! "
        ">b.pid) && "
        "for i in $(seq 900); do grep -q skaters b.out && break; sleep 0.1; done; kill -9 $(cat b.pid); "
        "for i in $(seq 900); do [ $(grep -c skaters a.out) -ge 2 ] && break; sleep 0.1; done; kill -9 $(cat "
        "rooms.pid); "
        "for i in $(seq 900); do kill -0 $(cat a.pid) 2>/dev/null || break; sleep 0.1; done; kill $(cat a.pid) "
        "2>/dev/null; "
        "true";
    ASSERT_EQ(std::system(script.c_str()), 0);

    const std::vector<nlohmann::json> a = statesIn(ReadFile(folder / "a.out").value_or(""));
    ASSERT_EQ(a.size(), 3u) << ReadFile(folder / "a.out").value_or("");
    EXPECT_EQ(namesIn(a[0]).size(), 2u);
    EXPECT_EQ(namesIn(a[1]).size(), 1u) << "B has gone";
    const nlohmann::json& alone = a[2];
    ASSERT_EQ(alone["skaters"].size(), 1u) << alone.dump();
    EXPECT_FALSE(alone["skaters"][0]["remote"].get<bool>());
    EXPECT_EQ(alone["mode"], "OTHERPARK");
    EXPECT_FALSE(shows(alone, "Exited due to an error."));
}

}  // namespace
}  // namespace velmora
