/*
 * Carries the cloud interface to the AWS services. Each request is built on the main thread as a
 * Job and posted to the transport's thread, where the Session signs and sends it. The reply is
 * read on that thread and becomes a Delivery, which waits in the Outbox until the frame loop's
 * poll runs it on the main thread. The Session fetches credentials on demand and holds jobs back
 * until it has them. Requests that fail before they are sent also go through the Outbox, so their
 * callbacks come in a later poll too.
 */
#include "services/cloud/aws/AwsCloud.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "engine/core/Device.h"
#include "engine/core/Guard.h"
#include "engine/core/Settings.h"
#include "engine/scene/FrameLoop.h"
#include "services/cloud/aws/AwsReplies.h"
#include "services/cloud/aws/AwsTransport.h"

namespace velmora {

namespace {

using Json = nlohmann::json;
using Clock = std::chrono::system_clock;

constexpr std::size_t kLargestTableReply = 4 << 20;      // bytes; a page holds 1 MB of items, which JSON spells out
constexpr std::size_t kLargestFunctionReply = 6 << 20;   // bytes; the most that a function may answer
constexpr std::size_t kLargestIdentityReply = 64 << 10;  // bytes; an id, or one set of credentials
constexpr auto kRefreshAhead = std::chrono::minutes(5);  // so that no request is signed with nearly spent credentials

// ---- Settings ----

struct Endpoint {
    std::string url;   // scheme and host
    std::string host;  // as the Host header gives it
    bool loopback = false;
};

// Filled once and then left unchanged: the Session reads it by reference on the transport's thread
// while AwsCloud reads it on the main one, with no lock between them.
struct Config {
    std::string region;
    std::string identityPool;
    Endpoint tables, objects, functions, identities;
    bool objectsByPath = false;  // path-style object addresses, which a stand-in on loopback needs
    std::chrono::milliseconds timeout{};
};

bool isLoopback(std::string_view host) {
    // The port is cut off first: "localhost:8000" gives "localhost" and "[::1]:8000" gives
    // "[::1]". A bracketed address is cut after its bracket, because its own colons would mislead
    // the search for a port; a plain host without a port stays whole.
    const std::string_view name = host.substr(0, host.starts_with('[') ? host.find(']') + 1 : host.rfind(':'));
    return name == "localhost" || name.starts_with("127.") || name == "[::1]";
}

Endpoint endpoint(const Settings& settings, const std::string& key, const std::string& regionHost) {
    const std::string& text = settings.Text(key);
    if (text.empty()) return {"https://" + regionHost, regionHost, false};

    std::string_view rest = text;
    const bool secure = rest.starts_with("https://");
    if (!secure && !rest.starts_with("http://")) Settings::Reject(key, "must begin with https:// or http://");
    rest.remove_prefix(secure ? 8 : 7);
    if (rest.ends_with('/')) rest.remove_suffix(1);
    if (rest.empty() || rest.find_first_of("/?#@ ") != std::string_view::npos) {
        Settings::Reject(key, "must be a scheme and a host, with a port or not, and no path");
    }
    const bool loopback = isLoopback(rest);
    if (!secure && !loopback) Settings::Reject(key, "may be plain http only on loopback");
    return {text.substr(0, text.size() - (text.ends_with('/') ? 1 : 0)), std::string(rest), loopback};
}

Config readConfig(const Settings& settings) {
    Config config;
    config.region = settings.Text("cloud.region");
    // The region becomes part of host names and of the signature, so other characters are turned
    // away. The parameter is an unsigned char because islower is undefined for negative values.
    const bool regionReads = !config.region.empty() && std::ranges::all_of(config.region, [](unsigned char c) {
        return std::islower(c) || std::isdigit(c) || c == '-';
    });
    if (!regionReads) Settings::Reject("cloud.region", "must be a region's system name, such as us-east-2");
    config.identityPool = settings.Text("cloud.identity_pool");
    if (config.identityPool.empty()) Settings::Reject("cloud.identity_pool", "is needed for the aws cloud");
    const std::int64_t timeout = settings.Int("cloud.timeout");
    if (timeout < 1 || timeout > 600) Settings::Reject("cloud.timeout", "must be from 1 to 600 seconds");
    config.timeout = std::chrono::seconds(timeout);

    const std::string& region = config.region;
    config.tables = endpoint(settings, "cloud.endpoints.dynamodb", "dynamodb." + region + ".amazonaws.com");
    config.objects = endpoint(settings, "cloud.endpoints.s3", "s3." + region + ".amazonaws.com");
    config.functions = endpoint(settings, "cloud.endpoints.lambda", "lambda." + region + ".amazonaws.com");
    config.identities = endpoint(settings, "cloud.endpoints.cognito", "cognito-identity." + region + ".amazonaws.com");
    config.objectsByPath = !settings.Text("cloud.endpoints.s3").empty();
    return config;
}

// ---- What the services answer ----

using Delivery = std::function<void()>;
using namespace aws;

// A signed request to one service, and how its answer becomes a call on the main thread.
struct Job {
    std::string service;  // the signing name
    Endpoint endpoint;
    AwsRequest request;
    std::size_t largestReply = kLargestTableReply;
    std::function<Delivery(HttpExchange)> answer;  // called once, on the transport's thread
};

// A number travels as text under its type letter, so 42 becomes {"N": "42"} and loses no digits.
Json encodeValue(const CloudValue& value) {
    return Json{{value.IsNumber() ? "N" : "S", value.text}};
}

Json encodeItem(const CloudItem& item) {
    // Begins as an object, since a default Json is null and an item without attributes would be
    // sent as null instead of {}.
    Json json = Json::object();
    for (const auto& [name, value] : item) json[name] = encodeValue(value);
    return json;
}

// ---- The transport's side ----

// What the main thread picks up in its poll.
struct Outbox {
    std::mutex mutex;
    std::vector<Delivery> ready;

