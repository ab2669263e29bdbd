/*
 * Fills an empty widget with the parts that show one trick: a slot, a row in two sizes, or a row
 * that offers a trick. Each maker adds a component to the widget, then the card with its button, a
 * hidden highlight, and the labels, and stores them in the component's fields. The parts that
 * depend on the trick stay empty or hidden for other code to set. RegisterTrickRows puts the wide
 * row and the offer row behind resource paths, while the slot and the chip are made by direct
 * calls.
 */
#include "scenes/screens/TrickRows.h"

#include "engine/core/Resources.h"
#include "engine/scene/Scene.h"
#include "game/ui/UIEditTrick.h"
#include "game/ui/UITrickRows.h"
#include "scenes/screens/Theme.h"

namespace velmora {
namespace {

constexpr float kRadius = 22;
constexpr Color kCard = Color::Hex(0x1a2742);
constexpr Color colorAdd = Color::Hex(0x7dffb0);  // of the level

constexpr LabelStyle kTypeStyle{24, Typeface::Heavy, theme::kCyan};
constexpr LabelStyle kLevelStyle{24, Typeface::Heavy, colorAdd, anchor::kLeft};
constexpr LabelStyle kScoreStyle{32, Typeface::Heavy, theme::kGold, anchor::kRight};

// A strip across the parent, between two margins, whose middle is `y` above the parent's.
Placement strip(float left, float right, float y, float height) {
    // With both anchors on the sides, the width is what the parent has left over. For the offer's
    // name, strip(108, 200, ...) in a row 772 wide starts at 108 and is 772 - 308 = 464 wide.
    return {anchor::kLeft, anchor::kRight, anchor::kLeft, {left, y}, {-left - right, height}};
}

Button& makeCard(Widget& card) {
    card.Add<Plate>(PlateStyle{kCard, kRadius});
    return card.Add<Button>();
}

// Called before the labels and icons are added, so that they lie over the tint. The tint and the
// outline are on one object, so a single switch shows both.
Object& addHighlight(Widget& card) {
    Widget& ring = AddPlate(card, "highlight", Placement::Fill(), {theme::kCyan.WithAlpha(0.12f), kRadius});
    ring.Add<Plate>(PlateStyle{theme::kCyan, kRadius, /*stroke=*/4});
    return Hidden(ring);
}

// Takes a UITrickBox, and makeTrickRow passes its UITrickBar as one, so both kinds share these two
// fields. The bar starts as long as its track; goBarBg is the track's object, and hiding that
// hides the bar as well.
void addLevelBar(Widget& card, const Placement& placement, UITrickBox& box) {
    Widget& track = AddPlate(card, "track", placement, {kWhite.WithAlpha(0.16f), kInfinity});
    box.goBarBg = track.Owner();
    box.rectBar = AddPlate(track, "bar", Placement::Fill(), {colorAdd, kInfinity});
}

// A tick for a trick that is owned, under a lock for as long as it is not.
void addOfferTag(Widget& row, UITrickGetBar& offer) {
    constexpr float kTagRadius = 16;
    // Shared by the tick and the lock, so that the lock comes to stand exactly where the tick was.
    const Placement icon = Placement::At(anchor::kCenter, {0, -18}, {40, 32});
    Widget& tag =
        AddPlate(row, "tag", Placement::At(anchor::kLeft, {14, 0}, {76, 82}), {Color::Hex(0x0c8fb0), kTagRadius});
    AddIcon(tag, icon, Icon::Check, 30);
    // A negative inset makes the cover 1 larger than the tag on each side, so no rim of the tag's
    // brighter colour shows around it.
    Widget& locked = AddPlate(tag, "locked", Placement::Fill(-1), {Color::Hex(0x0b1428), kTagRadius});
    AddIcon(locked, icon, Icon::Lock, 24, theme::kQuiet);
    offer.goTypeBg = locked.Owner();
    // Added after the cover, so the type stays readable whether or not the lock is shown.
    offer.txType = AddLabel(tag, Placement::At(anchor::kCenter, {0, 17}, {64, 36}), "", {28, Typeface::Heavy});
}

void makeTrickGetBar(Widget& row) {
    auto& offer = row.Add<UITrickGetBar>();
    offer.btnTrick = makeCard(row);
    offer.goHighlight = addHighlight(row);
    addOfferTag(row, offer);
    // The right margin of 200 keeps the name off the button, which takes 12 + 176 = 188 from the
    // right edge.
    offer.txName = AddLabel(row, strip(108, 200, 19, 44), "", {.size = 32, .align = anchor::kLeft});
    AddLabel(row, Placement::At(anchor::kLeft, {108, -24}, {84, 32}), {"SCORE", "スコア"},
             {22, Typeface::Bold, theme::kQuiet, anchor::kLeft});
    offer.txScore = AddLabel(row, Placement::At(anchor::kLeft, {194, -23}, {80, 38}), "",
                             {28, Typeface::Heavy, theme::kGold, anchor::kLeft});
    offer.goNollie = Hidden(AddLabel(row, Placement::At(anchor::kLeft, {280, -24}, {140, 32}), {"NOLLIE", "ノーリー"},
                                     {22, Typeface::Heavy, theme::kCyan, anchor::kLeft}));

    offer.btnGet = AddButton(row, ".btnGet", Placement::At(anchor::kRight, {-12, 0}, {176, 90}), "", Emphasis::Plain);
    // The price is written into the caption that AddButton made, so the button gets an empty
    // caption above and no label of its own here. A second label inside the button could make this
    // lookup find the wrong one.
    offer.txCost = offer.btnGet->Owner().GetInChildren<Label>();
}

// The maker is moved into the factory, and from there copied into the Prefab that the factory
// returns. Neither refers to the argument, which is gone once this function returns. The root
// object gets its Widget first, since the makers expect one.
void addPrefab(const char* path, std::function<void(Widget&)> make) {
    Resources::Add<const Prefab>(path, [make = std::move(make)] {
        return std::make_shared<Prefab>(Prefab{"row", [make](Object& root) { make(root.Add<Widget>()); }});
    });
}

}  // namespace

UITrickBox& MakeTrickBox(Widget& slot) {
    auto& box = slot.Add<UITrickBox>();
    box.btn = makeCard(slot);
    box.goSelector = addHighlight(slot);
    // Starts at 56 to leave the corner free: the trick screen lays a badge there that spans 12 to
    // 50.
    box.txType = AddLabel(slot, Placement::At(anchor::kTopLeft, {56, -13}, {48, 34}), "", kTypeStyle);
    box.txScore = AddLabel(slot, Placement::At(anchor::kTopRight, {-16, -9}, {110, 42}), "", kScoreStyle);
    box.txName = AddLabel(slot, Placement::Inset(12, 52, 12, 42), "", {.size = 28, .wraps = true, .lineSpacing = 1.1f});
    box.txLv = AddLabel(slot, Placement::At(anchor::kBottomLeft, {16, 9}, {76, 32}), "", kLevelStyle);
    // Stretched along the bottom edge, from 94 at the left to 112 - 94 = 18 at the right. In a
    // slot 250 wide the bar is 138 long, and it begins 2 after the level's box, which ends at 92.
    addLevelBar(slot, {anchor::kBottomLeft, anchor::kBottomRight, anchor::kLeft, {94, 24}, {-112, 8}}, box);
    return box;
}

namespace {

// The sizes that a trick row is laid out at: the trick lists' rows, and the battle entry's narrower chips.
struct TrickRowSizes {
    float edge;               // of the type and the check mark, from the left
    Vec2 type;                // the type's and the check mark's box
    float checkY, checkSize;  // below the middle
    float nameLeft, nameRight, nameHeight, nameSize;
    float scoreEdge, scoreWidth;  // from the right; as high as the name
    float lowY, lowHeight;        // the stars, the level and its bar, below the middle
    float starWidth, starSize, levelLeft, levelWidth, barLeft, barRight;
};

// Both tables are filled by position, so a field that is added or moved in TrickRowSizes must be
// added or moved in both. In a chip 381 wide, the name runs from 64 to 381 - 96 = 285 and the
// score starts at 381 - 14 - 80 = 287. Below them, the stars end at 174, the level takes 176 to
// 246, and the bar 250 to 365.
constexpr TrickRowSizes kBarSizes{14, {52, 34}, 23, 36, 76, 108, 42, 30, 18, 84, 24, 32, 150, 22, 240, 76, 320, 20};
constexpr TrickRowSizes kChipSizes{12, {48, 32}, 22, 32, 64, 96, 40, 28, 14, 80, 22, 30, 110, 20, 176, 70, 250, 16};

// Name and bar stretch with the row, while the other parts keep their widths from `z`. A row that
// is too narrow therefore shrinks the name and the bar first.
UITrickBar& makeTrickRow(Widget& row, const TrickRowSizes& z) {
    auto& bar = row.Add<UITrickBar>();
    bar.btn = makeCard(row);
    bar.goSelector = addHighlight(row);
    bar.txType = AddLabel(row, Placement::At(anchor::kLeft, {z.edge, 20}, z.type), "", kTypeStyle);
    // As wide as the type's box and below it, so the two share a centre line.
    bar.goOnList = Hidden(AddIcon(row, Placement::At(anchor::kLeft, {z.edge, -z.checkY}, {z.type.x, z.checkSize}),
                                  Icon::Check, z.checkSize - 4));
    bar.txName = AddLabel(row, strip(z.nameLeft, z.nameRight, 20, z.nameHeight), "",
                          {.size = z.nameSize, .align = anchor::kLeft});
    bar.txScore =
        AddLabel(row, Placement::At(anchor::kRight, {-z.scoreEdge, 20}, {z.scoreWidth, z.nameHeight}), "", kScoreStyle);
    bar.txStar = AddLabel(row, Placement::At(anchor::kLeft, {z.nameLeft, -z.lowY}, {z.starWidth, z.lowHeight}), "",
                          {z.starSize, Typeface::Bold, theme::kGold, anchor::kLeft});
    bar.txLv = AddLabel(row, Placement::At(anchor::kLeft, {z.levelLeft, -z.lowY}, {z.levelWidth, z.lowHeight}), "",
                        kLevelStyle);
    addLevelBar(row, strip(z.barLeft, z.barRight, -z.lowY - 1, 8), bar);
    return bar;
}

}  // namespace

UITrickBar& MakeTrickBar(Widget& row) {
    return makeTrickRow(row, kBarSizes);
}

UITrickBar& MakeTrickChip(Widget& row) {
    return makeTrickRow(row, kChipSizes);
}

void RegisterTrickRows() {
    // The maker's returned reference is dropped here, as addPrefab takes functions that return
    // nothing; the component stays on the row's object.
    addPrefab(UIEditTrick::kBarPrefab, MakeTrickBar);
    addPrefab(UIEditTrick::kGetBarPrefab, makeTrickGetBar);
}

}  // namespace velmora
