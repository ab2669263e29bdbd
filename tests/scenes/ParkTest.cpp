/*
 * Runs the park editor over whole parks: it generates them, loads them from text, switches between
 * the own park and visited ones, and compares scene, stock, history and saved file. Most tests go
 * through the Parks fixture, where launch stands for a start of the game and must come before
 * anything that uses the editor; visit and goHome then change the park on show. Files outlast a
 * launch, so launching a second time without a text reads back what was saved before. The last
 * test needs no park and checks the moving scenery by itself.
 */
#include <set>

#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/jibs/JibKinds.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/park/JibList.h"
#include "game/park/JibParts.h"
#include "game/park/ParkEditor.h"
#include "game/park/Scenery.h"
#include "scenes/ParkScenery.h"
#include "support/ParkTexts.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Parks : public testing::Test {
protected:
    // A new launch, with this in the own park's file if it is given.
    void launch(const std::optional<std::string>& file = std::nullopt, std::uint64_t seed = 1) {
        // With a text, the own park's file is replaced before Init reads it. Without one, Init
        // finds what an earlier launch saved, or generates a park if there is no file. Park moves
        // are set just for a given text, and not when a test has cleared hasEdited.
        sandbox.Relaunch({.seed = seed});
        RegisterContent();
        db().UserID = "player";
        if (file) ReplaceFile(db().GetParkJsonPath(), *file);
        if (file && hasEdited) db().SetParkMove(1);
        editor = AddPark(Scene::Current());
        editor->Init();
    }
    bool show(DB::GameMode mode, int parkId) {
        // Mode and park id go into the DB first, because ChangePark takes no arguments and has to
        // find them there. The result is false when the park could not be changed.
        db().gameMode = mode;
        db().ParkID = parkId;
        const bool changed = editor->ChangePark();
        sandbox.RunFrames(1);
        return changed;
    }
    bool visit(const std::string& text) {
        db().dbJib->JsonParkOther = text;
        return show(DB::GameMode::OTHERPARK, 1);
    }
    bool goHome() { return show(DB::GameMode::MYPARK, 0); }

    static DB& db() { return DB::instance(); }
    static std::string savedText() { return ReadFile(db().GetParkJsonPath()).value(); }
    std::vector<Object*> placed() const { return editor->jibList->PlacedObjects(); }
    std::vector<int> kinds() const {
        std::vector<int> all;
        for (const Object* jib : placed()) all.push_back(KindInName(jib->name));
        return all;
    }

    Sandbox sandbox;
    Handle<ParkEditor> editor;
    bool hasEdited = true;
};

// The height of the topmost solid surface at a point, looked for from 100 above it. Triggers and
// objects tagged "RunPlate" are passed over. It relies on the hits coming nearest first, and gives
// -1 where there is none.
float heightAt(Vec3 point) {
    for (const RayHit& hit : Physics::RaycastAll(point + kUp * 100.f, kDown)) {
        if (!hit.collider->IsTrigger() && !hit.object->HasTag("RunPlate")) return hit.point.y;
    }
    return -1;
}

TEST_F(Parks, AFirstParkIsGeneratedAndComesBackByteForByte) {
    std::set<std::string> texts;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        launch(std::nullopt, seed);
        const std::string first = savedText();
        const std::vector<int> generated = kinds();
        EXPECT_EQ(std::ranges::count(generated, 2), 5);

        // Another seed would generate another park, so getting the same kinds back shows that they
        // came from the file. Saving once more must then give the same text to the byte.
        launch(std::nullopt, 99);
        EXPECT_EQ(kinds(), generated);
        ASSERT_TRUE(editor->ReservePark());
        EXPECT_EQ(savedText(), first) << seed;
        texts.insert(first);
        // Without this the next seed would load this park instead of generating its own, and the
        // set would end with one text instead of six.
        remove(db().GetParkJsonPath());
    }
    EXPECT_EQ(texts.size(), 6u);
}

