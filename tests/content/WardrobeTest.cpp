/*
 * Dresses a skater through SkaterEdit and reads the outcome back from its renderers, materials and
 * outfit string. The fixture registers the content, makes one skater and offers expectDressed,
 * which holds the grid in WearInfoes against the parts on the body. The tests change outfits by
 * string, by single item or by writing the grid, then look for missing parts, repeated looks, lost
 * colours and layers that poke through. After a direct write to WearInfoes they call ReWearing,
 * and they call fitted before a mesh is measured or marked.
 */
#include <set>

#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/skater/LayeredRenderer.h"
#include "content/skater/Wardrobe.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/data/NewPlayer.h"
#include "game/data/TextTools.h"
#include "game/skater/Avater.h"
#include "game/skater/OutfitCatalog.h"
#include "game/skater/SkaterEdit.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

using namespace outfit;
using testing::ElementsAre;
using testing::IsEmpty;

class Wardrobe : public testing::Test {
protected:
    Wardrobe() {
        RegisterContent();
        edit = addSkater();
    }

    static SkaterEdit& addSkater() {
        SkaterEdit& added = AddOutfit(Scene::Current().AddObject("skater"));
        added.SetSkater();
        return added;
    }

    void dress(const Outfit& grid) { edit->SetAllTexStr(OutfitText(grid), false); }
    std::string model(std::string_view key) const { return edit->avater->CurrentModel(key); }
    SkinnedMeshRenderer& part(std::string_view key) const { return *Handle(edit->GetSkins().Find(key)); }
    const Material& material(std::string_view key, int slot = 0) const { return *part(key).materials.at(slot); }

    std::vector<LayeredRenderer*> fitted() const {
        const auto renderers = edit->Owner().GetAllInChildren<LayeredRenderer>();
        for (LayeredRenderer* renderer : renderers) renderer->Refit();
        return renderers;
    }

    // Everything in the grid is on the present body, and nothing else is left on the skater.
    void expectDressed() {
        SCOPED_TRACE(edit->GetStrData());
        const bool isHuman = IsHuman(edit->WearInfoes[kPerson].item);
        for (int row = 0; row < kRowCount; ++row) {
            // The body and the deck are due whatever the grid says. Other rows count only on a
            // human, and only with an item of 0 or more, so a robot whose grid still lists
            // trousers must show none.
            const bool isWorn = row == kPerson || row == kBoard || (isHuman && edit->WearInfoes[row].item >= 0);
            EXPECT_EQ(edit->GetSkins().Find(SkaterEdit::NameBoxes[row]) != nullptr, isWorn) << "row " << row;
        }
        EXPECT_EQ(edit->GetSkins().Find("face") != nullptr, isHuman);
        EXPECT_TRUE(material("board").texture);
        EXPECT_TRUE(isHuman || material("person").texture);

        const auto renderers = edit->Owner().GetAllInChildren<SkinnedMeshRenderer>();
        // A human has one renderer more than DicSMRs has entries, a creature just body and board,
        // which makes two. A part left over from an earlier outfit raises the count and fails
        // here.
        EXPECT_EQ(renderers.size(), isHuman ? edit->GetSkins().DicSMRs.size() + 1 : 2);
        // A part still bound to the skeleton of a body that has been swapped out would not move
        // with the present one.
        for (const SkinnedMeshRenderer* renderer : renderers) EXPECT_EQ(renderer->skeleton.Get(), edit->goPerson.Get());
        sandbox.RunFrames(1);
    }

    Sandbox sandbox;
    Handle<SkaterEdit> edit;
};

TEST_F(Wardrobe, StartsInTheDefaultOutfit) {
    expectDressed();
    const Color jeans = material("pants").color, skin = material("face").color;
    edit->SetAllTexStr(kDefaultWear, false);
    EXPECT_EQ(material("pants").color, jeans);
    EXPECT_EQ(material("person").color, skin);
}

