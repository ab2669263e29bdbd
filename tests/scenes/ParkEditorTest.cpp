// Editing the own park: copies, removals, undo and redo, against the scene, the list and the stock.
#include <map>

#include <gmock/gmock.h>

#include "content/Content.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/park/JibList.h"
#include "game/park/JibParts.h"
#include "game/park/ParkEditor.h"
#include "scenes/ParkScenery.h"
#include "support/ParkTexts.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

// What a player can see of the park, and what the stock says of it.
struct Picture {
    std::map<int, Jib> placed;  // by deploy id
    std::map<int, int> remain;  // by kind

    // Poses are compared with a tolerance, while ids, kinds, materials and stock must match
    // exactly. The deploy id counts too: an undo has to bring back the same id, not a lookalike
    // under a new one. Both maps are sorted by key, so the order of the objects in the scene plays
    // no part, and a missing jib shows as a difference in length.
    bool operator==(const Picture& other) const {
        const auto same = [](const auto& a, const auto& b) {
            const Jib &x = a.second, &y = b.second;
            return a.first == b.first && x.idPrefab == y.idPrefab && NearlyEqual(x.pos, y.pos) &&
                   NearlyEqual(x.rot, y.rot) && NearlyEqual(x.sca, y.sca) && x.Materials() == y.Materials();
        };
        return remain == other.remain && std::ranges::equal(placed, other.placed, same);
    }
};

// gtest prints pictures with this when a comparison fails. Rotation, scale and materials are left
// out, so two pictures can differ and still print alike.
std::ostream& operator<<(std::ostream& out, const Picture& picture) {
    for (const auto& [id, jib] : picture.placed)
        out << getJibName(id, jib.idPrefab) << " (" << jib.pos.x << " " << jib.pos.y << " " << jib.pos.z << ") ";
    for (const auto& [kind, left] : picture.remain) out << kind << ":" << left << " ";
    return out;
}

// The kinds that are bought at launch, placed by the random edits and checked against the stock. A
// kind added here is covered by all three.
constexpr int kKinds[] = {0, 10, 25, 43, 59, 67, 73, 500, 511};

class ParkEditing : public testing::Test {
protected:
    void SetUp() override { launch(1); }

    // Starts over with a given seed, which makes the run of random edits repeatable. The park file
    // has to be written before Init, which loads it, and the user's id is set before the file's
    // path is asked for. SetUp has already launched once, so a test that needs another seed just
    // calls this again.
    void launch(std::uint64_t seed) {
        sandbox.Relaunch({.seed = seed});
        RegisterContent();
        db().UserID = "player";
        db().SetParkMove(10);
        ReplaceFile(db().GetParkJsonPath(), ParkText({Placed(10, {5, 0, 5}, {0, 90, 0}, Vec3(2)),
                                                      Placed(43, {-20, 0, 8}), Placed(kWarpGateKind, {30, 0, 0}),
                                                      Placed(kWarpGateKind, {-30, 0, 0}), Placed(500, {0, 0, -40})}));
        editor = AddPark(Scene::Current());
        editor->Init();
        // Bought beforehand: a purchase is no step, and undoing does not give the X back.
        for (const int kind : kKinds) {
            for (int unit = 0; unit < 4; ++unit) db().dbJib->BuyJib(kind);
        }
    }

    static DB& db() { return DB::instance(); }
    JibList& list() { return *editor->jibList; }

    Picture picture() const {
        Picture now;
        // Read from the objects in the scene and not from the list's own records, so an undo that
        // mends the records but leaves an object wrong is noticed.
        for (Object* jib : editor->jibList->PlacedObjects()) now.placed[DeployIdInName(jib->name)] = RecordOf(*jib);
        for (const int kind : kKinds) now.remain[kind] = db().dbJib->GetStockInfo(kind)->Remain;
        return now;
    }

