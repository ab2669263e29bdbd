/*
 * Checks what belongs to one launch of the program: its random stream, services, log hook and
 * resources. A Sandbox provides the launch, and Relaunch ends it and begins another, which is how
 * the tests see what is dropped. Several checks rest on side effects counted in local variables or
 * in a service, so the order of the calls matters.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/Launch.h"
#include "engine/core/Resources.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

using testing::ElementsAre;

TEST(Launch, OneSeedGivesOneStreamWithinItsRanges) {
    const auto draw = [](std::uint64_t seed) {
        const Sandbox sandbox({.seed = seed});
        std::vector<int> drawn(200);
        // The upper bound is excluded: Range(-2, 3) gives -2 to 2, and 200 draws are plenty to
        // meet all five.
        for (int& number : drawn) number = Random::Range(-2, 3);
        return drawn;
    };
    const std::vector<int> drawn = draw(5);
    EXPECT_EQ(drawn, draw(5));
    EXPECT_NE(drawn, draw(6));
    EXPECT_THAT(std::set<int>(drawn.begin(), drawn.end()), ElementsAre(-2, -1, 0, 1, 2));
}

TEST(Launch, ServicesEndWithItAndOutliveThoseThatUseThem) {
    struct Ledger {
        int entries = 0;
    };
    struct Clerk {
        // Asking for Ledger inside the constructor makes Clerk depend on it. The destructor then
        // checks, when the launch ends, that Ledger is still there.
        Clerk() { ++Launch::Current().Service<Ledger>().entries; }
        ~Clerk() { EXPECT_NE(Launch::Current().Find<Ledger>(), nullptr); }
    };

    Sandbox sandbox;
    Launch::Current().Service<Clerk>();
    Launch::Current().Service<Clerk>();
    // The second request returned the same Clerk, so its constructor ran once.
    EXPECT_EQ(Launch::Current().Service<Ledger>().entries, 1);
    sandbox.Relaunch();
    EXPECT_EQ(Launch::Current().Service<Ledger>().entries, 0);
}

TEST(Launch, TheLogHookHearsErrorsButNotItself) {
    Sandbox sandbox;
    std::vector<std::string> heard;
    Log::Hook().Add(&sandbox, [&](const LogLine& line) {
        heard.push_back(line.text);
        // Logging from inside the hook must not call the hook again, or this would recurse without
        // end.
        Log::Error("reporting failed");
    });
    Log::Error("{} went wrong", 2);
    EXPECT_THAT(heard, ElementsAre("2 went wrong"));
}

TEST(Resources, TheLongestPrefixBuildsOnceAndUnusedThingsAreReleased) {
    const Sandbox sandbox;
    int built = 0;
    Resources::AddFamily<std::string>("Wear/", [](std::string_view) { return std::make_shared<std::string>("any"); });
    Resources::AddFamily<std::string>("Wear/hat_", [&](std::string_view rest) {
        // Counts the builds, so a load answered from what is already held leaves the count alone.
        ++built;
        return rest == "9" ? nullptr : std::make_shared<std::string>(rest);
    });

    const auto worn = Resources::Load<std::string>("Wear/hat_1");
    EXPECT_EQ(*Resources::Load<std::string>("Wear/hat_2"), "2");
    EXPECT_EQ(*Resources::Load<std::string>("Wear/shoes"), "any");
    // The name exists but holds a string; asking for another type gives null.
    EXPECT_EQ(Resources::Load<int>("Wear/shoes"), nullptr);

    Resources::ReleaseUnused();
    // worn still holds hat_1, so it survives the release as the same object. Nobody held hat_2, so
    // the next load builds it again: hat_1, hat_2 and hat_2 make 3.
    EXPECT_EQ(Resources::Load<std::string>("Wear/hat_1"), worn);
    Resources::Load<std::string>("Wear/hat_2");
    EXPECT_EQ(built, 3);
    // Comes after the count because this load runs the builder once more; a builder that returns
    // null makes the load give null.
    EXPECT_EQ(Resources::Load<std::string>("Wear/hat_9"), nullptr);
}

}  // namespace
}  // namespace velmora
