// The shared objects and the visits, through the façade and the embedded cloud.
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Widget.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/modes/Bots.h"
#include "game/online/CloudItems.h"
#include "game/online/Connect.h"
#include "game/online/ConnectStrage.h"
#include "game/online/GameCloud.h"
#include "game/skater/Skater.h"
#include "game/ui/UIController.h"
#include "journeys/Journey.h"

namespace velmora {
namespace {

class CloudObjects : public Journey {
protected:
    void SetUp() override { StartInPark({}); }

    static Connect& Facade() { return *DB::instance().connect; }
    static ConnectStrage& Storage() { return *Facade().connectStrage; }

    // Runs frames until the cloud has answered everything.
    void Settle() {
        for (int frame = 0; frame < 600 && GameCloud().IsBusy(); ++frame) driver->RunFrame();
        Play("wait 0.1");
    }

    static std::string Jpeg(int side, Pixel color) { return Image(side, side, color).EncodeJpeg(); }

    // Pictures hung from the HUD, where they are shown.
    std::vector<Handle<Picture>> Slots(int count) {
        std::vector<Handle<Picture>> slots;
        Widget& root = Player().uiController->goUiOnSkate->Require<Widget>();
        for (int i = 0; i < count; ++i) slots.emplace_back(root.AddChild("slot", Placement::Fill()).Add<Picture>());
        return slots;
    }
};

TEST_F(CloudObjects, ObjectNamesAreOnlyPlainWords) {
    for (const char* name : {"p_abc.jpg", "pjp_battle_1.json", "v_0123456789_12.jpg", "f_Bot-3.jpg"})
        EXPECT_TRUE(ConnectStrage::IsObjectName(name)) << name;
    for (const char* name : {"", "../p_x.jpg", "a/b.jpg", ".hidden", "p x.jpg", "p_\x01.jpg", "p_%2e%2e.jpg"})
        EXPECT_FALSE(ConnectStrage::IsObjectName(name)) << name;
}

// A picture that is missing, too large or no picture fails alone: the queue goes past its gate, and the list's first
// picture still tells the list that it has come.
TEST_F(CloudObjects, AFailedPictureHoldsUpNeitherTheQueueNorTheList) {
    DB& db = DB::instance();
    db.ListParkInfoNew.clear();
    const std::vector<std::string> owners = {"o0", "o1", "o2", "o3", "o4", "o5", "../o6"};
    for (const std::string& owner : owners) db.ListParkInfoNew.push_back({.OwnerName = owner});
    GameCloud().PutObject("vm-img-park", "p_o1.jpg", Jpeg(512, {200, 0, 0}), "", [](auto) {});
    GameCloud().PutObject("vm-img-park", "p_o2.jpg", Jpeg(2048, {0, 200, 0}), "", [](auto) {});
    GameCloud().PutObject("vm-img-park", "p_o3.jpg", "not a picture", "", [](auto) {});
    GameCloud().PutObject("vm-img-park", "p_o5.jpg", Jpeg(512, {0, 0, 200}), "", [](auto) {});
    Settle();

    const std::vector<Handle<Picture>> slots = Slots(int(owners.size()));
    int firstCame = 0;
    Storage().SetQueueLoad(slots, int(owners.size()), true, [&firstCame] { ++firstCame; });
    Play("wait 1");
    Settle();
    EXPECT_EQ(firstCame, 1) << "the first picture is missing, and the list is told all the same";
    const std::vector<bool> shown = {false, true, false, false, false, true, false};
    for (std::size_t i = 0; i < owners.size(); ++i) EXPECT_EQ(slots[i]->texture != nullptr, shown[i]) << owners[i];
}

// The bots' faces are none of them shipped: each is photographed from the bot's outfit when it is first asked for.
TEST_F(CloudObjects, ABotsFaceIsMadeWhenFirstAskedForAndIsTheOperatorsAlone) {
    const auto placeholder = std::make_shared<const Texture>("placeholder", Image(4, 4, {1, 2, 3}));
    const std::vector<Handle<Picture>> slots = Slots(3);
    for (const Handle<Picture>& slot : slots) slot->texture = placeholder;
    const std::string bot(Bots::UserName(8, 0));
    Facade().GetFaceImage(slots[0], bot, /*isBot=*/true);
    Facade().GetFaceImage(slots[1], std::string(Bots::UserName(1, 59)), /*isBot=*/true);
    Facade().GetFaceImage(slots[2], "nobody0000000000000000000000000", /*isBot=*/true);
    std::optional<CloudError> refused;
    GameCloud().PutObject("vm-img-face-bot", "f_" + bot + ".jpg", Jpeg(128, {0, 0, 0}), "image/jpeg",
                          [&refused](std::optional<CloudError> error) { refused = error; });
    Settle();

    for (int i : {0, 1}) {
        ASSERT_NE(slots[i]->texture, placeholder) << i;
        EXPECT_EQ(slots[i]->texture->GetImage().Width(), 128);
        EXPECT_EQ(slots[i]->texture->GetImage().Height(), 128);
    }
    EXPECT_EQ(slots[2]->texture, placeholder) << "a face that can't be made is a failed load";
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, "AccessDenied");
}

TEST_F(CloudObjects, ParkFilesGoUpAndComeBackAsTheVisitedPark) {
    int answers = 0;
    Facade().SaveParkJson([&answers] { ++answers; }, [] { ADD_FAILURE() << "the park could not be put"; });
    Settle();
    EXPECT_EQ(answers, 1);

    Facade().GetParkJson(
        DB::instance().GetParkJsonName(), [&answers] { ++answers; }, [] { ADD_FAILURE(); });
    bool failed = false;
    Facade().GetParkJson(
        "pj_nobody.json", [] { ADD_FAILURE(); }, [&failed] { failed = true; });
    Settle();
    EXPECT_EQ(answers, 2);
    EXPECT_TRUE(failed);
    EXPECT_EQ(DB::instance().dbJib->JsonParkOther, *ReadFile(DB::instance().GetParkJsonPath()));

    // Without a network each entry fails once.
    Play("network off");
    int failures = 0;
    Facade().SaveParkJson([] { ADD_FAILURE(); }, [&failures] { ++failures; });
    Facade().GetParkJson(
        "pj_x.json", [] { ADD_FAILURE(); }, [&failures] { ++failures; });
    Settle();
    EXPECT_EQ(failures, 2);
    Play("network on");
}

// A visit is sent only when its EX has grown, each time as an item of its own with the total so far.
TEST_F(CloudObjects, AVisitIsSentWhenItsExHasGrown) {
    DB& db = DB::instance();
    db.CurrentParkOwnerName = "owner0000000000000000000000000000";
    Facade().Visit(5);
    Facade().SaveVisit();
    Facade().SaveVisit();
    Play("wait 0.1");  // the time of the send is the item's key
    Facade().Visit(3);
    Facade().SaveVisit();
    Settle();

    std::vector<CloudItem> items;
    GameCloud().Query({.table = "SkateVisit", .hash = CloudValue::S(db.CurrentParkOwnerName), .newestFirst = true},
                      [&items](CloudResult<std::vector<CloudItem>> found) {
                          items = found.value.value_or(std::vector<CloudItem>{});
                      });
    Settle();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].at("Ex").text, "8");
    EXPECT_EQ(items[1].at("Ex").text, "5");
    EXPECT_EQ(items[0].at("VisitorName").text, db.UserID);
}

}  // namespace
}  // namespace velmora