// Walks round every block just outside its edge, and round every corner piece's joins.
TEST_F(Parks, GeneratedSidesAndCornersMeetTheirBlocks) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        launch(std::nullopt, seed);
        remove(db().GetParkJsonPath());
        for (Object* jib : placed()) {
            const int kind = KindInName(jib->name);
            // Clears away what stands on or near the blocks, so that heightAt meets the blocks,
            // sides and corners and nothing on top of them.
            if ((kind >= 20 && kind <= 29) || kind >= 35) editor->removeJib(*jib);
        }

        for (const Object* jib : placed()) {
            if (KindInName(jib->name) != 2) continue;
            // The block's half size in the world, 6 by 6 with its top at 1.5 when the scale is 1.
            // Offsets are added along the world's axes, so this holds for blocks that are not
            // turned.
            const Vec3 half = jib->LocalScale() * Vec3(6, 0, 6);
            const float top = jib->LocalScale().y * 1.5f;
            for (float along = -0.99f; along < 1; along += 0.09f) {
                for (const float side : {-1.f, 1.f}) {
                    // 0.01 past the edge the ray misses the block and lands on the piece beside
                    // it, which has to be as high as the block's top. A gap would give a much
                    // lower height or -1.
                    ASSERT_NEAR(heightAt(jib->Position() + Vec3(along * half.x, 0, side * (half.z + 0.01f))), top,
                                0.006f)
                        << seed;
                    ASSERT_NEAR(heightAt(jib->Position() + Vec3(side * (half.x + 0.01f), 0, along * half.z)), top,
                                0.006f)
                        << seed;
                }
            }
        }

        for (const Object* jib : placed()) {
            if (!std::set{6, 7, 11, 12, 13, 18, 31, 33}.contains(KindInName(jib->name))) continue;
            const float half = jib->Require<MeshRenderer>().mesh->ComputeBounds().max.z;
            // Kinds 6 and 7 have their high corner on the +x side, the others on the -x side.
            // ToWorld applies the piece's own turn and scale, so one local corner serves for every
            // placement.
            const float peakSide = KindInName(jib->name) <= 7 ? 1 : -1;
            const Vec3 peak = jib->ToWorld(Vec3(peakSide, 0, 1) * (half - 0.005f));
            // Slightly outside the same corner, on the neighbour. The two heights are compared
            // with each other, not with a fixed one.
            const Vec3 onBlock = jib->ToWorld(Vec3(peakSide, 0, 1) * (half + 0.05f));
            ASSERT_NEAR(heightAt(peak), heightAt(onBlock), 0.02f) << seed << " " << jib->name;
        }
    }
}

TEST_F(Parks, AFileThatIsNoParkIsKeptAside) {
    // The text breaks off inside its first jib. The bytes must be found under ".damaged", while a
    // generated park takes the file's place.
    launch(R"({"idmg":2,"parkInfo":[{"a":)");
    EXPECT_EQ(ReadFile(db().GetParkJsonPath().string() + ".damaged"), R"({"idmg":2,"parkInfo":[{"a":)");
    EXPECT_GT(ReadParkJson(savedText())->parkInfo.size(), 50u);
}

TEST_F(Parks, TheOwnParkIsHeldToItsLimitsAndAVisitedOneIsNot) {
    const int trees = db().dbJib->GetStockInfo(67)->Stock;
    // One tree more than the stock allows, then 205 blocks. The last tree is dropped for lack of
    // stock, and the blocks are cut off where trees and blocks together reach 200.
    std::vector<Jib> jibs = JibGrid(trees + 1, {67});
    for (const Jib& block : JibGrid(205, {0})) jibs.push_back(block);

    launch(ParkText(jibs));
    EXPECT_EQ(std::ranges::count(kinds(), 67), trees);
    EXPECT_EQ(ReadParkJson(savedText())->parkInfo.size(), 200u);
    EXPECT_THAT(sandbox.TakeLog(LogLevel::Info), Contains("----------rejson: 67 remain:0"));

    // The same text as somebody else's park shows every jib, past both limits. Coming home must
    // find the own park and its used-up stock as they were.
    visit(ParkText(jibs));
    EXPECT_EQ(placed().size(), jibs.size());
    goHome();
    EXPECT_EQ(placed().size(), 200u);
    EXPECT_EQ(db().dbJib->GetStockInfo(67)->Remain, 0);
}

