// The aws cloud against stand-ins on loopback: the table and object stand-ins from npm, and servers of our own for
// the identity pool, the functions, and every way in which a service can let a request down.
#include <algorithm>
#include <chrono>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/Device.h"
#include "engine/core/Settings.h"
#include "services/cloud/aws/AwsCloud.h"
#include "support/AwsFixtures.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// The tests query by an exact OwnerName and a range over VisitDate, and set ParkPick items by
// OwnerName alone.
const CloudTable kVisits{"SkateVisit", "OwnerName", "VisitDate"};
const CloudTable kPicks{"ParkPick", "OwnerName", ""};

// Filled by position in the tests, so the order of the four URLs matters. Leaving out the fifth
// value keeps the 5 s timeout; the failure cases pass 1 and the destruction test 60.
struct Endpoints {
    std::string tables, objects, functions, identities;
    int timeout = 5;  // s
};

// Turns the endpoints into the sandbox's settings text, with the timeout first there although it
// is last in Endpoints. The tests build the Sandbox before the cloud, because the cloud is made
// from Settings::Current().
SandboxOptions optionsFor(const Endpoints& endpoints) {
    return {.settings = AwsCloudSettings(endpoints.timeout, endpoints.tables, endpoints.objects, endpoints.functions,
                                         endpoints.identities)};
}

// The functions: "getUtcTime" at a time of its own, and "broken", which fails.
std::optional<std::string> functions(const std::string& name) {
    if (name == "getUtcTime") return HttpAnswer(200, R"({"statusCode":200,"utcTime":1798588800123})");
    // The status is 200 although the function failed: Lambda reports a function's own error in
    // this header, so a cloud that looked only at the status would take the body for a result.
    if (name == "broken") return HttpAnswer(200, R"({"errorMessage":"no"})", "X-Amz-Function-Error: Unhandled\r\n");
    // An unknown name has no answer here; the tests expect the cloud to report it as
    // ResourceNotFoundException.
    return std::nullopt;
}

// Each request's answers, counted, so that a second one shows.
struct Answers {
    int count = 0;
    std::optional<CloudError> error;
    std::vector<CloudItem> items;
    std::string bytes;

    // Like Items() and Bytes(), this hands out a callback that holds the address of this object,
    // so the Answers must stay where it is while its request is in flight.
    Cloud::Done Done() {
        return [this](std::optional<CloudError> given) {
            ++count;
            error = std::move(given);
        };
    }
    Cloud::ItemsDone Items() {
        return [this](CloudResult<std::vector<CloudItem>> given) {
            ++count;
            // Only a success replaces the items. A failure leaves them empty and fills the error,
            // so a test checks Code() before it trusts an empty list.
            if (given)
                items = *given.value;
            else
                error = given.error;
        };
    }
    Cloud::BytesDone Bytes() {
        return [this](CloudResult<std::string> given) {
            ++count;
            if (given)
                bytes = *given.value;
            else
                error = given.error;
        };
    }
    // An empty code means that no error came, which is also the state before any answer; the count
    // tells the two apart.
    std::string Code() const { return error ? error->code : ""; }
};

// Runs frames until every one has answered, and says how long the longest frame took.
SteadyClock::duration runUntilAnswered(Sandbox& sandbox, const std::vector<const Answers*>& answers,
                                       SteadyClock::duration limit = 15s) {
    SteadyClock::duration longest{};
    const auto deadline = SteadyClock::now() + limit;
    // Passing the deadline is not a failure here, so callers must check the counts themselves. The
    // loop goes by real time, since the sockets and their timeouts do too.
    while (SteadyClock::now() < deadline &&
           !std::ranges::all_of(answers, [](const Answers* answer) { return answer->count > 0; })) {
        // Only RunFrame is timed. The sleep below lies outside the measurement, so it can't hide
        // or add to a slow frame.
        const auto start = SteadyClock::now();
        sandbox.RunFrame(1.0 / 60);
        longest = std::max(longest, SteadyClock::now() - start);
        std::this_thread::sleep_for(1ms);
    }
    return longest;
}

