/*
 * Exercises the embedded cloud's tables, objects and functions through the Cloud interface,
 * including its failures, its timing and two launches sharing a file. Requests answer through
 * callbacks while the sandbox runs frames, so the fixture's helpers wrap each one in Await, which
 * turns it into a plain return value. Most checks of success compare an error's text with an empty
 * string, so that a failure prints its cause. The fixture builds an EmbeddedCloud directly, while
 * the tests at the end go through Cloud::Create and the settings.
 */
#include <barrier>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/Launch.h"
#include "services/cloud/Cloud.h"
#include "services/cloud/embedded/EmbeddedCloud.h"
#include "services/cloud/embedded/OperatorObjects.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

using Compare = CloudQuery::Compare;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

// Each entry names a table, its hash key and, if it has one, its range key. ParkPick has none, so
// it holds one item per owner and takes no range condition.
const std::vector<CloudTable> kTables{{"SkateVisit", "OwnerName", "VisitDate"}, {"ParkPick", "OwnerName"}};

using Error = std::optional<CloudError>;
using Items = CloudResult<std::vector<CloudItem>>;
using Bytes = CloudResult<std::string>;

// Makes a request and runs frames until it has answered.
template <class Result, class Request>
Result Await(Sandbox& sandbox, Request request) {
    // Result has to be named by the caller, since it appears only in the callback's parameter and
    // cannot be deduced. The optional tells "not answered yet" from an answer that is itself an
    // empty error.
    std::optional<Result> answer;
    request([&](Result result) { answer = std::move(result); });
    // The loop stops at the first frame that brings the answer. Three frames is the bound, so a
    // request that is never answered fails the test instead of hanging it.
    for (int frame = 0; !answer && frame < 3; ++frame) sandbox.RunFrames(1);
    if (!answer) throw std::logic_error("the cloud did not answer");
    return std::move(*answer);
}

// Success gives an empty string, so one comparison serves both outcomes.
std::string CodeOf(const Error& error) {
    return error ? error->code : "";
}

std::string Failure(const Error& error) {
    return error ? error->code + ": " + error->message : "";
}

// Both key attributes are set, so the result can be put into SkateVisit as it stands. Ex is an
// ordinary attribute that tests vary to tell one version of an item from another.
CloudItem Visit(std::string owner, std::int64_t date, std::int64_t ex = 1) {
    return {
        {"OwnerName", CloudValue::S(std::move(owner))}, {"VisitDate", CloudValue::N(date)}, {"Ex", CloudValue::N(ex)}};
}

class EmbeddedCloudTest : public testing::Test {
protected:
    // Moving the item out of the capture is fine because Await calls the request exactly once.
    Error Put(const std::string& table, CloudItem item) {
        return Await<Error>(sandbox, [&](Cloud::Done done) { cloud->PutItem(table, std::move(item), done); });
    }
    Error Update(const std::string& table, CloudItem key, CloudItem set) {
        return Await<Error>(sandbox, [&](Cloud::Done done) { cloud->UpdateItem(table, key, set, done); });
    }
    Items Query(CloudQuery query) {
        return Await<Items>(sandbox, [&](Cloud::ItemsDone done) { cloud->Query(query, done); });
    }
    // The second value() throws if the query brought no items back, so a failed query ends the
    // test and cannot pass for an owner without visits.
    std::vector<CloudItem> Visits(const std::string& owner) {
        return Query({.table = "SkateVisit", .hash = CloudValue::S(owner)}).value.value();
    }
    Bytes Get(const std::string& bucket, const std::string& key) {
        return Await<Bytes>(sandbox, [&](Cloud::BytesDone done) { cloud->GetObject(bucket, key, done); });
    }
    Error PutObject(const std::string& bucket, const std::string& key, std::string bytes) {
        return Await<Error>(sandbox, [&](Cloud::Done done) { cloud->PutObject(bucket, key, bytes, "", done); });
    }
    // Rounds the sandbox's clock down to whole seconds since the epoch, the unit in which the
    // tests below write expiries. It follows sandbox time, so RunSeconds moves it.
    std::int64_t Seconds() {
        return std::chrono::floor<std::chrono::seconds>(sandbox.GetClock().Utc()).time_since_epoch().count();
    }