TEST_F(Parks, AParkInTheOlderFormGetsTheWelcomeJibsOnce) {
    hasEdited = false;
    launch(
        R"({"idmg":4,"parkInfo":[{"a":5,"c":"1596,0,-3","d":"0,270,0","e":"150,1,1","f":3,"g":4},{"a":5,"c":"1,2"}]})");
    // The first launch converts the park, adds the welcome jibs and saves. This one reads the
    // result, and 73 and 43 must not be added a second time. The second jib of the old text is
    // gone, as its position has two numbers instead of three.
    launch();
    EXPECT_THAT(kinds(), ElementsAre(5, 73, 43, 43, 43));

    const JibListForJson saved = ReadParkJson(savedText()).value();
    EXPECT_EQ(saved.idmg, 4);
    // In the old text 1596 stands for 15.96 and 150 for 1.5, while the small numbers -3 and 1 are
    // taken as they are.
    EXPECT_EQ(saved.parkInfo[0], EncodeJib({5, 0, {15.96f, 0, -3}, {0, 270, 0}, {1.5f, 1, 1}, 3, 4}));
}

TEST_F(Parks, AStrangersTextCannotUpsetTheScene) {
    launch(ParkText({{8, 0, {10, 0, 0}, kZero, kOne, 4, 5}}));
    // A text that cannot be read leaves the park that was on show in place and logs an error.
    EXPECT_FALSE(visit("<html>Access denied</html>"));
    EXPECT_THAT(kinds(), ElementsAre(8));
    EXPECT_THAT(sandbox.TakeLog(LogLevel::Error), ElementsAre(HasSubstr("CAN'T READ JSON .SX: <html>")));

    // Of these nine, the four kinds 45, -3, 512 and 2147483647 are left out, and so is the block
    // 100 below the ground. The other four stay in spite of zero, huge or negative sizes.
    const std::vector<Jib> hostile = {
        {8, 0, kZero, kZero, kOne, 99, 20},
        Placed(45),
        Placed(-3),
        Placed(512),
        Placed(2147483647),
        Placed(2, kDown * 100.f),
        Placed(44, {5, 0, 0}, kZero, kZero),
        Placed(504, Vec3(2e7f), Vec3(1e8f), Vec3(2e7f)),
        Placed(73, kZero, kZero, Vec3(-2e7f)),
    };
    EXPECT_TRUE(visit(ParkText(hostile, 77)));
    EXPECT_THAT(kinds(), ElementsAre(8, 44, 504, 73));
    // Materials 99 and 20 are not taken over, and the jib falls back to its kind's own. The object
    // may have served the park before, so 4 and 5 must not linger either.
    EXPECT_EQ(JibList::GetMatIdsByTra(*placed()[0]), (MaterialIds{11, 9, -1, -1}))
        << "its own, not those of the last park";
    EXPECT_EQ(editor->jibList->GetDataForJson().idmg, 2);

    // The extreme neighbours must not spoil the physics or the picture: the first jib can still be
    // hit at its usual height, and the top and bottom of the image still differ.
    EXPECT_NEAR(heightAt({0, 0, 2}), 1.5f, 1e-3f);
    const Image picture = Scene::Current().AddObject("camera", {0, 2, -9}).Add<Camera>().RenderToImage(64, 36);
    EXPECT_NE(picture.At(32, 0), picture.At(32, 35));
}