// Starts one request and runs frames until it is answered, which makes the callback interface read
// like a plain call. A request that never answers shows as a count of 0, a doubled answer as 2.
Answers ask(Sandbox& sandbox, const std::function<void(Answers&)>& request) {
    Answers answers;
    request(answers);
    runUntilAnswered(sandbox, {&answers});
    EXPECT_EQ(answers.count, 1);
    return answers;
}

// Numbers come back as their digits, so dates compare as text. An item without the attribute gives
// "-", which keeps one entry for each item and makes the gap visible in the comparison.
std::vector<std::string> column(const std::vector<CloudItem>& items, const std::string& name) {
    std::vector<std::string> texts;
    for (const CloudItem& item : items) texts.push_back(item.contains(name) ? item.at(name).text : "-");
    return texts;
}

// ---- The table and object stand-ins ----

class AwsPeersTest : public testing::Test {
protected:
    // The order is fixed: the peers must run before their URLs are known, the sandbox puts those
    // URLs into the settings, and the cloud is made from the settings.
    void SetUp() override {
        peers_.emplace(std::vector<CloudTable>{kVisits, kPicks},
                       std::vector<std::string>{"vm-json-park", "vm-img-face"}, functions);
        const IdentityAndFunctions& identity = peers_->Identity();
        // One server plays both the functions and the identity pool, so its URL is passed twice.
        sandbox_.emplace(optionsFor({peers_->TablesUrl(), peers_->ObjectsUrl(), identity.Url(), identity.Url()}));
        cloud_ = MakeAwsCloud(Settings::Current(), {kVisits, kPicks});
    }

    void TearDown() override { cloud_.reset(); }

    // Declared in the order in which they depend on each other, since members are destroyed in
    // reverse: the cloud must go before the sandbox, and the sandbox before the servers.
    std::optional<AwsPeers> peers_;
    std::optional<Sandbox> sandbox_;
    std::unique_ptr<Cloud> cloud_;
};