    // What must hold after any edit, and after any undo or redo.
    void expectTruth() {
        // Checks three accounts against each other: the list's count, the objects in the scene and
        // the units missing from the stock.
        const std::vector<Object*> placed = list().PlacedObjects();
        EXPECT_EQ(list().GetJibsCount(), static_cast<int>(placed.size()));
        EXPECT_LE(list().GetJibsCount(), ParkEditor::NumJibMax);
        std::map<int, int> units;
        for (Object* jib : placed) {
            const int kind = KindInName(jib->name);
            units[kind] += 1;
            if (kind != kWarpGateKind) continue;
            const Object* twin = TwinOf(*jib);
            // A failed ASSERT leaves this helper but not the test that called it. The stock checks
            // below are then skipped and the caller goes on.
            ASSERT_TRUE(twin && twin->IsActive()) << jib->name << " has lost its twin";
            // The link must hold from both ends, or removing one gate could take the wrong partner
            // with it.
            EXPECT_EQ(TwinOf(*const_cast<Object*>(twin)), jib);
        }
        // A pair costs one unit but was counted as two objects: four gates are two units of stock.
        units[kWarpGateKind] /= 2;
        for (const int kind : kKinds) {
            const JibStockInfo& row = *db().dbJib->GetStockInfo(kind);
            // Kinds without a limit are not used up, so Stock minus Remain says nothing about how
            // many are placed.
            if (row.Stock == JibStockInfo::kUnlimited) continue;
            EXPECT_EQ(row.Stock - row.Remain, units[kind]) << kind;
        }
    }

    // Sets by hand what picking a jib would set. The old selection is ended first, because
    // SelectEnd would otherwise clear the new one.
    void select(Object& jib) {
        editor->SelectEnd();
        editor->SelectTransform = jib;
        editor->SelectIdp = KindInName(jib.name);
        editor->marking();
    }

    // One edit of those that a player makes, chosen at random. False when it changed nothing.
    bool randomEdit() {
        const std::vector<Object*> placed = list().PlacedObjects();
        const int before = list().GetActionCount();
        // The upper bound of the integer Range is exclusive, as its use as an index shows, so this
        // gives 0 to 3 and `default` is the move. An empty park allows placing alone, and `some`
        // is then just something for the reference to bind to.
        const int edit = placed.empty() ? 0 : Random::Range(0, 4);
        Object& some = placed.empty() ? editor->Owner() : *placed[Random::Range(0, static_cast<int>(placed.size()))];
        switch (edit) {
            case 0: {
                const int kind = kKinds[Random::Range(0, static_cast<int>(std::size(kKinds)))];
                // Placing is checked here for room and stock before anything changes. Copying and
                // removing are left to the editor, which may refuse, and the count of actions then
                // tells.
                if (!editor->HasRoomFor(kind) || db().dbJib->GetStockInfo(kind)->Remain <= 0) return false;
                editor->AppearJib(kind, false);
                break;
            }
            case 1:
                select(some);
                editor->Duplicate();
                break;
            case 2:
                select(some);
                editor->ToRemove();
                break;
            default:
                select(some);
                some.SetPosition(some.Position() + Vec3(Random::Range(-5.f, 5.f), 0, Random::Range(-5.f, 5.f)));
                some.SetEulerAngles({0, Random::Range(0.f, 360.f), 0});
                // Moving the object alone leaves no step. SetInfo compares it with the list's
                // record and enters the change in the history.
                list().SetInfo(some);
                break;
        }
        editor->SelectEnd();
        return list().GetActionCount() != before;
    }

    Sandbox sandbox;
    Handle<ParkEditor> editor;
};

TEST_F(ParkEditing, EveryStepUndoesToExactlyWhatWasBeforeAndRedoesToWhatCameAfter) {
    launch(7);
    for (int edit = 0; edit < 120; ++edit) {
        const Picture before = picture();
        // An edit that was refused added no step, so an undo here would take back an earlier one
        // and the comparison would fail for no reason.
        if (!randomEdit()) continue;
        const Picture after = picture();
        expectTruth();

        editor->ToUnRedo(true);
        ASSERT_EQ(picture(), before) << "undoing edit " << edit;
        expectTruth();
        // Redoing leaves the edit in force, so the next round builds on it and the park keeps
        // changing over the 120 rounds. The ASSERTs stop at the first wrong step, since all later
        // ones would start from a wrong park.
        editor->ToUnRedo(false);
        ASSERT_EQ(picture(), after) << "redoing edit " << edit;
        expectTruth();
    }
}

TEST_F(ParkEditing, RandomEditsFullyUndoneGiveBackTheStartingParkAndStock) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        launch(seed);
        const Picture start = picture();
        std::vector<Picture> seen{start};
        for (int edit = 0; edit < 80; ++edit) {
            // Now and then back over a few steps, and forth over some of them, and on from there.
            if (Random::Range(0, 5) == 0) {
                // Goes back 1 to 5 steps and forth 0 to 2. It may ask for more steps than there
                // are, even on the first round with no history, and that must do no harm. An edit
                // made after a partial redo starts a new branch.
                for (int back = Random::Range(1, 6); back > 0; --back) editor->ToUnRedo(true);
                for (int forth = Random::Range(0, 3); forth > 0; --forth) editor->ToUnRedo(false);
                expectTruth();
            }
            randomEdit();
        }
        while (list().IsUndo()) editor->ToUnRedo(true);
        expectTruth();
        EXPECT_EQ(picture(), start) << "seed " << seed;
    }
}