    void Push(Delivery delivery) {
        std::lock_guard lock(mutex);
        ready.push_back(std::move(delivery));
    }
    // Hands over the list and leaves an empty one, so the lock is held only for the swap and the
    // callbacks run without it; a callback may then push again without a deadlock.
    std::vector<Delivery> Take() {
        std::lock_guard lock(mutex);
        return std::exchange(ready, {});
    }
};

// Keeps the credentials and signs the jobs with them. Lives on the transport's thread only.
class Session {
public:
    Session(const Config& config, AwsTransport& transport, Outbox& outbox)
        : config_(config), transport_(transport), outbox_(outbox) {}

    // A job goes straight out while the credentials have over five minutes left: with an expiry at
    // 13:00, until 12:55. Otherwise it waits, and only a job that finds no fetch under way starts
    // one; those that come during it join the queue and share its outcome.
    void Submit(Job job) {
        if (credentials_ && Clock::now() + kRefreshAhead < expires_) {
            send(std::move(job));
            return;
        }
        waiting_.push_back(std::move(job));
        if (!fetching_) fetchCredentials();
    }

private:
    void send(Job job) {
        // Signed just before sending, since the signature carries the time and a job may have
        // waited long for credentials. `credentials_` must be set by now, and the signing must
        // come before the request is moved away.
        SignRequest(job.request, job.service, config_.region, *credentials_, Clock::now());
        transport_.Send({job.endpoint.url, job.endpoint.loopback, std::move(job.request), job.largestReply,
                         [this, answer = std::move(job.answer)](HttpExchange exchange) mutable {
                             outbox_.Push(answer(std::move(exchange)));
                         }});
    }

    // The identity pool hands out credentials without a sign-in: an id for this device, then the id's credentials.
    void fetchCredentials() {
        fetching_ = true;
        // The identity id outlives the credentials, so a later refresh skips GetId and asks for
        // new credentials of the same id.
        if (!identityId_.empty()) {
            fetchIdentityCredentials();
            return;
        }
        askIdentities("GetId", {{"IdentityPoolId", config_.identityPool}}, [this](const std::string& reply) {
            std::optional<std::string> id = ReadIdentityId(reply);
            if (!id) return false;
            identityId_ = std::move(*id);
            // `fetching_` stays set across both requests, so jobs that arrive between them do not
            // start a second fetch.
            fetchIdentityCredentials();
            return true;
        });
    }

