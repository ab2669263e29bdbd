/*
 * Builds what is on screen while skating: a HUD canvas with buttons, scores, awards, player bars,
 * chat and mission parts, and a second canvas for the two sticks. The widgets are made once and
 * mostly hidden, and references to them go into UISkate, which sits on the HUD canvas. The
 * controller gets the menu button, the sticks and the HUD's root, while the progress manager gets
 * both canvases to switch on and off. Groups are nested so that hiding a parent takes its children
 * along. The helpers depend on fields set before them, so the order of calls matters.
 */
#include "scenes/screens/SkateScreen.h"

#include <fmt/core.h>

#include "engine/widgets/Picture.h"
#include "engine/widgets/Stick.h"
#include "game/modes/ProgressManager.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"
#include "game/ui/UIFlashMenu.h"
#include "game/ui/UIPlayerBar.h"
#include "game/ui/UISkate.h"
#include "scenes/screens/Theme.h"

namespace velmora {
namespace {

constexpr Vec2 kStickCenter(240, 220);  // from the bottom corner
// The ring's radius is 145, so with its centre 240 from the side it starts 95 from the screen's
// edge.
constexpr float kStickSize = 290;
constexpr float kStickReach = 95;
constexpr float kPillRadius = 18;

// What addSticks passes on: the ring goes to the controller, the button to the HUD and the touch
// area to the dialog.
struct StickParts {
    Widget& base;
    ButtonUD& button;
    Object& touchArea;
};

// Stacks a stick from the ring up: plate, outline, wider touch area, knob, and at last the Stick
// and ButtonUD components on the ring itself. The key is optional, and without one the button gets
// std::nullopt.
StickParts addStick(Canvas& canvas, const char* name, Vec2 corner, const StickOptions& options, std::optional<Key> key,
                    Color knobColor, Icon icon, const Words& caption) {
    // The centre is given for the left corner; the right one needs x negated, so (240, 220)
    // becomes (-240, 220).
    const Vec2 center = kStickCenter * Vec2(corner == anchor::kBottomLeft ? 1 : -1, 1);
    Widget& base = AddPlate(canvas, name, Placement::CenteredAt(corner, center, Vec2(kStickSize)),
                            {theme::kNavy.WithAlpha(0.3f), kInfinity});
    // A second plate on the same widget: the first fills the disc, this one draws its outline.
    base.Add<Plate>(PlateStyle{kWhite.WithAlpha(0.5f), kInfinity, /*stroke=*/3});

    // A thumb need not find the ring exactly.
    Widget& touchArea = base.AddChild("touchArea", Placement::Fill(-75));
    // The negative inset adds 75 on each side, which makes a square of 440. Round the centre at
    // (240, 220) it reaches from 20 to 460 from the side and from the screen's bottom up to 440.
    touchArea.blocksTouches = true;

    Widget& knob = AddPlate(base, "knob", Placement::At(anchor::kCenter, {}, Vec2(156)),
                            {knobColor, kInfinity, 0, knobColor.Shaded(0.86f)});
    AddIcon(knob, Placement::At(anchor::kCenter, {0, 22}, Vec2(70)), icon, 66, theme::kNavy);
    AddLabel(knob, Placement::At(anchor::kCenter, {0, -28}, {116, 34}), caption, {28, Typeface::Heavy, theme::kNavy});

    base.Add<Stick>(options).knob = knob;
    return {base, base.Add<ButtonUD>(key), touchArea.Owner()};
}

// Needs controller.dialog to be set already, since it is dereferenced below to take the touch
// areas.
void addSticks(Canvas& canvas, UISkate& hud, UIController& controller) {
    // The sticks get separate axis names and pad sticks, so that their input can be told apart.
    // They also differ in following the finger, so their options can't be shared.
    const StickParts push =
        addStick(canvas, "UISkate.btnPush", anchor::kBottomLeft,
                 {"Horizontal", "Vertical", kStickReach, /*followsFinger=*/false, PadStick::Left, /*padPresses=*/true},
                 std::nullopt, kWhite.WithAlpha(0.9f), Icon::Up, {"PUSH", "プッシュ"});
    const StickParts ollie =
        addStick(canvas, "UISkate.btnOllie", anchor::kBottomRight,
                 {"HorizontalOllie", "VerticalOllie", kStickReach, /*followsFinger=*/true, PadStick::Right},
                 Key::Action, theme::kCyan.WithAlpha(0.92f), Icon::Skateboard, {"OLLIE", "オーリー"});
    hud.btnPush = push.button;
    hud.btnOllie = ollie.button;
    controller.rectUiJoyStick = push.base;
    controller.rectUiJoyStickOllie = ollie.base;
    controller.dialog->goExtJoyL = push.touchArea;
    controller.dialog->goExtJoyR = ollie.touchArea;
}

// No font has a board on two wheels, so it is drawn here.
Button& addManualButton(Widget& parent, const char* name, const Placement& placement, float tilt,
                        const Words& caption) {
    // AddRoundButton already adds the Button component, which is fetched again at the end. The
    // board takes the place and size that AddIconButton gives an icon, so it lines up with its
    // neighbours.
    Widget& button = AddRoundButton(parent, name, placement, caption);
    Widget& board = button.AddChild("board", Placement::At(anchor::kCenter, {0, 15}, Vec2(60)));
    // Deck and wheels are children of the board and turn with it. The drawing is symmetrical, so
    // the callers' tilts of -22 and 22 degrees give mirror images.
    board.Owner().SetLocalEulerAngles({0, 0, tilt});
    AddPlate(board, "deck", Placement::At(anchor::kCenter, {0, 5}, {66, 8}), {kWhite, kInfinity});
    for (const float x : {-18.f, 18.f})
        AddPlate(board, "wheel", Placement::At(anchor::kCenter, {x, -8}, Vec2(13)), {kWhite, kInfinity});
    return button.Owner().Require<Button>();
}

void addButtons(Widget& root, UISkate& hud) {
    // Holds the buttons that can be hidden together through goOthers. The menu button hangs on the
    // root instead, so it stays when these go.
    Widget& others = root.AddChild("others", Placement::Fill());
    hud.goOthers = others.Owner();

    Widget& corner = others.AddChild("corner", Placement::Fill());
    // With the menu button at -44, the row continues leftwards in steps of 144: -188, -332, -476.
    hud.btnReturn = AddIconButton(corner, "UISkate.btnReturn",
                                  Placement::At(anchor::kTopRight, {-188, -40}, Vec2(theme::kRoundButton)), Icon::Flag,
                                  {"RETURN", "リスタート"});
    hud.btnReplay = AddIconButton(corner, "UISkate.btnReplay",
                                  Placement::At(anchor::kTopRight, {-332, -40}, Vec2(theme::kRoundButton)),
                                  Icon::Replay, {"REPLAY", "リプレイ"});
    hud.btnChat = AddIconButton(corner, "UISkate.btnChat",
                                Placement::At(anchor::kTopRight, {-476, -40}, Vec2(theme::kRoundButton)), Icon::Chat,
                                {"CHAT", "チャット"});  // in a shared room only
    // Chat is the last in the row, so hiding it leaves no gap between the others.
    Hidden(*hud.btnChat);

    // On an arc round the ollie stick, within the right thumb's reach.
    Widget& modes = others.AddChild("modes", Placement::Fill());
    // Degrees run counterclockwise from the right, round the stick's centre. At 92 the offset is
    // about (-10, 290), which puts the button's centre at (-250, 510) from the corner. The four
    // regular buttons are 29 degrees apart, or about 145 units from centre to centre.
    const auto onArc = [](float degrees) {
        const Vec2 way(std::cos(Radians(degrees)), std::sin(Radians(degrees)));
        return Placement::CenteredAt(anchor::kBottomRight, kStickCenter * Vec2(-1, 1) + way * 290.f,
                                     Vec2(theme::kRoundButton));
    };
    hud.btnRun = AddIconButton(modes, "UISkate.btnRun", onArc(63), Icon::Run, {"RUN", "走る"});
    hud.btnCoffin = AddIconButton(modes, "UISkate.btnCoffin", onArc(92), Icon::LieDown, {"COFFIN", "コフィン"});
    hud.btnNoseManual = addManualButton(modes, "UISkate.btnNoseManual", onArc(121), -22, {"NOSE", "ノーズ"});
    hud.btnTailManual = addManualButton(modes, "UISkate.btnTailManual", onArc(150), 22, {"MANUAL", "マニュアル"});
    // At 106 degrees this falls between COFFIN and NOSE, about 71 and 76 units from their centres.
    // It takes their room and so starts hidden; show it in place of the others, not beside them.
    hud.btnSkateBack =
        AddIconButton(modes, "UISkate.btnSkateBack", onArc(106), Icon::Skateboard, {"SKATE", "スケート"});
    Hidden(*hud.btnSkateBack);

    // Stands above the arc, whose highest button centre is at about 510. As a child of modes it
    // disappears with the mode buttons.
    Widget& hint = AddPlate(modes, "howOllie", Placement::At(anchor::kBottomRight, {-44, 582}, {500, 126}),
                            {theme::kGlass, kPillRadius});
    AddIcon(hint, Placement::At(anchor::kLeft, {22, 0}, Vec2(70)), Icon::Swipe, 64, theme::kCyan);
    AddLabel(hint, Placement::Inset(108, 14, 20, 14),
             {"Hold OLLIE and let go to jump.\nSlide sideways to spin,\nup or down to flip.",
              "オーリーを押して離すとジャンプ\n左右にずらすとスピン\n上下にずらすと宙返り"},
             {.size = 27, .align = anchor::kLeft});
    hud.goHowOllie = Hidden(hint);
}

// Puts the button in the corner and a flashing ring round it. The ring is a child of the button,
// so it moves and hides with it.
void addMenuButton(Widget& root, UISkate& hud, UIController& controller) {
    const Placement corner = Placement::At(anchor::kTopRight, {-44, -40}, Vec2(theme::kRoundButton));
    controller.BtnMenu = AddIconButton(root, "UIController.BtnMenu", corner, Icon::Menu, {"MENU", "メニュー"});
    // Reaches 12 beyond the button on every side, and its stroke of 14 leaves the middle open.
    Widget& halo = AddPlate(controller.BtnMenu->Owner().Require<Widget>(), "flash", Placement::Fill(-12),
                            {theme::kGold, kInfinity, /*stroke=*/14});
    // The component sits on the halo's own object, so the ring and its UIFlashMenu are switched on
    // and off as one.
    hud.FlashMenu = halo.Add<UIFlashMenu>();
    Hidden(halo);
}

// A strip in the left column, `top` from its top, hidden until the HUD has something to put on it.
Widget& addStrip(Widget& column, const char* name, float top, Vec2 size, Color color = theme::kGlass) {
    Widget& strip = AddPlate(column, name, Placement::At(anchor::kTopLeft, {0, -top}, size), {color, kPillRadius});
    Hidden(strip);
    return strip;
}

// The strips are stacked with gaps of 8: score from 0 to 116, trick from 124 to 188, next from 196
// to 246. The awards follow at 280, so a taller strip here means moving the ones below it.
void addScore(Widget& column, UISkate& hud) {
    hud.rectScore = addStrip(column, "score", 0, {300, 116});
    hud.txScore = AddLabel(*hud.rectScore, Placement::Fill(), "", {88, Typeface::Heavy});
    hud.rectTrickName = addStrip(column, "trick", 124, {300, 64});
    hud.txTrick = AddLabel(*hud.rectTrickName, Placement::Fill(), "", {38});
    hud.rectTrickNameNext = addStrip(column, "next", 196, {300, 50});
    hud.txTrickNext =
        AddLabel(*hud.rectTrickNameNext, Placement::Fill(), "", {28, Typeface::Bold, Color::Hex(0xd5e2f2)});

    // Beside the multiplier, however wide that is.
    Widget& smooth =
        AddPlate(*hud.rectTrickName, "smooth", {anchor::kRight, anchor::kRight, anchor::kLeft, {10, 0}, {210, 64}},
                 {theme::kGold, kPillRadius});
    AddLabel(smooth, Placement::Fill(8), "SMOOTH", {34, Typeface::Heavy, theme::kNavy});
    // As a child of the trick strip it shows only while that strip does. Its left edge hangs 10
    // beyond the strip's right edge: if the strip grows from 300 to 400, this starts at 410.
    hud.goSmooth = Hidden(smooth);
}

// Two strips below the scores, from 280 to 404 and from 412 to 588, hidden separately since each
// has its own field in the HUD.
void addAwards(Widget& column, UISkate& hud) {
    Widget& ex = addStrip(column, "ex", 280, {420, 124});
    hud.goEx = ex.Owner();
    hud.txEx = AddLabel(ex, Placement::Inset(26, 10, 26, 48), "", {54, Typeface::Heavy, theme::kGold, anchor::kLeft});
    hud.txExDetail = AddLabel(ex, Placement::Inset(26, 74, 26, 14), "", {.size = 26, .align = anchor::kLeft});

    Widget& level = addStrip(column, "level", 412, {420, 176});
    hud.goLv = level.Owner();
    hud.txLvTrick = AddLabel(level, Placement::At(anchor::kTop, {0, -14}, {380, 46}), "", {32, Typeface::Heavy});
    // Lays out a before and after table round the arrow: old values at x -110 in white, new ones
    // at 110 in cyan, with the level on the upper line and its score on the lower.
    const auto cell = [&](float x, float y, float size, Color color) -> Label& {
        return AddLabel(level, Placement::At(anchor::kCenter, {x, y}, {150, 50}), "", {size, Typeface::Heavy, color});
    };
    hud.txLvBefor = cell(-110, -2, 40, kWhite);
    hud.txLvAfter = cell(110, -2, 40, theme::kCyan);
    hud.txLvScoreBefor = cell(-110, -50, 28, kWhite);
    hud.txLvScoreAfter = cell(110, -50, 28, theme::kCyan);
    AddIcon(level, Placement::At(anchor::kCenter, {0, -24}, Vec2(56)), Icon::ArrowForward, 48, theme::kGold);
}

void addMissionParts(Widget& root, UISkate& hud) {
    Widget& record =
        AddPlate(root, "missionRecord", Placement::At(anchor::kTop, {0, -40}, {320, 96}), {theme::kGlass, kPillRadius});
    // Starts with a zero, so the record has something to show even if it appears before a score is
    // written.
    hud.txScoreMis = AddLabel(record, Placement::Fill(12), "0", {64, Typeface::Heavy, theme::kGold});
    hud.goScoreMis = Hidden(record);

    // Its soft top edge lies above the widget itself.
    Widget& fog = AddPlate(root, "fallFog", Placement::Inset(0, 1500, 0, -500), {kWhite});
    AddPlate(fog, "edge", {anchor::kTopLeft, anchor::kTopRight, anchor::kBottom, {}, {0, 400}},
             {.color = kWhite.WithAlpha(0), .bottom = kWhite});
    // The top inset of 1500 and the bottom one of -500 put the fog below the screen. On a canvas
    // 1080 high it lies 420 to 500 under the lower edge, and its soft edge of 400 still ends 20
    // under it. Nothing shows until this rectangle is moved or resized.
    hud.rectFallFog = fog;
    Hidden(fog);
}

// The room's players down the left edge, where the scores stand when riding alone; those then stand beside them.
constexpr Vec2 kColumnCorner(44, -40);
// A pitch of 96 leaves 8 between bars of 88.
constexpr Vec2 kBar(330, 88);
constexpr float kBarPitch = 96;

// Fills slot k of the HUD's bars, so k must stay below UISkate::kPlayerBars. The bar hangs k
// pitches down the column: k = 2 starts at 192.
void addPlayerBar(Widget& column, UISkate& hud, int k) {
    Widget& plate = AddPlate(column, fmt::format("UISkate.uiPlayerBars[{}]", k),
                             Placement::At(anchor::kTopLeft, {0, -k * kBarPitch}, kBar), {theme::kGlass, kPillRadius});
    UIPlayerBar& bar = plate.Add<UIPlayerBar>();
    hud.uiPlayerBars[k] = bar;
    Hidden(plate);

    // The outline of a head stands in until the picture has come, or if it never does.
    Widget& frame = AddPlate(plate, "face", Placement::At(anchor::kLeft, {10, 0}, Vec2(68)),
                             {kWhite.WithAlpha(0.14f), kPillRadius - 6});
    AddIcon(frame, Placement::Fill(), Icon::Person, 52, theme::kQuiet);
    // Lies over the outline, inset by 3 so that the frame stays visible as a rim.
    bar.imgFace = frame.AddChild("picture", Placement::Fill(3)).Add<Picture>();
    // The right inset of 48 keeps the name clear of the microphone, which takes 12 + 34 = 46. The
    // bottom inset of 46 ends it where the chat bubble begins, 8 + 38 from the bottom.
    bar.txName = AddLabel(plate, Placement::Inset(92, 8, 48, 46), "", {28, Typeface::Bold, kWhite, anchor::kLeft});
    bar.goVcon =
        Hidden(AddIcon(plate, Placement::At(anchor::kTopRight, {-12, -8}, Vec2(34)), Icon::Mic, 30, theme::kCyan));

    // Under the name, as wide as what it says.
    Widget& bubble =
        AddPlate(plate, "chat", Placement::At(anchor::kBottomLeft, {88, 8}, {120, 38}), {kWhite, kPillRadius});
    bar.rectChatBg = bubble;
    bar.txChat = AddLabel(bubble, Placement::Fill(), "", {24, Typeface::Bold, theme::kNavy});
    bar.goBarChat = Hidden(bubble);
}

void addPlayers(Widget& root, UISkate& hud) {
    Widget& column = root.AddChild("players", Placement::At(anchor::kTopLeft, kColumnCorner, {}));
    for (int k = 0; k < UISkate::kPlayerBars; ++k) addPlayerBar(column, hud, k);

    // Takes the very place of the first bar, so it is meant for when no bar is shown.
    Widget& alone =
        AddPlate(column, "UISkate.ccon", Placement::At(anchor::kTopLeft, {}, kBar), {theme::kGlass, kPillRadius});
    AddIcon(alone, Placement::At(anchor::kLeft, {14, 0}, Vec2(60)), Icon::Person, 54, theme::kCyan);
    AddLabel(alone, Placement::Inset(86, 8, 16, 8), {"Nobody else here yet", "まだ誰もいません"},
             {.size = 26, .align = anchor::kLeft});
    hud.ccon = Hidden(alone);

    // Two empty markers without size, which give the HUD a position for the scores in either case.
    // In a room they start at 44 + 330 + 24 = 398 from the left, just past the bars.
    hud.rectPosScoreDef = root.AddChild("scoreAlone", Placement::At(anchor::kTopLeft, kColumnCorner, {}));
    hud.rectPosScoreMul =
        root.AddChild("scoreInRoom", Placement::At(anchor::kTopLeft, kColumnCorner + Vec2(kBar.x + 24, 0), {}));
}

// Friendly and short, so that a bubble stays within its bar.
const Words kPhrases[] = {
    {"Hi!", "こんにちは！"}, {"Nice!", "ナイス！"},        {"Let's go!", "いくぞ！"}, {"Thanks!", "ありがとう！"},
    {"Sorry!", "ごめん！"},  {"So cool!", "かっこいい！"}, {"Again!", "もう一回！"},  {"See you!", "またね！"},
};

// Builds the phrase sheet. A phrase's index in kPhrases is also its button's index in aryBtnMes
// and in the widget's name, so reordering the phrases changes what an index means.
void addChat(Widget& root, UISkate& hud) {
    const auto [veil, panel] = AddSheet(root, "UISkate.GoInputChat", {900, 600}, {"Say", "ひとこと"});
    hud.GoInputChat = veil.Owner();
    Widget& close = AddPlate(panel, "UISkate.btnInputClose", Placement::At(anchor::kTopRight, {-30, -30}, Vec2(80)),
                             {kWhite.WithAlpha(0.14f), kInfinity});
    AddIcon(close, Placement::Fill(), Icon::Close, 46);
    hud.btnInputClose = close.Add<Button>();

    constexpr Vec2 kPhrase(380, theme::kButtonHeight);
    constexpr Vec2 kPitch(410, 116);
    for (int k = 0; k < static_cast<int>(std::size(kPhrases)); ++k) {
        const int line = k / 2;
        // Two columns at x -205 and 205, and four lines centred on y -50 to clear the title. For k
        // = 5 the line is 2 and the column the right one, giving (205, -108). The 1.5 suits four
        // lines: with ten phrases the fifth line would be centred at -340, outside a panel that
        // ends at -300.
        const Vec2 at((k % 2 - 0.5f) * kPitch.x, -(line - 1.5f) * kPitch.y - 50);
        hud.aryBtnMes.emplace_back(AddButton(panel, fmt::format("UISkate.aryBtnMes[{}]", k),
                                             Placement::At(anchor::kCenter, at, kPhrase), kPhrases[k],
                                             Emphasis::Plain));
    }
}

// Between the sticks, clear of their touch areas even at 4:3, and below the skater.
void addReconnect(Widget& root, UISkate& hud) {
    // The sticks' touch areas end 460 from either side, so at equal canvas scale a button of 440
    // needs a width of at least 1360 to stay clear of them.
    hud.btnReconnect = AddButton(root, "UISkate.btnReconnect", Placement::At(anchor::kBottom, {0, 40}, {440, 104}),
                                 {"Reconnect", "再接続"}, Emphasis::Main);
    Widget& button = hud.btnReconnect->Owner().Require<Widget>();
    AddIcon(button, Placement::At(anchor::kLeft, {30, 0}, Vec2(56)), Icon::WifiOff, 48, theme::kNavy);
    Hidden(*hud.btnReconnect);
}

}  // namespace

// The controller's dialog must exist before this call, because addSticks writes to it.
void AddSkateScreen(Scene& scene, UIController& controller, ProgressManager& progress) {
    Canvas& canvas = AddCanvas(scene, "SkateCanvas", kHudCanvas);
    UISkate& hud = canvas.Add<UISkate>();
    Widget& root = canvas.AddChild("SkateUI", Placement::Fill());
    // UISkate sits on the canvas and not on this root, so the HUD can be hidden through the root
    // without deactivating the object that runs it.
    controller.goUiOnSkate = root.Owner();
    progress.goCanvasSkate = Hidden(canvas);

    addMissionParts(root, hud);
    addButtons(root, hud);
    addMenuButton(root, hud, controller);
    // Must be set before addScore and addAwards, which get it dereferenced. The corner equals
    // kColumnCorner, the place of the scoreAlone marker; keep the two the same.
    hud.rectAllScore = root.AddChild("scores", Placement::At(anchor::kTopLeft, {44, -40}, {}));
    addScore(*hud.rectAllScore, hud);
    addAwards(*hud.rectAllScore, hud);
    addPlayers(root, hud);
    addChat(root, hud);
    addReconnect(root, hud);

    // The sticks have a canvas of their own, so they keep their own drawing order and can be
    // hidden apart from the HUD.
    Canvas& sticks = AddCanvas(scene, "StickCanvas", kSticksCanvas);
    addSticks(sticks, hud, controller);
    progress.goCanvasJoy = Hidden(sticks);
}

}  // namespace velmora
