// The visitor list, and the operators' grants: what other players' games and the operators put into the cloud, as the
// player meets it in the game.
#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Widget.h"
#include "game/data/DB.h"
#include "game/data/DateText.h"
#include "game/data/NewPlayer.h"
#include "game/online/Connect.h"
#include "game/online/ConnectStrage.h"
#include "game/online/GameCloud.h"
#include "game/skater/Skater.h"
#include "game/ui/UIController.h"
#include "game/ui/UIVisitor.h"
#include "journeys/Journey.h"
#include "support/ParkTexts.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

class CloudJourney : public Journey {
protected:
    // Runs frames until the cloud has answered everything.
    void Settle() {
        for (int frame = 0; frame < 600 && GameCloud().IsBusy(); ++frame) driver->RunFrame();
        Play("wait 0.1");
    }

    // A later launch of the same player; the login reads the cloud anew.
    void Relaunch() {
        Start();
        Play("wait 0.5");
    }

    static UIController& Controller() { return *Player().uiController; }
};

class Visitors : public CloudJourney {
protected:
    // A player whose park is released.
    void SetUp() override {
        StartInPark({});
        DB::instance().connect->SendParkInfo();
        DB::instance().SetLastRelease();
        Settle();
        Play("tap UIDialog.btnOk");
    }

    // The item that another player's game puts on leaving the player's park.
    static void PutVisit(const std::string& visitor, UtcTime when, int ex, std::string_view wear = kDefaultWear) {
        GameCloud().PutItem("SkateVisit",
                            {{"OwnerName", CloudValue::S(DB::instance().UserID)},
                             {"VisitDate", CloudValue::N(TimeStamp(when))},
                             {"VisitorName", CloudValue::S(visitor)},
                             {"VisitorDisplayName", CloudValue::S("NAME" + visitor)},
                             {"VisitorWear", CloudValue::S(std::string(wear))},
                             {"VisitorTrick", CloudValue::S("")},
                             {"VisitorParkOpen", CloudValue::S("False")},
                             {"Ex", CloudValue::N(ex)}},
                            [](const std::optional<CloudError>& error) { ASSERT_FALSE(error); });
    }

    // Logs in again, past the news of the visits, and opens the list.
    void OpenList() {
        Relaunch();
        Play(
            "tap UIMainMenu.btnCloseInfoVisit\ntap UIController.BtnMenu\nwait 0.5\ntap UIMainMenu.btnVisitor\nwait "
            "0.5");
    }

    static std::vector<UIVisitorBar*> Rows() {
        return Controller().uiVisitor->goListContent->Owner().GetAllInChildren<UIVisitorBar>();
    }
    static std::vector<std::string> ShownNames() {
        std::vector<std::string> names;
        for (const UIVisitorBar* row : Rows()) names.push_back(row->txName->text);
        return names;
    }
};

// Newest first, whatever order they were put in; a visit older than a month is not listed but counts.
TEST_F(Visitors, TheMonthsVisitsAreListedNewestFirst) {
    const UtcTime now = DB::instance().GetUtcTime(false);
    PutVisit("b", now - 72h, 7);
    PutVisit("old", now - 40 * 24h, 11);
    PutVisit("a", now, 5, "1,2,3");  // since the last login; not the default outfit, and nobody has put a face
    PutVisit("c", now - 20 * 24h, 9, DB::instance().GetStrWearWithOld());  // as visits carry it
    Settle();

    OpenList();
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"NAMEa", "NAMEb", "NAMEc"}));
    const std::vector<UIVisitorBar*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->txEx->text, "5");
    EXPECT_EQ(rows[1]->txEx->text, "7");
    EXPECT_EQ(rows[2]->txEx->text, "9");
    EXPECT_EQ(rows[0]->imgFace->texture, nullptr) << "the face is fetched, and there is none";
    EXPECT_EQ(rows[1]->imgFace->texture, DB::instance().GetDefaultFace());
    EXPECT_EQ(rows[2]->imgFace->texture, DB::instance().GetDefaultFace());
    EXPECT_EQ(Controller().uiVisitor->txVisitorNum->text, "1") << "the visits counted since the previous login";
    EXPECT_EQ(rows[1]->txTime->text, DateTimeText(LocalTime((now - 72h).time_since_epoch()))) << "no clock gap here";

    // A visitor's pop-up opens over the list.
    Play("tap UIVisitor.goListContent[1]\nwait 0.2");
    EXPECT_TRUE(CanTap("UIPopGoPark.btnClose"));
    Play("back");
    EXPECT_TRUE(Controller().uiVisitor->IsActive());

    // The second opening in the scene keeps the rows it has.
    Play("back\ntap UIMainMenu.btnVisitor\nwait 0.2");
    EXPECT_EQ(Rows().size(), 3u);
    Play("back");
    EXPECT_FALSE(Controller().uiVisitor->IsActive());
}

TEST_F(Visitors, OnlyTheNewestHundredAreListed) {
    const UtcTime now = DB::instance().GetUtcTime(false);
    for (int i = 0; i < 105; ++i) PutVisit(std::to_string(i), now - i * 1h, i);
    Settle();

    OpenList();
    const std::vector<UIVisitorBar*> rows = Rows();
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(rows.front()->txEx->text, "0");
    EXPECT_EQ(rows.back()->txEx->text, "99");
}