    // Declared before the members that use its folder, so it is built first and outlives the
    // cloud.
    Sandbox sandbox;
    const Path operators = sandbox.Folder() / "operators";
    std::unique_ptr<Cloud> cloud = std::make_unique<EmbeddedCloud>(sandbox.Folder() / "cloud", operators, kTables);
};

TEST_F(EmbeddedCloudTest, AQueryTakesOneHashKeyInTheOrderOfItsNumericRangeKey) {
    // As doubles, this and kEarly would both round to 20260615120000000, and the order and the
    // strict comparisons below would break.
    constexpr std::int64_t kLate = 20260615120000002;  // more digits than a double keeps
    constexpr std::int64_t kEarly = kLate - 1;
    // Put out of order on purpose. 9 and 10 catch an order by text, in which "10" would come
    // before "9".
    for (const std::int64_t date : {kLate, std::int64_t{9}, kEarly, std::int64_t{10}})
        ASSERT_EQ(Failure(Put("SkateVisit", Visit("ann", date))), "");
    // 11 lies inside several of the ranges below, so a query that ignored the hash key would
    // return it.
    ASSERT_EQ(Failure(Put("SkateVisit", Visit("bob", 11))), "");

    struct Case {
        std::optional<CloudQuery::Range> range;
        bool newestFirst;
        int limit;
        std::vector<std::int64_t> dates;
    };
    // A limit of 0 means no limit. Order is applied before the limit: of 10, kEarly and kLate,
    // newest first with a limit of 2 keeps kLate and kEarly, not the two oldest. A range that
    // matches nothing succeeds with an empty list.
    const Case cases[]{
        {{}, false, 0, {9, 10, kEarly, kLate}},
        {{}, true, 3, {kLate, kEarly, 10}},
        {{{Compare::Equal, CloudValue::N(10)}}, false, 0, {10}},
        {{{Compare::Less, CloudValue::N(kEarly)}}, false, 0, {9, 10}},
        {{{Compare::LessOrEqual, CloudValue::N(kEarly)}}, true, 0, {kEarly, 10, 9}},
        {{{Compare::Greater, CloudValue::N(10)}}, false, 0, {kEarly, kLate}},
        {{{Compare::GreaterOrEqual, CloudValue::N(10)}}, true, 2, {kLate, kEarly}},
        {{{Compare::Greater, CloudValue::N(kLate)}}, false, 0, {}},
    };
    for (const Case& test : cases) {
        const Items items = Query({"SkateVisit", CloudValue::S("ann"), test.range, test.newestFirst, test.limit});
        ASSERT_TRUE(items) << items.error.message;
        std::vector<std::int64_t> dates;
        for (const CloudItem& item : *items.value) dates.push_back(item.at("VisitDate").Integer().value());
        // The cases have no names, so the expected dates are printed to show which one failed.
        EXPECT_THAT(dates, ElementsAreArray(test.dates)) << testing::PrintToString(test.dates);
    }
}

TEST_F(EmbeddedCloudTest, APutReplacesTheWholeItemAndAnUpdateSetsSomeAttributes) {
    CloudItem first = Visit("ann", 10, 5);
    first["VisitorName"] = CloudValue::S("cat");
    ASSERT_EQ(Failure(Put("SkateVisit", first)), "");
    // Same owner and date, so this hits the same item. The new item has no VisitorName, and the
    // whole-item comparison below would show one left over from the first put.
    ASSERT_EQ(Failure(Put("SkateVisit", Visit("ann", 10, 7))), "");
    EXPECT_THAT(Visits("ann"), ElementsAre(Visit("ann", 10, 7)));

    // An update takes the key apart from the attributes to set. Here Ex goes from 7 to 8 and Good
    // is added, with the item otherwise kept.
    const CloudItem key{{"OwnerName", CloudValue::S("ann")}, {"VisitDate", CloudValue::N(10)}};
    ASSERT_EQ(Failure(Update("SkateVisit", key, {{"Ex", CloudValue::N(8)}, {"Good", CloudValue::S("yes")}})), "");
    CloudItem updated = Visit("ann", 10, 8);
    updated["Good"] = CloudValue::S("yes");
    EXPECT_THAT(Visits("ann"), ElementsAre(updated));

    // No item for dan exists yet: the update creates one from the key and the set attributes.
    ASSERT_EQ(Failure(Update("ParkPick", {{"OwnerName", CloudValue::S("dan")}}, {{"WorkAmount", CloudValue::N(3)}})),
              "");
    // An item may consist of its key alone.
    ASSERT_EQ(Failure(Put("ParkPick", {{"OwnerName", CloudValue::S("eve")}})), "");
    const Items all = Await<Items>(sandbox, [&](Cloud::ItemsDone done) { cloud->Scan("ParkPick", done); });
    EXPECT_THAT(all.value.value(),
                ElementsAre(CloudItem{{"OwnerName", CloudValue::S("dan")}, {"WorkAmount", CloudValue::N(3)}},
                            CloudItem{{"OwnerName", CloudValue::S("eve")}}));
}