TEST_F(AwsPeersTest, TablesRoundTrip) {
    Sandbox& sandbox = *sandbox_;
    // Builds the same item for writing and for the comparison after reading. The dates have 17
    // digits, far beyond 32 bits, hence std::int64_t.
    const auto visit = [](std::string owner, std::int64_t date, std::string visitor) {
        return CloudItem{{"OwnerName", CloudValue::S(std::move(owner))},
                         {"VisitDate", CloudValue::N(date)},
                         {"VisitorDisplayName", CloudValue::S(std::move(visitor))},
                         {"Ex", CloudValue::N(12)},
                         {kCloudExpiry, CloudValue::N(1806364800)}};
    };
    // The first name mixes Japanese text with quotation marks, so it comes back intact only if
    // JSON escaping works both ways. The item of u2 must not turn up in the queries for u1.
    for (const CloudItem& item : {visit("u1", 20261229100000000, "ビジター \"1\""), visit("u1", 20261229110000000, "b"),
                                  visit("u1", 20261229120000000, "c"), visit("u2", 20261229130000000, "d")}) {
        EXPECT_EQ(ask(sandbox, [&](Answers& a) { cloud_->PutItem("SkateVisit", item, a.Done()); }).Code(), "");
    }

    using Compare = CloudQuery::Compare;
    struct QueryCase {
        CloudQuery query;
        std::vector<std::string> dates;
    };
    // After the table and owner come an optional range, newest first, and a limit. With u1 at 10,
    // 11 and 12 o'clock, newest first with a limit of 2 gives 12 and 11. The ranges leave the
    // direction out and expect ascending dates: Greater than 10 leaves 10 itself out and gives 11
    // and 12, while LessOrEqual to 11 keeps 11.
    const std::vector<QueryCase> queries = {
        {{"SkateVisit", CloudValue::S("u1"), {}, true, 2}, {"20261229120000000", "20261229110000000"}},
        {{"SkateVisit", CloudValue::S("u1"), CloudQuery::Range{Compare::Greater, CloudValue::N(20261229100000000)}},
         {"20261229110000000", "20261229120000000"}},
        {{"SkateVisit", CloudValue::S("u1"), CloudQuery::Range{Compare::LessOrEqual, CloudValue::N(20261229110000000)}},
         {"20261229100000000", "20261229110000000"}},
        {{"SkateVisit", CloudValue::S("u1"), CloudQuery::Range{Compare::Equal, CloudValue::N(20261229100000000)}},
         {"20261229100000000"}},
        {{"SkateVisit", CloudValue::S("nobody")}, {}},
    };
    for (const QueryCase& given : queries) {
        const Answers answers = ask(sandbox, [&](Answers& a) { cloud_->Query(given.query, a.Items()); });
        EXPECT_EQ(answers.Code(), "");
        EXPECT_EQ(column(answers.items, "VisitDate"), given.dates);
    }
    // Ascending with a limit of 1 picks the 10 o'clock visit. Unlike the cases above, which
    // compare dates only, this one compares the whole item, its expiry and escaped name included.
    const Answers oldest = ask(sandbox, [&](Answers& a) {
        cloud_->Query({"SkateVisit", CloudValue::S("u1"), {}, false, 1}, a.Items());
    });
    ASSERT_EQ(oldest.items.size(), 1u);
    EXPECT_EQ(oldest.items[0], visit("u1", 20261229100000000, "ビジター \"1\""));

    // An update makes the item, and a second one sets some of its attributes again.
    const CloudItem key{{"OwnerName", CloudValue::S("o1")}};
    // The result of this first update isn't checked here; the scan below would show its loss, as
    // OwnerDisplayName is set nowhere else.
    ask(sandbox, [&](Answers& a) {
        cloud_->UpdateItem("ParkPick", key,
                           {{"OwnerDisplayName", CloudValue::S("A")}, {"WorkAmount", CloudValue::N(5)}}, a.Done());
    });
    EXPECT_EQ(ask(sandbox,
                  [&](Answers& a) {
                      cloud_->UpdateItem("ParkPick", key,
                                         {{"WorkAmount", CloudValue::N(7)}, {"Order", CloudValue::N(1000)}}, a.Done());
                  })
                  .Code(),
              "");
    const Answers picks = ask(sandbox, [&](Answers& a) { cloud_->Scan("ParkPick", a.Items()); });
    ASSERT_EQ(picks.items.size(), 1u);
    // Shows that updates merge rather than replace: "A" survives from the first, WorkAmount goes
    // from 5 to 7, and Order is added. A single item proves that both updates met the same key.
    EXPECT_EQ(picks.items[0], (CloudItem{{"OwnerName", CloudValue::S("o1")},
                                         {"OwnerDisplayName", CloudValue::S("A")},
                                         {"WorkAmount", CloudValue::N(7)},
                                         {"Order", CloudValue::N(1000)}}));

    for (const char* unknown : {"NoSuchTable", "SkateError"}) {  // one that the service lacks, one the game does
        EXPECT_EQ(ask(sandbox, [&](Answers& a) { cloud_->Scan(unknown, a.Items()); }).Code(),
                  "ResourceNotFoundException");
        EXPECT_EQ(ask(sandbox,
                      [&](Answers& a) {
                          cloud_->Query({unknown, CloudValue::S("u1")}, a.Items());
                      })
                      .Code(),
                  "ResourceNotFoundException");
    }
}