    void fetchIdentityCredentials() {
        askIdentities("GetCredentialsForIdentity", {{"IdentityId", identityId_}}, [this](const std::string& reply) {
            std::optional<IssuedCredentials> issued = ReadCredentials(reply);
            if (!issued) return false;

            // The credentials are stored before the waiting jobs go out, because send reads them.
            // The queue is swapped for an empty one, ready for the jobs of the next refresh.
            credentials_ = std::move(issued->credentials);
            expires_ = issued->expires;
            fetching_ = false;
            for (Job& job : std::exchange(waiting_, {})) send(std::move(job));
            return true;
        });
    }

    // `read` is false for an answer that lacks what it needs.
    void askIdentities(const std::string& action, const Json& body, std::function<bool(const std::string&)> read) {
        const Endpoint& endpoint = config_.identities;
        AwsRequest request{"POST",
                           endpoint.host,
                           "/",
                           {{"Host", endpoint.host},
                            {"Content-Type", "application/x-amz-json-1.1"},
                            {"X-Amz-Target", "AWSCognitoIdentityService." + action}},
                           body.dump()};
        transport_.Send({endpoint.url, endpoint.loopback, std::move(request), kLargestIdentityReply,
                         [this, read = std::move(read)](HttpExchange exchange) {
                             if (!Succeeded(exchange)) {
                                 // The service turned the id down: the next try asks for a new one.
                                 if (!exchange.failure) identityId_.clear();
                                 failWaiting(JsonError(exchange));
                                 return;
                             }
                             if (!read(exchange.body)) {
                                 failWaiting({"BadReply", "the identity service's answer does not read"});
                             }
                         }});
    }

    // Answers each waiting job with the same error, so that none is left hanging. Clearing
    // `fetching_` lets the next Submit start a new fetch; nothing is tried again until then.
    void failWaiting(const CloudError& error) {
        fetching_ = false;
        for (Job& job : std::exchange(waiting_, {})) outbox_.Push(job.answer({error}));
    }

    const Config& config_;
    AwsTransport& transport_;
    Outbox& outbox_;

    std::string identityId_;
    std::optional<AwsCredentials> credentials_;
    Clock::time_point expires_;
    bool fetching_ = false;
    std::vector<Job> waiting_;
};

// ---- The main thread's side ----

class AwsCloud final : public Cloud {
public:
    // The initialisers run in the order of the members below, so the config and the outbox exist
    // before the session is given references to them. They read `config_`, because the parameter
    // has been moved from.
    AwsCloud(Config config, std::vector<CloudTable> tables)
        : config_(std::move(config)),
          tables_(std::move(tables)),
          transport_(std::make_unique<AwsTransport>(config_.timeout)),
          session_(std::make_unique<Session>(config_, *transport_, outbox_)) {
        FrameLoop::Current().poll.Add(this, &AwsCloud::deliver);
    }

    // The transport's thread ends first, so nothing touches the session afterwards.
    ~AwsCloud() override { transport_.reset(); }

    void PutItem(std::string table, CloudItem item, Done done) override {
        askTables("PutItem", {{"TableName", table}, {"Item", encodeItem(item)}}, std::move(done));
    }

    void UpdateItem(std::string table, CloudItem key, CloudItem set, Done done) override {
        Json body{{"TableName", table}, {"Key", encodeItem(key)}};
        // Attributes go by placeholders, since DynamoDB refuses its reserved words as names in an
        // expression. Two attributes give "SET #a0 = :v0, #a1 = :v1". With nothing to set, the
        // expression is left out, as an empty one is refused; a missing item is then made from its
        // key alone.
        if (!set.empty()) {
            std::string expression = "SET ";
            Json names = Json::object();
            Json values = Json::object();
            int index = 0;
            for (const auto& [name, value] : set) {
                const std::string placeholder = std::to_string(index++);
                // `index` has already been raised here, so the first attribute sees 1 and takes no
                // comma.
                expression += (index > 1 ? ", #a" : "#a") + placeholder + " = :v" + placeholder;
                names["#a" + placeholder] = name;
                values[":v" + placeholder] = encodeValue(value);
            }
            body["UpdateExpression"] = expression;
            body["ExpressionAttributeNames"] = names;
            body["ExpressionAttributeValues"] = values;
        }
        askTables("UpdateItem", body, std::move(done));
    }

