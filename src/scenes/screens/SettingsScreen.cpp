/*
 * Builds the settings panel and, inside the same veil, two text sheets about the player's data,
 * then hands their parts to a UISetting component. The panel, the UISetting and the controller are
 * linked first, so the helpers that follow can fill the component's fields directly. Rows of
 * two-way switches stand at the top, and the buttons for the sheets and the player id at the
 * bottom. Nothing here reads or changes a setting: the code makes widgets and stores references to
 * them, and both sheets and the panel start hidden.
 */
#include "scenes/screens/SettingsScreen.h"

#include "game/ui/SmallWidgets.h"
#include "game/ui/UIController.h"
#include "game/ui/UISetting.h"
#include "scenes/screens/Theme.h"

namespace velmora {
namespace {

// Shared by the panel and both information sheets, so an opened sheet covers the panel exactly.
// The height is under the 950 at which AddSheet stops shifting a sheet down to make room for the
// header.
constexpr Vec2 kSheetSize(1040, 920);

// The English text comes first, then the Japanese. Neighbouring literals join into one string, so
// the comma between the two languages is what keeps them apart. The terms of use make several of
// the same statements; a change here usually needs one there.
const Words kPolicy{
    "Velmora asks for no name, address or account. You are known by a random player id, made on this device.\n\n"
    "Where the game is played online, other players see your display name, your outfit, and the parks and videos that "
    "you release. The service may record your visits to other parks and, rarely, an error report with your player id "
    "and the model of your device.\n\n"
    "The advertisements are the game's own placards. Nothing about you goes to an advertiser.",

    "Velmoraは氏名、住所、アカウントを求めません。プレイヤーは、この端末で作られたランダムなIDで識別されます。\n\n"
    "オンラインで遊ぶ場合、表示名、服装、公開したパークや動画は他のプレイヤーに表示されます。サービスは他のパークへの訪"
    "問や、"
    "まれにエラーの内容をIDや端末の機種とともに記録することがあります。\n\n"
    "広告はゲーム内の案内のみで、広告主に情報が送られることはありません。"};

const Words kAboutData{
    "Your progress, settings and park are saved on this device only, in the game's data folder.\n\n"
    "There is no backup online. To keep your save safe, or to move it to another device, copy the whole folder while "
    "the game is closed.\n\n"
    "Deleting the folder erases the save for good, and the next launch starts a new player.",

    "プレイデータ、設定、パークは、この端末のゲームのデータフォルダにのみ保存されます。\n\n"
    "オンラインのバックアップはありません。データを保管したり別の端末へ移したりするには、ゲームを終了してからフォルダご"
    "とコピーしてください。\n\n"
    "フォルダを削除するとデータは完全に消え、次の起動で新しいプレイヤーになります。"};

// One side of a switch: the name its widget gets, and the caption drawn on it.
struct Half {
    const char* name;
    Words caption;
};

// Rows are 100 high at a pitch of 112, so index 4 spans 578 to 678 from the panel's top. An index
// of 5 would end at 790, which is 130 above the bottom of the 920 panel and so among the buttons
// at 116 to 212.
UISetting::Switch addSwitch(Widget& panel, int index, Icon icon, const Words& title, const Half& first,
                            const Half& second) {
    using Switch = UISetting::Switch;
    // A half is as wide as the distance between the two centres, so the halves meet without a gap
    // or an overlap.
    constexpr Vec2 kHalf(Switch::kSecondX - Switch::kFirstX, 90);
    Widget& row = panel.AddChild("row", Placement::At(anchor::kTop, {0, -130 - 112 * index}, {900, 100}));
    AddIcon(row, Placement::At(anchor::kLeft, {}, Vec2(64)), icon, 52, theme::kQuiet);
    AddLabel(row, Placement::Inset(86, 0, 380, 0), title, {.size = 40, .align = anchor::kLeft});

    // A point without size, set so far left of the row's right edge that the second half, centred
    // on kSecondX, ends exactly at that edge.
    Widget& origin = row.AddChild("switch", Placement::At(anchor::kRight, {-Switch::kSecondX - kHalf.x / 2, 0}, {}));
    const auto at = [](float x, Vec2 size) { return Placement::At(anchor::kCenter, {x, 0}, size); };
    AddPlate(origin, "track", at((Switch::kFirstX + Switch::kSecondX) / 2, kHalf * Vec2(2, 1)),
             {kWhite.WithAlpha(0.1f), kInfinity});
    // Smaller than a half by 10 each way, which leaves a rim of 5 inside the track. It starts at
    // the origin and not on a chosen half; the returned Switch carries it along with the two
    // buttons.
    Widget& knob = AddPlate(origin, "knob", at(0, kHalf - 10.f), {Color::Hex(0x0aa5d6), kInfinity});

    const auto addHalf = [&](const Half& half, float x) -> ButtonUD& {
        Widget& widget = origin.AddChild(half.name, at(x, kHalf));
        AddLabel(widget, Placement::Fill(20), half.caption, {32, Typeface::Heavy});
        return widget.Add<ButtonUD>();
    };
    return {knob, addHalf(first, Switch::kFirstX), addHalf(second, Switch::kSecondX)};
}

void addSwitches(Widget& panel, UISetting& s) {
    s.lang = addSwitch(panel, 0, Icon::Language, {"Language", "言語"}, {"UISetting.btnLangEn", "English"},
                       {"UISetting.btnLangJa", "日本語"});
    s.sound = addSwitch(panel, 1, Icon::Speaker, {"Sound", "サウンド"}, {"UISetting.btnSoundOn", "ON"},
                        {"UISetting.btnSoundOff", "OFF"});
    s.bot = addSwitch(panel, 2, Icon::Robot, {"Bots", "ボット"}, {"UISetting.btnBotOn", "ON"},
                      {"UISetting.btnBotOff", "OFF"});
    s.mul = addSwitch(panel, 3, Icon::People, {"Multiplayer", "マルチプレイ"}, {"UISetting.btnMulOn", "ON"},
                      {"UISetting.btnMulOff", "OFF"});
    s.fps = addSwitch(panel, 4, Icon::Speed, {"Frame rate", "フレームレート"}, {"UISetting.btnFpsOn", "60"},
                      {"UISetting.btnFpsOff", "30"});
}

// Returns its object, and the button that leads to its web page.
std::pair<Object&, Button&> addInformation(Widget& parent, const Words& title, const Words& text,
                                           const char* detailName) {
    // The parent must be the settings veil, not its panel: a sheet's own veil fills its parent,
    // and inside the panel it would dim the panel alone.
    const auto [veil, panel] = AddSheet(parent, "information", kSheetSize, title);
    // Leaves a text area of 900 by 600 between the title and the button, and nothing here scrolls,
    // so longer texts have to fit in it.
    AddLabel(panel, Placement::Inset(70, 140, 70, 180), text,
             {.size = 33, .face = Typeface::Regular, .align = anchor::kTopLeft, .wraps = true, .lineSpacing = 1.4f});
    const Placement bottom = Placement::At(anchor::kBottom, {0, 46}, {560, theme::kButtonHeight});
    return {veil.Owner(),
            AddButton(panel, detailName, bottom, {"Read more on the web", "ウェブで詳しく見る"}, Emphasis::Plain)};
}

}  // namespace

void AddSettingsScreen(Scene& scene, UIController& controller) {
    const auto [veil, panel] =
        AddSheet(AddCanvas(scene, "SettingsCanvas", kPanelCanvas), "setting", kSheetSize, {"Settings", "設定"});
    UISetting& setting = veil.Add<UISetting>();
    setting.uiController = controller;
    controller.uiSetting = setting;
    addSwitches(panel, setting);

    const Words policy{"Privacy Policy", "プライバシーポリシー"};
    const Words data{"Your Data", "データの管理"};
    // Two buttons of 435 at 232 either side of the middle leave 29 between them and line up with
    // the 900 wide rows above.
    const auto at = [](float x) { return Placement::At(anchor::kBottom, {x, 116}, {435, 96}); };
    setting.btnPolicy = AddButton(panel, "UISetting.btnPolicy", at(-232), policy, Emphasis::Plain);
    setting.btnAboutData = AddButton(panel, "UISetting.btnAboutData", at(232), data, Emphasis::Plain);
    // The pair holds the sheet's whole object, veil included, and its web button; std::tie assigns
    // both fields in that order.
    std::tie(setting.goPolicy, setting.btnPolicyDetail) =
        addInformation(veil, policy, kPolicy, "UISetting.btnPolicyDetail");
    std::tie(setting.goAboutData, setting.btnAboutDataDetail) =
        addInformation(veil, data, kAboutData, "UISetting.btnAboutDataDetail");

    // Only a player whom the operator has told will tap the id five times.
    Widget& id = panel.AddChild("UISetting.btnCompensation", Placement::At(anchor::kBottom, {0, 14}, {400, 90}));
    setting.btnCompensation = id.Add<Button>();
    AddLabel(id, Placement::Inset(40, 0, 300, 0), "ID", {28, Typeface::Heavy, theme::kQuiet});
    setting.txId =
        AddLabel(id, Placement::Inset(110, 0, 20, 0), "", {30, Typeface::Regular, theme::kQuiet, anchor::kLeft});
}

}  // namespace velmora
