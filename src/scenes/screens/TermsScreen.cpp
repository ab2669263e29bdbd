/*
 * Builds the title screen that asks for consent to the terms: a shaded backdrop with the name, a
 * line of advice, and two buttons. The full text waits in a sheet over it, opened and closed
 * through its own object. AddTerms puts a UITerms on the canvas, fills in its references and
 * returns it, so the caller can reach the buttons and show the screen.
 */
#include "scenes/screens/TermsScreen.h"

#include "game/ui/UITerms.h"
#include "scenes/screens/Theme.h"

namespace velmora {
namespace {

// The text must fit the sheet's 1200 by 700 text area, as nothing here scrolls. Both languages
// number the same six points, so add or change a point in both.
const Words kTerms{
    "1. Velmora is free to play, and is offered as it is, without warranty.\n\n"
    "2. Your progress is kept on this device only, under a random player id. There is no account, and a save that is "
    "lost can't be restored.\n\n"
    "3. COIN, X and EX are earned by playing. They have no value outside the game.\n\n"
    "4. Where the game is played online, other players see your display name, your outfit and whatever park or video "
    "you choose to release. Do not share anything hateful, indecent or personal.\n\n"
    "5. An online service may record your visits to other parks, and now and then an error report, with your player id "
    "and the model of your device.\n\n"
    "6. Real skateboarding hurts more. Wear a helmet.",

    "1. Velmoraは無料で遊べます。現状のまま提供され、保証はありません。\n\n"
    "2. "
    "プレイデータはランダムなプレイヤーIDとともに、この端末にのみ保存されます。アカウントはなく、失われたデータは復元で"
    "きません。\n\n"
    "3. COIN、X、EXはプレイで獲得するもので、ゲームの外での価値はありません。\n\n"
    "4. "
    "オンラインで遊ぶ場合、表示名、服装、公開したパークや動画は他のプレイヤーに表示されます。誹謗中傷、わいせつな内容、"
    "個人情報は公開しないでください。\n\n"
    "5. "
    "オンラインサービスは、他のパークへの訪問や、まれにエラーの内容を、プレイヤーIDや端末の機種とともに記録することがあ"
    "ります。\n\n"
    "6. 本物のスケートボードは転ぶと痛いです。ヘルメットを着用しましょう。"};

void addTitle(Widget& screen) {
    // Nearly clear at the top and dark at the bottom, so the scene behind stays visible while the
    // white advice and buttons stand out.
    AddPlate(screen, "shade", Placement::Fill(),
             {.color = theme::kNavy.WithAlpha(0.05f), .bottom = theme::kNavy.WithAlpha(0.85f)});
    AddIcon(screen, Placement::At(anchor::kCenter, {0, 350}, {190, 190}), Icon::Skateboard, 170);
    AddLabel(screen, Placement::At(anchor::kCenter, {0, 150}, {1300, 240}), "VELMORA",
             {.size = 200, .face = Typeface::Heavy, .outline = 9, .outlineColor = Color::Hex(0x0b2147)});
}

// At a height of 1000 the sheet is past AddSheet's limit of 950 and is centred, without the shift
// for a header.
void addText(Widget& screen, UITerms& terms) {
    const auto [veil, panel] = AddSheet(screen, "popTerms", {1340, 1000}, {"Terms of Use", "利用規約"});
    terms.goPopTerms = veil.Owner();
    AddLabel(panel, Placement::Inset(70, 130, 70, 170), kTerms,
             {.size = 32, .face = Typeface::Regular, .align = anchor::kTopLeft, .wraps = true});
    terms.btnTermsEnd =
        AddButton(panel, "UITerms.btnTermsEnd", Placement::At(anchor::kBottom, {0, 40}, {380, theme::kButtonHeight}),
                  {"Close", "閉じる"}, Emphasis::Plain);
}

}  // namespace

UITerms& AddTerms(Scene& scene) {
    Canvas& screen = AddCanvas(scene, "TermsCanvas", kTermsCanvas);
    // Hides the canvas before UITerms is added, so the component joins an inactive object. The
    // sheet is hidden separately, and showing the canvas does not open it.
    Hidden(screen);
    // Stops touches beside the buttons from reaching the canvases underneath.
    screen.blocksTouches = true;
    UITerms& terms = screen.Add<UITerms>();
    addTitle(screen);

    AddLabel(screen, Placement::At(anchor::kBottom, {0, 290}, {1300, 60}),
             {"Please read the terms of use before you ride.", "はじめる前に利用規約をご確認ください。"}, {38});
    // Buttons of 480 at 265 either side of the middle leave a gap of 50. They end 256 above the
    // bottom, below the advice at 290.
    const auto at = [](float x) { return Placement::At(anchor::kBottom, {x, 140}, {480, 116}); };
    terms.btnTerms = AddButton(screen, "UITerms.btnTerms", at(-265), {"Terms of Use", "利用規約"}, Emphasis::Plain);
    terms.btnAccept =
        AddButton(screen, "UITerms.btnAccept", at(265), {"Accept and ride", "同意してはじめる"}, Emphasis::Main);
    addText(screen, terms);
    return terms;
}

}  // namespace velmora
