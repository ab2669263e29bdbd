/*
 * Builds the outfit editor: a rail of categories at the right, a drawer beside it with options and
 * items, and the buy button. The widgets are made once as fixed pools of tiles, and UIEditSkater
 * gets the handles, locks and picture sets, whose indices have to agree with one another. Tiles
 * aren't placed when they are made. Instead Fit has each Flow lay out the tiles that are active at
 * the time, then sizes the rail and the drawer to match. The handles in Fit must all be set before
 * its first run, as it uses them unchecked.
 */
#include "scenes/screens/OutfitScreen.h"

#include <algorithm>

#include <fmt/core.h>

#include "content/skater/OutfitPictures.h"
#include "content/skater/Palettes.h"
#include "game/ui/Thumbnail.h"
#include "game/ui/UIController.h"
#include "game/ui/UIEditSkater.h"
#include "game/ui/UIEditSkaterData.h"
#include "scenes/screens/Theme.h"

namespace velmora {
namespace {

using namespace outfit;
using Tile = UIEditSkater::Tile;

constexpr float kPad = 16, kGap = 8;
constexpr float kCaptionHeight = 26;
constexpr float kTitleHeight = 76;
constexpr Vec2 kSmallTile{98, 98 + kCaptionHeight};
// Three of these and two gaps fill the same 416 as four small tiles and three gaps, so both kinds
// of line end flush in the drawer.
constexpr Vec2 kLargeTile{400 / 3.f, 400 / 3.f};
constexpr float kDrawerWidth = 4 * kSmallTile.x + 3 * kGap + 2 * kPad;
constexpr float kRailWidth = 2 * kSmallTile.x + kGap + 2 * kPad;
// The options always have their line, so that the items don't move under the finger.
constexpr float kShelfTop = kTitleHeight + kSmallTile.y + 27;
// The rail when it is full: six lines of 124, five gaps of 5 and the padding make 801. Fit arrives
// at the same number when all twelve categories are shown.
constexpr float kHeight = 6 * kSmallTile.y + 5 * 5 + 2 * kPad;

// Plain pointers, so that the tables below can be constexpr, with a conversion for the places that
// take Words.
struct Name {
    const char *english, *japanese;
    operator Words() const { return {english, japanese}; }
};

// Indexed by Row, and not in the order in which the rail shows them. The option names below are
// likewise indexed by Option.
constexpr Name kCategoryNames[kRowCount]{
    {"BODY", "ボディ"},    {"HAT", "帽子"},       {"FACE", "顔"},        {"HAIR", "髪型"},
    {"INNER", "インナー"}, {"OUTER", "アウター"}, {"PANTS", "パンツ"},   {"SHOES", "シューズ"},
    {"BOARD", "ボード"},   {"SOCKS", "ソックス"}, {"EYEWEAR", "メガネ"}, {"MASK", "マスク"},
};
constexpr Name kOptionNames[kOptionCount]{
    {"SIZE", "サイズ"}, {"COLOR", "カラー"}, {"STYLE", "タイプ"}, {"PRINT", "柄"}, {"INK", "柄の色"}};

// From the head down, two to a line.
constexpr Row kRailOrder[kRowCount]{kPerson, kBoard, kFace,  kHair,  kHat,   kEyewear,
                                    kMask,   kInner, kOuter, kPants, kSocks, kShoes};

// Sets those of its children that are shown in lines, from the top left.
class Flow : public Component {
public:
    Flow(int columns, Vec2 gap) : columns_(columns), gap_(gap) {}

