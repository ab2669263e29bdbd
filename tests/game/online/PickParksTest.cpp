// The built-in featured list, read back through the game's own readers, and the parks that it names.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "content/Content.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "game/PlayerSandbox.h"
#include "game/data/DBJib.h"
#include "game/data/DBTrick.h"
#include "game/online/PickParks.h"
#include "game/park/JibCodec.h"
#include "game/park/JibList.h"
#include "game/park/ParkEditor.h"
#include "game/park/ParkJson.h"
#include "game/skater/FeaturedStart.h"
#include "game/skater/Outfit.h"

namespace velmora {
namespace {

// What the park editor lets a player do, and so what a player's park can hold.
constexpr float kFurthest = 470;  // m from the origin, across
constexpr float kLowest = -10;
constexpr float kHighest = 100;
// The limit for each axis by itself. The lower bound is checked separately: a scale must be above
// 0, so flattened and mirrored parts fail.
constexpr float kLargestScale = 10;

// The length is compared before the characters, so an empty or shortened id fails at once. Capital
// letters are refused; SaveTest expects the same shape, [a-z0-9]{32}, from a registration.
bool isUserId(std::string_view id) {
    return id.size() == 32 &&
           std::ranges::all_of(id, [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

// The owner is copied into a std::string because a literal and a string_view cannot be joined with
// +.
Path parkFile(std::string_view owner) {
    return AssetFolder() / "cloud" / "vm-json-pick" / ("pjp_" + std::string(owner) + ".json");
}

// The nearest thing that a skater could stand on.
std::optional<RayHit> firstSolid(Vec3 from, float reach) {
    // The first hit that passes is the answer, so this depends on RaycastAll giving its hits
    // nearest first.
    for (const RayHit& hit : Physics::RaycastAll(from, kDown, reach)) {
        // Triggers and objects tagged RunPlate are passed over rather than ending the search, so
        // the ray goes on to what lies beneath them.
        if (!hit.collider->IsTrigger() && !hit.object->HasTag("RunPlate")) return hit;
    }
    return std::nullopt;
}

// The kind is read back from the object's name, so this works only on objects that were named with
// getJibName, as the start point test does before it casts a ray.
bool isRollIn(const Object& jib) {
    const int kind = KindInName(jib.name);
    return kind == 56 || kind == 57;
}

class PickParks : public testing::Test {
protected:
    // The body runs after the members below are initialised, so the content is registered with the
    // sandbox already in place.
    PickParks() { RegisterContent(); }

    // Declared ahead of db, so it is constructed before the DB instance is asked for and destroyed
    // after the tests are done with it.
    PlayerSandbox sandbox;
    DB& db = DB::instance();
};

TEST_F(PickParks, EachRowReadsBackAsItsOwner) {
    std::set<std::string_view> owners;
    // Seventeen nines compare above any date beginning with 2026, so the first row needs no
    // special case. Each row then becomes the bound for the next.
    std::string_view later = "99999999999999999";
    for (const PickPark& row : kPickParks) {
        SCOPED_TRACE(row.ownerName);
        EXPECT_TRUE(isUserId(row.ownerName));
        // insert gives false for an id that is already in the set, which is how a repeated owner
        // is caught. The set holds views into the rows, not copies.
        EXPECT_TRUE(owners.insert(row.ownerName).second) << "twice";
        EXPECT_FALSE(row.ownerDisplayName.empty());

        // The fixed width matters to the order check below: strings of digits compare as numbers
        // only while they are equally long.
        EXPECT_EQ(row.releaseDate.size(), 17u);
        EXPECT_TRUE(std::ranges::all_of(row.releaseDate, [](char c) { return c >= '0' && c <= '9'; }));
        EXPECT_TRUE(row.releaseDate.starts_with("2026"));
        // Strictly less, so two rows with the same date fail as well as two in the wrong order.
        EXPECT_LT(row.releaseDate, later) << "the newest comes first";
        later = row.releaseDate;

        EXPECT_TRUE(IsOldestForm(row.ownerWear));
        Outfit grid;
        // Only the success of the conversion counts here; the converted grid is not looked at.
        EXPECT_TRUE(ConvertOldOutfit(row.ownerWear, false, grid));

        EXPECT_TRUE(db.dbTrick->SetTricksByStr(row.ownerTrick));
        const TrickList tricks = db.dbTrick->GetTrickQueueByStr(row.ownerTrick);
        // Ollies are left out of the count, so a list padded with them cannot pass: it must hold
        // at least a full queue of other tricks.
        EXPECT_GE(std::ranges::count_if(tricks, [](const TrickInfo* trick) { return trick->ID != DBTrick::kOllieId; }),
                  DBTrick::kQueueLength);
    }
}

TEST_F(PickParks, TheStartPointsBelongToFeaturedOwners) {
    const std::vector<std::string>& starts = Settings::Current().List("parks.start_point_owners");
    // With an empty list the loop below would check nothing and still pass, so the number of
    // owners is pinned first.
    EXPECT_EQ(starts.size(), 9u);
    for (const std::string& owner : starts) {
        EXPECT_TRUE(std::ranges::find(kPickParks, owner, &PickPark::ownerName) != kPickParks.end()) << owner;
    }
}

// Every park is one that a player could have built and released.
TEST_F(PickParks, EachParkStaysWithinAPlayersPark) {
    // The loop further down proves that each row has its file. With the owners all different, an
    // equal count then leaves no room for a file without a row.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(AssetFolder() / "cloud" / "vm-json-pick")) {
        ++files;
        EXPECT_EQ(entry.path().extension(), ".json") << entry.path();
    }
    EXPECT_EQ(files, kPickParkCount) << "a park for each row, and no other";

    for (const PickPark& row : kPickParks) {
        SCOPED_TRACE(row.ownerName);
        const std::optional<std::string> text = ReadFile(parkFile(row.ownerName));
        // Ends the whole test at the first unreadable park, since the text is dereferenced on the
        // next line.
        ASSERT_TRUE(text) << parkFile(row.ownerName) << " is missing";
        const std::optional<JibListForJson> park = ReadParkJson(*text);
        ASSERT_TRUE(park);
        EXPECT_TRUE(park->IsIntegerForm());
        EXPECT_GE(park->idmg, 0);
        EXPECT_LT(park->idmg, 15);
        EXPECT_LE(std::ssize(park->parkInfo), ParkEditor::NumJibMax);

        // Counted by kind over the whole park, because the stock limits how many of a kind are
        // placed in total.
        std::map<int, int> kinds;
        for (const JJ& placed : park->parkInfo) {
            SCOPED_TRACE(fmt::format("kind {} at ({}, {}, {})", placed.a, placed.px, placed.py, placed.pz));
            ++kinds[placed.a];
            const Jib jib = DecodeJib(placed);
            // A stored x scale that the codec would bound or alter comes back as another number.
            // The other axes are not compared.
            EXPECT_EQ(EncodeJib(jib).sx, placed.sx) << "kept as it is";
            EXPECT_FALSE(jib.IsHidden());
            // The limit is a circle, not a square: a part at (400, 300) is 500 m out and fails,
            // though each coordinate is under 470.
            EXPECT_LE(Length(Horizontal(jib.pos)), kFurthest);
            EXPECT_GE(jib.pos.y, kLowest);
            EXPECT_LE(jib.pos.y, kHighest);
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_GT(jib.sca[axis], 0);
                EXPECT_LE(jib.sca[axis], kLargestScale);
            }
            // The start point test dereferences the prefab of a placed kind without asking, so a
            // kind with no prefab should show up here.
            EXPECT_NE(JibList::GetPrefab(placed.a), nullptr) << "no model";
        }
        for (const auto& [kind, count] : kinds) {
            const JibStockInfo* stock = db.dbJib->GetStockInfo(kind);
            ASSERT_NE(stock, nullptr) << "kind " << kind;
            EXPECT_LE(count, stock->Stock) << "kind " << kind << " beyond a new player's stock";
        }
    }
}

// A visitor is set down at the start point and drops 1.2 m onto the level top of a roll-in, wherever along the park's
// points the draw falls.
TEST_F(PickParks, EachStartPointIsOverTheDeckOfARollIn) {
    // With the leeway, the deck may lie from 1.15 to 1.25 m below the point.
    constexpr float kDrop = 1.2f;     // m from the point down to the deck
    constexpr float kLeeway = 0.05f;  // m
    constexpr int kDraws = 20;
    constexpr float kLastDraw = 0.9999f;  // a draw is below 1
    for (const std::string& owner : Settings::Current().List("parks.start_point_owners")) {
        SCOPED_TRACE(owner);
        // A file that cannot be read becomes empty text, which ReadParkJson refuses, so the
        // assertion below covers both failures.
        const std::optional<JibListForJson> park = ReadParkJson(ReadFile(parkFile(owner)).value_or(""));
        ASSERT_TRUE(park);
        std::vector<Object*> placed;
        for (const JJ& row : park->parkInfo) {
            const Jib jib = DecodeJib(row);
            Object& object = Scene::Current().Instantiate(*JibList::GetPrefab(jib.idPrefab));
            // The name must carry the kind, as isRollIn reads it from there. The index is the
            // number of parts placed so far, so no two names share one.
            object.name = getJibName(static_cast<int>(placed.size()), jib.idPrefab);
            object.SetPosition(jib.pos);
            object.SetEulerAngles(jib.rot);
            object.SetLocalScale(jib.sca);
            placed.push_back(&object);
        }
        sandbox.RunFrames(1);

        for (int draw = 0; draw < kDraws; ++draw) {
            // Steps evenly from one end of the draw to the other: 0/19, 1/19 and so on to 18/19,
            // about 0.947. The last would be 19/19 = 1, outside the range of a draw, and is cut to
            // 0.9999.
            const Vec3 point = *FeaturedStart(owner, std::min(static_cast<float>(draw) / (kDraws - 1), kLastDraw));
            SCOPED_TRACE(fmt::format("the point ({}, {}, {})", point.x, point.y, point.z));
            // The ray reaches 2.2 m, a metre further than needed, so a deck that is somewhat too
            // low is reported with its distance and not as a miss.
            const std::optional<RayHit> deck = firstSolid(point, kDrop + 1);
            ASSERT_TRUE(deck);
            EXPECT_TRUE(isRollIn(*deck->object)) << deck->object->name;
            EXPECT_NEAR(deck->distance, kDrop, kLeeway);
            // Allows a tilt of about 2.6 degrees.
            EXPECT_GT(deck->normal.y, 0.999f) << "not level";
        }
        // The parks share one scene, so these parts have to be gone before the next park is
        // placed, or its rays could meet them. The frame that follows comes between the two.
        for (Object* object : placed) object->Destroy();
        sandbox.RunFrames(1);
    }
}

}  // namespace
}  // namespace velmora