TEST_F(EmbeddedCloudTest, ABadRequestFailsWithTheServicesCode) {
    // The key itself is valid, so each case that uses it fails only for the reason its name gives.
    const CloudItem key{{"OwnerName", CloudValue::S("ann")}, {"VisitDate", CloudValue::N(1)}};
    CloudItem textDate = Visit("ann", 1);
    textDate["VisitDate"] = CloudValue::S("1");
    CloudItem extraKey = key;
    extraKey["Ex"] = CloudValue::N(1);
    // Reduces a query's result to its error, with an empty one for success, so that queries fit
    // the same table of cases as writes.
    const auto queryError = [&](CloudQuery query) {
        const Items items = Query(std::move(query));
        return items ? Error() : items.error;
    };
    // The requests are stored as functions and sent in the loop below, one at a time, each awaited
    // before the next.
    const struct {
        const char* what;
        std::function<Error()> request;
        const char* code;
    } cases[]{
        {"an unknown table", [&] { return Put("Nowhere", key); }, "ResourceNotFoundException"},
        {"no range key",
         [&] {
             return Put("SkateVisit", {{"OwnerName", CloudValue::S("ann")}});
         },
         "ValidationException"},
        {"an empty hash key", [&] { return Put("SkateVisit", Visit("", 1)); }, "ValidationException"},
        {"a range key of the wrong kind", [&] { return Put("SkateVisit", textDate); }, "ValidationException"},
        {"an update of a key",
         [&] {
             return Update("SkateVisit", key, {{"VisitDate", CloudValue::N(2)}});
         },
         "ValidationException"},
        {"a key with more than the keys", [&] { return Update("SkateVisit", extraKey, {}); }, "ValidationException"},
        {"a query of an unknown table", [&] { return queryError({.table = "Nowhere", .hash = CloudValue::S("ann")}); },
         "ResourceNotFoundException"},
        {"a range on a table without one",
         [&] {
             return queryError({"ParkPick", CloudValue::S("ann"), {{Compare::Equal, CloudValue::N(1)}}});
         },
         "ValidationException"},
    };
    for (const auto& test : cases) EXPECT_EQ(CodeOf(test.request()), test.code) << test.what;
    // A refused write must leave nothing behind, not even in part.
    EXPECT_THAT(Visits("ann"), IsEmpty());
}

