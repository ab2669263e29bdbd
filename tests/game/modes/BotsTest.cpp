// The roster of battle bots, and the draw of a battle room's nine bot players from it.
#include <algorithm>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "game/PlayerSandbox.h"
#include "game/data/TextTools.h"
#include "game/modes/Bots.h"
#include "game/online/PickParks.h"
#include "game/skater/Outfit.h"
#include "game/skater/OutfitCatalog.h"

namespace velmora {
namespace {

// Capitals only, so a letter is raised to upper case before it is looked up. Y, the hyphen and the
// stop all count as no vowel.
constexpr std::string_view kVowels = "AIUEO";

// Exactly 32 characters, each a lower-case letter or a digit, so an empty id fails.
bool isUserId(std::string_view id) {
    return id.size() == 32 &&
           std::ranges::all_of(id, [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

// Capitals after the first letter pass here; the test of the name lists counts them separately.
bool isGivenName(std::string_view name) {
    return std::ranges::all_of(name, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }) &&
           std::isupper(static_cast<unsigned char>(name.front()));
}

// Vowels and the rest in turn, in any case: the shape of Connect::genRandomName.
bool isMadeUp(std::string_view name) {
    const auto isVowel = [](char c) { return kVowels.find(static_cast<char>(std::toupper(c))) != kVowels.npos; };
    for (std::size_t i = 1; i < name.size(); ++i) {
        // Two neighbours of the same kind are allowed only as the last pair, and only after a
        // stop. In "KA.T" the stop and the T are both no vowels, which passes; "KATT" fails.
        if (isVowel(name[i]) == isVowel(name[i - 1])) return i + 1 == name.size() && name[i - 1] == '.';
    }
    return true;
}

// The comparison is exact, so a listed name in another case does not count.
bool isListed(std::string_view name) {
    return std::ranges::count(Bots::SomeMaleNames(), name) + std::ranges::count(Bots::SomeFemaleNames(), name) > 0;
}

TEST(Bots, NamesHaveTheirShapes) {
    // For each list: the greatest length allowed, and how many of its names have a capital after
    // the first letter.
    struct Case {
        std::span<const std::string_view> names;
        std::size_t longest;
        int innerCapitals;
    };
    for (const auto& [names, longest, innerCapitals] :
         {Case{Bots::SomeMaleNames(), 11, 0}, Case{Bots::SomeFemaleNames(), 9, 1}}) {
        EXPECT_EQ(names.size(), 100u);
        // A set drops repeats, so equal sizes mean that no name occurs twice.
        EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size());
        int withInnerCapital = 0;
        for (const std::string_view name : names) {
            EXPECT_TRUE(isGivenName(name)) << name;
            EXPECT_THAT(name.size(), testing::AllOf(testing::Ge(3u), testing::Le(longest))) << name;
            // The bool adds 0 or 1, so a name with several inner capitals still counts once.
            withInnerCapital += std::ranges::any_of(name.substr(1), [](char c) { return std::isupper(c); });
        }
        EXPECT_EQ(withInnerCapital, innerCapitals);
    }
}

TEST(Bots, EveryBotIsDistinctAndDressesASkater) {
    std::set<std::string_view> ids;
    // The set starts with the owners of the pick parks, so a bot that shares an id with one of
    // them fails just like a repeated bot. The owners are taken off again before the bots are
    // counted.
    for (const PickPark& park : kPickParks) ids.insert(park.ownerName);
    const std::size_t owners = ids.size();
    std::map<int, int> bodies;
    for (int row = 0; row < Bots::kClasses; ++row) {
        for (int column = 0; column < Bots::kColumns; ++column) {
            const std::string_view id = Bots::UserName(row, column);
            const std::string_view wear = Bots::Wear(row, column);
            // Rows are filled to different lengths, and every place past the filled part must be
            // empty in both tables.
            if (column >= Bots::kFilled[row]) {
                EXPECT_TRUE(id.empty() && wear.empty()) << row << " " << column;
                continue;
            }
            EXPECT_TRUE(isUserId(id)) << id;
            EXPECT_TRUE(ids.insert(id).second) << id;

            EXPECT_EQ(wear.size(), 33u) << id;
            EXPECT_TRUE(IsOldestForm(wear)) << id;
            Outfit grid;
            // Without a converted outfit the checks below mean nothing, so a failure here ends the
            // test.
            ASSERT_TRUE(ConvertOldOutfit(wear, false, grid)) << id;
            Outfit mended = grid;
            // Mending works on a copy. If it changes anything, the bot's wear held something that
            // Mend does not accept.
            outfit::Mend(mended);
            EXPECT_EQ(mended, grid) << id << " wears something that does not exist: " << wear;
            // The first character of the wear is the digit of the body.
            ++bodies[wear.front() - '0'];
        }
    }
    EXPECT_EQ(ids.size() - owners, 454u);
    // This comes before the lookups below, because operator[] adds a missing body with a count of
    // zero.
    EXPECT_THAT(bodies, testing::SizeIs(5));
    // Bodies 0 and 1 must each occur more than four times as often as any of the other three.
    EXPECT_GT(std::min(bodies[0], bodies[1]), 4 * std::max({bodies[2], bodies[3], bodies[4]}));
}

class BotPlayers : public testing::Test {
protected:
    // The tests claim that certain classes do turn up, and one room of nine shows too few of them.
    // 300 rooms give 2700 bots for each rank history.
    static constexpr int kRooms = 300;

    PlayerSandbox sandbox;
    DB& db = DB::instance();

    // The class letters of the bots of many rooms, as each room drew them.
    std::vector<std::string> drawRooms(std::string_view ranks) {
        db.CurrentRankHistory = ranks;
        std::vector<std::string> rooms;
        for (int room = 0; room < kRooms; ++room) {
            bool succeeded = false;
            sandbox.GetConnect().AutoGetBotPlayers([&] { succeeded = true; }, [] { ADD_FAILURE() << "no room"; });
            // Checked straight after the call, so the success callback has to run before
            // AutoGetBotPlayers returns.
            EXPECT_TRUE(succeeded);
            std::string classes;
            // A new set for each room: the same bot may come again in another room, but not twice
            // in one.
            std::set<std::string> ids;
            for (const BotInfo& bot : db.BotStock) {
                classes += bot.Class;
                EXPECT_TRUE(ids.insert(bot.UserName).second) << "a bot twice in one room: " << bot.UserName;
                checkRecord(bot);
            }
            rooms.push_back(classes);
        }
        return rooms;
    }

    // The position of the class letter is the row in the roster. Id and wear must match in the
    // same column, so a bot wearing another's outfit fails.
    static void checkRecord(const BotInfo& bot) {
        const auto row = static_cast<int>(Bots::kClassLetters.find(bot.Class));
        bool isOfRow = false;
        for (int column = 0; column < Bots::kFilled[row]; ++column) {
            isOfRow |= Bots::UserName(row, column) == bot.UserName && Bots::Wear(row, column) == bot.StrWear;
        }
        EXPECT_TRUE(isOfRow) << bot.UserName << " is no bot of class " << bot.Class;
        EXPECT_THAT(ParseIntList(bot.StrTrick), testing::Optional(testing::SizeIs(150)));
        EXPECT_FALSE(bot.UserDisplayName.empty());
    }
};

TEST_F(BotPlayers, AreDrawnAroundThePlayersClass) {
    struct Case {
        std::string_view ranks, playerClass, botClasses;
    };
    const Case cases[] = {
        {"-1,-1,-1,-1,-1,-1,-1,-1,-1,-1", "N", "G"}, {"9,9,9,9,9,9,9,9,9,9", "G", "GF"},
        {"4,4,4,4,4,4,4,4,4,4", "E", "GFED"},        {"2,2,1,1,1,1,1,1,1,1", "A", "CBAS"},
        {"1,1,1,1,1,1,1,1,1,1", "S", "BAS"},
    };
    for (const auto& [ranks, playerClass, classes] : cases) {
        const std::string_view botClasses = classes;
        // Checks first that the ranks give the intended class, so a change in that rule fails here
        // and not as a puzzling set of bots.
        ASSERT_EQ(DB::GetClass(ranks), playerClass);
        std::set<char> seen;
        for (const std::string& room : drawRooms(ranks)) seen.insert(room.begin(), room.end());
        // A set of characters runs in sorted order, so the expected letters are sorted as well:
        // "CBAS" becomes "ABCS". Equality asks for every listed class to turn up and for no other.
        EXPECT_EQ(std::string(seen.begin(), seen.end()), [&] {
            std::string sorted(botClasses);
            std::ranges::sort(sorted);
            return sorted;
        }()) << playerClass;
    }
}

// Its first two S draws are turned into A, so an S bot has at least two A bots before it.
TEST_F(BotPlayers, AClassPlayerMeetsSBotsOnlyFromTheThirdSDraw) {
    int sBots = 0;
    for (const std::string& room : drawRooms("2,2,1,1,1,1,1,1,1,1")) {
        for (std::size_t slot = 0; slot < room.size(); ++slot) {
            if (room[slot] != 'S') continue;
            ++sBots;
            // The count stops before the S bot's own slot. "ACAS" passes, with two A bots before
            // the S; "ACS" would fail.
            EXPECT_GE(std::count(room.begin(), room.begin() + static_cast<int>(slot), 'A'), 2) << room;
        }
    }
    // Without any S bot the check above would never run and the test would prove nothing.
    EXPECT_GT(sBots, 0);
}

// Below class A, some bots go by a string of capitals; from A up, every name is a listed or a made-up one.
TEST_F(BotPlayers, TopClassesAreNeverNamedByCapitals) {
    int otherNames = 0;
    // These ranks put the player in class G, A and S.
    for (const std::string_view ranks : {"9,9,9,9,9,9,9,9,9,9", "2,2,1,1,1,1,1,1,1,1", "1,1,1,1,1,1,1,1,1,1"}) {
        db.CurrentRankHistory = ranks;
        for (int room = 0; room < kRooms; ++room) {
            sandbox.GetConnect().AutoGetBotPlayers({}, {});
            for (const BotInfo& bot : db.BotStock) {
                // Capitals that happen to alternate between vowels and the rest also pass as made
                // up, so the count of other names is a lower bound.
                const bool isNamed = isListed(bot.UserDisplayName) || isMadeUp(bot.UserDisplayName);
                if (bot.Class == "A" || bot.Class == "S") {
                    EXPECT_TRUE(isNamed) << bot.UserDisplayName;
                } else {
                    otherNames += !isNamed;
                }
            }
        }
    }
    EXPECT_GT(otherNames, kRooms);
}

TEST_F(BotPlayers, MadeUpNamesNeitherStartNorEndWithAStop) {
    std::set<std::string> names;
    for (int i = 0; i < 3000; ++i) {
        const std::string name = Connect::genRandomName();
        names.insert(name);
        // Between three and seven characters, stops and hyphens included.
        EXPECT_THAT(name.size(), testing::AllOf(testing::Ge(3u), testing::Le(7u))) << name;
        EXPECT_NE(name.back(), '.') << name;
        EXPECT_NE(name.front(), '.') << name;
        EXPECT_NE(name.front(), '-') << name;
        EXPECT_TRUE(isMadeUp(name)) << name;
    }
    // All three cases turn up: capitals, lower case, and capitalised.
    const auto anyName = [&](auto is) { return std::ranges::any_of(names, is); };
    const auto hasLower = [](const std::string& n) {
        return std::ranges::any_of(n, [](char c) { return std::islower(c); });
    };
    EXPECT_TRUE(anyName([&](const std::string& n) { return !hasLower(n); }));
    EXPECT_TRUE(anyName([](const std::string& n) { return std::islower(n.front()); }));
    EXPECT_TRUE(anyName([&](const std::string& n) { return std::isupper(n.front()) && hasLower(n); }));
}

}  // namespace
}  // namespace velmora