TEST_F(ParkEditing, APairOfGatesComesAndGoesAsOneAndCostsOne) {
    const int gates = db().dbJib->GetStockInfo(kWarpGateKind)->Remain;
    // One unit more is bought and one is used by the pair, so what remains is back at `gates`. Two
    // objects appear, yet the history grows by a single step.
    db().dbJib->BuyJib(kWarpGateKind);
    editor->AppearJib(kWarpGateKind, false);
    EXPECT_EQ(db().dbJib->GetStockInfo(kWarpGateKind)->Remain, gates);
    EXPECT_EQ(list().GetActionCount(), 1);

    select(*editor->SelectTransform);
    editor->ToRemove();
    EXPECT_EQ(db().dbJib->GetStockInfo(kWarpGateKind)->Remain, gates + 1);
    EXPECT_EQ(list().GetActionCount(), 2);

    // A save between any two steps holds whole pairs only.
    for (const bool isUndo : {true, true, false, true}) {
        // The steps undo the removal, undo the placing, redo the placing and undo it again. With
        // the pair from the park file that makes 4, 2, 4 and 2 gates.
        editor->ToUnRedo(isUndo);
        editor->ReservePark();
        const std::optional<JibListForJson> saved = ReadParkJson(ReadFile(db().GetParkJsonPath()).value());
        EXPECT_EQ(std::ranges::count(saved->parkInfo, kWarpGateKind, &JJ::a) % 2, 0);
        expectTruth();
    }
}

TEST_F(ParkEditing, ThePlaceLimitCountsBothGatesOfAPair) {
    while (list().GetJibsCount() < ParkEditor::NumJibMax - 1) editor->AppearJib(0, false);
    // One place is left: enough for a single jib, but not for a pair, which needs two.
    EXPECT_TRUE(editor->HasRoomFor(0));
    EXPECT_FALSE(editor->HasRoomFor(kWarpGateKind));
    editor->AppearJib(0, false);
    EXPECT_FALSE(editor->HasRoomFor(0));
}

TEST_F(ParkEditing, ACopyKeepsPoseAndMaterialsAndOnlyFreeKindsAreCopied) {
    Object* ramp = nullptr;
    for (Object* jib : list().PlacedObjects()) {
        if (KindInName(jib->name) == 10) ramp = jib;
    }
    select(*ramp);
    // The material is changed before copying, so that the copy can be told from a fresh jib of
    // this kind. The copy appears one unit along x and z, from (5, 0, 5) to (6, 0, 6), and becomes
    // the selection.
    editor->ToChangeTex(ParkEditor::kTabBank, 3);
    ASSERT_TRUE(editor->Duplicate());
    const Jib copy = RecordOf(*editor->SelectTransform);
    EXPECT_TRUE(NearlyEqual(copy.pos, {6, 0, 6}));
    EXPECT_TRUE(NearlyEqual(copy.rot, {0, 90, 0}));
    EXPECT_TRUE(NearlyEqual(copy.sca, Vec3(2)));
    EXPECT_EQ(copy.idMatBank, 3);

    for (Object* jib : list().PlacedObjects()) {
        const int kind = KindInName(jib->name);
        if (kind != 43 && kind != kWarpGateKind && kind != 500) continue;
        select(*jib);
        EXPECT_EQ(editor->Duplicate(), kind == 500) << kind;
        // A refused copy also leaves nothing selected.
        EXPECT_EQ(static_cast<bool>(editor->SelectTransform), kind == 500);
    }
}

TEST_F(ParkEditing, AFailedSaveKeepsTheFileAndTheHistory) {
    const std::string saved = ReadFile(db().GetParkJsonPath()).value();
    editor->AppearJib(0, false);
    // A directory under the temporary file's name makes writing there fail, so the save breaks off
    // before it touches the park file.
    std::filesystem::create_directory(sandbox.Folder() / (db().GetParkJsonPath().filename().string() + ".tmp"));
    EXPECT_FALSE(editor->ReservePark());
    EXPECT_EQ(ReadFile(db().GetParkJsonPath()).value(), saved);
    EXPECT_TRUE(list().IsUndo());
}

}  // namespace
}  // namespace velmora
