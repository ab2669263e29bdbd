// The park browser, and visits to other players' parks: two players share one cloud, and take turns.
#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Picture.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/data/DBTrick.h"
#include "game/data/TextTools.h"
#include "game/online/CloudItems.h"
#include "game/online/Connect.h"
#include "game/online/ConnectDynamoDB.h"
#include "game/online/GameCloud.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterEdit.h"
#include "game/skater/SkaterScore.h"
#include "game/ui/UIOtherPark.h"
#include "journeys/Journey.h"

namespace velmora {
namespace {

class ParkBrowser : public Journey {
protected:
    void SetUp() override { cloud.emplace(Backend()); }
    virtual CloudBackend Backend() const { return CloudBackend::Embedded; }

    // The second player, who is another person for being launched with another seed.
    void StartOther(bool isFirst) {
        Quit();
        driver.emplace(LaunchOf(other.Get(), 2));
        Play(isFirst ? "tap UITerms.btnAccept\nwait 0.5" : "wait 1");
    }

    void OpenBrowser() { OpenParkBrowser(); }
    static UIOtherPark& Browser() { return *Scene::Current().FindComponent<UIOtherPark>(); }

    // Builds one more jib into the own park, saves it and releases it with a picture, then goes back to riding.
    void ReleasePark() {
        Release();
        Play("tap UIDialog.btnOk\ntap UIEditPark.btnEnd\nwait 0.5\nback\nwait 0.5");
    }

    // Up to the message that says the park was released. The player may do something while the release goes out.
    void Release(const std::string& meanwhile = "") {
        Play(
            "tap UIController.BtnMenu\nwait 0.5\ntap UIMainMenu.btnEditPark\nwait 1\n"
            "tap UIEditPark.btnAdd\nwait 0.3\ntap UIEditPark.btnsThmObject[0]\nwait 0.2\n"
            "tap UIEditPark.btnAddPopYes\nwait 1");
        // A tap on the open ground lets go of the new jib, which brings the save and release buttons back.
        Play(
            "touch 1 down 640 100\ntouch 1 up 640 100\nwait 0.2\ntap UIEditPark.btnReserve\nwait 0.3\n"
            "tap UIDialog.btnOk\ntap UIEditPark.btnRelease\nwait 0.5\ntap UIDialog.btnOk\nwait 0.3\n"
            "tap UIEditPark.btnCapture\n" +
            meanwhile + "\nwait 3");
        ASSERT_TRUE(Shows("Park was released."));
    }

    // Until the cloud has answered, in no time.
    void Settle() { Play("wait 0"); }

    static int Jibs(const nlohmann::json& state) { return state["jibs"]; }