TEST_F(Parks, DeployIdsKeepToThreeDigitsHoweverManyParksAreShown) {
    launch(ParkText({Placed(3)}));
    // The five parks need 2800 jibs between them, and three digits give 1000 ids, so ids and
    // objects have to be used again. The park of 1000 takes up every id there is.
    for (const int kind : {0, 1, 5, 0, 8}) {
        ASSERT_TRUE(visit(ParkText(JibGrid(kind == 5 ? 1000 : 450, {kind}))));
        editor->jibList->ReserveAllJib();
        ASSERT_EQ(placed().size(), kind == 5 ? 1000u : 450u);

        std::set<std::string> ids;
        // Goes over all children of the editor and not just the placed jibs, because an object
        // that is kept for later holds an id as well.
        for (const Object* jib : editor->Owner().Children()) {
            ASSERT_EQ(jib->name.size(), 7u);
            ASSERT_TRUE(ids.insert(jib->name.substr(0, 3)).second) << jib->name;
        }
    }
    goHome();
    EXPECT_THAT(kinds(), ElementsAre(3));
}

TEST_F(Parks, WarpGatesKeepTheirPairs) {
    const auto gate = [](float x) { return Placed(kWarpGateKind, {x, 0, 0}); };
    const auto pairs = [&] {
        std::set<std::pair<float, float>> found;
        for (Object* jib : placed()) {
            if (const Object* twin = TwinOf(*jib); twin && twin->IsActive())
                found.emplace(std::minmax({jib->Position().x, twin->Position().x}));
        }
        return found;
    };
    const std::set<std::pair<float, float>> expected{{1, 2}, {3, 4}};

    launch(ParkText({Placed(0)}));
    // Gates pair up in the order of the text, whatever stands between them: 1 with 2, the buried
    // one with 9, 3 with 4. If just the buried gate were dropped, 9 would pair with 3 and leave 4
    // alone.
    visit(ParkText({gate(1), Placed(5), gate(2), Placed(kWarpGateKind, kDown * 100.f), gate(9), gate(3), gate(4)}));
    EXPECT_EQ(pairs(), expected) << "a gate that can't be placed takes only its own partner with it";

    // Now the oldest gate's partner is the newest, with another pair between them.
    editor->removeJib(*placed()[0]);
    editor->removeJib(*placed()[0]);
    editor->PlaceJib(kWarpGateKind, {1, 0, 0}, kZero);
    TwinOf(*editor->SelectTransform)->SetPosition({2, 0, 0});
    // Setting the parent again moves the twin behind all other children. Saved plainly in that
    // order the gates would read 1, 3, 4, 2 and load as 1 with 3 and 4 with 2, so the save has to
    // keep partners together.
    TwinOf(*editor->SelectTransform)->SetParent(&editor->Owner());
    editor->jibList->ReserveAllJib();
    visit(WriteParkJson(editor->jibList->GetDataForJson()));
    EXPECT_EQ(pairs(), expected);
    EXPECT_TRUE(editor->GetAllWarps().empty());
}

TEST_F(Parks, TheHistoryUndoesRedoesAndForksWithTheListInStep) {
    launch(ParkText({Placed(5, {1, 0, 0})}));
    JibList& list = *editor->jibList;
    Object& bank = *placed()[0];

    list.SetInfo(bank);
    EXPECT_FALSE(list.IsUndo()) << "nothing has changed";
    bank.SetPosition({2, 0, 0});
    list.SetInfo(bank);
    editor->removeJib(bank);
    EXPECT_EQ(list.GetJibsCount(), 0);

    // Undo returns the jibs it changed, as they are afterwards. Undoing the removal gives the bank
    // at x 2, undoing the move gives x 1, and with no step left the result is empty.
    EXPECT_EQ(list.Undo().at(0).pos.x, 2);
    EXPECT_EQ(list.GetJibsCount(), 1);
    EXPECT_EQ(list.Undo().at(0).pos.x, 1) << "where the park put it";
    EXPECT_TRUE(list.Undo().empty());
    EXPECT_EQ(list.Redo().at(0).pos.x, 2);

    // The removal could still be redone at this point. Placing something new starts another branch
    // and drops it.
    editor->PlaceJib(0, {7, 0, 0}, kZero);
    EXPECT_FALSE(list.IsRedo());
    // Before it was placed the block did not exist, and the history tells that by a hidden record.
    // The count of 1 is the bank.
    EXPECT_TRUE(list.Undo().at(0).IsHidden());
    EXPECT_EQ(list.GetJibsCount(), 1);
    EXPECT_EQ(list.Redo().at(0).pos.x, 7);
}