// A month back is the same day and time of the month before, or that month's last day when it has no such day.
TEST(VisitorCutOff, IsOneCalendarMonthBackToTheMillisecond) {
    using std::chrono::sys_days;
    const struct {
        sys_days day;
        std::int64_t cutOff;
    } cases[] = {
        {sys_days(std::chrono::year(2026) / 3 / 15), 20260215'123456'789},
        {sys_days(std::chrono::year(2026) / 3 / 31), 20260228'123456'789},
        {sys_days(std::chrono::year(2024) / 3 / 30), 20240229'123456'789},
        {sys_days(std::chrono::year(2026) / 1 / 10), 20251210'123456'789},
    };
    for (const auto& c : cases) {
        const UtcTime now = c.day + 12h + 34min + 56s + 789ms;
        EXPECT_EQ(UIVisitor::CutOff(now), c.cutOff) << TimeStamp(now);
    }
}

class Grants : public CloudJourney {
protected:
    void SetUp() override { StartInPark({}); }

    // What the operators write for the player.
    static void PutGrant(std::int64_t amount, int progress) {
        GameCloud().PutItem("SkateCompensation",
                            {{"UserName", CloudValue::S(DB::instance().GetShortUserID())},
                             {"X", CloudValue::N(amount)},
                             {"Progress", CloudValue::N(progress)}},
                            [](const std::optional<CloudError>& error) { ASSERT_FALSE(error); });
    }

    // Fills `rows` once the cloud has answered.
    static void ReadRows(std::vector<CloudItem>& rows, std::optional<std::int64_t> amount = {}) {
        CloudQuery query{.table = "SkateCompensation", .hash = CloudValue::S(DB::instance().GetShortUserID())};
        if (amount) query.range = {CloudQuery::Compare::Equal, CloudValue::N(*amount)};
        GameCloud().Query(query,
                          [&rows](CloudResult<std::vector<CloudItem>> found) { rows = found.value.value_or(rows); });
    }

    // The hidden button of the settings, tapped five times.
    void Collect() {
        Play("tap UIController.BtnMenu\nwait 0.5\ntap UIMainMenu.btnSetting\nwait 0.2");
        for (int tap = 0; tap < 5; ++tap) Play("tap UISetting.btnCompensation");
        Settle();
    }
};

struct GrantCase {
    const char* name;
    std::int64_t amount;
    int progress;
    int addsX, addsCoin;
    const char* says;
};

constexpr int kMost = std::numeric_limits<int>::max();
const GrantCase kGrantCases[] = {
    {"X", 120, 0, 120, 0, "You got 120X."},
    {"Nothing", 0, 0, 0, 0, "You got 0X."},
    {"Coins", 900, 20, 0, 900, "You got 900COIN."},
    {"XWithARestoreThatIsMissing", 40, 10, 40, 0, "You got 40X.\nRestore park failed."},
    {"XUpToTheMostABalanceHolds", kMost, 0, kMost, 0, "X."},
};

class GrantKinds : public Grants, public testing::WithParamInterface<GrantCase> {};

TEST_P(GrantKinds, ArePaidOnceAcrossARestart) {
    const GrantCase& c = GetParam();
    const int x = DB::instance().CurrentFreeX, coin = DB::instance().CurrentCoin;
    const auto expectPaid = [&] {
        EXPECT_EQ(DB::instance().CurrentFreeX, std::min<std::int64_t>(std::int64_t{x} + c.addsX, kMost));
        EXPECT_EQ(DB::instance().CurrentCoin, coin + c.addsCoin);
    };
    PutGrant(c.amount, c.progress);
    Settle();

    Collect();
    EXPECT_TRUE(Shows(c.says));
    expectPaid();
    std::vector<CloudItem> rows;
    ReadRows(rows);
    Settle();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("Progress").text, "1");

    Relaunch();
    expectPaid();
    Collect();
    EXPECT_TRUE(Shows("You've already got it."));
    expectPaid();
}

INSTANTIATE_TEST_SUITE_P(, GrantKinds, testing::ValuesIn(kGrantCases),
                         [](const testing::TestParamInfo<GrantCase>& info) { return info.param.name; });

// Without a row the player asks for one, which the operators see; the request itself pays nothing.
TEST_F(Grants, APlayerWithoutARowAsksForOne) {
    const int x = DB::instance().CurrentFreeX;
    Collect();
    std::vector<CloudItem> rows;
    ReadRows(rows);
    Settle();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("Progress").text, "-1");
    EXPECT_EQ(rows[0].at("X").text, "0");

    Relaunch();
    Collect();
    EXPECT_EQ(DB::instance().CurrentFreeX, x);
    EXPECT_FALSE(Shows("You got"));
}

TEST_F(Grants, ARestoreFileReplacesTheOwnParkOnlyWhenItIsAPark) {
    const std::string restoreName = "pj_" + DB::instance().GetShortUserID() + ".json";
    const std::string own = *ReadFile(DB::instance().GetParkJsonPath());
    GameCloud().PutObject(ConnectStrage::nameBucketJsonPark, restoreName, "{\"not\": \"a park\"}", "", [](auto) {});
    PutGrant(30, 10);
    Settle();
    Collect();
    EXPECT_TRUE(Shows("You got 30X.\nRestore park failed."));
    EXPECT_EQ(*ReadFile(DB::instance().GetParkJsonPath()), own);

    const std::string restored = ParkText(JibGrid(6, {0, 1, 2}));
    GameCloud().PutObject(ConnectStrage::nameBucketJsonPark, restoreName, restored, "", [](auto) {});
    PutGrant(30, 10);  // the operators give the same grant again, in place of the one taken
    Settle();
    Relaunch();
    Collect();
    EXPECT_TRUE(Shows("Please reboot the app for restore park."));
    EXPECT_EQ(*ReadFile(DB::instance().GetParkJsonPath()), restored);
    Play("tap UIDialog.btnOk");
    Quit();

    Relaunch();
    EXPECT_EQ(Play("state")["jibs"], 6);
}

}  // namespace
}  // namespace velmora
