/*
 * Builds the mission screens: the list of twenty missions with its pop-up, and the widgets that an
 * attempt puts over the park. The helpers make the widgets and store handles to them in
 * UIMissionPark, UIPopMissionPark and MissionManager, which are linked to UIController both ways.
 * The one behaviour bound here is that a press in the list calls the pop-up's Show with the
 * mission's index. That index, idm, counts from 0 and ties the parallel vectors of the list
 * together, so the buttons have to be made in its order. Several parts share one place on screen
 * as alternatives, and just some of them are hidden here.
 */
#include "scenes/screens/MissionScreen.h"

#include <fmt/core.h>

#include "game/data/DBMission.h"
#include "game/modes/MissionManager.h"
#include "game/ui/Thumbnail.h"
#include "game/ui/UIController.h"
#include "game/ui/UIMissionPark.h"
#include "game/ui/UITrickRows.h"
#include "scenes/screens/Theme.h"
#include "scenes/screens/TrickRows.h"

namespace velmora {
namespace {

// Four sets of five make idm run from 0 to 19. Raising kSets also needs a new entry in kSetLooks
// and a taller sheet; raising kPerSet needs a wider one.
constexpr int kSets = 4;
constexpr int kPerSet = 5;
constexpr Vec2 kStageButton(150, 138);
constexpr Vec2 kFinaleButton(210, 138);
constexpr float kGap = 16;
constexpr float kRowGap = 28;  // room for the marker's tag
constexpr float kRadius = 24;
constexpr Color kMarker = Color::Hex(0xff3b4e);
// Narrow enough at 4:3 to keep clear of the back button in the corner.
constexpr Vec2 kSheet(1080, 840);

// Where each five are ridden: a park, city roofs, the sea and the white void.
struct SetLook {
    Icon icon;
    Words name;
    Color tint;
};
// Indexed by set, from the top row down. An entry left out would still compile and give a row with
// empty names.
const SetLook kSetLooks[kSets] = {
    {Icon::Park, {"PARK", "パーク"}, Color::Hex(0x3fbf6f)},
    {Icon::City, {"ROOFTOPS", "屋上"}, Color::Hex(0xf29a3a)},
    {Icon::Waves, {"SEA", "海"}, Color::Hex(0x2f9ff0)},
    {Icon::Cloud, {"VOID", "白の世界"}, Color::Hex(0xd9e3f0)},
};

// Makes one mission's button and appends its crown and its lock to the list. The caller appends
// the button itself, so the three vectors stay in step only if this is called once for each idm,
// from 0 upwards. The crown and the lock both start hidden.
Button& addStageButton(Widget& row, int idm, float x, UIMissionPark& list) {
    // The last of each five, so idm 4, 9, 14 and 19, which the player sees as 05, 10, 15 and 20.
    // It is wider and gold-rimmed, and its number moves 22 to the left to make room for the
    // trophy.
    const bool isFinale = idm % kPerSet == kPerSet - 1;
    const Vec2 size = isFinale ? kFinaleButton : kStageButton;
    Widget& card = AddPlate(row, fmt::format("UIMissionPark.btns[{}]", idm), Placement::At(anchor::kLeft, {x, 0}, size),
                            {Color{0.07f, 0.15f, 0.32f, 0.96f}, kRadius, 0, theme::kPanel});
    card.Add<Plate>(PlateStyle{isFinale ? theme::kGold : kWhite.WithAlpha(0.22f), kRadius, /*stroke=*/2.5f});
    AddLabel(card, Placement::At(anchor::kCenter, {isFinale ? -22.f : 0.f, 6}, {120, 70}),
             fmt::format("{:02}", idm + 1).c_str(), {58, Typeface::Heavy});
    if (isFinale) AddIcon(card, Placement::At(anchor::kRight, {-18, 6}, Vec2(60)), Icon::Trophy, 52, theme::kGold);

    Widget& crown = card.AddChild("crown", Placement::At(anchor::kTopRight, {6, 10}, Vec2(54)));
    AddPlate(crown, "disc", Placement::Fill(), {theme::kGold, kInfinity});
    AddIcon(crown, Placement::Fill(), Icon::Medal, 36, theme::kNavy);
    list.goCrowns.emplace_back(Hidden(crown));

    // Until the mission before is cleared: dimmed, with a lock where the crown would be.
    Widget& lock = card.AddChild("lock", Placement::Fill());
    AddPlate(lock, "veil", Placement::Fill(), {theme::kNavy.WithAlpha(0.55f), kRadius});
    AddIcon(lock, Placement::At(anchor::kTopRight, {6, 10}, Vec2(54)), Icon::Lock, 34, theme::kQuiet);
    list.goLocks.emplace_back(Hidden(lock));
    return card.Add<Button>();
}

void addSetRow(Widget& grid, int set, UIMissionPark& list) {
    constexpr float kBadgeWidth = 124;
    // Spreads the rows evenly about the grid's middle. The step is 138 + 28 = 166, so sets 0 to 3
    // stand at 249, 83, -83 and -249.
    const float y = (kSets / 2.f - 0.5f - static_cast<float>(set)) * (kStageButton.y + kRowGap);
    Widget& row = grid.AddChild("set", Placement::CenteredAt(anchor::kCenter, {0, y}, {}));
    // The badge, four plain buttons and the finale: 124 + 16 + 4 * 166 + 210 = 1014, which leaves
    // 33 at either side of the 1080 sheet. The 4 is kPerSet - 1 and has to follow it.
    row.size = {kBadgeWidth + kGap + 4 * (kStageButton.x + kGap) + kFinaleButton.x, kStageButton.y};

    const SetLook& look = kSetLooks[set];
    Widget& badge = AddPlate(row, "badge", Placement::At(anchor::kLeft, {0, 0}, {kBadgeWidth, kStageButton.y}),
                             {look.tint.WithAlpha(0.16f), kRadius});
    AddIcon(badge, Placement::At(anchor::kTop, {0, -14}, Vec2(70)), look.icon, 62, look.tint);
    AddLabel(badge, Placement::At(anchor::kBottom, {0, 12}, {kBadgeWidth - 12, 40}), look.name,
             {24, Typeface::Heavy, look.tint});

    float x = kBadgeWidth + kGap;
    for (int k = 0; k < kPerSet; ++k) {
        const int idm = set * kPerSet + k;
        list.btns.emplace_back(addStageButton(row, idm, x, list));
        // The buttons start at 140, 306, 472, 638 and 804. The plain width will do for the step,
        // since the wider finale comes last and nothing is placed after it.
        x += kStageButton.x + kGap;
    }
}

// Builds the list's sheet and binds its buttons to the pop-up. UIMissionPark sits on the veil
// itself, which is also the object that goMission refers to. The rows must be there before the
// marker, which is made as a child of the first button, and before the loop that binds the clicks.
void addList(Widget& canvas, UIController& controller, UIPopMissionPark& pop) {
    const auto [veil, panel] = AddSheet(canvas, "mission", kSheet, {"MISSION", "ミッション"});
    UIMissionPark& list = veil.Add<UIMissionPark>();
    list.uiController = controller;
    controller.uiMissionPark = list;
    list.goMission = veil.Owner();

    Widget& grid = panel.AddChild("grid", Placement::Inset(0, 120, 0, 30));
    for (int set = 0; set < kSets; ++set) addSetRow(grid, set, list);

    // It moves to the button that it marks.
    Widget& marker = list.btns.front()->Owner().Require<Widget>().AddChild("marker", Placement::Fill());
    // A negative inset makes the ring reach 10 beyond the button on all sides. The radius grows by
    // the same 10, so that the ring's corners run parallel to the button's.
    AddPlate(marker, "ring", Placement::Fill(-10), {kMarker, kRadius + 10, /*stroke=*/7});
    // Centred 10 below the button's lower edge and 32 high, so it reaches down 10 + 16 = 26. That
    // just fits into the 28 of kRowGap.
    Widget& tag =
        AddPlate(marker, "tag", Placement::CenteredAt(anchor::kBottom, {0, -10}, {104, 32}), {kMarker, kInfinity});
    AddLabel(tag, Placement::Fill(), "NEXT", {24, Typeface::Heavy});
    list.rectRedMarker = marker;
    for (std::size_t idm = 0; idm < list.btns.size(); ++idm) {
        // The index is captured by value, as the loop goes on changing it, but the pop-up by
        // reference, so it has to live as long as the buttons can be pressed. The handler doesn't
        // look at the lock: the pop-up has its own line for a mission that can't be played yet.
        list.btns[idm]->onClick.Add(&pop, [&pop, idm] { pop.Show(static_cast<int>(idm)); });
    }
}

// One line of icon, caption and figure, of which only the figure's label is answered, still empty,
// for the caller to keep. In the width of 460 the caption takes 68 to 268 and the figure 280 to
// 460, set against the right edge.
Label& addFact(Widget& panel, float y, Icon icon, const Words& caption, Color color) {
    Widget& line = panel.AddChild("fact", Placement::At(anchor::kTopRight, {-48, y}, {460, 76}));
    AddIcon(line, Placement::At(anchor::kLeft, {0, 0}, Vec2(56)), icon, 46, color);
    AddLabel(line, Placement::At(anchor::kLeft, {68, 0}, {200, 60}), caption,
             {30, Typeface::Bold, theme::kQuiet, anchor::kLeft});
    return AddLabel(line, Placement::At(anchor::kRight, {0, 0}, {180, 70}), "",
                    {50, Typeface::Heavy, color, anchor::kRight});
}

// Fills in the handles of a pop-up component that already exists. The picture goes at the left,
// the facts at the right, and the strip at the bottom holds three alternatives in one place: a
// single start button, a pair of buttons, or the line about the locked mission. None of the three
// is hidden here, so whatever shows the pop-up has to choose between them.
void addPop(Widget& canvas, UIController& controller, UIPopMissionPark& pop) {
    const auto [veil, panel] = AddSheet(canvas, "missionPop", kSheet, {"MISSION", "ミッション"});
    pop.uiController = controller;
    controller.uiPopMisPark = pop;
    pop.goPop = veil.Owner();

    Widget& frame =
        AddPlate(panel, "picture", Placement::At(anchor::kTopLeft, {48, -120}, {480, 360}), {theme::kNavy, kRadius});
    pop.imgThm = frame.AddChild("thumbnail", Placement::Fill(4)).Add<Thumbnail>();
    Widget& stage = AddPlate(frame, "stage", Placement::At(anchor::kTopLeft, {16, -16}, {176, 70}),
                             {theme::kNavy.WithAlpha(0.8f), kInfinity});
    pop.txStage = AddLabel(stage, Placement::Fill(), "", {44, Typeface::Heavy, theme::kCyan});

    // The lines are 76 high and so are the steps between them, which means that they touch without
    // overlapping. The last one ends at 352 + 76 = 428, just above the crown's plate at 430.
    pop.txMisScore = addFact(panel, -124, Icon::Flag, {"TARGET", "目標スコア"}, kWhite);
    pop.txTime = addFact(panel, -200, Icon::Timer, {"TIME", "制限時間"}, kWhite);
    pop.txReward = addFact(panel, -276, Icon::Diamond, {"REWARD", "初回報酬"}, theme::kGold);
    pop.txRecord = addFact(panel, -352, Icon::Trophy, {"RECORD", "ベスト"}, theme::kCyan);
    Widget& crown = AddPlate(panel, "crown", Placement::At(anchor::kTopRight, {-48, -430}, {460, 60}),
                             {theme::kGold.WithAlpha(0.18f), kInfinity});
    AddIcon(crown, Placement::At(anchor::kLeft, {16, 0}, Vec2(48)), Icon::Medal, 40, theme::kGold);
    AddLabel(crown, Placement::Inset(70, 0, 16, 0), {"CLEARED", "クリア済み"}, {32, Typeface::Heavy, theme::kGold});
    pop.goCrown = Hidden(crown);

    const Vec2 bottom(0, 46);
    pop.btnGoMis = AddButton(panel, "UIPopMissionPark.btnGoMis",
                             Placement::At(anchor::kBottom, bottom, {520, theme::kButtonHeight}), {"START", "スタート"},
                             Emphasis::Main);
    // Holds both buttons, so that goDoubleBtn switches them together. Two widths of 460 in 960
    // leave a gap of 40.
    Widget& pair = panel.AddChild("double", Placement::At(anchor::kBottom, bottom, {960, theme::kButtonHeight}));
    pop.goDoubleBtn = pair.Owner();
    pop.btnDblFree = AddButton(pair, "UIPopMissionPark.btnDblFree",
                               Placement::At(anchor::kLeft, {0, 0}, {460, theme::kButtonHeight}),
                               {"FREE RIDE", "フリー走行"}, Emphasis::Plain);
    pop.btnDblMis = AddButton(pair, "UIPopMissionPark.btnDblMis",
                              Placement::At(anchor::kRight, {0, 0}, {460, theme::kButtonHeight}), {"START", "スタート"},
                              Emphasis::Main);

    Widget& locked = AddPlate(panel, "locked", Placement::At(anchor::kBottom, bottom, {960, theme::kButtonHeight}),
                              {kWhite.WithAlpha(0.08f), kInfinity});
    AddIcon(locked, Placement::At(anchor::kLeft, {30, 0}, Vec2(60)), Icon::Lock, 50, theme::kQuiet);
    AddLabel(locked, Placement::Inset(100, 0, 30, 0),
             {"Clear the mission before this one first.", "前のミッションをクリアすると挑戦できます"},
             {34, Typeface::Bold, theme::kQuiet});
    pop.goNoPark = locked.Owner();

    pop.btnClose = AddIconButton(panel, "UIPopMissionPark.btnClose",
                                 Placement::At(anchor::kTopRight, {-24, -20}, Vec2(96)), Icon::Close, "");
}

// Black and large in the middle, with a white rim so that it reads over the sky and over concrete.
Label& addCountDown(Widget& root) {
    Widget& widget = root.AddChild("countDown", Placement::At(anchor::kCenter, {0, 180}, {900, 260}));
    Label& count = widget.Add<Label>("", LabelStyle{220, Typeface::Heavy, kBlack});
    count.outline = 10;
    count.outlineColor = kWhite;
    // This switches off the label's whole object, so the count has to be made active as well as
    // given its text.
    Hidden(count);
    return count;
}

void addTimer(Widget& root, MissionManager& missions) {
    Widget& timer = AddPlate(root, "timer", Placement::At(anchor::kTop, {-290, -40}, {220, 96}), {theme::kGlass, 18});
    AddIcon(timer, Placement::At(anchor::kLeft, {16, 0}, Vec2(56)), Icon::Timer, 46, theme::kCyan);
    missions.txLastSec = AddLabel(timer, Placement::Inset(76, 6, 18, 6), "", {64, Typeface::Heavy});
    missions.goTimer = Hidden(timer);
}

// Over the park, dimmed: first the caption alone, then the score against the target.
void addResult(Widget& canvas, MissionManager& missions) {
    constexpr float kRim = 8;
    Widget& finish = AddVeil(canvas, "finish");
    missions.goFinish = Hidden(finish);

    // The box is 1.2 times as high as the letters, so 156 for a size of 130. The rim in navy keeps
    // the words readable over the park behind the veil.
    const auto caption = [&](const Words& words, float size, Color color, float y) -> Label& {
        return AddLabel(finish, Placement::At(anchor::kCenter, {0, y}, {1300, size * 1.2f}), words,
                        {size, Typeface::Heavy, color, anchor::kCenter, false, 1.3f, kRim, theme::kNavy});
    };
    // Both verdicts stand at the same height, because an attempt ends with one or the other.
    missions.goTxSuccess = caption({"CLEAR!", "クリア！"}, 130, theme::kGold, 250).Owner();
    missions.goTxFailed = caption({"FAILED", "失敗"}, 130, theme::kQuiet, 250).Owner();
    missions.txRecord = caption("", 170, theme::kCyan, 60);
    missions.txMisScore = caption("", 56, kWhite, -80);
    missions.btnNext = AddButton(finish, "MissionManager.btnNext",
                                 Placement::At(anchor::kCenter, {0, -250}, {460, theme::kButtonHeight}),
                                 {"NEXT", "次へ"}, Emphasis::Main);
    // These five get their own inactive state, apart from the veil's. Showing goFinish therefore
    // doesn't bring them up, and each has to be switched on when its turn comes. The loop reads
    // the handles, so it must stay below the lines that set them.
    for (Object* part : {missions.goTxSuccess.Get(), missions.goTxFailed.Get(), &missions.txRecord->Owner(),
                         &missions.txMisScore->Owner(), &missions.btnNext->Owner()})
        part->SetActive(false);
    // Left active on purpose, so that it is what appears first when goFinish is shown. It stands
    // at the same height as txRecord, so it has to go before the score comes.
    missions.goTxFinish = caption("FINISH!", 200, kWhite, 60).Owner();
}

// Builds the reward sheet: the EX gained and held at the left, and the trick table at the right.
// The numbers start empty, and tableTricks is appended to, so a second call for the same
// MissionManager would put new bars behind the old ones.
void addReward(Widget& canvas, MissionManager& missions) {
    const auto [veil, panel] = AddSheet(canvas, "missionReward", {1340, 880}, {"REWARD", "報酬"});
    missions.goExTrick = veil.Owner();

    Widget& gain = AddPlate(panel, "gain", Placement::At(anchor::kTopLeft, {56, -130}, {420, 300}),
                            {kWhite.WithAlpha(0.06f), kRadius});
    AddLabel(gain, Placement::At(anchor::kTop, {0, -24}, {380, 50}), {"EX EARNED", "獲得EX"},
             {32, Typeface::Bold, theme::kQuiet});
    missions.txAchieve =
        AddLabel(gain, Placement::At(anchor::kTop, {0, -80}, {380, 110}), "", {90, Typeface::Heavy, theme::kGold});
    AddLabel(gain, Placement::At(anchor::kBottom, {0, 62}, {380, 44}), {"EX HELD", "所持EX"},
             {28, Typeface::Bold, theme::kQuiet});
    missions.txHaveEx = AddLabel(gain, Placement::At(anchor::kBottom, {0, 16}, {380, 54}), "", {44, Typeface::Heavy});

    // The eight queued tricks, which the EX raises.
    Widget& table = panel.AddChild("tricks", Placement::Inset(510, 130, 56, 170));
    for (int k = 0; k < 8; ++k) {
        // Fills the left column from the top before the right one: k = 3 is the last at the left,
        // and k = 5 is column 1, row 1.
        const int column = k / 4, row = k % 4;
        // Each cell stretches over half the table, less 16, and is moved 8 outwards. The outer
        // edges stay flush with the table, and the 32 left over falls between the columns. The
        // table is 1340 - 510 - 56 = 774 wide, so each bar gets 371. A step of 124 for bars 110
        // high leaves 14 between the lines.
        Widget& cell =
            table.AddChild(fmt::format("MissionManager.tableTricks[{}]", k), {{column * 0.5f, 1},
                                                                              {column * 0.5f + 0.5f, 1},
                                                                              anchor::kTop,
                                                                              {column == 0 ? -8.f : 8.f, -row * 124.f},
                                                                              {-16, 110}});
        missions.tableTricks.emplace_back(MakeTrickBar(cell));
    }

    missions.btnAchieve = AddButton(panel, "MissionManager.btnAchieve",
                                    Placement::At(anchor::kBottom, {0, 46}, {520, theme::kButtonHeight}),
                                    {"GET EX", "EXを受け取る"}, Emphasis::Main);
    // Lies exactly where btnAchieve does and starts hidden, so that it can take over that place
    // once the other button is switched off.
    missions.btnEnd =
        AddButton(panel, "MissionManager.btnEnd", Placement::At(anchor::kBottom, {0, 46}, {520, theme::kButtonHeight}),
                  "OK", Emphasis::Main);
    Hidden(*missions.btnEnd);
}

void addTrickPrompt(Widget& canvas, MissionManager& missions) {
    const auto [veil, panel] = AddSheet(canvas, "toTrick", {1040, 600}, {"TRICKS", "トリック"});
    missions.goToTrick = veil.Owner();
    const Placement text = Placement::Inset(70, 130, 70, 180);
    const LabelStyle style{40, Typeface::Bold, kWhite, anchor::kCenter, true};
    // The two languages are separate objects in the same box, each with its line breaks set by
    // hand. Both are made active here, so one has to be switched off before the sheet is seen.
    missions.goTxToEn =
        AddLabel(
            panel, text,
            "Better tricks score more.\nGet new tricks with X and put them\nin your trick list. Open the list now?",
            style)
            .Owner();
    missions.goTxToJa =
        AddLabel(panel, text, "高得点のトリックを入手して\nトリックリストにセットしよう\nトリックリストを開きますか？",
                 style)
            .Owner();
    missions.btnToNo = AddButton(panel, "MissionManager.btnToNo",
                                 Placement::At(anchor::kBottomLeft, {70, 46}, {420, theme::kButtonHeight}),
                                 {"NO", "いいえ"}, Emphasis::Plain);
    missions.btnToYes = AddButton(panel, "MissionManager.btnToYes",
                                  Placement::At(anchor::kBottomRight, {-70, 46}, {420, theme::kButtonHeight}),
                                  {"YES", "はい"}, Emphasis::Main);
}

}  // namespace

void AddMissionList(Scene& scene, UIController& controller) {
    Canvas& canvas = AddCanvas(scene, "MissionCanvas", kPanelCanvas);
    // Made before the list, because the list's buttons are bound to it. Its handles are still
    // unset at that point; addPop sets them before this function returns, and so before a press
    // can reach Show. It sits on the canvas and not on its own sheet, so switching goPop off
    // leaves the component active.
    UIPopMissionPark& pop = canvas.Add<UIPopMissionPark>();
    addList(canvas, controller, pop);
    addPop(canvas, controller, pop);
}

// The MissionManager comes from the caller and is only filled in here, whereas AddMissionList
// makes its own components. The four parts hang from one full-screen root but are switched
// separately, through the handles stored in missions.
void AddMissionPlay(Scene& scene, UIController& controller, MissionManager& missions) {
    missions.uiController = controller;
    controller.missionManager = missions;

    Canvas& canvas = AddCanvas(scene, "MissionPlayCanvas", kHudCanvas);
    Widget& root = canvas.AddChild("mission", Placement::Fill());
    missions.txCountDown = addCountDown(root);
    addTimer(root, missions);
    addResult(root, missions);
    addReward(root, missions);
    addTrickPrompt(root, missions);
}

}  // namespace velmora