    TempFolder other;
};

class ParkBrowserOnEach : public ParkBrowser, public testing::WithParamInterface<CloudBackend> {
    CloudBackend Backend() const override { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Backends, ParkBrowserOnEach, testing::Values(CloudBackend::Embedded, CloudBackend::Aws),
                         BackendName);

TEST_P(ParkBrowserOnEach, AReleasedParkIsVisitedAndItsOwnerSeesTheVisitorAndTheEx) {
    StartAsNewPlayer();
    ReleasePark();
    const std::string owner = DB::instance().UserID, ownerName = DB::instance().UserDisplayName;
    const int ownerJibs = Jibs(Play("state"));
    const int ownerEx = DB::instance().CurrentEx;

    // The other player finds the park on the new page, with its picture and its owner's name.
    StartOther(true);
    const int otherJibs = Jibs(Play("state"));
    ASSERT_NE(otherJibs, ownerJibs);
    OpenBrowser();
    EXPECT_EQ(Browser().IsTab(), 2) << "the browser opens on the featured parks";
    Play("tap UIOtherPark.btnTabNew\nwait 2");
    EXPECT_EQ(Browser().IsTab(), 1);
    ASSERT_FALSE(DB::instance().ListParkInfoNew.empty());
    EXPECT_EQ(DB::instance().ListParkInfoNew[0].OwnerName, owner);
    EXPECT_TRUE(Browser().imgThms[0]->texture);
    EXPECT_TRUE(Shows(ownerName));
    EXPECT_FALSE(CanTap("UIOtherPark.goContentNew[1]")) << "a row without a park is not shown";

    Play("tap UIOtherPark.goContentNew[0]\nwait 0.5");
    EXPECT_TRUE(CanTap("UIPopGoPark.btnGoPark"));
    Play("tap UIPopGoPark.btnGoPark\nwait 2");
    nlohmann::json state = Play("state");
    EXPECT_EQ(state["mode"], "OTHERPARK");
    EXPECT_EQ(Jibs(state), ownerJibs);
    EXPECT_EQ(DB::instance().CurrentParkOwnerName, owner);
    EXPECT_FALSE(Browser().IsActive());

    // Riding there earns EX, which goes to the owner too when the visitor leaves.
    Player().score->Points = 100;
    Player().score->SumExScore = 10000;
    Play("until 100 EX\nwait 1");
    const int visitEx = DB::instance().connect->visitCache->Ex;
    EXPECT_GT(visitEx, 1);
    Play("tap UIController.BtnMenu\nwait 0.5\ntap UIMainMenu.btnGoMy\nwait 1");
    Settle();
    state = Play("state");
    EXPECT_EQ(state["mode"], "MYPARK");
    EXPECT_EQ(Jibs(state), otherJibs);

    Start();
    Play("wait 1");
    EXPECT_TRUE(Shows("1 skater came here."));
    EXPECT_TRUE(Shows(fmt::format("Got {} EX.", visitEx)));
    EXPECT_EQ(DB::instance().CurrentEx, ownerEx + visitEx);
}

// Leaving the editor then took the player to the menu, and the release's end brought the editor's buttons and the
// camera's sliders back over it.
TEST_F(ParkBrowser, TheBackKeyWaitsUntilAReleaseHasGoneOut) {
    StartAsNewPlayer();
    Release("back");
    Play("tap UIDialog.btnOk\nwait 0.5");
    EXPECT_TRUE(CanTap("UIEditPark.btnEnd"));
    EXPECT_FALSE(CanTap("UIMainMenu.btnEditPark"));

    Play("back\nwait 0.5");
    EXPECT_TRUE(CanTap("UIMainMenu.btnEditPark"));
    for (const char* editors : {"UIEditPark.btnAdd", "CameraController.sliderV"}) EXPECT_FALSE(CanTap(editors));
}

TEST_F(ParkBrowser, TheFeaturedPageShowsTwentyFourParksAndOneIsRiddenFromItsStart) {
    StartAsNewPlayer();
    OpenBrowser();
    Play("wait 1");
    ASSERT_EQ(Browser().imgThmsPick.size(), 24u);
    EXPECT_TRUE(
        std::ranges::all_of(Browser().imgThmsPick, [](const Handle<Picture>& p) { return p->texture != nullptr; }));
    EXPECT_TRUE(CanTap("UIOtherPark.goContentPick[0]"));

    // The first owner with a start point rides from high above their park.
    const std::string withStart = Settings::Current().List("parks.start_point_owners").front();
    const std::vector<DDBParkPick>& picks = DB::instance().ListParkInfoPick;
    const auto row = std::ranges::find(picks, withStart, &DDBParkPick::OwnerName) - picks.begin();
    ASSERT_LT(row, std::ssize(picks));
    const int ownJibs = Jibs(Play("state"));
    const UIPopGoPark& pop = *Scene::Current().FindComponent<UIPopGoPark>();
    const Object& figure = pop.skaterEdit->Owner();
    EXPECT_FALSE(figure.IsActiveInScene());
    Play(fmt::format("tap UIOtherPark.goContentPick[{}]\nwait 0.5", row));

    // The owner stands in the pop-up, dressed as they were, feet on its stage, until it closes.
    ASSERT_TRUE(figure.IsActiveInScene());
    EXPECT_NE(pop.skaterEdit->GetStrData(), OutfitText(kDefaultOutfit));
    const WidgetFrame stage = *Scene::Current().Find("UIPopGoPark.stage")->Require<Widget>().Frame();
    const Vec3 feet = Scene::Current().Find("Front Camera")->Require<Camera>().WorldToScreen(figure.Position());
    EXPECT_LT(Distance(Vec2(feet), stage.ToScreen({stage.size.x / 2, 0})), 2.f);
    Play("tap UIPopGoPark.btnGoPark\nwait 0.3");
    EXPECT_FALSE(figure.IsActiveInScene());

    const nlohmann::json state = Play("state");
    EXPECT_EQ(state["mode"], "OTHERPARK");
    EXPECT_NE(Jibs(state), ownJibs);
    EXPECT_LT(Distance(Player().Tra->Position(), Vec3(-88, 107, 358)), 5.f);
}

// With multiplayer off, one bot stands in for the owner and jumps with the owner's tricks; the grinds among them are
// for rails, and never thrown in the air.
TEST_F(ParkBrowser, TheOwnersStandInJumpsWithTheOwnersAirTricksOnly) {
    StartAsNewPlayer();
    OpenBrowser();
    Play("wait 1\ntap UIOtherPark.goContentPick[0]\nwait 0.5");

    // One air trick ahead of every grind, so that a queue with the grinds in it would throw one at the second jump.
    const std::vector<TrickInfo>& table = DB::instance().dbTrick->TrickInfoes;
    std::vector<int> marks(DBTrick::kTrickCount, 0);
    const auto flip = std::ranges::find(table, TrickInfo::TrickType::FLIP, &TrickInfo::Type);
    marks[static_cast<std::size_t>(flip - table.begin())] = 1;
    for (std::size_t position = 0; position < table.size() && position < marks.size(); ++position)
        if (table[position].Type == TrickInfo::TrickType::GRIND) marks[position] = 1;
    Scene::Current().FindComponent<UIPopGoPark>()->CurrentStrTrick = IntListText(marks);
    Play("tap UIPopGoPark.btnGoPark\nwait 1");
    ASSERT_EQ(Play("state")["mode"], "OTHERPARK");

    const auto bot = std::ranges::find_if(DB::instance().Skaters, [](const Handle<Skater>& s) { return s && s->IsAi; });
    ASSERT_NE(bot, DB::instance().Skaters.end());
    std::set<int> thrown;
    // A trick is in the air for longer than a tenth of a second.
    for (int tenth = 0; tenth < 300; ++tenth) {
        Play("wait 0.1");
        if ((*bot)->TrickInfoOnAir) thrown.insert((*bot)->TrickInfoOnAir->ID);
    }
    EXPECT_TRUE(thrown.contains(flip->ID));
    for (const int id : thrown)
        EXPECT_NE(DB::instance().dbTrick->GetTrickInfo(id)->Type, TrickInfo::TrickType::GRIND) << id;
}

// A park file that is missing, or that is no park, fails as a download; the player stays in their own park.
TEST_F(ParkBrowser, AParkFileThatIsMissingOrDoesNotReadIsAFailedDownload) {
    StartAsNewPlayer();
    const int ownJibs = Jibs(Play("state"));
    const auto release = [](const std::string& owner, std::int64_t at) {
        GameCloud().PutItem("ParkNew",
                            {{"Day", CloudValue::S(ConnectDynamoDB::ServerDay())},
                             {"ReleaseDate", CloudValue::N(at)},
                             {"OwnerName", CloudValue::S(owner)},
                             {"OwnerDisplayName", CloudValue::S(owner)},
                             {"WorkAmount", CloudValue::N(10)}},
                            [](auto) {});
    };
    release("missing", 20260101000000000);
    release("garbled", 20260101000000001);
    GameCloud().PutObject("vm-json-park", "pj_garbled.json", "{\"parkInfo\": 7}", "", [](auto) {});
    Settle();

    OpenBrowser();
    Play("tap UIOtherPark.btnTabNew\nwait 1");
    ASSERT_EQ(DB::instance().ListParkInfoNew.size(), 2u);
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(DB::instance().ListParkInfoNew[row].OwnerName);
        Play(fmt::format("tap UIOtherPark.goContentNew[{}]\nwait 0.5\ntap UIPopGoPark.btnGoPark\nwait 1", row));
        EXPECT_TRUE(Shows("Failed to data connection."));
        const nlohmann::json state = Play("state");
        EXPECT_EQ(state["mode"], "MYPARK");
        EXPECT_EQ(Jibs(state), ownJibs);
        EXPECT_TRUE(DB::instance().dbJib->JsonParkOther.empty());
        Play("tap UIDialog.btnOk\nwait 0.2");
        EXPECT_TRUE(Browser().IsActive());
    }
}

TEST_F(ParkBrowser, WithTheNetworkOffTheBrowserSaysSoAndCanBeLeft) {
    StartAsNewPlayer();
    Play("network off");
    OpenBrowser();
    Play("tap UIOtherPark.btnTabNew\nwait 1");
    EXPECT_TRUE(Shows("Failed to data connection."));
    Play("tap UIDialog.btnOk\ntap UIOtherPark.btnTabPick\nwait 0.5");
    Play("tap UIOtherPark.goContentPick[3]\nwait 0.5\ntap UIPopGoPark.btnGoPark\nwait 1");
    EXPECT_TRUE(Shows("Failed to data connection."));
    EXPECT_EQ(Play("state")["mode"], "MYPARK");

    // The failed download has closed the pop-up already. Opened again, it is the first that the back key closes.
    Play("tap UIDialog.btnOk\ntap UIOtherPark.goContentPick[3]\nwait 0.3\nback\nwait 0.3");
    EXPECT_FALSE(CanTap("UIPopGoPark.btnGoPark"));
    EXPECT_TRUE(Browser().IsActive());
    Play("back\nwait 0.3");
    EXPECT_FALSE(Browser().IsActive());
    EXPECT_TRUE(CanTap("UIMainMenu.btnGoOther"));
}

}  // namespace
}  // namespace velmora
