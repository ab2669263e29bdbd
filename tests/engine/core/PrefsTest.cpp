/*
 * Checks that saved preferences survive relaunches, damaged files, a full disk and a process
 * killed in the middle of a save. Some tests go through the sandbox's current Prefs; others open
 * Prefs on a temporary folder themselves and read the result back through a second instance, so
 * that they see the disk and not memory. The last test forks a child that saves without pause and
 * reports each finished save through a pipe.
 */
#include <csignal>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Prefs.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

TEST(Prefs, ValuesKeepTheirTypesAcrossLaunches) {
    Sandbox sandbox;
    Prefs::Current().SetText("name", "スケート\n\"x\"");
    Prefs::Current().SetInt("coins", -2147483647);
    Prefs::Current().SetFloat("ratio", 0.1f);
    Prefs::Current().SetFloat("whole", 3);
    Prefs::Current().SetInt("gone", 1);
    Prefs::Current().Remove("gone");
    sandbox.RunFrames(1);
    EXPECT_TRUE(Prefs(sandbox.Folder()).Has("coins")) << "a frame's changes are on disk when it ends";

    sandbox.Relaunch();
    const Prefs& prefs = Prefs::Current();
    EXPECT_EQ(prefs.GetText("name"), "スケート\n\"x\"");
    EXPECT_EQ(prefs.GetInt("coins"), -2147483647);
    EXPECT_EQ(prefs.GetFloat("ratio"), 0.1f);
    EXPECT_EQ(prefs.GetFloat("whole"), 3);
    // A value stored as a float is not read as an int, even when it is whole, so the fallback
    // comes back.
    EXPECT_EQ(prefs.GetInt("whole", 7), 7);
    EXPECT_FALSE(prefs.Has("gone"));
}

TEST(Prefs, ADamagedFileIsKeptAsideAndTheLastGoodCopyIsUsed) {
    Sandbox sandbox;
    Prefs::Current().SetInt("coins", 500);

    // In turn: cut short, empty, a value of the wrong type, a number too big for an int, and
    // nesting deep enough to exhaust the stack of a recursive parser.
    const std::pair<const char*, std::string> damage[] = {
        {"prefs.json.damaged", R"({"coins": 5)"},           {"prefs.json.damaged-2", ""},
        {"prefs.json.damaged-3", R"({"coins": [1]})"},      {"prefs.json.damaged-4", R"({"coins": 99999999999})"},
        {"prefs.json.damaged-5", std::string(100000, '[')},
    };
    for (const auto& [keptAs, bytes] : damage) {
        sandbox.Relaunch({}, [&, &bytes = bytes] { std::ofstream(sandbox.Folder() / "prefs.json") << bytes; });
        EXPECT_EQ(Prefs::Current().GetInt("coins"), 500) << keptAs;
    }
    // Checked after all the damage is done, so it also shows that no later copy overwrote an
    // earlier one.
    for (const auto& [keptAs, bytes] : damage) EXPECT_EQ(ReadFile(sandbox.Folder() / keptAs), bytes);
}

TEST(Prefs, AFullDiskKeepsTheOldFileAndTheNewValues) {
    const TempFolder folder;
    Prefs prefs(folder.Get());
    prefs.SetText("park", "small");
    ASSERT_TRUE(prefs.Save());

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Files may grow to 1000 bytes, less than the 5000 written below. The hard limit is kept, so
    // that the soft one can be raised again.
    const rlimit full{1000, roomy.rlim_max};
    // Going over the limit raises this signal, which ends the process by default. Ignored, it lets
    // the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    prefs.SetText("park", std::string(5000, 'x'));
    const bool saved = prefs.Save();
    // The limit applies to the whole process, so it is lifted before any check can print.
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_FALSE(saved);
    EXPECT_EQ(Prefs(folder.Get()).GetText("park"), "small");
    // No value is set again, so the failed save must have left the change waiting to be written.
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(Prefs(folder.Get()).GetText("park").size(), 5000u);
}

// Each save holds a count, and a long text that must match it.
std::string textFor(int count) {
    return std::string(100'000, static_cast<char>('a' + count % 26));
}

[[noreturn]] void saveForEver(const Path& folder, int reportTo) {
    Prefs prefs(folder);
    // Goes on from the count on disk, so the rounds of the test continue one series.
    for (int count = prefs.GetInt("count") + 1;; ++count) {
        prefs.SetInt("count", count);
        prefs.SetText("text", textFor(count));
        // The report follows the save, so the disk is never behind it. _exit leaves without
        // running the exit handlers copied from the test process.
        if (!prefs.Save() || write(reportTo, &count, sizeof count) != sizeof count) _exit(1);
    }
}

TEST(Prefs, AProcessKilledWhileSavingLeavesTheOldOrTheNew) {
    const TempFolder folder;
    RandomSource random(3);
    for (int round = 0; round < 40; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t saver = fork();
        if (saver == 0) saveForEver(folder.Get(), reports[1]);
        // The child must hold the only writing end, or the reads below would not end when it dies.
        close(reports[1]);

        int saved = 0;
        // Waits for the first finished save, so the kill falls in the midst of later ones.
        ASSERT_GT(read(reports[0], &saved, sizeof saved), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 8000)));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        while (read(reports[0], &saved, sizeof saved) > 0) continue;
        close(reports[0]);

        const Prefs prefs(folder.Get());
        const int count = prefs.GetInt("count");
        // A kill between a save and its report leaves the disk one ahead: the last report may be 7
        // while the file holds 8.
        ASSERT_TRUE(count == saved || count == saved + 1) << count << " after " << saved;
        ASSERT_TRUE(prefs.GetText("text") == textFor(count));
        ASSERT_FALSE(exists(folder / "prefs.json.damaged"));
    }
}

}  // namespace
}  // namespace velmora