TEST_F(Parks, AMaterialGoesOnlyToTheSlotsThatTakeItAndIsSaved) {
    launch(ParkText({Placed(8), Placed(25), Placed(20), Placed(44), Placed(500), Placed(60), Placed(67)}));
    // Nothing is selected, so both changes go to the whole park. Kind 8 takes just the bank
    // material, 25 just the rail one, 20 and 500 both, and 44, 60 and 67 neither. Values such as 9
    // and 30 were not set here and must come through unchanged.
    editor->ToChangeTex(ParkEditor::kTabRail, 20);
    editor->ToChangeTex(ParkEditor::kTabBank, 3);
    editor->ReservePark();
    launch();

    std::vector<MaterialIds> saved;
    for (const Jib& jib : editor->jibList->Jibs()) saved.push_back(jib.Materials());
    using Ids = MaterialIds;
    EXPECT_THAT(saved, ElementsAre(Ids{3, 9, 0, 0}, Ids{0, 0, 20, 0}, Ids{3, 0, 20, 0}, Ids{0, 0, 0, 30},
                                   Ids{3, 9, 20, 0}, Ids{}, Ids{}));
}

TEST_F(Parks, ABoxsGrindTriggersStayNarrowAndRecoverWhenItIsUsedAgain) {
    launch(ParkText({Placed(43)}));
    // The reference is kept over two changes of park, which works because the box's object is used
    // again for the visited park and for the own one.
    const Object& edge = *placed()[0]->FindChild("colTate1");
    const Vec3 built = edge.WorldScale();
    visit(ParkText({Placed(43, kZero, kZero, {5, 1, 2})}));
    // A box stretched 5 times in x does not widen its trigger, but twice the length in z makes the
    // trigger twice as long. Coming home must give exactly the built size, with nothing left over
    // from the stretching.
    EXPECT_TRUE(NearlyEqual(edge.WorldScale(), built * Vec3(1, 1, 2)));
    goHome();
    EXPECT_TRUE(NearlyEqual(edge.WorldScale(), built));
}

TEST_F(Parks, TheAdBoardSettlesIntoItsRound) {
    launch(ParkText({Placed(0)}));
    std::string posters;
    for (int change = 0; change < 11; ++change) {
        sandbox.RunSteps(601);
        // The last character of the texture's name tells the posters apart. The 11 readings are
        // five from 2 to 4, then twice the round of 0, 1 and one from 2 to 4.
        posters += editor->adMat->texture->Name().back();
    }
    EXPECT_THAT(posters, testing::MatchesRegex("[234]{5}01[234]01[234]"));
}

TEST(Scenery, TurnsRisesAndScrolls) {
    Sandbox sandbox;
    Object& object = Scene::Current().AddObject("scenery", {0, 9.95f, 0});
    object.SetEulerAngles({10, 0, 0});
    object.Add<Rotate>();
    Mover& mover = object.Add<Mover>();
    mover.hMax = 10;
    mover.height = 20;
    mover.spd = 0.1f;
    const MaterialPtr shared = MakeMaterial({});
    const MeshRenderer& water = object.Add<MeshRenderer>(nullptr, shared);
    object.Add<WaterScroll>();

    sandbox.RunSeconds(1);
    EXPECT_EQ(object.EulerAngles(), Vec3(10, 100, 0));
    // In one second the object rises 50 steps of 0.1. It passes hMax at once and drops by height:
    // 9.95 + 5 - 20 = -5.05.
    EXPECT_NEAR(object.Position().y, -5.05f, 1e-3f);
    // The scrolling shows on the renderer's own material, while the shared one that it was made
    // from keeps its offset of 0.
    EXPECT_NEAR(water.materials[0]->secondTextureOffset.x, -0.07f, 1e-5f);
    EXPECT_EQ(shared->textureOffset.x, 0);
}

}  // namespace
}  // namespace velmora