TEST_F(AwsPeersTest, ObjectsRoundTrip) {
    Sandbox& sandbox = *sandbox_;
    struct ObjectCase {
        std::string bucket, key, bytes, contentType;
    };
    std::string picture(1 << 20, '\0');
    // The bytes run 0, 138, 25 and so on and repeat only after 251, a prime. A block of, say, 4096
    // bytes that was lost, doubled or moved therefore shows, which it would not with a period of
    // 256.
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<char>(i * 7919 % 251);
    // The first key needs percent-encoding that agrees between the request path and its signature.
    // Its bytes hold a NUL, so the length 7 is spelled out; without it the string would end at the
    // NUL. The second object is empty, and the third is 1 MiB of binary data.
    const std::vector<ObjectCase> objects = {
        {"vm-json-park", "pj_ユーザー 1+2=(3)&%.json", std::string("{\"a\":\0}", 7), ""},
        {"vm-json-park", "dir/pj_~x.json", "", ""},
        {"vm-img-face", "f_u1.jpg", picture, "image/jpeg"},
    };
    for (const ObjectCase& given : objects) {
        SCOPED_TRACE(given.key);
        EXPECT_EQ(ask(sandbox,
                      [&](Answers& a) {
                          cloud_->PutObject(given.bucket, given.key, given.bytes, given.contentType, a.Done());
                      })
                      .Code(),
                  "");
        const Answers got = ask(sandbox, [&](Answers& a) { cloud_->GetObject(given.bucket, given.key, a.Bytes()); });
        // Checked apart from the bytes, because for the empty object a failed read would leave the
        // same empty string as a good one.
        EXPECT_EQ(got.Code(), "");
        EXPECT_EQ(got.bytes, given.bytes);
    }

    // A missing object and a missing bucket must stay distinguishable, so they have different
    // codes.
    EXPECT_EQ(ask(sandbox, [&](Answers& a) { cloud_->GetObject("vm-json-park", "pj_none.json", a.Bytes()); }).Code(),
              "NotFound");
    EXPECT_EQ(ask(sandbox, [&](Answers& a) { cloud_->GetObject("vm-none", "pj_u1.json", a.Bytes()); }).Code(),
              "NoSuchBucket");
    // One byte over the limit, the smallest size that has to be refused.
    EXPECT_EQ(ask(sandbox,
                  [&](Answers& a) {
                      cloud_->PutObject("vm-json-park", "big", std::string(Cloud::kLargestObject + 1, 'x'), "",
                                        a.Done());
                  })
                  .Code(),
              "TooLarge");
}

// ---- The identity pool and the functions ----

TEST(AwsCloud, SignsWithTheIdentityPoolsCredentialsAndKeepsThem) {
    IdentityAndFunctions identity(functions);
    Sandbox sandbox(optionsFor({identity.Url(), identity.Url(), identity.Url(), identity.Url()}));
    // Made through Cloud::Create, not MakeAwsCloud, so the choice of the backend from the settings
    // is covered as well.
    const std::unique_ptr<Cloud> cloud = Cloud::Create(Settings::Current(), sandbox.Folder(), {});

    for (int i = 0; i < 3; ++i) {
        const Answers answers = ask(sandbox, [&](Answers& a) { cloud->Invoke("getUtcTime", "", a.Bytes()); });
        EXPECT_EQ(answers.Code(), "");
        EXPECT_EQ(answers.bytes, R"({"statusCode":200,"utcTime":1798588800123})");
    }
    // Three calls but one identity and one set of credentials: the later calls reuse what the
    // first one fetched.
    EXPECT_EQ(identity.Count("AWSCognitoIdentityService.GetId"), 1);
    EXPECT_EQ(identity.Count("AWSCognitoIdentityService.GetCredentialsForIdentity"), 1);
    // The calls ran one after another, so the last request recorded is the third Invoke.
    const FixtureRequest invoke = identity.Requests().back();
    EXPECT_TRUE(invoke.headers.at("authorization").starts_with("AWS4-HMAC-SHA256 Credential=S3RVER/"));
    EXPECT_EQ(invoke.headers.at("x-amz-security-token"), "session-1");
    EXPECT_FALSE(cloud->IsBusy());

    // "broken" comes with status 200 and is known as a failure by its header alone.
    EXPECT_EQ(ask(sandbox, [&](Answers& a) { cloud->Invoke("broken", "{}", a.Bytes()); }).Code(), "FunctionError");
    EXPECT_EQ(ask(sandbox, [&](Answers& a) { cloud->Invoke("missing", "{}", a.Bytes()); }).Code(),
              "ResourceNotFoundException");
}

TEST(AwsCloud, RefreshesCredentialsBeforeTheyExpire) {
    // Credentials that last only 60 s count as too close to their end to be used again, so each of
    // the two calls fetches new ones. The identity itself doesn't expire and is asked for once.
    IdentityAndFunctions identity(functions, 60s);
    Sandbox sandbox(optionsFor({identity.Url(), identity.Url(), identity.Url(), identity.Url()}));
    const std::unique_ptr<Cloud> cloud = MakeAwsCloud(Settings::Current(), {});

    for (int i = 0; i < 2; ++i) ask(sandbox, [&](Answers& a) { cloud->Invoke("getUtcTime", "", a.Bytes()); });
    EXPECT_EQ(identity.Count("AWSCognitoIdentityService.GetId"), 1);
    EXPECT_EQ(identity.Count("AWSCognitoIdentityService.GetCredentialsForIdentity"), 2);
}