    void Query(CloudQuery query, ItemsDone done) override {
        // The service would answer so too, had it been asked.
        const auto fail = [&](std::string code, std::string message) {
            answerNow([done = std::move(done), error = CloudError{std::move(code), std::move(message)}] {
                done({std::nullopt, error});
            });
        };
        const auto found = std::ranges::find(tables_, query.table, &CloudTable::name);
        if (found == tables_.end()) return fail("ResourceNotFoundException", "the game has no table " + query.table);
        const CloudTable& table = *found;
        // A range of Less with the number 5 extends this to "#h = :h AND #r < :r", where #r stands
        // for the range key's name and :r for {"N": "5"}.
        std::string condition = "#h = :h";
        Json names{{"#h", table.hashKey}};
        Json values{{":h", encodeValue(query.hash)}};
        if (query.range) {
            if (table.rangeKey.empty())
                return fail("ValidationException", "the table " + table.name + " has no range key");
            // Indexed by the enum's value, so a change to the order of Compare must be made here
            // too.
            static constexpr const char* kOperators[] = {"=", "<", "<=", ">", ">="};  // in the order of Compare
            condition += std::string(" AND #r ") + kOperators[static_cast<int>(query.range->compare)] + " :r";
            names["#r"] = table.rangeKey;
            values[":r"] = encodeValue(query.range->value);
        }
        Json body{{"TableName", table.name},
                  {"KeyConditionExpression", condition},
                  {"ExpressionAttributeNames", names},
                  {"ExpressionAttributeValues", values},
                  {"ScanIndexForward", !query.newestFirst}};
        // 0 leaves Limit out, because DynamoDB accepts only 1 or more.
        if (query.limit > 0) body["Limit"] = query.limit;
        askItems("Query", body, std::move(done));
    }

    void Scan(std::string table, ItemsDone done) override { askItems("Scan", {{"TableName", table}}, std::move(done)); }

    void GetObject(std::string bucket, std::string key, BytesDone done) override {
        submit(objectJob("GET", bucket, key, {}, {}, [done = std::move(done)](HttpExchange exchange) mutable {
            return Delivery([done = std::move(done), result = ObjectAnswer(std::move(exchange))] { done(result); });
        }));
    }

    void PutObject(std::string bucket, std::string key, std::string bytes, std::string contentType,
                   Done done) override {
        // Refused before any upload: 8388608 bytes still pass, one more does not. The refusal goes
        // through the outbox, so `done` does not run inside this call.
        if (bytes.size() > kLargestObject) {
            answerNow([done = std::move(done)] { done(CloudError{"TooLarge", "the object is larger than allowed"}); });
            return;
        }
        submit(objectJob("PUT", bucket, key, std::move(bytes), std::move(contentType),
                         [done = std::move(done)](HttpExchange exchange) mutable {
                             std::optional<CloudError> error;
                             if (!Succeeded(exchange)) error = XmlError(exchange);
                             return Delivery([done = std::move(done), error] { done(error); });
                         }));
    }

    void Invoke(std::string function, std::string payload, BytesDone done) override {
        const Endpoint& endpoint = config_.functions;
        Job job{"lambda", endpoint,
                AwsRequest{"POST",
                           endpoint.host,
                           "/2015-03-31/functions/" + UriEncode(function, false) + "/invocations",
                           {{"X-Amz-Invocation-Type", "RequestResponse"}},
                           std::move(payload)},
                kLargestFunctionReply, [done = std::move(done)](HttpExchange exchange) mutable {
                    return Delivery(
                        [done = std::move(done), result = FunctionAnswer(std::move(exchange))] { done(result); });
                }};
        submit(std::move(job));
    }

