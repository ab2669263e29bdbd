// The twenty mission parks and the five battle arenas that ship with the game, each held to its row of the table: how
// many rows, which kinds and how many of each, which materials, and the form of the text.
#include <charconv>
#include <map>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "game/PlayerSandbox.h"
#include "game/data/BuiltInParks.h"
#include "game/data/DBJib.h"
#include "game/park/Jib.h"
#include "game/park/JibList.h"
#include "game/park/ParkJson.h"
#include "support/Arenas.h"

namespace velmora {
namespace {

using Json = nlohmann::ordered_json;

// Also the place of the first battle in kTable, so battle 2 is held to row 22.
constexpr int kMissions = 20;

// How a park's rows carry the older string form of their placement.
enum class Older {
    None,     // no "c", "d" and "e" at all
    Repeats,  // "c", "d" and "e" on every row, repeating the integer placement
    Empty,    // "c", "d" and "e" on every row, as empty texts
};

// What one park must add up to. The counts in `kinds` sum to `rows`, as 2 + 1 = 3 for mission 0,
// because each row of a park adds one to a single kind.
struct Row {
    int rows;
    // Compared as a whole map, so a kind that the park has and the table lacks fails just as a
    // wrong count does.
    std::map<int, int> kinds;                // kind: rows of it
    // Sets, not counts: {0, 9} asks that both values occur and no other, however often.
    std::array<std::set<int>, 4> materials;  // the values that "f", "g", "h" and "i" take
};

// Missions 0 to 19, then battles 0 to 4.
// clang-format off
const Row kTable[] = {
    {3, {{5, 2}, {42, 1}}, {{{11}, {0, 9}, {0, 16}, {0}}}},
    {3, {{5, 1}, {8, 1}, {22, 1}}, {{{11}, {0, 9}, {0, 16}, {0}}}},
    {9, {{1, 1}, {5, 2}, {17, 1}, {27, 3}, {40, 1}, {56, 1}}, {{{0, 8, 11}, {0, 9}, {0, 16}, {0}}}},
    {45, {{5, 14}, {6, 8}, {10, 16}, {16, 4}, {35, 2}, {44, 1}}, {{{0, 11}, {0, 9}, {0, 16}, {0, 30}}}},
    {180, {{2, 24}, {4, 30}, {8, 13}, {9, 1}, {10, 32}, {13, 16}, {16, 12}, {17, 8}, {24, 3}, {29, 19}, {39, 2},
           {40, 2}, {56, 8}, {59, 2}, {62, 8}},
     {{{0, 11}, {0, 9}, {0, 16}, {0}}}},
    {7, {{2, 5}, {5, 1}, {8, 1}}, {{{0}, {0, 6}, {0}, {0}}}},
    {6, {{5, 4}, {10, 2}}, {{{0}, {6}, {0}, {0}}}},
    {5, {{0, 1}, {10, 2}, {21, 2}}, {{{0}, {0, 6}, {0, 16}, {0}}}},
    {49, {{0, 7}, {5, 8}, {7, 8}, {10, 11}, {13, 3}, {16, 8}, {24, 1}, {28, 2}, {57, 1}}, {{{0}, {0, 6}, {0, 16}, {0}}}},
    {106, {{1, 2}, {5, 8}, {7, 2}, {8, 8}, {9, 15}, {10, 17}, {12, 12}, {13, 7}, {15, 4}, {16, 11}, {17, 2}, {21, 7},
           {25, 2}, {28, 1}, {29, 1}, {38, 3}, {40, 1}, {56, 2}, {511, 1}},
     {{{0}, {0, 6}, {0, 16}, {0}}}},
    {4, {{2, 2}, {8, 1}, {40, 1}}, {{{0, 11}, {0, 7}, {0, 19}, {0}}}},
    {6, {{8, 1}, {44, 3}, {56, 2}}, {{{0, 11}, {0, 7}, {0}, {0, 30}}}},
    {9, {{8, 2}, {10, 1}, {37, 2}, {56, 4}}, {{{0, 11}, {0, 7}, {0, 19}, {0}}}},
    {49, {{2, 13}, {5, 6}, {9, 6}, {10, 2}, {12, 2}, {15, 9}, {17, 2}, {22, 2}, {24, 1}, {42, 1}, {43, 1}, {69, 3},
          {72, 1}},
     {{{0, 4, 11}, {0, 7}, {0, 19}, {0}}}},
    {186, {{2, 23}, {5, 4}, {8, 8}, {10, 28}, {11, 4}, {14, 4}, {16, 24}, {17, 10}, {19, 24}, {24, 10}, {29, 4},
           {39, 4}, {40, 10}, {42, 4}, {43, 1}, {56, 4}, {57, 2}, {60, 6}, {61, 2}, {65, 2}, {66, 6}, {511, 2}},
     {{{0, 11}, {0, 7}, {0, 19}, {0}}}},
    {4, {{2, 1}, {8, 1}, {10, 1}, {57, 1}}, {{{3}, {0, 8}, {0}, {0}}}},
    {14, {{2, 8}, {16, 4}, {24, 1}, {28, 1}}, {{{0, 3}, {0, 8}, {0, 18}, {0}}}},
    {20, {{2, 8}, {5, 2}, {8, 5}, {16, 4}, {66, 1}}, {{{0, 3}, {0, 8}, {0, 18}, {0}}}},
    {30, {{2, 5}, {5, 2}, {9, 1}, {10, 3}, {17, 9}, {35, 3}, {39, 7}}, {{{0, 3}, {0, 8}, {0, 18}, {0}}}},
    {114, {{0, 1}, {2, 40}, {4, 4}, {5, 6}, {8, 2}, {10, 12}, {11, 4}, {13, 2}, {17, 6}, {18, 2}, {19, 1}, {20, 10},
           {21, 2}, {24, 5}, {26, 2}, {28, 4}, {29, 1}, {39, 5}, {66, 1}, {71, 2}, {73, 1}, {503, 1}},
     {{{0, 3}, {0, 3}, {0, 18}, {0}}}},
    {119, {{0, 1}, {2, 10}, {4, 1}, {5, 34}, {8, 6}, {9, 11}, {10, 12}, {12, 2}, {17, 15}, {18, 10}, {24, 5}, {26, 3},
           {32, 4}, {40, 1}, {42, 4}},
     {{{0, 2}, {0, 8}, {0, 18}, {0}}}},
    {59, {{0, 6}, {1, 9}, {2, 4}, {5, 18}, {8, 6}, {10, 8}, {11, 4}, {28, 4}}, {{{0, 2}, {0, 8}, {0, 18}, {0}}}},
    {114, {{0, 4}, {2, 7}, {5, 49}, {9, 12}, {10, 20}, {12, 4}, {21, 4}, {25, 3}, {26, 5}, {29, 2}, {32, 4}},
     {{{0, 2, 3, 8, 11}, {0, 8, 9}, {0, 18}, {0}}}},
    {156, {{0, 30}, {1, 12}, {2, 4}, {5, 27}, {7, 72}, {10, 8}, {28, 3}}, {{{0, 2, 3}, {0, 8}, {0, 18}, {0}}}},
    {105, {{2, 12}, {5, 10}, {6, 8}, {7, 3}, {8, 2}, {9, 38}, {10, 8}, {12, 12}, {14, 3}, {15, 4}, {17, 4}, {18, 1}},
     {{{2, 11}, {0, 2, 8, 9}, {0}, {0}}}},
};
// clang-format on
static_assert(std::size(kTable) == kMissions + arenas::kCount);

constexpr int kShuffledIdsMission = 16;  // its deploy ids are all different, but not in row order
// Mission 16 has 14 rows, whose indexes end at 13, so its ids are not just the row indexes in
// another order.
constexpr int kShuffledIdsHighest = 15;

// The keys in the order in which a row must have them, since the comparison with keysOf checks the
// order as well as the presence.
std::vector<std::string> rowKeys(Older older) {
    std::vector<std::string> keys{"a", "b", "f", "g", "h", "i", "px", "py", "pz", "rx", "ry", "rz", "sx", "sy", "sz"};
    // begin() + 2 is the place between "b" and "f".
    if (older != Older::None) keys.insert(keys.begin() + 2, {"c", "d", "e"});
    return keys;
}

// Json is an ordered_json, so items() runs in the order of the text; a plain nlohmann::json would
// give the keys sorted.
std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// Whether an older-form text says exactly what the three integers say, in units of `per`.
bool repeats(const Json& text, std::array<int, 3> integers, double per) {
    // get<std::string>() throws on any other type, so a number here is answered with false and
    // does not end the test by an exception.
    if (!text.is_string()) return false;
    const std::string value = text.get<std::string>();
    std::size_t from = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // The first two numbers end at a comma and the third at the end of the text. "1,2" fails
        // for want of a second comma, and "1,2,3,4" fails below because reading the third number
        // stops before the end.
        const std::size_t end = axis < 2 ? value.find(',', from) : value.size();
        if (end == std::string::npos) return false;
        double number = 0;
        // from_chars takes no leading space or plus sign and does not depend on the locale. An
        // empty part gives an error, and the check of `stop` refuses anything left behind the
        // number.
        const auto [stop, error] = std::from_chars(value.data() + from, value.data() + end, number);
        if (error != std::errc() || stop != value.data() + end) return false;
        // The tolerance is relative above 1 and absolute below it. With 12.34 and a `per` of 100,
        // the product may be about 0.0012 away from 1234: room for the rounding of a double, but
        // far less than the step to the next integer.
        if (std::abs(number * per - integers[axis]) > 1e-6 * std::max(1.0, std::abs(number * per))) return false;
        from = end + 1;
    }
    return true;
}

// One park with what its checks need. The text and the expected row are borrowed, from DB and from
// the static kTable, so a Park must not outlive the fixture.
struct Park {
    std::string file;
    const std::string* text;
    Older older;
    bool shuffledIds;
    const Row& expected;
};

class BuiltInParks : public testing::Test {
protected:
    // Runs once the members are made, so the sandbox already stands when the content is
    // registered.
    BuiltInParks() { RegisterContent(); }