TEST(AwsCloud, RejectsSettingsThatItCannotUse) {
    // Each text breaks one setting, and the error has to name it. The endpoint cases refuse plain
    // http to a host other than loopback, a scheme other than http or https, and a URL with a
    // path.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"[cloud]\nbackend = \"aws\"\nidentity_pool = \"\"", "cloud.identity_pool"},
        {"[cloud]\nbackend = \"aws\"\nidentity_pool = \"p\"\nregion = \"US East\"", "cloud.region"},
        {"[cloud]\nbackend = \"aws\"\nidentity_pool = \"p\"\ntimeout = 0", "cloud.timeout"},
        {"[cloud]\nbackend = \"aws\"\nidentity_pool = \"p\"\n[cloud.endpoints]\ns3 = \"http://example.com\"",
         "cloud.endpoints.s3"},
        {"[cloud]\nbackend = \"aws\"\nidentity_pool = \"p\"\n[cloud.endpoints]\nlambda = \"ftp://127.0.0.1\"",
         "cloud.endpoints.lambda"},
        {"[cloud]\nbackend = \"aws\"\nidentity_pool = \"p\"\n[cloud.endpoints]\ncognito = \"https://a/b\"",
         "cloud.endpoints.cognito"},
    };
    for (const auto& [toml, key] : cases) {
        SCOPED_TRACE(toml);
        const Sandbox sandbox({.settings = toml});
        try {
            Cloud::Create(Settings::Current(), sandbox.Folder(), {});
            // Reached only if Create didn't throw. An exception of another type isn't caught here
            // and fails the test too.
            ADD_FAILURE() << "accepted";
        } catch (const SettingsError& error) {
            EXPECT_NE(std::string(error.what()).find(key), std::string::npos) << error.what();
        }
    }
}

// ---- Services that let a request down ----

// Starts every kind of request once.
struct EveryRequest {
    Answers put, update, query, scan, get, putObject, invoke;

    // Starts all seven without a frame in between, so they are in flight together. The callbacks
    // point into this object, so it must not be copied or moved afterwards.
    explicit EveryRequest(Cloud& cloud) {
        cloud.PutItem("SkateVisit", {{"OwnerName", CloudValue::S("u1")}, {"VisitDate", CloudValue::N(1)}}, put.Done());
        cloud.UpdateItem("ParkPick", {{"OwnerName", CloudValue::S("o1")}}, {{"Order", CloudValue::N(1)}},
                         update.Done());
        cloud.Query({"SkateVisit", CloudValue::S("u1"), {}, true, 100}, query.Items());
        // This table isn't among those given to the cloud, yet the scan is expected to reach the
        // service like the other requests.
        cloud.Scan("SkateCompensation", scan.Items());
        cloud.GetObject("vm-json-park", "pj_u1.json", get.Bytes());
        cloud.PutObject("vm-img-face", "f_u1.jpg", "jpeg", "", putObject.Done());
        cloud.Invoke("getUtcTime", "", invoke.Bytes());
    }
    // The order is the one in which FailureCase::codes lists its codes; the two must change
    // together.
    std::vector<const Answers*> All() const { return {&put, &update, &query, &scan, &get, &putObject, &invoke}; }
};