    bool IsBusy() const override { return unanswered_ > 0; }

private:
    Job tableJob(const std::string& action, const Json& body, std::function<Delivery(HttpExchange)> answer) {
        const Endpoint& endpoint = config_.tables;
        return {"dynamodb", endpoint,
                AwsRequest{
                    "POST",
                    endpoint.host,
                    "/",
                    {{"Content-Type", "application/x-amz-json-1.0"}, {"X-Amz-Target", "DynamoDB_20120810." + action}},
                    body.dump()},
                kLargestTableReply, std::move(answer)};
    }

    void askTables(const std::string& action, const Json& body, Done done) {
        submit(tableJob(action, body, [done = std::move(done)](HttpExchange exchange) mutable {
            return Delivery([done = std::move(done), error = WriteAnswer(exchange)] { done(error); });
        }));
    }

    void askItems(const std::string& action, const Json& body, ItemsDone done) {
        submit(tableJob(action, body, [done = std::move(done)](HttpExchange exchange) mutable {
            return Delivery([done = std::move(done), result = ItemsAnswer(exchange)] { done(result); });
        }));
    }

    // Path-style addresses on a stand-in; on the real service, the bucket is part of the host.
    Job objectJob(std::string method, const std::string& bucket, const std::string& key, std::string bytes,
                  std::string contentType, std::function<Delivery(HttpExchange)> answer) {
        // A copy, since on the real service the bucket changes it: "photos" puts "photos." in
        // front of the S3 host. Host and url change together, because the signature covers the one
        // and the connection uses the other.
        Endpoint endpoint = config_.objects;
        std::string path = "/" + UriEncode(key, true);
        if (config_.objectsByPath) {
            path = "/" + UriEncode(bucket, false) + path;
        } else {
            endpoint.host = bucket + "." + endpoint.host;
            endpoint.url = "https://" + endpoint.host;
        }
        AwsRequest request{std::move(method), endpoint.host, std::move(path), {}, std::move(bytes)};
        if (!contentType.empty()) request.headers.emplace_back("Content-Type", std::move(contentType));
        return {"s3", std::move(endpoint), std::move(request), kLargestObject, std::move(answer)};
    }

    void submit(Job job) {
        // Without a network the job is answered here, on the main thread, but that only makes its
        // Delivery; `done` still runs in a later poll, as it does for other requests.
        if (!Device::Current().networkReachable) {
            ++unanswered_;
            outbox_.Push(job.answer({CloudError{"Network", "the device has no network"}}));
            return;
        }
        ++unanswered_;
        // The raw pointer holds because the destructor ends the transport's thread before
        // `session_` goes.
        transport_->Post(
            [session = session_.get(), job = std::move(job)]() mutable { session->Submit(std::move(job)); });
    }

    void answerNow(Delivery delivery) {
        ++unanswered_;
        outbox_.Push(std::move(delivery));
    }

    void deliver() {
        // Take empties the outbox first, so a request made in a callback and answered at once
        // waits for the next poll instead of lengthening this loop.
        for (Delivery& delivery : outbox_.Take()) {
            // Counted down before the call, so IsBusy is already false inside the last callback,
            // unless that callback starts a request of its own.
            --unanswered_;
            RunGuarded(typeid(AwsCloud), "cloud completion", delivery);
        }
    }

    Config config_;
    std::vector<CloudTable> tables_;
    Outbox outbox_;
    std::unique_ptr<AwsTransport> transport_;
    std::unique_ptr<Session> session_;
    // Touched on the main thread only, up in submit and answerNow and down in deliver, so it needs
    // no lock.
    int unanswered_ = 0;
};

}  // namespace

std::unique_ptr<Cloud> MakeAwsCloud(const Settings& settings, std::vector<CloudTable> tables) {
    // The settings are read before the cloud is made, so a rejected one stops here with no
    // transport started.
    return std::make_unique<AwsCloud>(readConfig(settings), std::move(tables));
}

}  // namespace velmora