    // Answers the height of the lines in use.
    float Arrange() {
        int index = 0;
        float height = 0;
        for (Object* child : Owner().Children()) {
            // Hidden tiles take up no place, so the ones after them close up. The index counts
            // only the tiles that are shown.
            if (!child->IsActive()) continue;
            Widget& tile = child->Require<Widget>();
            const Vec2 corner = Vec2(index % columns_, index / columns_) * (tile.size + gap_);
            tile.position = {corner.x, -corner.y};
            // The lower edge of the last line, without the gap after it. It stays 0 when no tile
            // is shown, which Fit uses to tell that there are no options.
            height = corner.y + tile.size.y;
            ++index;
        }
        return height;
    }

private:
    int columns_;
    Vec2 gap_;
};

// Keeps the rail and the drawer just as long as what they hold.
class Fit : public Component {
public:
    Handle<Widget> rail, drawer, shelf;
    Handle<Object> goNoOptions;
    Handle<Flow> categories, items, options;
    std::vector<Handle<Flow>> choices;

private:
    // Places the tiles anew on each run, so code that shows or hides one needn't ask for a new
    // layout. The choice frames decide what the shelf holds: the first active one is laid out, and
    // the items come back once none is active.
    void onAfterAnimation() override {
        rail->size.y = categories->Arrange() + 2 * kPad;

        // An open frame of choices takes the place of the items.
        const auto open = std::ranges::find_if(choices, [](const auto& frame) { return frame->Owner().IsActive(); });
        items->Owner().SetActive(open == choices.end());
        const float below = (open == choices.end() ? items : *open)->Arrange();

        // With four items, two lines of large tiles make about 274.7, so the drawer becomes 227 +
        // 274.7 + 16, or about 517.7.
        drawer->size.y = kShelfTop + below + kPad;
        // Arrange is called for its effect as well as its answer: this is where the option tiles
        // get their places.
        goNoOptions->SetActive(options->Arrange() == 0);
    }
};

// The Flow has no size of its own; its tiles hang from the given top left corner.
Flow& addFlow(Widget& parent, std::string name, Vec2 corner, int columns, Vec2 gap = Vec2(kGap)) {
    return parent.AddChild(std::move(name), Placement::At(anchor::kTopLeft, corner, {})).Add<Flow>(columns, gap);
}

// Its picture is a square at the top, and a caption goes under that.
Tile addTile(Flow& flow, std::string name, Vec2 size, const std::optional<Words>& caption = {}) {
    // With a caption, a small tile of 98 by 124 gets a face of 98 by 98 and leaves 26 for the
    // words. Without one the face fills the whole tile, even if that isn't square, as with the
    // choices of 98 by 90.
    const float side = caption ? size.x : size.y;
    const float radius = side * 0.15f;
    Widget& widget =
        flow.Owner().Require<Widget>().AddChild(std::move(name), Placement::At(anchor::kTopLeft, {}, size));
    Widget& face = AddPlate(widget, "face", Placement::At(anchor::kTop, {}, {size.x, side}),
                            {Color::Hex(0x8aa5cc), radius, 0, Color::Hex(0x4a6188)});
    if (caption) AddLabel(widget, Placement::At(anchor::kBottom, {}, {size.x, kCaptionHeight}), *caption, {19});

    Tile tile{.button = widget.Add<Button>(), .picture = face.Add<Thumbnail>()};
    tile.swatch = face.Add<Plate>(PlateStyle{kClear, radius});
    face.Add<Plate>(PlateStyle{kWhite.WithAlpha(0.14f), radius, /*stroke=*/1.5f});
    // The navy stroke is wider than the cyan one that follows, so a dark edge sets the selection
    // off from bright pictures. Both lie 3 outside the face, with the radius enlarged to match.
    Widget& selector = AddPlate(face, "selector", Placement::Fill(-3), {theme::kNavy, radius + 3, /*stroke=*/9});
    selector.Add<Plate>(PlateStyle{theme::kCyan, radius + 3, /*stroke=*/6});
    tile.goSelector = Hidden(selector);
    return tile;
}

Object& addBadge(const Tile& tile, Vec2 corner, Icon icon, Color color, Color ink = theme::kNavy) {
    // The vector from the corner to the centre, times 8, moves the badge 4 inwards on both axes
    // whichever corner is given. For the bottom right it is (-0.5, 0.5) * 8 = (-4, 4).
    const Placement placement = Placement::At(corner, (anchor::kCenter - corner) * 8.f, {36, 36});
    Widget& badge = AddPlate(tile.picture->Owner().Require<Widget>(), "badge", placement, {color, kInfinity});
    AddIcon(badge, Placement::Fill(), icon, 23, ink);
    return Hidden(badge);
}

Object& addLock(const Tile& tile, Vec2 corner = anchor::kBottomRight) {
    return addBadge(tile, corner, Icon::Lock, theme::kNavy.WithAlpha(0.8f), theme::kGold);
}

void addRail(UIEditSkater& editor, Fit& fit) {
    fit.rail = AddPanel(*editor.rectRight, "rail", Placement::At(anchor::kTopRight, {}, {kRailWidth, kHeight}));
    fit.categories = addFlow(*fit.rail, "categories", {kPad, -kPad}, 2, {kGap, 5});
    // Sized in advance because the tiles are made in rail order but stored by Row. Each row has to
    // occur in kRailOrder: one left out would keep an unmade tile here, and the badges below are
    // hung on each tile's picture.
    editor.btnMains.resize(kRowCount);
    for (const int row : kRailOrder) {
        editor.btnMains[row] =
            addTile(*fit.categories, fmt::format("UIEditSkater.btnMains[{}]", row), kSmallTile, kCategoryNames[row]);
    }
    // Here a lock is a piece on the bill, so it is as gold as the check button's figure.
    for (const Tile& tile : editor.btnMains)
        editor.aryGoLockItemMain.emplace_back(addBadge(tile, anchor::kBottomRight, Icon::Lock, theme::kGold));
    // These locks are indexed by their place in kPrintedRows, not by Row as the ones above are.
    for (const Row row : UIEditSkater::kPrintedRows)
        editor.aryGoLockGalaMain.emplace_back(
            addBadge(editor.btnMains[row], anchor::kBottomLeft, Icon::Lock, theme::kGold));
}

void addChoiceFrames(UIEditSkater& editor, Fit& fit) {
    // The three frames match editor.choiceFrames by index. The 3.5 between lines lets 24 low tiles
    // in six lines take 557.5, about the same as four lines of large ones, so the full drawer
    // stays within kHeight.
    constexpr struct {
        int slots, columns;
        Vec2 tile;
        float gap = kGap;  // between lines
    } kFrames[]{{5, 3, kLargeTile}, {12, 3, kLargeTile}, {24, 4, {kSmallTile.x, 90}, 3.5f}};

    for (std::size_t i = 0; i < std::size(kFrames); ++i) {
        const auto& [slots, columns, size, gap] = kFrames[i];
        Flow& flow = addFlow(*fit.shelf, "choices", {}, columns, {kGap, gap});
        fit.choices.emplace_back(flow);
        UIEditSkater::ChoiceFrame& frame = editor.choiceFrames[i];
        frame.goFrame = Hidden(flow);
        for (int slot = 0; slot < slots; ++slot)
            frame.slots.push_back(addTile(flow, fmt::format("UIEditSkater.btnChoices{}[{}]", slots, slot), size));
    }
    for (const Tile& slot : editor.choiceFrames[0].slots) editor.aryGoLockGalaOptionT.emplace_back(addLock(slot));
    // Only the first two frames have locks, with the slot as the index. The frame of 24 gets none.
    for (const Tile& slot : editor.choiceFrames[1].slots) editor.aryGoLockGalaOption.emplace_back(addLock(slot));
}

void addDrawer(UIEditSkater& editor, Fit& fit) {
    Widget& drawer =
        AddPanel(*editor.rectRight, "drawer", Placement::At(anchor::kTopLeft, {}, {kDrawerWidth, kHeight}));
    fit.drawer = drawer;
    editor.goSelectBox = Hidden(drawer);
    // All titles lie in the same place and start hidden, one for each Row, so just the title of
    // the open category should be active.
    for (const Name& name : kCategoryNames) {
        const Placement title = Placement::At(anchor::kTop, {0, -4}, {kDrawerWidth - 56, kTitleHeight - 6});
        editor.aryGoTitles.emplace_back(
            Hidden(AddLabel(drawer, title, name, {36, Typeface::Heavy, kWhite, anchor::kLeft})));
    }

    fit.options = addFlow(drawer, "options", {kPad, -kTitleHeight}, 4);
    for (int option = 0; option < kOptionCount; ++option) {
        editor.btnOptions.push_back(addTile(*fit.options, fmt::format("UIEditSkater.btnOptions[{}]", option),
                                            kSmallTile, kOptionNames[option]));
    }
    editor.goLockGalaOptionBtn = addBadge(editor.btnOptions[kGala], anchor::kBottomRight, Icon::Lock, theme::kGold);

    const float width = kDrawerWidth - 2 * kPad;
    // Covers the options' line, since Fit shows it only when that line has no tiles.
    const Placement line = Placement::At(anchor::kTop, {0, -kTitleHeight}, {width, kSmallTile.y - 8});
    Widget& hint = AddPlate(drawer, "noOptions", line, {kWhite.WithAlpha(0.05f), 16});
    AddLabel(hint, Placement::Fill(20), {"Nothing to adjust", "調整できる項目はありません"},
             {26, Typeface::Bold, theme::kQuiet});
    fit.goNoOptions = hint.Owner();
    // The options end at 76 + 124 = 200, the rule lies at 209 to 211 and the shelf starts at 227.
    // These are the 27 in kShelfTop: 9 above the rule, 2 for it and 16 below.
    AddPlate(drawer, "rule", Placement::At(anchor::kTop, {0, 18 - kShelfTop}, {width, 2}), {kWhite.WithAlpha(0.16f)});

    fit.shelf = drawer.AddChild("shelf", Placement::At(anchor::kTopLeft, {kPad, -kShelfTop}, {}));
    fit.items = addFlow(*fit.shelf, "items", {}, 3);
    // One pool of tiles serves all categories, so it has to be as large as the longest of them.
    // The lock and the cross of an item share its index.
    for (int item = 0; item < UIEditSkaterData::kMostItems; ++item) {
        const Tile tile = addTile(*fit.items, fmt::format("UIEditSkater.btnSelects[{}]", item), kLargeTile);
        editor.btnSelects.push_back(tile);
        editor.aryGoLockItemSelect.emplace_back(addLock(tile));
        editor.aryGoBatu.emplace_back(addBadge(tile, anchor::kTopLeft, Icon::Close, Color::Hex(0xf0483e), kWhite));
    }
    addChoiceFrames(editor, fit);
}

void addCheckButton(UIEditSkater& editor) {
    const Placement placement = Placement::At(anchor::kBottomRight, {-30, 0}, {480, theme::kButtonHeight});
    editor.BtnCheck = AddButton(*editor.rectRight, "UIEditSkater.BtnCheck", placement, "", Emphasis::Main);
    Widget& button = Hidden(*editor.BtnCheck).Require<Widget>();
    // The caption is kept 250 clear of the right edge, where the price plate takes 236 + 12 = 248.
    // That is why the button itself is made without words.
    AddLabel(button, Placement::Inset(30, 0, 250, 0), {"BUY", "購入"}, {42, Typeface::Heavy, theme::kNavy});

    Widget& price =
        AddPlate(button, "price", Placement::At(anchor::kRight, {-12, 0}, {236, 80}), {theme::kNavy, kInfinity});
    AddIcon(price, Placement::At(anchor::kLeft, {14, 0}, {56, 56}), Icon::Coin, 52, theme::kGold);
    editor.txCheckNum = AddLabel(price, Placement::Inset(74, 0, 26, 0), "0", {44, Typeface::Heavy, theme::kGold});
}

ImageArray itemPictures(int row, Body wearer) {
    ImageArray set;
    for (int item = 0; item < kItemCounts[row]; ++item) set.images.push_back(ItemPicture(row, item, wearer));
    return set;
}

std::vector<ImageArray> choicePictures(Option option) {
    std::vector<ImageArray> sets;
    // The first set without choices ends the list, so sets have to be numbered from 0 without a
    // gap: counts of 3, 2 and 0 give two sets.
    for (int set = 0; ChoiceCount(option, set) > 0; ++set) {
        std::vector<std::string>& images = sets.emplace_back().images;
        for (int choice = 0; choice < ChoiceCount(option, set); ++choice)
            images.push_back(ChoicePicture(option, set, choice));
    }
    return sets;
}

// Gives the editor its pictures and colours, by position. The item sets come as one for each Row,
// and then the woman's faces and hair, so with twelve rows those two are at 12 and 13. Changing
// the order of the pushes would change what these indices mean.
void fillSets(UIEditSkater& editor) {
    for (int row = 0; row < kRowCount; ++row) editor.aryImgItemThms.push_back(itemPictures(row, kMan));
    for (const Row row : {kFace, kHair}) editor.aryImgItemThms.push_back(itemPictures(row, kWoman));
    editor.aryImgSizeThms = choicePictures(kSize);
    editor.aryImgTypeThms = choicePictures(kType);
    editor.aryImgGalaThms = choicePictures(kGala);
    for (std::vector<Color>& palette : OutfitPalettes()) editor.aryColorThms.push_back({std::move(palette)});
    for (int row = 0; row < kRowCount; ++row) editor.arySprOff.push_back(OffPicture(row));
    editor.sprClear = kNothingPicture;
    editor.sprRound = kPlainPicture;
}

}  // namespace

// Makes the editor and its data on one canvas and links the editor to the controller. The
// rectangle at the right has to exist before the helpers run, as the rail, the drawer and the buy
// button are all added to it. It starts hidden, through goMain.
void AddOutfitScreen(Scene& scene, UIController& controller) {
    Canvas& canvas = AddCanvas(scene, "OutfitCanvas", kMenuCanvas);
    canvas.Add<UIEditSkaterData>();
    UIEditSkater& editor = canvas.Add<UIEditSkater>();
    editor.uiController = controller;
    controller.uiEditSkater = editor;

    // The width is 448 + 8 + 236 = 692. The height leaves 936 - 801 = 135 under a full rail for
    // the buy button.
    const Vec2 size{kDrawerWidth + kGap + kRailWidth, 936};
    editor.rectRight = canvas.AddChild("outfit", Placement::At(anchor::kBottomRight, {-20, 20}, size));
    editor.goMain = Hidden(*editor.rectRight);

    Fit& fit = editor.rectRight->Add<Fit>();
    addRail(editor, fit);
    addDrawer(editor, fit);
    addCheckButton(editor);
    fillSets(editor);
}

}  // namespace velmora