    // Gives the parks in the order of kTable, missions first.
    std::vector<Park> parks() const {
        std::vector<Park> all;
        for (int id = 0; id < kMissions; ++id) {
            // Missions 0 to 14 have no older form, 15 to 19 repeat it. The file name only serves
            // the messages: id 7 gives "mission_07.json".
            all.push_back({fmt::format("mission_{:02}.json", id), &db.MissionPark(id),
                           id >= 15 ? Older::Repeats : Older::None, id == kShuffledIdsMission, kTable[id]});
        }
        for (int arena = 0; arena < arenas::kCount; ++arena) {
            all.push_back({fmt::format("battle_{:02}.json", arena), &db.jsonBattle->parks.at(arena), Older::Empty,
                           false, kTable[kMissions + arena]});
        }
        return all;
    }

    // Must stay above `db`: members are made in the order of their declaration, and the sandbox
    // has to be there before DB is asked for.
    PlayerSandbox sandbox;
    DB& db = DB::instance();
};

TEST_F(BuiltInParks, EachIsItsRowOfTheTable) {
    // The ids just outside 0 to 19 give an empty text, which the loop below reports as a failure
    // for an id inside the range.
    EXPECT_TRUE(db.MissionPark(-1).empty());
    EXPECT_TRUE(db.MissionPark(kMissions).empty());

    for (const Park& park : parks()) {
        SCOPED_TRACE(park.file);
        // Reported and skipped, so that Json::parse does not throw on an empty text and the other
        // parks still get their turn.
        if (park.text->empty()) {
            ADD_FAILURE() << "assets/parks/" << park.file << " is missing, or is not JSON";
            continue;
        }
        const Json root = Json::parse(*park.text);
        // dump() without an indent writes no white space and ordered_json keeps the key order, so
        // a text that differs only in its spacing fails here.
        EXPECT_EQ(root.dump(), *park.text) << "not compact";
        // Asserted and not just expected: operator[] on a const json has no defined result for a
        // missing key, so the reads below need the keys to be there. A failure ends the whole
        // test, later parks included.
        ASSERT_THAT(keysOf(root), testing::ElementsAre("idmg", "parkInfo"));
        EXPECT_EQ(root["idmg"], 2);

        const Json& rows = root["parkInfo"];
        ASSERT_EQ(rows.size(), park.expected.rows);
        std::map<int, int> kinds;
        std::array<std::set<int>, 4> materials;
        std::set<int> ids;
        for (int index = 0; index < std::ssize(rows); ++index) {
            const Json& row = rows[index];
            SCOPED_TRACE(fmt::format("row {}: {}", index, row.dump()));
            ASSERT_EQ(keysOf(row), rowKeys(park.older));
            // Without this check the conversions to int below would cut 1.5 to 1 without a word,
            // and would throw on a text.
            for (const char* key : {"a", "b", "f", "g", "h", "i", "px", "py", "pz", "rx", "ry", "rz", "sx", "sy", "sz"})
                ASSERT_TRUE(row[key].is_number_integer()) << key;

            const int kind = row["a"];
            ++kinds[kind];
            // Slots 0 to 3 are "f" to "i", in the order of Row::materials.
            for (int slot = 0; slot < 4; ++slot) materials[slot].insert(row[std::string(1, "fghi"[slot])].get<int>());
            // A set drops what repeats, so its size is held against the number of rows after the
            // loop.
            ids.insert(row["b"].get<int>());
            if (!park.shuffledIds) {
                EXPECT_EQ(row["b"], index) << "deploy id";
            }

            // The rows hold heights in hundredths, so the constant is brought to the same unit
            // first.
            EXPECT_NE(row["py"], static_cast<int>(kHiddenHeight * 100)) << "hidden";
            for (const char* key : {"sx", "sy", "sz"}) EXPECT_NE(row[key], 0) << key;
            // A kind must be known in two places, the stock table and the list of prefabs; one
            // does not stand in for the other.
            EXPECT_NE(db.dbJib->GetStockInfo(kind), nullptr) << "no stock row";
            EXPECT_NE(JibList::GetPrefab(kind), nullptr) << "no model";

            if (park.older == Older::Empty) {
                for (const char* key : {"c", "d", "e"}) EXPECT_EQ(row[key], "") << key;
            }
            if (park.older == Older::Repeats) {
                // Takes the integers in the order x, y, z, the order of the numbers in the older
                // text.
                const auto three = [&](const char* x, const char* y, const char* z) {
                    return std::array<int, 3>{row[x], row[y], row[z]};
                };
                // For example, "1.5,0,-2" in "c" goes with px 150, py 0 and pz -200.
                EXPECT_TRUE(repeats(row["c"], three("px", "py", "pz"), 100)) << "c";
                // Angles are kept in tenths, not hundredths: 90 in "d" goes with 900 in the
                // integer form.
                EXPECT_TRUE(repeats(row["d"], three("rx", "ry", "rz"), 10)) << "d";
                EXPECT_TRUE(repeats(row["e"], three("sx", "sy", "sz"), 100)) << "e";
            }
        }
        // rows[0] is there, because the size was asserted and the smallest count in kTable is 3.
        EXPECT_NE(rows[0]["sx"], 0) << "the first row's scale marks the integer form";
        // Where the ids equal the row indexes this follows by itself; for the mission with
        // shuffled ids it is what proves them different.
        EXPECT_EQ(ids.size(), rows.size()) << "deploy ids repeat";
        if (park.shuffledIds) {
            EXPECT_EQ(*ids.rbegin(), kShuffledIdsHighest);
        }
        EXPECT_EQ(kinds, park.expected.kinds);
        EXPECT_EQ(materials, park.expected.materials);
    }
}

// Each arena is walled in by its ring, and all else stands on or inside the ring, never far above or below the floor.
TEST_F(BuiltInParks, TheArenasStandInsideTheirWallRing) {
    constexpr int kDeepest = -170, kHighest = 450;  // cm
    // Rounded, because a float times 100 may fall just short of the whole number, and a plain cast
    // would then give one less.
    const auto centimetres = [](float metres) { return RoundToInt(metres * 100); };
    for (int arena = 0; arena < arenas::kCount; ++arena) {
        SCOPED_TRACE(fmt::format("battle {}", arena));
        const std::optional<JibListForJson> park = ReadParkJson(db.jsonBattle->parks.at(arena));
        if (!park) continue;  // the table names it

        // A copy to strike the walls from, so that what is left at the end is all that is not the
        // ring.
        std::vector<JJ> rows = park->parkInfo;
        const std::vector<arenas::Wall> ring = arenas::WallRing(arena);
        for (const arenas::Wall& wall : ring) {
            // A wall is a row of kind 10 on the floor, turned about the y axis alone. All is
            // compared exactly in the rows' integer units, so a yaw of 45 needs an "ry" of 450.
            const auto isWall = [&](const JJ& row) {
                return row.a == 10 && row.px == centimetres(wall.position.x) && row.py == 0 &&
                       row.pz == centimetres(wall.position.z) && row.rx == 0 && row.ry == RoundToInt(wall.yaw * 10) &&
                       row.rz == 0 && row.sx == centimetres(wall.scale.x) && row.sy == centimetres(wall.scale.y) &&
                       row.sz == centimetres(wall.scale.z);
            };
            const auto found = std::ranges::find_if(rows, isWall);
            // Has to end the test, as erasing end() is undefined.
            ASSERT_TRUE(found != rows.end()) << "no wall turned " << wall.yaw;
            // Each row can stand for one wall only, so two equal walls need two rows.
            rows.erase(found);
        }

        // Both bounds rely on the order of WallRing: the first wall gives the reach along an axis
        // by its z, which must be positive, and the last one gives the reach along a diagonal.
        const float axis = ring.front().position.z + arenas::kWallDepth;
        const float diagonal = Length(ring.back().position) + arenas::kWallDepth;
        for (const JJ& row : rows) {
            SCOPED_TRACE(fmt::format("a kind {} at {}, {}, {}", row.a, row.px, row.py, row.pz));
            // abs folds the four quarters into one, so two checks do for eight sides. Dividing by
            // 100 gives metres, as the ring has them.
            const Vec2 at = glm::abs(Vec2(row.px, row.pz) / 100.f);
            EXPECT_LE(std::max(at.x, at.y), axis);
            // The distance along the diagonal. A row at 10, 10 is only 10 out along each axis but
            // 14.14 out here, so this bound cuts off the corners that the one above leaves. It is
            // the row's position that is measured, not the reach of its model.
            EXPECT_LE((at.x + at.y) / std::sqrt(2.f), diagonal);
            EXPECT_GE(row.py, kDeepest);
            EXPECT_LE(row.py, kHighest);
        }
    }
}

}  // namespace
}  // namespace velmora