TEST_F(EmbeddedCloudTest, AnItemIsGoneOnceItsExpiryHasPassed) {
    CloudItem shortLived = Visit("ann", 1, 5);
    // Expiries are absolute times in seconds. The three items lie one second ahead, 100 ahead and
    // one behind.
    shortLived[kCloudExpiry] = CloudValue::N(Seconds() + 1);
    CloudItem lasting = Visit("ann", 2);
    lasting[kCloudExpiry] = CloudValue::N(Seconds() + 100);
    CloudItem expired = Visit("ann", 3);
    expired[kCloudExpiry] = CloudValue::N(Seconds() - 1);
    // Putting an item that has already expired succeeds. It just does not show up in the query
    // that follows.
    for (const CloudItem& item : {shortLived, lasting, expired}) ASSERT_EQ(Failure(Put("SkateVisit", item)), "");
    EXPECT_THAT(Visits("ann"), ElementsAre(shortLived, lasting));

    // Two seconds carry the clock past the first expiry, at +1, and leave the one at +100 ahead.
    sandbox.RunSeconds(2);
    EXPECT_THAT(Visits("ann"), ElementsAre(lasting));
    const Items scanned = Await<Items>(sandbox, [&](Cloud::ItemsDone done) { cloud->Scan("SkateVisit", done); });
    EXPECT_THAT(scanned.value.value(), ElementsAre(lasting));

    // An update finds nothing left of it.
    const CloudItem key{{"OwnerName", CloudValue::S("ann")}, {"VisitDate", CloudValue::N(1)}};
    // The update has to start from nothing. If it built on the expired item, Ex would return with
    // it, and the old expiry would hide the result at once.
    ASSERT_EQ(Failure(Update("SkateVisit", key, {{"Seen", CloudValue::S("yes")}})), "");
    CloudItem fresh = key;
    fresh["Seen"] = CloudValue::S("yes");
    EXPECT_THAT(Visits("ann"), ElementsAre(fresh, lasting));
}

TEST_F(EmbeddedCloudTest, ObjectsArePlayersOwnOrElseTheOperatorsWhoseKeysAreNeverPaths) {
    // A folder under operators is a bucket and its files are the objects. "secret" lies beside the
    // bucket, not in it, so reading it would mean that a key or bucket name had been followed as a
    // path.
    std::filesystem::create_directories(operators / "vm-img-face-bot");
    ReplaceFile(operators / "vm-img-face-bot" / "f_bot", "bot face");
    ReplaceFile(operators / "secret", "secret");

    ASSERT_EQ(Failure(PutObject("vm-json-park", "pj_ann.json", "{}")), "");
    ASSERT_EQ(Failure(PutObject("vm-json-park", "../secret", "a player's")), "");
    EXPECT_EQ(Get("vm-json-park", "pj_ann.json").value, "{}");
    EXPECT_EQ(Get("vm-json-park", "../secret").value, "a player's") << "a key is only a name";
    EXPECT_EQ(Get("vm-img-face-bot", "f_bot").value, "bot face");
    // A bucket that the operators provide cannot be written by players, even under a key that
    // already exists.
    EXPECT_EQ(CodeOf(PutObject("vm-img-face-bot", "f_bot", "replaced")), "AccessDenied") << "the operators' bucket";
    EXPECT_EQ(Get("vm-img-face-bot", "f_bot").value, "bot face");

    // Each pair names nothing as a key, yet most would reach something as a path. "..\\secret"
    // climbs on systems that split at backslashes, "." and "vm-img-face-bot/.." as buckets lead to
    // the folder holding secret, and an empty key names the bucket's own folder. The key with a
    // zero byte is 10 characters long, but a C string call would stop after f_bot and find the
    // bot's face.
    const std::pair<std::string, std::string> outside[]{{"vm-img-face-bot", "f_none"},
                                                        {"vm-img-face-bot", "..\\secret"},
                                                        {".", "secret"},
                                                        {"vm-img-face-bot", ""},
                                                        {"vm-img-face-bot", std::string("f_bot\0.jpg", 10)},
                                                        {"vm-img-face-bot/..", "secret"}};
    for (const auto& [bucket, key] : outside)
        EXPECT_EQ(Get(bucket, key).error.code, "NotFound") << bucket << " " << key;

    // The limit is inclusive: one byte over it is refused, and exactly the limit is stored.
    EXPECT_EQ(CodeOf(PutObject("vm-json-park", "big", std::string(Cloud::kLargestObject + 1, 'x'))), "TooLarge");
    EXPECT_EQ(CodeOf(PutObject("vm-json-park", "big", std::string(Cloud::kLargestObject, 'x'))), "");
}