TEST_F(Wardrobe, EveryItemAndChoiceOfTheEditorChangesTheLook) {
    // Enough to tell one choice from another.
    const auto look = [&](int row) {
        // The list holds one number for each part's shape and four for each material: red, green,
        // blue and a texture sum. A part with two materials adds 1 + 2 * 4 = 9 numbers, so a part
        // that comes or goes changes the length as well.
        std::vector<float> marks;
        const std::string_view keys[]{SkaterEdit::NameBoxes[row], "hige", "tattoo", "inr_hood", "out_hood"};
        for (const std::string_view key : keys) {
            const SkinnedMeshRenderer* worn = edit->GetSkins().Find(key);
            if (!worn) continue;
            float shape = 0;
            for (const Vertex& vertex : worn->mesh->vertices) shape += Length(vertex.position - kOne);
            marks.push_back(shape);
            for (const MaterialPtr& slot : worn->materials) {
                // The closing 0 is what the texture sum below is added to, through marks.back().
                // It stays 0 for a material with no texture.
                marks.insert(marks.end(), {slot->color.r, slot->color.g, slot->color.b, 0});
                if (!slot->texture) continue;
                const Image& picture = slot->texture->GetImage();
                for (int i = 0; i < picture.Width() * picture.Height(); i += 97)
                    marks.back() += picture.Data()[i].g + picture.Data()[i].a;
            }
        }
        return marks;
    };

    for (const int body : {kMan, kWoman}) {
        Outfit grid = kDefaultOutfit;
        grid[kPerson].item = body;
        for (int row = 0; row < kRowCount; ++row) {
            std::set<std::vector<float>> items;
            // Back to the default outfit on this body, so that the last item tried in one row is
            // not still worn while the next row is tested.
            dress(grid);
            for (int item = 0; item < kItemCounts[row]; ++item) {
                SCOPED_TRACE(testing::Message() << "body " << body << " row " << row << " item " << item);
                const Offers offers = OffersOf(row, item);
                const auto wear = [&](Option option, int choice) {
                    // Varies one option and keeps the others at the item's start values:
                    // wear(kColor, 3) sets colour 3 with the start size, type, gala and second
                    // colour. kOptionCount equals none of the options asked for, so it gives the
                    // plain start look.
                    const auto value = [&](Option of) { return of == option ? choice : offers[of].start; };
                    edit->WearInfoes[row] = {item,         value(kSize), value(kColor),
                                             value(kType), value(kGala), value(kColor2)};
                    if (row == kPerson) edit->ChangePerson(item, kNone, true);
                    edit->ReWearing();
                    return look(row);
                };
                EXPECT_TRUE(items.insert(wear(kOptionCount, 0)).second);
                expectDressed();

                for (const Option option : {kSize, kColor, kType, kGala, kColor2}) {
                    // Colours are the same for every item of a palette, and for both sexes.
                    const bool isColor = option == kColor || option == kColor2;
                    if (isColor && (body == kWoman || offers[option].set == OffersOf(row, item - 1)[option].set))
                        continue;
                    // A fresh set for each option. The start value is among the choices and its
                    // look is already in items, so choices are compared only with each other.
                    std::set<std::vector<float>> choices;
                    for (int choice = 0; choice < ChoiceCount(option, offers[option].set); ++choice) {
                        EXPECT_TRUE(choices.insert(wear(option, choice)).second)
                            << "option " << option << " " << choice;
                    }
                }
            }
        }
    }
    EXPECT_THAT(sandbox.TakeLog(LogLevel::Warning), IsEmpty());
}

TEST_F(Wardrobe, RandomAndOldestOutfitsLackNothing) {
    for (int i = 0; i < 150; ++i) {
        edit->resetWearInfo();
        edit->SetRandomWear(true);
        expectDressed();

        std::vector<int> old;
        // Seventeen plain numbers, each from 0 up to but not including its end, so the sixth is
        // always 0.
        for (const int end : {4, 10, 10, 10, 5, 1, 10, 10, 10, 10, 10, 10, 10, 3, 3, 3, 3})
            old.push_back(Random::Range(0, end));
        edit->SetAllTexStr(IntListText(old), i % 2 == 0);
        expectDressed();
    }
    EXPECT_THAT(sandbox.TakeLog(LogLevel::Warning), IsEmpty());
}

TEST_F(Wardrobe, NoStringLeavesASkaterUndressed) {
    // In turn: no text, too few numbers, numbers too high, negative ones down to the smallest
    // 32-bit int, fifty slashes, one number of 5000 digits that fits no integer type, and the
    // default outfit with two numbers too many.
    for (const std::string& text : {std::string(), std::string("9,9"), std::string("7,0,0,0,0,0,99,99"),
                                    std::string("0,-5,0,-2147483648,0,0,0,0,0,0,0,0,0,0,0"), std::string(50, '/'),
                                    std::string(5000, '7'), std::string(kDefaultWear) + ",1,1"}) {
        edit->SetAllTexStr(text, true);
        expectDressed();
    }

    constexpr int kHostile[]{-2147483647 - 1, -2, -1, 0, 1, 2, 3, 4, 6, 9, 13, 24, 2147483647};
    // Drops the warnings that the strings above may have caused, so that the last check speaks for
    // the grids alone.
    sandbox.TakeLog(LogLevel::Warning);
    for (int i = 0; i < 100; ++i) {
        const auto any = [&] { return kHostile[Random::Range(0, static_cast<int>(std::size(kHostile)))]; };
        Outfit grid;
        for (WearInfo& row : grid) row = {any(), any(), any(), any(), any(), any()};
        dress(grid);
        expectDressed();
    }
    EXPECT_THAT(sandbox.TakeLog(LogLevel::Warning), IsEmpty());
}