// Answers in the error format of the service asked: JSON for the tables, a header for the
// functions and XML for the objects. Header names are in lower case because readRequest stores
// them so.
std::optional<std::string> serviceError(const FixtureRequest& request) {
    if (request.headers.contains("x-amz-target")) {
        // The code is what follows the '#', so "ThrottlingException" is expected without the
        // prefix.
        return HttpAnswer(400, R"({"__type":"com.amazonaws.dynamodb.v20120810#ThrottlingException","message":"slow"})");
    }
    if (request.path.starts_with("/2015-03-31/")) {
        // Here the code is what precedes the colon: "TooManyRequestsException" without the URL
        // after it.
        return HttpAnswer(429, R"({"Type":"User","message":"slow"})",
                          "x-amzn-ErrorType: TooManyRequestsException:http://internal/\r\n");
    }
    return HttpAnswer(503, "<?xml version=\"1.0\"?><Error><Code>SlowDown</Code><Message>slow</Message></Error>");
}

TEST(AwsCloud, EachFailureAnswersOnceAndTheFrameNeverWaits) {
    struct FailureCase {
        const char* name;
        FixtureServer::Answer answer;    // none: nothing listens
        std::vector<std::string> codes;  // put, update, query, scan, get, putObject, invoke
    };
    const auto same = [](const char* code) { return std::vector<std::string>(7, code); };
    // "Cut short" promises 100 bytes, sends 5 and closes. "Too much" announces 9 MiB but sends one
    // byte, so TooLarge has to come from the announced length. Garbage with status 200 fails the
    // four table requests, whose replies are parsed, but passes for objects and functions, whose
    // bytes are handed on as they are.
    const std::vector<FailureCase> cases = {
        {"refused", nullptr, same("Network")},
        {"hung", [](const FixtureRequest&) { return std::nullopt; }, same("Timeout")},
        {"cut short",
         [](const FixtureRequest&) {
             return std::string("HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\n{\"Ite");
         },
         same("Network")},
        {"not HTTP", [](const FixtureRequest&) { return std::string("SSH-2.0-OpenSSH\r\n\r\n"); }, same("BadReply")},
        {"too much",
         [](const FixtureRequest&) { return std::string("HTTP/1.1 200 OK\r\nContent-Length: 9437184\r\n\r\n{"); },
         same("TooLarge")},
        {"garbage in a good answer",
         [](const FixtureRequest&) { return HttpAnswer(200, "<html>}{"); },
         {"BadReply", "BadReply", "BadReply", "BadReply", "", "", ""}},
        {"a service error",
         serviceError,
         {"ThrottlingException", "ThrottlingException", "ThrottlingException", "ThrottlingException", "SlowDown",
          "SlowDown", "TooManyRequestsException"}},
    };

    // The identity pool works in every case, so the codes come from the failing service and not
    // from missing credentials.
    IdentityAndFunctions identity(functions);
    for (const FailureCase& given : cases) {
        SCOPED_TRACE(given.name);
        std::optional<FixtureServer> server;
        if (given.answer) server.emplace(given.answer);
        const std::string url = server ? server->Url() : "http://127.0.0.1:" + std::to_string(FreePort());
        // A timeout of 1 s keeps the hung case short, well within the 15 s that runUntilAnswered
        // allows.
        Sandbox sandbox(optionsFor({url, url, url, identity.Url(), 1}));
        const std::unique_ptr<Cloud> cloud = MakeAwsCloud(Settings::Current(), {kVisits, kPicks});

        const EveryRequest requests(*cloud);
        const auto longestFrame = runUntilAnswered(sandbox, requests.All());
        // A frame that waited for the hung server would last up to the 1 s timeout, ten times this
        // bound.
        EXPECT_LT(longestFrame, 100ms);
        std::vector<std::string> codes;
        for (const Answers* answers : requests.All()) codes.push_back(answers->Code());
        EXPECT_EQ(codes, given.codes);

        // Frames go on for a while after the last answer, so that a late second one would still be
        // counted.
        const auto settle = SteadyClock::now() + 300ms;
        while (SteadyClock::now() < settle) sandbox.RunFrame(1.0 / 60);
        for (const Answers* answers : requests.All()) EXPECT_EQ(answers->count, 1);
        EXPECT_FALSE(cloud->IsBusy());
    }
}

// An expiration that no clock holds once overflowed into credentials that were kept as valid, or as spent.
TEST(AwsCloud, CredentialsThatExpireBeyondTheClockAreABadReply) {
    // In a clock of 64-bit nanoseconds the range ends near 9.2e9 s, so even 1e10 is just beyond
    // it. The long integers are the extremes of 64 bits, and 1e300 doesn't fit any integer type.
    for (const char* expiration : {"1e300", "-1e300", "9223372036854775807", "-9223372036854775807", "1e10"}) {
        SCOPED_TRACE(expiration);
        const FixtureServer identity([expiration](const FixtureRequest& request) -> std::optional<std::string> {
            const std::string target =
                request.headers.contains("x-amz-target") ? request.headers.at("x-amz-target") : "";
            if (target.ends_with(".GetId")) return HttpAnswer(200, R"({"IdentityId":"us-east-2:device-1"})");
            if (target.ends_with(".GetCredentialsForIdentity")) {
                // Doubled braces are single ones in the output. The expiration goes in without
                // quotes, so the reply stays valid JSON and only the number is at fault.
                return HttpAnswer(200, fmt::format(R"({{"Credentials":{{"AccessKeyId":"K","SecretKey":"S",)"
                                                   R"("Expiration":{}}}}})",
                                                   expiration));
            }
            // Any other request succeeds, so credentials that were wrongly accepted would end in
            // an empty code instead of BadReply.
            return functions("getUtcTime");
        });
        Sandbox sandbox(optionsFor({identity.Url(), identity.Url(), identity.Url(), identity.Url()}));
        const std::unique_ptr<Cloud> cloud = MakeAwsCloud(Settings::Current(), {});
        EXPECT_EQ(ask(sandbox, [&](Answers& a) { cloud->Invoke("getUtcTime", "", a.Bytes()); }).Code(), "BadReply");
    }
}

TEST(AwsCloud, WithoutTheIdentityPoolEveryRequestFails) {
    // Would answer any request with 200, so the empty list at the end proves that nothing is sent
    // to a service without credentials.
    const FixtureServer unused([](const FixtureRequest&) { return HttpAnswer(200, "{}"); });
    const std::string refused = "http://127.0.0.1:" + std::to_string(FreePort());
    Sandbox sandbox(optionsFor({unused.Url(), unused.Url(), unused.Url(), refused}));
    const std::unique_ptr<Cloud> cloud = MakeAwsCloud(Settings::Current(), {kVisits, kPicks});

    const EveryRequest requests(*cloud);
    runUntilAnswered(sandbox, requests.All());
    for (const Answers* answers : requests.All()) EXPECT_EQ(answers->Code(), "Network");
    EXPECT_TRUE(unused.Requests().empty());
}

TEST(AwsCloud, WithTheNetworkOffFailsAtOnce) {
    const FixtureServer server([](const FixtureRequest&) { return HttpAnswer(200, "{}"); });
    Sandbox sandbox(optionsFor({server.Url(), server.Url(), server.Url(), server.Url()}));
    const std::unique_ptr<Cloud> cloud = MakeAwsCloud(Settings::Current(), {kVisits, kPicks});
    // Switched off after the cloud was made, so the state must be looked at when requests are made
    // or run, not once at creation.
    Device::Current().networkReachable = false;

    const EveryRequest requests(*cloud);
    // The requests are still pending here: even a failure known at once is delivered by the next
    // frame, not from inside the call.
    EXPECT_TRUE(cloud->IsBusy());
    sandbox.RunFrames(1);
    for (const Answers* answers : requests.All()) {
        EXPECT_EQ(answers->count, 1);
        EXPECT_EQ(answers->Code(), "Network");
    }
    EXPECT_TRUE(server.Requests().empty());
}

TEST(AwsCloud, DestroyedWithRequestsInFlightAnswersNothing) {
    const FixtureServer hung([](const FixtureRequest&) { return std::nullopt; });
    IdentityAndFunctions identity(functions);
    // With 60 s no request can time out during the test, so any answer counted would come from the
    // destruction.
    Sandbox sandbox(optionsFor({hung.Url(), hung.Url(), hung.Url(), identity.Url(), 60}));
    std::unique_ptr<Cloud> cloud = MakeAwsCloud(Settings::Current(), {kVisits, kPicks});

    const EveryRequest requests(*cloud);
    // The server records a request before it holds the connection, so seven records mean that all
    // seven are waiting for a reply.
    const auto deadline = SteadyClock::now() + 5s;
    while (hung.Requests().size() < 7 && SteadyClock::now() < deadline) sandbox.RunFrame(1.0 / 60);
    ASSERT_EQ(hung.Requests().size(), 7u);

    const auto start = SteadyClock::now();
    // Has to abandon the open requests; waiting for them would take up to the 60 s timeout and
    // break the 2 s bound.
    cloud.reset();
    EXPECT_LT(SteadyClock::now() - start, 2s);
    sandbox.RunFrames(10);
    for (const Answers* answers : requests.All()) EXPECT_EQ(answers->count, 0);
}

}  // namespace
}  // namespace velmora
