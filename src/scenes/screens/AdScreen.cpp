/*
 * Builds a canvas with a banner strip and a full-screen placard, and keeps both in step with the
 * ads that HouseAds reports. AddAdScreen creates the widgets and hands them to AdPlacards, which
 * asks HouseAds for the current ads each time it animates and shows, hides or sizes the widgets to
 * match. The close buttons work the other way: they change the state in HouseAds and leave the
 * widgets alone.
 */
#include "scenes/screens/AdScreen.h"

#include "game/ui/UIController.h"
#include "game/ui/UIPlayerBar.h"
#include "game/ui/UISkate.h"
#include "game/ui/ads/AdMobReward.h"
#include "game/ui/ads/AdmobBanner.h"
#include "scenes/screens/Theme.h"
#include "services/ads/HouseAds.h"

namespace velmora {
namespace {

constexpr Color kDusk = Color::Hex(0x0d2f5e);

// Shows whatever HouseAds has on show.
class AdPlacards : public Component {
public:
    Handle<Widget> banner, scores, players;
    Handle<Object> fullScreen;
    Handle<Widget> watched;
    // Holds one entry per message, added by addMessage; showFullScreen turns on the one whose kind
    // matches the ad.
    std::vector<std::pair<AdKind, Handle<Object>>> messages;

private:
    void onAnimate() override {
        showBanner(HouseAds::Current().Banner());
        showFullScreen(HouseAds::Current().FullScreen());
    }

    // The score and the players step down from under the banner. On a tablet, where it spans the screen, the buttons
    // already have.
    void showBanner(const BannerAd* ad) {
        banner->Owner().SetActive(ad != nullptr);
        if (ad) banner->size.x = ad->width;
        const float drop = ad ? BannerAd::kHeight : 0;
        // Only a change moves the widgets. For a banner 100 high, the step is 100 when it appears,
        // 0 on later frames and -100 when it goes, which brings them back to where they were.
        const float step = drop - std::exchange(scoresDrop_, drop);
        scores->position.y -= step;
        players->position.y -= step;
    }

    void showFullScreen(const FullScreenAd* ad) {
        fullScreen->SetActive(ad != nullptr);
        // The messages can stay as they are, since they are hidden along with the screen, and
        // below this line the ad must not be null.
        if (!ad) return;
        for (const auto& [kind, message] : messages) message->SetActive(kind == ad->kind);
        // The right anchor moves across a run of 700, and the plate overhangs it by 10 at each
        // end: progress 0 gives a width of 20, 0.5 gives 370 and 1 gives the track's full 720.
        watched->anchorMax.x = HouseAds::Current().VideoProgress();
    }