// A bucket whose objects are made on request makes each once, and fails for a key that its source has nothing for.
TEST_F(EmbeddedCloudTest, AnOperatorsBucketMayMakeItsObjectsOnRequest) {
    std::vector<std::string> asked;
    // The source notes each key it is asked for, which is how the test sees what was served
    // without it. The key comes as a view, so it is copied into the list.
    OperatorObjects::Provide("made", [&asked](std::string_view key) -> std::optional<std::string> {
        asked.emplace_back(key);
        if (key.starts_with("no")) return std::nullopt;
        return "made " + std::string(key);
    });

    EXPECT_EQ(Get("made", "a").value, "made a");
    EXPECT_EQ(Get("made", "a").value, "made a");
    EXPECT_EQ(Get("made", "none").error.code, "NotFound");
    EXPECT_EQ(Get("other", "a").error.code, "NotFound");
    EXPECT_EQ(CodeOf(PutObject("made", "b", "a player's")), "AccessDenied");
    EXPECT_EQ(Get("made", "b").value, "made b");
    // The second get of "a" did not reach the source, so the first result was kept. Neither did
    // the refused put of "b", and the get after it still got the made object.
    EXPECT_THAT(asked, ElementsAre("a", "none", "b"));
}

TEST_F(EmbeddedCloudTest, TheServerTimeIsTheLaunchsClockInMilliseconds) {
    // Moves the clock on by half a second, so that a time cut to whole seconds is unlikely to
    // pass.
    sandbox.RunSeconds(0.5);
    const Bytes reply = Await<Bytes>(sandbox, [&](Cloud::BytesDone done) { cloud->Invoke("getUtcTime", "", done); });
    // Read after the answer with no frame in between, so the clock still stands where it did when
    // the reply was made.
    const std::int64_t now = sandbox.GetClock().Utc().time_since_epoch().count();

    // The game reads the value of the second member.
    std::string text = reply.value.value();
    std::erase(text, '{');
    std::erase(text, '}');
    // Traced on {"a":1,"b":2}: without braces it is "a":1,"b":2, after the first comma "b":2, and
    // after the colon 2. The members' names do not matter, but their order does.
    const std::string second = text.substr(text.find(',') + 1);
    EXPECT_EQ(second.substr(second.find(':') + 1), std::to_string(now));

    const Bytes other = Await<Bytes>(sandbox, [&](Cloud::BytesDone done) { cloud->Invoke("getTime", "", done); });
    EXPECT_EQ(other.error.code, "ResourceNotFoundException");
}

// Not even one made while requests are answering: a frame's answers are those of the requests made before it.
TEST_F(EmbeddedCloudTest, ARequestAnswersInALaterFrameOrNeverOnceTheCloudIsGone) {
    std::vector<std::string> answers;
    // The handler makes another request and then throws. The nested request must wait for the next
    // frame, and the exception must be logged without costing the request behind it its answer.
    cloud->PutItem("SkateVisit", Visit("ann", 1), [&](Error) {
        answers.push_back("first");
        cloud->PutItem("SkateVisit", Visit("ann", 2), [&](Error) { answers.push_back("made while answering"); });
        throw std::runtime_error("a broken handler");
    });
    cloud->PutItem("Nowhere", {}, [&](Error error) { answers.push_back(CodeOf(error)); });
    EXPECT_TRUE(cloud->IsBusy());
    sandbox.RunFrames(1);
    EXPECT_THAT(answers, ElementsAre("first", "ResourceNotFoundException"));
    EXPECT_THAT(sandbox.TakeLog(LogLevel::Exception), ElementsAre(HasSubstr("a broken handler")));
    // The request made inside the handler is still pending after the first frame.
    EXPECT_TRUE(cloud->IsBusy());
    sandbox.RunFrames(1);
    EXPECT_EQ(answers.back(), "made while answering");
    EXPECT_FALSE(cloud->IsBusy());

    cloud->PutItem("SkateVisit", Visit("ann", 3), [&](Error) { answers.push_back("too late"); });
    // Destroying the cloud drops the pending request together with its callback. The count of 3
    // below is the three earlier answers, without "too late".
    cloud.reset();
    sandbox.RunFrames(1);
    EXPECT_EQ(answers.size(), 3);
}

TEST_F(EmbeddedCloudTest, WithoutANetworkEveryRequestFails) {
    Device::Current().networkReachable = false;
    EXPECT_EQ(CodeOf(Put("SkateVisit", Visit("ann", 1))), "Network");
    EXPECT_EQ(Get("vm-json-park", "pj_ann.json").error.code, "Network");
    EXPECT_EQ(Await<Bytes>(sandbox, [&](Cloud::BytesDone done) { cloud->Invoke("getUtcTime", "", done); }).error.code,
              "Network");

    Device::Current().networkReachable = true;
    // Empty rather than failed: the same cloud works again once the network is back, and the put
    // refused before was not kept for later.
    EXPECT_THAT(Visits("ann"), IsEmpty());
}

