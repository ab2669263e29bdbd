// The error reports that a launch sends to the cloud for the developers to read.
#include <string>
#include <vector>

#include "game/data/DB.h"
#include "game/data/DateText.h"
#include "game/online/CloudItems.h"
#include "game/online/Connect.h"
#include "game/online/GameCloud.h"
#include "journeys/Journey.h"

namespace velmora {
namespace {

class ErrorReports : public Journey {
protected:
    // Those of this version, once the cloud has answered.
    std::vector<CloudItem> Reports() {
        std::vector<CloudItem> items;
        GameCloud().Query({.table = "SkateError", .hash = CloudValue::S(std::to_string(DB::Version))},
                          [&items](CloudResult<std::vector<CloudItem>> found) {
                              items = found.value.value_or(std::vector<CloudItem>{});
                          });
        Play("wait 0");
        return items;
    }
};

// Not while the login still waits for the terms; then with what the developers need to find it.
TEST_F(ErrorReports, AreSentOnceTheLoginHasSucceeded) {
    Start();
    Play("wait 0.5");
    DB& db = DB::instance();
    db.connect->ErrorReport("too early", "Login()", "MYPARK");
    Play("tap UITerms.btnAccept\nwait 0.5");
    EXPECT_TRUE(Reports().empty());

    const std::int64_t before = TimeStamp(db.GetUtcTime(false));
    db.connect->ErrorReport("the park could not be read", "ParkEditor::Init()", DB::NameOf(db.gameMode));
    Play("wait 0");
    const std::vector<CloudItem> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    const CloudItem& report = reports[0];
    EXPECT_EQ(report.at("Condition").text, "the park could not be read");
    EXPECT_EQ(report.at("StackTrace").text, "ParkEditor::Init()");
    EXPECT_EQ(report.at("GameMode").text, "MYPARK");
    EXPECT_EQ(report.at("UserName").text, db.GetShortUserID());
    EXPECT_EQ(report.at("UserDisplayName").text, db.UserDisplayName);
    EXPECT_EQ(report.at("LoginCount").text, std::to_string(db.LoginCount));
    EXPECT_GE(std::stoll(report.at("CreateDate").text), before);
}

}  // namespace
}  // namespace velmora
