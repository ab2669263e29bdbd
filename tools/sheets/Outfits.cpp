// The skater's bodies and everything that they wear.
#include <fmt/core.h>

#include "Studio.h"
#include "content/skater/Wardrobe.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Sun.h"
#include "game/data/TextTools.h"
#include "game/skater/OutfitCatalog.h"
#include "game/skater/SkaterEdit.h"

namespace velmora {
namespace {

using namespace outfit;

constexpr View kFigure{{0, 0.92f, 0}, 3.8f, 180, 5};
constexpr View kHead{{0, 1.65f, 0}, 0.85f, 155, 3};
constexpr View kTop{{0, 1.3f, 0}, 2.05f, 160, 5};
constexpr View kLegs{{0, 0.55f, 0}, 2.3f, 150, 8};
constexpr View kFeet{{0, 0.14f, 0.04f}, 0.95f, 130, 20};
constexpr View kDeck{{0.42f, 0.45f, 0.1f}, 1.9f, 185, 5};
// Indexed by the outfit's row, so the order must follow the row constants.
constexpr View kViews[kRowCount]{kFigure, kHead, kHead, kHead, kTop, kTop, kLegs, kFeet, kDeck, kLegs, kHead, kHead};

// Adds to the view's own yaw: kFigure at 180 turned by -40 looks along 140. Sums past 360 are left
// as they are, being the same direction.
View turned(View view, float degrees) {
    view.yaw += degrees;
    return view;
}

// One skater in the current scene that is dressed again for each picture, with a sun of its own.
// The scene owns the skater and the sun; this holds only references, and the studio must outlive
// it.
class Mannequin {
public:
    explicit Mannequin(Studio& studio) : studio_(studio), edit_(AddOutfit(Scene::Current().AddObject("skater"))) {
        edit_.SetSkater();
        Object& sun = Scene::Current().AddObject("sun");
        sun.SetRotation(Euler(40, 145, 0));
        sun.Add<Sun>();
    }

    // Runs a frame so that the new clothes are in place before the next picture. Pose is called
    // after this, not before, so that the frame cannot move the figure on from its pose.
    void Dress(const Outfit& grid, bool showsBoard = false) {
        edit_.SetAllTexStr(OutfitText(grid), false);
        edit_.GetSkins().Find("board")->SetEnabled(showsBoard);
        studio_.sandbox.RunFrames(1);
    }

    void Pose(const std::string& clip, float time) {
        ClipPlayer& player = *edit_.GetComponentByModel<ClipPlayer>();
        player.Play(clip);
        player.SetNormalizedTime(clip, time);
        player.Pose();
    }

    // Read this after Pose: a crouch lowers the hips, and the camera should follow them.
    Vec3 Middle() const { return edit_.goPerson->FindDescendant("Hips")->Position(); }