    float scoresDrop_ = 0;
};

void addAdMark(Widget& parent, const Placement& placement, float textSize) {
    Widget& mark = AddPlate(parent, "mark", placement, {theme::kQuiet, textSize * 0.3f, /*stroke=*/2});
    AddLabel(mark, Placement::Fill(3), {"AD", "広告"}, {textSize, Typeface::Bold, theme::kQuiet});
}

// The icon is sized from placement.size.x, so the placement needs a fixed size: 66 gives an icon
// of 42.24, and 220 one of 140.8.
void addBadge(Widget& parent, const Placement& placement, Icon icon, Color color) {
    Widget& badge = AddPlate(parent, "badge", placement, {color, kInfinity, 0, color.Shaded(0.82f)});
    AddIcon(badge, Placement::Fill(), icon, placement.size.x * 0.64f, theme::kNavy);
}

Button& addCloseButton(Widget& parent, const char* name, const Placement& placement) {
    Widget& button = AddPlate(parent, name, placement, {kWhite.WithAlpha(0.14f), kInfinity});
    AddIcon(button, Placement::Fill(), Icon::Close, placement.size.x * 0.56f);
    return button.Add<Button>();
}

void addBanner(Canvas& canvas, AdPlacards& placards) {
    // showBanner replaces the width of 0 with the ad's own while there is one.
    Widget& banner = canvas.AddChild("banner", Placement::At(anchor::kTopLeft, {}, {0, BannerAd::kHeight}));
    placards.banner = banner;
    Hidden(banner);

    Widget& strip = AddPlate(banner, "strip", Placement::Inset(10, 10, 10, 0), {kDusk, 18, 0, theme::kPanel});
    addBadge(strip, Placement::At(anchor::kLeft, {16, 0}, Vec2(66)), Icon::Skateboard, theme::kCyan);
    AddLabel(strip, Placement::Inset(98, 8, 160, 44), "VELMORA", {34, Typeface::Heavy, kWhite, anchor::kLeft});
    AddLabel(strip, Placement::Inset(98, 50, 160, 10),
             {"Every rail is an invitation.", "レールを見たら、乗ってみよう。"},
             {24, Typeface::Bold, theme::kQuiet, anchor::kLeft});
    addAdMark(strip, Placement::At(anchor::kRight, {-94, 0}, {58, 32}), 19);
    // The click asks HouseAds afresh, because the banner may have gone or changed since this
    // button was made.
    addCloseButton(strip, "AdPlacards.btnCloseBanner", Placement::At(anchor::kRight, {-14, 0}, Vec2(66)))
        .onClick.Add(&placards, [] {
            if (BannerAd* ad = HouseAds::Current().Banner()) ad->isVisible = false;
        });
}

Widget& addMessage(Widget& screen, AdPlacards& placards, AdKind kind, const Words& headline, const Words& detail) {
    // The messages lie on top of one another, each filling the screen, so showFullScreen has to
    // choose one. The widget is returned so that the caller can add to it, as the rewarded message
    // does with its video bar.
    Widget& message = screen.AddChild("message", Placement::Fill());
    placards.messages.emplace_back(kind, message.Owner());
    AddLabel(message, Placement::At(anchor::kCenter, {0, -120}, {1240, 80}), headline,
             {58, Typeface::Heavy, theme::kCyan});
    AddLabel(message, Placement::At(anchor::kCenter, {0, -196}, {1240, 56}), detail,
             {36, Typeface::Bold, theme::kQuiet});
    return message;
}

void addVideoBar(Widget& message, AdPlacards& placards) {
    Widget& track = AddPlate(message, "track", Placement::At(anchor::kBottom, {0, 180}, {720, 20}),
                             {kWhite.WithAlpha(0.14f), kInfinity});
    // At its shortest it is still a whole dot.
    placards.watched = AddPlate(track.AddChild("run", Placement::Fill(10)), "watched", Placement::Fill(-10),
                                {theme::kGold, kInfinity});
    AddLabel(message, Placement::At(anchor::kBottom, {0, 104}, {1000, 56}),
             {"Watch to the end for +50 EX", "最後まで見ると +50 EX"}, {36, Typeface::Heavy, theme::kGold});
}

void addFullScreen(Canvas& canvas, AdPlacards& placards) {
    Widget& screen = AddPlate(canvas, "fullScreen", Placement::Fill(), {.color = kDusk, .bottom = theme::kNavy});
    // Touches must not reach the screens behind while an ad covers them.
    screen.blocksTouches = true;
    placards.fullScreen = Hidden(screen);

    addAdMark(screen, Placement::At(anchor::kTopLeft, {56, -66}, {100, 52}), 30);
    addBadge(screen, Placement::At(anchor::kCenter, {0, 270}, Vec2(220)), Icon::Skateboard, theme::kCyan);
    AddLabel(screen, Placement::At(anchor::kCenter, {0, 50}, {1200, 190}), "VELMORA", {156, Typeface::Heavy});

    addMessage(screen, placards, AdKind::Interstitial, {"Go faster. Go higher.", "もっと速く、もっと高く。"},
               {"Speed, height, distance and spin all multiply your score.",
                "スピード、高さ、距離、スピンでスコアの倍率が上がります。"});
    addMessage(screen, placards, AdKind::AppOpen, {"Welcome back.", "おかえりなさい。"},
               {"Your board is right where you left it.", "ボードはそのまま、あなたを待っています。"});
    addVideoBar(
        addMessage(screen, placards, AdKind::Rewarded, {"Every line counts.", "滑った分だけ、うまくなる。"},
                   {"Riding earns EX, and levels up your tricks.", "滑るとEXがたまり、トリックのレベルも上がります。"}),
        placards);

    addCloseButton(screen, "AdPlacards.btnClose", Placement::At(anchor::kTopRight, {-44, -40}, Vec2(104)))
        .onClick.Add(&placards, [] { HouseAds::Current().CloseFullScreen(); });
}

}  // namespace

void AddAdScreen(Scene& scene, UIController& controller) {
    Canvas& canvas = AddCanvas(scene, "AdCanvas", kAdCanvas);
    controller.admobReward = canvas.Add<AdMobReward>();
    controller.admobBanner = canvas.Add<AdmobBanner>();
    canvas.Add<AndexBanner>();

    AdPlacards& placards = canvas.Add<AdPlacards>();
    // goUiOnSkate must be set by now and lie under a UISkate, since the result of the search is
    // dereferenced at once.
    const UISkate& hud = *controller.goUiOnSkate->GetInParents<UISkate>();
    placards.scores = hud.rectAllScore;
    // Moving the parent of the first bar carries the bars under it along, so one widget is enough.
    // There has to be at least one bar.
    placards.players = hud.uiPlayerBars[0]->Owner().Parent()->Require<Widget>();
    addBanner(canvas, placards);
    addFullScreen(canvas, placards);
}

}  // namespace velmora