// Two players on one machine share the file, and neither waits for the other in vain.
TEST(EmbeddedCloud, TwoLaunchesWriteToOneFileAtOnce) {
    constexpr int kVisits = 100;
    const TempFolder shared;
    // The folder is absolute, so both launches, and the third one below, open the same file
    // although each has a sandbox folder of its own.
    const std::string settings = fmt::format("[cloud]\nfolder = \"{}\"", shared.Get().string());
    // Neither side starts writing before both have opened their cloud, which makes the writes
    // overlap.
    std::barrier start(2);
    std::vector<std::string> failures;  // each launch's own, appended after it joined
    const auto play = [&](const std::string& owner, std::vector<std::string>& failed) {
        Sandbox sandbox({.settings = settings});
        const std::unique_ptr<Cloud> cloud = Cloud::Create(Settings::Current(), sandbox.Folder(), kTables);
        start.arrive_and_wait();
        for (int date = 0; date < kVisits; ++date) {
            // All 100 puts are queued before the first frame runs. The loop below then runs frames
            // until each has answered, so the references that the callbacks hold stay valid.
            cloud->PutItem("SkateVisit", Visit(owner, date), [&](Error error) {
                if (error) failed.push_back(error->message);
            });
        }
        while (cloud->IsBusy()) sandbox.RunFrames(1);
    };
    std::vector<std::string> failedAnn, failedBob;
    // std::thread copies its arguments, so without std::ref the failures could not reach this
    // vector. It may be read only after the join.
    std::thread ann(play, "ann", std::ref(failedAnn));
    play("bob", failedBob);
    ann.join();
    EXPECT_THAT(failedAnn, IsEmpty());
    EXPECT_THAT(failedBob, IsEmpty());

    Sandbox sandbox({.settings = settings});
    const std::unique_ptr<Cloud> cloud = Cloud::Create(Settings::Current(), sandbox.Folder(), kTables);
    const Items all = Await<Items>(sandbox, [&](Cloud::ItemsDone done) { cloud->Scan("SkateVisit", done); });
    // The owners differ, so no visit replaces another: 2 × 100 = 200 items, and fewer would mean
    // lost writes.
    EXPECT_EQ(all.value.value().size(), 2 * kVisits);
}

TEST(EmbeddedCloud, TheSettingsChooseTheBackEndAndTheFolder) {
    {
        Settings settings = Settings::Defaults();
        settings.Override("[cloud]\nbackend = \"cloudy\"", "test");
        // EXPECT_THROW checks only the type. The inner catch checks that the message names the
        // setting, then rethrows so that the outer check still sees the exception.
        EXPECT_THROW(
            {
                try {
                    Cloud::Create(settings, "/nowhere", kTables);
                } catch (const SettingsError& error) {
                    EXPECT_THAT(error.what(), HasSubstr("cloud.backend"));
                    throw;
                }
            },
            SettingsError);
    }

    // An empty folder setting falls back to "cloud" and a relative one is taken as given, both
    // under the launch's own folder.
    for (const auto& [folder, file] : {std::pair{"", "cloud/cloud.sqlite"}, {"shared", "shared/cloud.sqlite"}}) {
        Sandbox sandbox({.settings = fmt::format("[cloud]\nfolder = \"{}\"", folder)});
        const std::unique_ptr<Cloud> cloud = Cloud::Create(Settings::Current(), sandbox.Folder(), kTables);
        EXPECT_FALSE(std::filesystem::exists(sandbox.Folder() / file)) << "made on first use";
        // The first answered request creates the file. Creating the cloud alone must not.
        Await<Error>(sandbox, [&](Cloud::Done done) {
            cloud->PutItem("ParkPick", {{"OwnerName", CloudValue::S("ann")}}, done);
        });
        EXPECT_TRUE(std::filesystem::exists(sandbox.Folder() / file)) << file;
    }
}

}  // namespace
}  // namespace velmora