TEST_F(Wardrobe, WhatCannotBePutOnGivesWayToTheDefault) {
    const Color jeans = material("pants").color;
    Outfit grid = kDefaultOutfit;
    grid[kPerson].item = 7;
    grid[kHat].item = 10;
    grid[kInner] = {.item = 40, .color = 19};
    grid[kPants].color = 24;
    dress(grid);

    // Each spoiled row is expected back at its default. The face row differs from the default
    // grid, as it takes the colour of the person row.
    Outfit expected = kDefaultOutfit;
    expected[kFace].color = expected[kPerson].color;
    EXPECT_EQ(edit->GetStrData(), OutfitText(expected));
    EXPECT_EQ(material("pants").color, jeans);
}

TEST_F(Wardrobe, HatsAndOutersSwapWhatIsUnderThemAndKeepItsColours) {
    edit->ChangeColor(kHair, 3, 18, kNone, 0);
    const Color red = material("hair").color;
    std::vector<std::string> hairs;
    // Hats 3 and 0 need the _uh hair model, while hat 9 and no hat leave the full one. In this
    // order each step swaps the model, and the colour has to survive each swap.
    for (const int hat : {3, 9, 0, kNone}) {
        hat == kNone ? edit->RemoveItem(kHat) : edit->SetItem(kHat, hat, kNone, kNone, kNone);
        hairs.push_back(model("hair"));
        EXPECT_EQ(material("hair").color, red);
    }
    EXPECT_THAT(hairs, ElementsAre("hair_m3_uh", "hair_m3", "hair_m3_uh", "hair_m3"));

    edit->ChangeGala(kInner, 2, 4);
    edit->ChangeColor(kInner, 2, 13, 4, 1);
    const Color green = material("inr", 1).color;
    edit->SetItem(kOuter, 1, 2, 0, kNone);
    // This outer is drawn with a model of the inr family, size 2 giving l and type 0 giving tp0.
    // The shirt under it changes to its _in model until the outer comes off.
    EXPECT_EQ(model("out"), "inr_m5_l_tp0");
    EXPECT_EQ(model("inr"), "inr_m2_m_in");
    edit->RemoveItem(kOuter);
    EXPECT_EQ(model("inr"), "inr_m2_m");
    EXPECT_EQ(material("inr", 1).color, green);
    EXPECT_EQ(material("inr", 1).texture->Name(), "logo_4");
    EXPECT_EQ(material("inr").texture->Name(), "tshirts_4");
    edit->ChangeGala(kInner, 2, 1);
    EXPECT_EQ(material("inr").texture->Name(), "tshirts_0");
}

TEST_F(Wardrobe, HoodsAndBeardsComeAndGoWithTheirItems) {
    edit->SetItem(kInner, 6, 1, 2, kNone);
    edit->ChangeColor(kInner, 6, 19, kNone, 0);
    EXPECT_EQ(model("inr"), "inr_m6_m_tp01");
    EXPECT_EQ(model("inr_hood"), "inr_m6_m_tp2_hood");
    EXPECT_EQ(material("inr_hood").color, material("inr").color);
    edit->SetItem(kInner, 2, 1, kNone, kNone);
    EXPECT_EQ(model("inr_hood"), "");

    edit->SetItem(kFace, 4, kNone, kNone, kNone);
    // The hair is recoloured after the face item is on, so the hige part already worn has to
    // follow it.
    edit->ChangeColor(kHair, 3, 8, kNone, 0);
    EXPECT_EQ(model("face"), "face_m1");
    EXPECT_EQ(model("hige"), "hige_m678");
    EXPECT_EQ(material("hige").color, material("hair").color);

    // A creature keeps only the deck, and the grid keeps the clothes for the way back.
    EXPECT_TRUE(edit->ChangePerson(kRobot, kMan, true));
    edit->ReWearing();
    expectDressed();
    EXPECT_EQ(material("person").texture->Name(), "robo_c2");
    EXPECT_TRUE(edit->ChangePerson(kWoman, kRobot, true));
    edit->ReWearing();
    EXPECT_EQ(model("hige"), "hige_w678");
    EXPECT_FALSE(edit->ChangePerson(kWoman, kWoman, true));
    EXPECT_TRUE(edit->ChangePerson(kWoman, kWoman, false));
}