    // With a distance of 0 the figure counts as far away however close the camera is. Only the
    // renderers present at the call are changed, so kCrowd repeats it after each Dress.
    void ShowFarForm() {
        for (auto* renderer : edit_.Owner().GetAllInChildren<SkinnedMeshRenderer>()) renderer->farDistance = 0;
    }

private:
    Studio& studio_;
    SkaterEdit& edit_;
};

Outfit randomOutfit() {
    Outfit grid = kDefaultOutfit;
    DrawRandomOutfit(grid);
    return grid;
}

// As the editor first offers it.
WearInfo offered(int row, int item) {
    const Offers offers = OffersOf(row, item);
    // The values go by position and must keep the order of WearInfo's fields.
    return {item,
            offers[kSize].start,
            offers[kColor].start,
            offers[kType].start,
            offers[kGala].start,
            offers[kColor2].start};
}

// The default outfit, changed so that the row can be seen.
Outfit showing(int row, int body) {
    // Bare legs show the shoes, socks and body, and the body also goes without its inner top. The
    // callers then put the item to be shown into grid[row].
    Outfit grid = kDefaultOutfit;
    grid[kPerson].item = body;
    if (body == kWoman) grid[kHair].item = 11;
    if (row == kShoes || row == kSocks || row == kPerson) grid[kPants].item = 0;
    if (row == kPerson) grid[kInner].item = kNone;
    return grid;
}

// The filter is a row's key, such as "out".
int filteredRow(const Studio& studio) {
    const auto& keys = SkaterEdit::NameBoxes;
    // An unknown key gives the index just past the last key, which the check below turns into an
    // error that ends the program with its message.
    const auto row = std::ranges::find(keys, studio.filter) - keys.begin();
    if (row >= kRowCount) throw std::invalid_argument("name a row of the outfit, such as \"out\"");
    return static_cast<int>(row);
}

// The filter is an outfit string, or nothing for the default.
const Sheet kOutfit("outfit", [](Studio& studio) {
    studio.columns = 4;
    studio.cell = {480, 860};
    Outfit grid = kDefaultOutfit;
    ReadOutfit(studio.filter, grid);
    // The mannequin itself is gone after this statement, but its skater and sun stay in the scene
    // for the pictures.
    Mannequin(studio).Dress(grid);
    for (const float turn : {0.f, -40.f, -90.f, 170.f}) studio.Shoot("", turned(kFigure, turn));
});

// With the studio's six columns, a row of the sheet holds two items of three pictures each.
const Sheet kItems("items", [](Studio& studio) {
    const int row = filteredRow(studio);
    studio.cell = {330, 330};

    Mannequin mannequin(studio);
    for (int item = 0; item < kItemCounts[row]; ++item) {
        for (const auto& [body, turn] : {std::pair{kMan, 0.f}, {kWoman, 45.f}, {kMan, 170.f}}) {
            Outfit grid = showing(row, body);
            // For the body row this replaces the body that showing chose, so `item` decides who is
            // seen and only the hair still follows `body`.
            grid[row] = offered(row, item);
            // Keeps the colour within 7 to 23. A step of 4 shares no factor with 17, so on one
            // body 17 items in a row all differ in colour.
            if (row == kInner || row == kOuter || row == kHat) grid[row].color = 7 + (item * 4 + body * 7) % 17;
            mannequin.Dress(grid, row == kBoard);
            if (row == kBoard) mannequin.Pose("Pose", 0);
            studio.Shoot(fmt::format("{} {}", studio.filter, item), turned(kViews[row], turn));
            // A board needs one picture, and a body is done after its second.
            if (row == kBoard || (row == kPerson && body == kWoman)) break;
        }
    }
});

// Every size, type and print of a row. Items that share their prints show them once.
const Sheet kOptions("options", [](Studio& studio) {
    constexpr std::tuple<Option, int WearInfo::*, const char*> kShown[]{
        {kSize, &WearInfo::size, "size"}, {kType, &WearInfo::type, "type"}, {kGala, &WearInfo::gala, "print"}};
    const int row = filteredRow(studio);
    studio.columns = row == kPerson ? 5 : 9;
    // Square cells that keep a full row 1980 pixels wide: 220 each for nine columns, 396 for five.
    studio.cell = glm::ivec2(1980 / studio.columns);
    Mannequin mannequin(studio);
    for (int item = 0; item < kItemCounts[row]; ++item) {
        for (const auto& [option, cell, name] : kShown) {
            const int set = OffersOf(row, item)[option].set;
            // Compares with the item just before only, so a set that returns after a different one
            // is shown again.
            if (option == kGala && set == OffersOf(row, item - 1)[kGala].set) continue;
            for (int choice = 0; choice < ChoiceCount(option, set); ++choice) {
                if (option == kSize && choice == 1) continue;
                Outfit grid = showing(row, kMan);
                grid[row] = offered(row, item);
                // Only this one option moves; the others stay as the editor first offers them.
                grid[row].*cell = choice;
                if (row != kPerson) grid[row].color = 7 + (item * 4 + choice) % 17;
                mannequin.Dress(grid);
                studio.Shoot(fmt::format("{} {} {}", item, name, choice),
                             turned(kViews[row], row == kPerson ? -30 : 0));
            }
        }
    }
});

// The filter "far" shows the light forms.
const Sheet kCrowd("crowd", [](Studio& studio) {
    studio.columns = 8;
    studio.cell = {250, 440};
    Mannequin mannequin(studio);
    for (int i = 0; i < 24; ++i) {
        mannequin.Dress(randomOutfit(), true);
        if (studio.filter == "far") mannequin.ShowFarForm();
        mannequin.Pose("Pose", 0);
        // Every third figure is seen from behind, at yaw 330, and the rest from the front at 155.
        // As 8 is no multiple of 3, the backs shift from row to row.
        studio.Shoot("", turned(kFigure, i % 3 == 2 ? 150 : -25));
    }
});

// The filter lists clips and times: "Crouch:1,Push:0.4".
const Sheet kStrain("strain", [](Studio& studio) {
    studio.columns = 4;
    studio.cell = {490, 600};
    Mannequin mannequin(studio);
    for (const std::string& entry : Split(studio.filter, ',')) {
        const std::vector<std::string> words = Split(entry, ':');
        // Two outfits from two sides fill the four columns, so each entry gets one row.
        for (const Outfit& grid : {kDefaultOutfit, randomOutfit()}) {
            mannequin.Dress(grid, true);
            // An entry without a time, such as "Push", has its name as the last word too; that is
            // no number, so the clip is shown at 0.5.
            mannequin.Pose(words.front(), ParseFloat(words.back()).value_or(0.5f));
            for (const float turn : {60.f, 230.f}) studio.Shoot(entry, turned({mannequin.Middle(), 3.7f}, turn));
        }
    }
});

}  // namespace
}  // namespace velmora
