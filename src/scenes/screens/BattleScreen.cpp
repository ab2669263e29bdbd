/*
 * Builds the widgets of a battle in their starting state and hands them out as handles; labels
 * that change later start empty or at a first figure. AddBattleScreen ties overlay, controller,
 * battle and clock together, then builds a hidden group for ten skaters and another for three
 * against three, with the clock and the shared messages beside them on the common root. The
 * helpers write straight into the fields of UIBattle and TimeManager, so a row or slot number here
 * has to mean the same skater to the code that fills it. Positions count from an anchor with y
 * upwards, so offsets from the top are negative.
 */
#include "scenes/screens/BattleScreen.h"

#include <fmt/core.h>

#include "engine/widgets/Picture.h"
#include "game/modes/BattleManager.h"
#include "game/modes/TimeManager.h"
#include "game/ui/UIBattle.h"
#include "game/ui/UIBattleBar.h"
#include "game/ui/UIController.h"
#include "scenes/screens/Theme.h"

namespace velmora {
namespace {

constexpr float kEdge = 44;  // from the screen's edges, as the HUD keeps
constexpr float kPill = 18;
constexpr float kCard = 22;
constexpr Color kOwnSide = theme::kCyan;
constexpr Color kOtherSide = Color::Hex(0xff4d5e);
constexpr Color kRow = Color::Hex(0x1a2742);

// A face in a rounded square; the outline of a head stands in until the picture has come.
Picture& addFace(Widget& parent, const Placement& placement) {
    // The frame takes the placement, and icon and picture both fill it. The icon is sized from
    // placement.size.y, so the placement needs a real height, not one stretched between two
    // anchors. The picture is inset by 3, which leaves a rim of the frame around it.
    Widget& frame = AddPlate(parent, "face", placement, {kWhite.WithAlpha(0.14f), 14});
    AddIcon(frame, Placement::Fill(), Icon::Person, placement.size.y * 0.75f, theme::kQuiet);
    return frame.AddChild("picture", Placement::Fill(3)).Add<Picture>();
}

// One skater's card: face, name and class; with `scored`, also the score and the bumps at its right.
UIBattleBar& makeBar(Widget& card, bool scored, Color side) {
    // Everything is measured from card.size.y, so the card must come with a fixed size. A card 100
    // high gives a face of 80 and text from x = 18 + 80 + 16 = 114; one 110 high gives 90 and 124.
    card.Add<Plate>(PlateStyle{kRow, kCard});
    AddPlate(card, "side", Placement::At(anchor::kLeft, {0, 0}, {8, card.size.y - 28}), {side, kInfinity});
    UIBattleBar& bar = card.Add<UIBattleBar>();
    const float face = card.size.y - 20;
    bar.imgFace = addFace(card, Placement::At(anchor::kLeft, {18, 0}, Vec2(face)));
    const float left = 18 + face + 16;
    // The scored column is 170 wide and ends 20 before the card's edge, hence 190 kept free;
    // without it only the margin of 20 is.
    const float right = scored ? 190 : 20;
    // Anchored to both left and right, so the width given is what is taken off the card's: 620 -
    // 114 - 20 leaves 486 for a name in the list of ten, 660 - 124 - 190 leaves 346 on a scored
    // card.
    bar.txName = AddLabel(card, {anchor::kLeft, anchor::kRight, anchor::kLeft, {left, 14}, {-left - right, 40}}, "",
                          {32, Typeface::Bold, kWhite, anchor::kLeft});
    bar.txClass = AddLabel(card, {anchor::kLeft, anchor::kRight, anchor::kLeft, {left, -22}, {-left - right, 30}}, "",
                           {22, Typeface::Bold, theme::kQuiet, anchor::kLeft});
    // An unscored bar goes back with txScore and txBump never assigned here, so code that fills
    // entry cards has to leave those two alone.
    if (!scored) return bar;
    bar.txScore = AddLabel(card, Placement::At(anchor::kRight, {-20, 14}, {170, 44}), "",
                           {38, Typeface::Heavy, theme::kGold, anchor::kRight});
    bar.txBump = AddLabel(card, Placement::At(anchor::kRight, {-20, -22}, {170, 30}), "",
                          {22, Typeface::Bold, theme::kQuiet, anchor::kRight});
    return bar;
}

// The child's name carries the overlay's array index, and the handle returned goes into that same
// element; keep the two in step when slots are renumbered.
Handle<UIBattleBar> addBar(Widget& parent, std::string name, const Placement& placement, bool scored, Color side) {
    return makeBar(parent.AddChild(std::move(name), placement), scored, side);
}

Widget& addTitle(Widget& panel, const Words& title, Icon icon, Color color = theme::kCyan) {
    Widget& row = panel.AddChild("title", Placement::At(anchor::kTopLeft, {36, -30}, {600, 66}));
    AddIcon(row, Placement::At(anchor::kLeft, {}, Vec2(60)), icon, 54, color);
    AddLabel(row, Placement::Inset(76, 0, 0, 0), title, {44, Typeface::Heavy, kWhite, anchor::kLeft});
    return row;
}

// ---- Both sizes ----

void addShared(Widget& root, UIBattle& overlay) {
    // Hangs on the common root, not in a mode's group, since either kind of battle may need it.
    // Hidden puts the object out of sight and also yields it, so one line both hides and stores.
    Widget& message =
        AddPlate(root, "message", Placement::At(anchor::kTop, {0, -190}, {960, 84}), {theme::kGlass, kPill});
    overlay.goMessage = Hidden(message);
    overlay.txMessage = AddLabel(message, Placement::Fill(14), "", {40, Typeface::Bold});

    // Who knocked whom: the player's own pair at the left, the other's at the right.
    Widget& bump = AddPlate(root, "bump", Placement::At(anchor::kTop, {0, -290}, {720, 110}), {theme::kGlass, kPill});
    overlay.goBump = Hidden(bump);
    // Caption and number share a column 260 wide around x. At -200 and 200 the columns end 70 from
    // the middle, which leaves the 72 wide icon, reaching 36 to each side, clear of both.
    const auto pair = [&](float x, Handle<Label>& caption, Handle<Label>& number) {
        caption = AddLabel(bump, Placement::At(anchor::kCenter, {x, 24}, {260, 40}), "", {28, Typeface::Bold});
        number = AddLabel(bump, Placement::At(anchor::kCenter, {x, -20}, {260, 56}), "", {52, Typeface::Heavy});
    };
    pair(-200, overlay.txBumpMe, overlay.txBumpMeNum);
    pair(200, overlay.txBumpYou, overlay.txBumpYouNum);
    AddIcon(bump, Placement::At(anchor::kCenter, {}, Vec2(72)), Icon::Swap, 64, theme::kGold);

    // Between the push stick and the middle, where a thumb does not land by chance.
    overlay.btnLeave = AddIconButton(root, "UIBattle.btnLeave",
                                     Placement::At(anchor::kBottomLeft, {410, 40}, Vec2(theme::kRoundButton)),
                                     Icon::ArrowBack, {"LEAVE", "退出"});
    Hidden(*overlay.btnLeave);
}

// Fills the clock's own handles, not the overlay's. It hangs on the common root, so one timer and
// one count-down serve both kinds of battle.
void addClock(Widget& root, TimeManager& clock) {
    // Beside the HUD's score. In three against three a little further in, where a wide screen's shift brings it back.
    const Placement kBeside = Placement::At(anchor::kTopLeft, {kEdge + 320, -40}, {220, 116});
    Widget& timer = AddPlate(root, "timer", kBeside, {theme::kGlass, kPill});
    AddIcon(timer, Placement::At(anchor::kLeft, {18, 0}, Vec2(56)), Icon::Timer, 50, theme::kCyan);
    clock.txLastSec =
        AddLabel(timer, Placement::Inset(80, 6, 20, 6), "60", {80, Typeface::Heavy, kWhite, anchor::kRight});
    clock.goTimer = Hidden(timer);
    // An empty widget that only marks a place: same anchor and size as the timer, 75 further
    // right, so x is 439 instead of 364. Because both have the same parent and anchor, the timer
    // can take over this position as it is.
    Placement team = kBeside;
    team.position.x += 75;
    clock.rectLocatorTeam = root.AddChild("locatorTeam", team);

    clock.txCountDown = AddLabel(root, Placement::At(anchor::kCenter, {0, 80}, {900, 300}), "",
                                 {260, Typeface::Heavy, kWhite, anchor::kCenter, false, 1, 10, theme::kNavy});
    Hidden(*clock.txCountDown);
}

// ---- Ten skaters ----

void addStandings(Widget& root, UIBattle& overlay) {
    // Between the clock and the push stick, which rises towards it when pushed forward.
    constexpr Vec2 kLine{360, 36};
    constexpr float kPitch = 38;
    // Ten rows at a pitch of 38 make the list 380 high, and rows of 36 leave a gap of 2. Unlike
    // the other lists it is not hidden by itself: it stays out of sight only because its parent
    // group starts hidden, and shows as soon as the group does.
    Widget& list = root.AddChild("rankList", Placement::At(anchor::kTopLeft, {kEdge, -252}, {kLine.x, 10 * kPitch}));
    overlay.goRankList = list.Owner();
    for (int k = 0; k < 10; ++k) {
        Widget& line = AddPlate(list, fmt::format("row{}", k), Placement::At(anchor::kTopLeft, {0, -k * kPitch}, kLine),
                                {theme::kGlass, 12});
        overlay.txRanks[k] = AddLabel(line, Placement::At(anchor::kLeft, {8, 0}, {44, 34}), "",
                                      {26, Typeface::Heavy, kWhite, anchor::kCenter});
        // The insets keep the name between its neighbours: the rank ends at 8 + 44 = 52, and the
        // score takes the last 12 + 104 = 116. On a row of 360 the name gets 182.
        overlay.txNames[k] =
            AddLabel(line, Placement::Inset(60, 2, 118, 2), "", {24, Typeface::Bold, kWhite, anchor::kLeft});
        overlay.txScores[k] = AddLabel(line, Placement::At(anchor::kRight, {-12, 0}, {104, 34}), "",
                                       {26, Typeface::Heavy, kWhite, anchor::kRight});
    }
}

void addEntryTen(Widget& root, UIBattle& overlay) {
    constexpr Vec2 kCardSize{620, 100};
    Widget& panel = AddPanel(root, "entryList", Placement::At(anchor::kCenter, {0, -20}, {1320, 860}));
    overlay.goEntryList = Hidden(panel);
    addTitle(panel, {"ENTRY", "エントリー"}, Icon::People);
    for (int k = 0; k < 10; ++k) {
        // Fills the left column from the top, then the right: k / 5 picks the column, k % 5 the
        // row. For k = 7 that is the right column, third row: x = 310 + 8 = 318, y = 250 - 2 * 112
        // = 26. Both columns together are 1256 wide, the width of the prizes below.
        const Vec2 at{(k / 5 == 0 ? -1 : 1) * (kCardSize.x / 2 + 8), 250 - (k % 5) * (kCardSize.y + 12)};
        // There are no sides among ten skaters, so every card takes the same colour.
        overlay.BarEntry[k] = addBar(panel, fmt::format("UIBattle.BarEntry[{}]", k),
                                     Placement::At(anchor::kCenter, at, kCardSize), false, kOwnSide);
    }
    // What the first three places bring.
    Widget& prizes = AddPlate(panel, "prizes", Placement::At(anchor::kBottom, {0, 30}, {1256, 110}),
                              {kWhite.WithAlpha(0.06f), kCard});
    AddIcon(prizes, Placement::At(anchor::kLeft, {30, 0}, Vec2(64)), Icon::Trophy, 58, theme::kGold);
    AddLabel(prizes, Placement::At(anchor::kLeft, {108, 0}, {260, 50}), {"PRIZES", "上位賞品"},
             {30, Typeface::Heavy, theme::kQuiet, anchor::kLeft});
    const char* kPlaces[] = {"1st", "2nd", "3rd"};
    const char* kPlacesJa[] = {"1位", "2位", "3位"};
    for (int k = 0; k < 3; ++k) {
        // Each place has 280: the word fills 90 from x, the amount 170 from x + 104. The third
        // starts at 980 and ends at 1254, just inside the 1256 of the plate, so a wider step or
        // label would run over.
        const float x = 420 + k * 280.f;
        AddLabel(prizes, Placement::At(anchor::kLeft, {x, 0}, {90, 50}), {kPlaces[k], kPlacesJa[k]},
                 {32, Typeface::Bold, kWhite, anchor::kRight});
        overlay.txAchieves[k] = AddLabel(prizes, Placement::At(anchor::kLeft, {x + 104, 0}, {170, 60}), "",
                                         {48, Typeface::Heavy, theme::kGold, anchor::kLeft});
    }
}

// The final table, in its own arrays beside those of the running standings, since both lists exist
// at once. Row k stands for place k + 1; the place is written here for good, and the rest of the
// row is left to be filled.
void addResultTen(Widget& root, UIBattle& overlay) {
    constexpr float kPitch = 66;
    const Color kMedals[] = {theme::kGold, Color::Hex(0xc9d3e0), Color::Hex(0xd98b4f)};
    Widget& panel = AddPanel(root, "rankListR", Placement::At(anchor::kTopLeft, {kEdge, -40}, {720, 830}));
    overlay.goRankListR = Hidden(panel);
    addTitle(panel, {"RESULT", "リザルト"}, Icon::Trophy, theme::kGold);
    for (int k = 0; k < 10; ++k) {
        Widget& line = AddPlate(panel, fmt::format("row{}", k),
                                Placement::At(anchor::kTopLeft, {24, -120 - k * kPitch}, {672, kPitch - 8}),
                                {k < 3 ? kRow : kRow.WithAlpha(0.6f), 16});
        // kMedals has three entries, so this test also keeps the index within the array. The later
        // places get a plain number in the same spot, 10 from the left and 46 wide.
        if (k < 3) {
            Widget& medal =
                AddPlate(line, "medal", Placement::At(anchor::kLeft, {10, 0}, Vec2(46)), {kMedals[k], kInfinity});
            AddLabel(medal, Placement::Fill(), std::to_string(k + 1).c_str(), {28, Typeface::Heavy, theme::kNavy});
        } else {
            AddLabel(line, Placement::At(anchor::kLeft, {10, 0}, {46, 46}), std::to_string(k + 1).c_str(),
                     {28, Typeface::Heavy, theme::kQuiet});
        }
        overlay.imgResultFaces[k] = addFace(line, Placement::At(anchor::kLeft, {66, 0}, Vec2(50)));
        overlay.txNamesR[k] =
            AddLabel(line, Placement::Inset(130, 4, 250, 4), "", {30, Typeface::Bold, kWhite, anchor::kLeft});
        // From the right edge: the score covers 16 to 176, the class 180 to 240, and the name
        // stops at 250. Widening one means moving the others.
        overlay.txResultClass[k] =
            AddLabel(line, Placement::At(anchor::kRight, {-180, 0}, {60, 44}), "", {30, Typeface::Heavy, kWhite});
        overlay.txScoresR[k] = AddLabel(line, Placement::At(anchor::kRight, {-16, 0}, {160, 48}), "",
                                        {36, Typeface::Heavy, kWhite, anchor::kRight});
    }
    // A child of the group, not of the panel, so it has to be shown and hidden separately. The
    // offset of 160 centres it under the panel: (720 - 400) / 2.
    overlay.btnEnd = AddButton(root, "UIBattle.btnEnd",
                               Placement::At(anchor::kBottomLeft, {kEdge + 160, 40}, {400, theme::kButtonHeight}), "OK",
                               Emphasis::Main);
    Hidden(*overlay.btnEnd);
}

// For a player who keeps finishing low: how the score is made.
void addTips(Widget& root, UIBattle& overlay) {
    Widget& panel = AddPanel(root, "tips", Placement::At(anchor::kTopRight, {-kEdge, -40}, {600, 560}));
    overlay.goTips = Hidden(panel);
    addTitle(panel, {"TIPS", "ヒント"}, Icon::ThumbUp, theme::kGold);
    const LabelStyle style{.size = 30, .face = Typeface::Regular, .align = anchor::kTopLeft, .wraps = true};
    const Placement body = Placement::Inset(40, 120, 40, 40);
    // Both languages fill the same rectangle and neither is hidden here, so one has to be switched
    // off before the panel is shown, or the texts print over each other. That is why each label's
    // object is handed out separately.
    Label& english = AddLabel(panel, body,
                              "Every trick in your list scores its own points: level your tricks up and put the "
                              "high-scoring ones in.\n\nJump high, spin and grind to multiply them.\n\nA repeated "
                              "trick scores less, so mix them up.",
                              style);
    Label& japanese =
        AddLabel(panel, body,
                 "トリックのスコアがそのまま得点になります。レベルを上げて、高得点のトリックをリストに入れましょう。"
                 "\n\n高いジャンプやスピン、グラインドで得点が倍増します。\n\n同じトリックを続けると"
                 "スコアが下がるので、組み合わせましょう。",
                 style);
    overlay.goTipsTxEn = english.Owner();
    overlay.goTipsTxJa = japanese.Owner();
}

void addTen(Widget& root, UIBattle& overlay) {
    addStandings(root, overlay);
    addEntryTen(root, overlay);
    addResultTen(root, overlay);
    addTips(root, overlay);
}

// ---- Three against three ----

struct Side {
    Handle<Widget>& bar;
    Handle<Label>& total;
    Handle<Object>& who;
    Handle<Widget>& whoFrame;
    Handle<Label>& whoScore;
    Handle<Picture>& whoFace;
    Handle<Widget>& whoFaceFrame;
};

// A side's bar grows from the left as it scores, its total before it and the latest gain just beyond its end.
void addSideBar(Widget& root, const char* name, float top, Color color, const Side& side) {
    // The pivot is at the left, so a change of width moves only the right end. It starts 1 wide at
    // x = 44 + 170 = 214, which leaves room before it for the total: 160 wide and 12 away, from x
    // = 42.
    Widget& bar = AddPlate(root, name, {anchor::kTopLeft, anchor::kTopLeft, anchor::kLeft, {kEdge + 170, top}, {1, 50}},
                           {color, 10, 0, color.Shaded(0.7f)});
    side.bar = bar;
    Hidden(bar);  // until the battle starts
    // Anchored to the bar's left end but with its pivot at the right, so it sits outside, before
    // the bar, and stays there as the bar grows. As a child it is also hidden and shown with the
    // bar.
    side.total = AddLabel(bar, {anchor::kLeft, anchor::kLeft, anchor::kRight, {-12, 0}, {160, 56}}, "0",
                          {44, Typeface::Heavy, color, anchor::kRight, false, 1, 5, theme::kNavy});

    // Anchored 20 from the bar's left end, which is just beyond the end while the bar is 1 wide.
    // The anchor alone does not carry it along when the bar gets longer.
    Widget& who = bar.AddChild("who", {anchor::kLeft, anchor::kLeft, anchor::kLeft, {20, 0}, {}});
    side.who = Hidden(who);
    Widget& frame =
        AddPlate(who, "frame", {anchor::kLeft, anchor::kLeft, anchor::kLeft, {}, {150, 50}}, {theme::kGlass, kPill});
    // A second plate on the same widget: the first is the glass fill, this one draws the outline
    // in the side's colour.
    frame.Add<Plate>(PlateStyle{color, kPill, /*stroke=*/3});
    side.whoFrame = frame;
    // Centred 30 from the frame's left and 64 high against the frame's 50, so it stands out by 7
    // above and below. It reaches to x = 62, and the score starts at 64.
    Widget& faceFrame =
        AddPlate(frame, "faceFrame", Placement::CenteredAt(anchor::kLeft, {30, 0}, Vec2(64)), {color, 14});
    side.whoFaceFrame = faceFrame;
    side.whoFace = faceFrame.AddChild("picture", Placement::Fill(4)).Add<Picture>();
    side.whoScore = AddLabel(frame, Placement::Inset(64, 0, 12, 0), "", {34, Typeface::Heavy, theme::kGold});
}

void addTeamBars(Widget& root, UIBattle& overlay) {
    addSideBar(root, "myTeam", -330, kOwnSide,
               {overlay.t_rectMyTeam, overlay.t_txMyScore, overlay.t_goMyWho, overlay.t_rectMyWho,
                overlay.t_txMyWhoScore, overlay.t_imgMyWhoThm, overlay.t_rectMyWhoThm});
    addSideBar(root, "otherTeam", -410, kOtherSide,
               {overlay.t_rectOtherTeam, overlay.t_txOtherScore, overlay.t_goOtherWho, overlay.t_rectOtherWho,
                overlay.t_txOtherWhoScore, overlay.t_imgOtherWhoThm, overlay.t_rectOtherWhoThm});

    // Covers the place of the own side's total and the start of its bar, which stay hidden until
    // the battle starts; the two cannot be read if shown together.
    Label& entrants = AddLabel(root, Placement::At(anchor::kTopLeft, {kEdge, -300}, {300, 76}), "",
                               {44, Typeface::Heavy, kWhite, anchor::kRight});
    // The label made its own object, so the plate and the icon are put on that object: moving or
    // hiding it takes all three along.
    Widget& pill = entrants.Owner().Require<Widget>();
    pill.Add<Plate>(PlateStyle{theme::kGlass, kPill});
    AddIcon(pill, Placement::At(anchor::kLeft, {16, 0}, Vec2(48)), Icon::People, 42, theme::kCyan);
    entrants.align = anchor::kRight;
    overlay.t_txEntrants = entrants;
}

void addEntryThree(Widget& root, UIBattle& overlay) {
    constexpr Vec2 kCardSize{560, 110};
    constexpr float kGap = 120;  // between the sides, for the "VS"
    Widget& panel = AddPanel(root, "t_entryList", Placement::At(anchor::kCenter, {0, -20}, {1320, 640}));
    overlay.t_goEntryList = Hidden(panel);
    addTitle(panel, {"3 VS 3", "3vs3"}, Icon::People);
    for (int side = 0; side < 2; ++side) {
        // Half of card plus gap puts each column's middle at 340 from the centre, so the cards end
        // 60 from it and the "VS", 80 wide, fits between them.
        const float x = (side == 0 ? -1 : 1) * (kCardSize.x + kGap) / 2;
        const Color color = side == 0 ? kOwnSide : kOtherSide;
        AddLabel(panel, Placement::At(anchor::kTop, {x, -140}, {kCardSize.x, 50}),
                 side == 0 ? Words{"YOUR TEAM", "味方チーム"} : Words{"RIVALS", "相手チーム"},
                 {34, Typeface::Heavy, color});
        for (int k = 0; k < 3; ++k) {
            // Slots 0 to 2 are the own team and 3 to 5 the rivals, as in the result. Side 1 with k
            // = 1 is slot 4, the second card at the right, at y = -200 - 124 = -324.
            const int slot = side * 3 + k;
            overlay.t_BarEntry[slot] =
                addBar(panel, fmt::format("UIBattle.t_BarEntry[{}]", slot),
                       Placement::At(anchor::kTop, {x, -200 - k * (kCardSize.y + 14)}, kCardSize), false, color);
        }
    }
    AddLabel(panel, Placement::At(anchor::kTop, {0, -330}, {80, 80}), "VS", {56, Typeface::Heavy, theme::kGold});
}

void addResultThree(Widget& root, UIBattle& overlay) {
    constexpr float kBar = 1400;
    constexpr Vec2 kCardSize{660, 110};
    Widget& panel = AddPanel(root, "t_goResult", Placement::At(anchor::kCenter, {0, 0}, {1420, 900}));
    overlay.t_goResult = Hidden(panel);

    // One bar across, shared by the two totals.
    Widget& split = panel.AddChild("split", Placement::At(anchor::kTop, {0, -170}, {kBar, 100}));
    // Builds one side of the result and, through the references, stores its parts in the overlay.
    // Each half starts at 700 and is held at its outer edge, so a new width moves only the inner
    // end; the halves meet without a gap as long as their widths add up to 1400, such as 900 and
    // 500.
    const auto half = [&](const char* name, bool isOwn, Handle<Widget>& bar, Handle<Label>& total, Handle<Label>& wl,
                          Handle<Object>& crown) {
        const Color color = isOwn ? kOwnSide : kOtherSide;
        const Vec2 edge = isOwn ? anchor::kLeft : anchor::kRight;
        bar = AddPlate(split, name, {edge, edge, edge, {}, {kBar / 2, 100}}, {color, 0, 0, color.Shaded(0.72f)});
        // Hangs on the split and not on the half, so it keeps its place at the outer edge however
        // narrow the half becomes.
        total = AddLabel(split, Placement::At(edge, {isOwn ? 30.f : -30.f, 0}, {400, 80}), "",
                         {64, Typeface::Heavy, kWhite, edge, false, 1, 5, theme::kNavy});
        wl = AddLabel(panel, Placement::At(anchor::kTop, {(isOwn ? -1 : 1) * 400.f, -60}, {400, 80}), "",
                      {64, Typeface::Heavy, color});
        // The 190 is taken off on both sides, not mirrored, so the trophy is at the left of its
        // word each time: x = -590 for the own team and 210 for the other.
        Label& icon = AddIcon(panel, Placement::At(anchor::kTop, {(isOwn ? -1 : 1) * 400.f - 190, -60}, Vec2(80)),
                              Icon::Trophy, 72, theme::kGold);
        crown = Hidden(icon);
    };
    half("t_rectResMyTeam", true, overlay.t_rectResMyTeam, overlay.t_txResMyScore, overlay.t_txResMyWL,
         overlay.t_goCrownBlue);
    half("t_rectResOtherTeam", false, overlay.t_rectResOtherTeam, overlay.t_txResOtherScore, overlay.t_txResOtherWL,
         overlay.t_goCrownRed);

    for (int slot = 0; slot < 6; ++slot) {
        const bool isOwn = slot < 3;
        // The same slots as on the entry cards. Slot 4 goes right, second row: x = 330 + 14 = 344,
        // y = -310 - 124 = -434.
        const Vec2 at{(isOwn ? -1 : 1) * (kCardSize.x / 2 + 14), -310 - (slot % 3) * (kCardSize.y + 14)};
        overlay.t_BarResult[slot] =
            addBar(panel, fmt::format("UIBattle.t_BarResult[{}]", slot), Placement::At(anchor::kTop, at, kCardSize),
                   true, isOwn ? kOwnSide : kOtherSide);
    }
    overlay.t_btnEnd =
        AddButton(panel, "UIBattle.t_btnEnd", Placement::At(anchor::kBottom, {0, 36}, {400, theme::kButtonHeight}),
                  "OK", Emphasis::Main);
    // Hidden in its own right although the panel is hidden too, so the result can be on view for a
    // while before it can be closed.
    Hidden(*overlay.t_btnEnd);
}

void addThree(Widget& root, UIBattle& overlay) {
    addTeamBars(root, overlay);
    addEntryThree(root, overlay);
    addResultThree(root, overlay);
}

}  // namespace

void AddBattleScreen(Scene& scene, UIController& controller, BattleManager& battle, TimeManager& clock) {
    Canvas& canvas = AddCanvas(scene, "BattleCanvas", kMenuCanvas);
    UIBattle& overlay = canvas.Add<UIBattle>();
    // The links go both ways: the overlay knows controller, battle and clock, while controller and
    // battle know the overlay. The battle also gets the clock here.
    overlay.uiController = controller;
    overlay.battleManager = battle;
    overlay.timeManager = clock;
    controller.uiBattle = overlay;
    battle.uiBattle = overlay;
    battle.timeManager = clock;

    Widget& root = canvas.AddChild("battle", Placement::Fill());
    Widget& ten = root.AddChild("ten", Placement::Fill());
    // Both modes are built in full and start hidden, so the handles of either are set whichever is
    // played; showing one group picks the mode.
    overlay.goUiP = Hidden(ten);
    addTen(ten, overlay);
    Widget& three = root.AddChild("three", Placement::Fill());
    overlay.goUiT = Hidden(three);
    addThree(three, overlay);
    addClock(root, clock);
    addShared(root, overlay);
}

}  // namespace velmora