TEST_F(Wardrobe, ASkaterKeepsItsOwnPartsAndColoursWhenOthersChangeOrLeave) {
    const Color white = material("inr").color;
    SkaterEdit& other = addSkater();
    other.ChangeColor(kInner, 2, 19, 0, 0);
    other.RemoveItem(kPants);
    other.Owner().Destroy();
    sandbox.RunFrames(1);
    expectDressed();
    EXPECT_EQ(material("inr").color, white);
}

TEST_F(Wardrobe, CoveredSkinIsLeftOutAndComesBack) {
    const auto skinTriangles = [&] {
        fitted();
        return part("person").mesh->TriangleCount();
    };
    const std::size_t inTee = skinTriangles();
    edit->SetItem(kOuter, 2, 1, kNone, kNone);
    EXPECT_LT(skinTriangles(), inTee);
    edit->RemoveItem(kOuter);
    EXPECT_EQ(skinTriangles(), inTee);
}

TEST_F(Wardrobe, NoLayerShowsThroughAnotherInTheTightestPoses) {
    constexpr Color kMark{1, 0, 1};
    // Makes a part glow where, at rest, it is well inside what is worn over it.
    const auto mark = [&](std::string_view key, float low, float high) {
        // The mesh is copied and put back as a new one, so that others who hold the old mesh keep
        // it unmarked.
        Mesh marked = *part(key).mesh;
        for (Vertex& vertex : marked.vertices) {
            const Vec3 at = vertex.position;
            vertex.color = at.y > low && at.y < high && std::abs(at.x) < 0.45f ? kMark : kBlack;
        }
        part(key).mesh = std::make_shared<const Mesh>(std::move(marked));
        // Unlit material shows the vertex colours without shading, so marked spots reach the
        // picture as full magenta that the pixel test can tell from the rest.
        part(key).materials.assign(3, MakeMaterial({.unlit = true}));
    };
    Camera& camera = Scene::Current().AddObject("camera").Add<Camera>();
    camera.fieldOfView = 35;
    camera.background = Background::Color;
    const auto markedPixels = [&](float yaw) {
        camera.Owner().SetEulerAngles({10, yaw, 0});
        // Forward follows from the angles, so they are set first. From 3 units away a view of 35
        // degrees takes in 2 * 3 * tan(17.5 degrees), about 1.9 units, around the spine.
        camera.Owner().SetPosition(edit->goPerson->FindDescendant("Spine")->Position() -
                                   camera.Owner().Forward() * 3.f);
        const Image picture = camera.RenderToImage(200, 200, {.supersampling = 1});
        return std::count_if(picture.Data(), picture.Data() + 200 * 200,
                             [](Pixel pixel) { return pixel.r > 200 && pixel.b > 200 && pixel.g < 20; });
    };

    for (const auto& [body, outer] : {std::pair{kMan, 1}, {kWoman, 4}, {kMan, 7}, {kWoman, 2}}) {
        Outfit grid = kDefaultOutfit;
        grid[kPerson].item = body;
        // A size 2 shirt under a size 0 outer leaves little room between the layers.
        grid[kInner] = {.item = 5, .size = 2};
        grid[kOuter] = {.item = outer, .size = 0};
        grid[kPants] = {.item = 3, .size = 0};
        dress(grid);
        fitted();
        mark("person", 0.25f, 1.4f);
        mark("inr", 1.1f, 1.4f);

        ClipPlayer& player = *edit->GetComponentByModel<ClipPlayer>();
        for (const char* clip : {"Cannonball", "Method", "Benihana"}) {
            player.Play(clip);
            ASSERT_TRUE(player.SetNormalizedTime(clip, 0.5f));
            player.Pose();
            for (const float yaw : {30.f, 150.f, 270.f}) EXPECT_EQ(markedPixels(yaw), 0) << outer << clip << yaw;
        }
        // Counter-check: the outermost layer is marked and must be seen. Without it, a camera that
        // looked past the skater would count 0 above and the test would still pass.
        mark("out", 1.1f, 1.4f);
        EXPECT_GT(markedPixels(0), 0);
    }
}

}  // namespace
}  // namespace velmora
