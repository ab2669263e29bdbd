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

struct Config {
    std::string region;
    std::string identityPool;
    Endpoint tables, objects, functions, identities;
    bool objectsByPath = false;  // path-style object addresses, which a stand-in on loopback needs
    std::chrono::milliseconds timeout{};
};

bool isLoopback(std::string_view host) {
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

// A signed request to one service, and how its answer becomes a call on the main thread.
struct Job {
    std::string service;  // the signing name
    Endpoint endpoint;
    AwsRequest request;
    std::size_t largestReply = kLargestTableReply;
    std::function<Delivery(HttpExchange)> answer;  // called once, on the transport's thread
};

std::optional<Json> parseJson(const std::string& text) {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

std::string textMember(const Json& json, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const auto found = json.find(name);
        if (found != json.end() && found->is_string()) return found->get<std::string>();
    }
    return {};
}

bool succeeded(const HttpExchange& exchange) {
    return !exchange.failure && exchange.status >= 200 && exchange.status < 300;
}

// The table, function and identity services name their errors in JSON, or in a header.
CloudError jsonError(const HttpExchange& exchange) {
    if (exchange.failure) return *exchange.failure;
    const std::optional<Json> json = parseJson(exchange.body);
    std::string code;
    if (const auto header = exchange.headers.find("x-amzn-errortype"); header != exchange.headers.end()) {
        code = header->second.substr(0, header->second.find(':'));
    }
    if (code.empty() && json && json->is_object()) {
        code = textMember(*json, {"__type", "code", "Code"});
        code = code.substr(code.find('#') + 1);  // "com.amazonaws.dynamodb.v20120810#ResourceNotFoundException"
    }
    if (code.empty()) return {"BadReply", "HTTP " + std::to_string(exchange.status)};
    return {code, json && json->is_object() ? textMember(*json, {"message", "Message"}) : std::string()};
}

// The object service names its errors in XML.
CloudError xmlError(const HttpExchange& exchange) {
    if (exchange.failure) return *exchange.failure;
    const auto element = [&](std::string_view name) -> std::string {
        const std::string open = "<" + std::string(name) + ">";
        const auto start = exchange.body.find(open);
        const auto end = exchange.body.find("</" + std::string(name) + ">");
        if (start == std::string::npos || end == std::string::npos || end < start) return {};
        return exchange.body.substr(start + open.size(), end - start - open.size());
    };
    const std::string code = element("Code");
    if (code == "NoSuchKey" || (code.empty() && exchange.status == 404)) return {"NotFound", element("Message")};
    if (code.empty()) return {"BadReply", "HTTP " + std::to_string(exchange.status)};
    return {code, element("Message")};
}

std::optional<Json> tableReply(const HttpExchange& exchange, CloudError& error) {
    if (!succeeded(exchange)) {
        error = jsonError(exchange);
        return std::nullopt;
    }
    std::optional<Json> json = parseJson(exchange.body);
    if (!json || !json->is_object()) {
        error = {"BadReply", "the table service's answer is not a JSON object"};
        return std::nullopt;
    }
    return json;
}

Json encodeValue(const CloudValue& value) {
    return Json{{value.IsNumber() ? "N" : "S", value.text}};
}

Json encodeItem(const CloudItem& item) {
    Json json = Json::object();
    for (const auto& [name, value] : item) json[name] = encodeValue(value);
    return json;
}

// Attributes of other kinds than string and number are not the game's, and are left out.
std::optional<std::vector<CloudItem>> decodeItems(const Json& reply) {
    const auto items = reply.find("Items");
    if (items == reply.end() || !items->is_array()) return std::nullopt;
    std::vector<CloudItem> result;
    for (const Json& entry : *items) {
        if (!entry.is_object()) return std::nullopt;
        CloudItem& item = result.emplace_back();
        for (const auto& [name, value] : entry.items()) {
            if (!value.is_object()) return std::nullopt;
            if (const auto s = value.find("S"); s != value.end() && s->is_string()) {
                item[name] = CloudValue::S(s->get<std::string>());
            } else if (const auto n = value.find("N"); n != value.end() && n->is_string()) {
                item[name] = {CloudValue::Kind::Number, n->get<std::string>()};
            }
        }
    }
    return result;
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
        SignRequest(job.request, job.service, config_.region, *credentials_, Clock::now());
        transport_.Send({job.endpoint.url, job.endpoint.loopback, std::move(job.request), job.largestReply,
                         [this, answer = std::move(job.answer)](HttpExchange exchange) mutable {
                             outbox_.Push(answer(std::move(exchange)));
                         }});
    }

    // The identity pool hands out credentials without a sign-in: an id for this device, then the id's credentials.
    void fetchCredentials() {
        fetching_ = true;
        if (!identityId_.empty()) {
            fetchIdentityCredentials();
            return;
        }
        askIdentities("GetId", {{"IdentityPoolId", config_.identityPool}}, [this](const Json& reply) {
            identityId_ = textMember(reply, {"IdentityId"});
            if (identityId_.empty()) return false;
            fetchIdentityCredentials();
            return true;
        });
    }

    void fetchIdentityCredentials() {
        askIdentities("GetCredentialsForIdentity", {{"IdentityId", identityId_}}, [this](const Json& reply) {
            const auto found = reply.find("Credentials");
            if (found == reply.end() || !found->is_object()) return false;
            const Json& given = *found;
            const auto expiration = given.find("Expiration");
            if (expiration == given.end() || !expiration->is_number()) return false;
            AwsCredentials credentials{textMember(given, {"AccessKeyId"}), textMember(given, {"SecretKey"}),
                                       textMember(given, {"SessionToken"})};
            if (credentials.keyId.empty() || credentials.secret.empty()) return false;

            credentials_ = std::move(credentials);
            expires_ = Clock::time_point(std::chrono::seconds(expiration->get<std::int64_t>()));
            fetching_ = false;
            for (Job& job : std::exchange(waiting_, {})) send(std::move(job));
            return true;
        });
    }

    // `read` is false for an answer that lacks what it needs.
    void askIdentities(const std::string& action, const Json& body, std::function<bool(const Json&)> read) {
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
                             if (!succeeded(exchange)) {
                                 // The service turned the id down: the next try asks for a new one.
                                 if (!exchange.failure) identityId_.clear();
                                 failWaiting(jsonError(exchange));
                                 return;
                             }
                             const std::optional<Json> reply = parseJson(exchange.body);
                             if (!reply || !reply->is_object() || !read(*reply)) {
                                 failWaiting({"BadReply", "the identity service's answer does not read"});
                             }
                         }});
    }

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
        if (!set.empty()) {
            std::string expression = "SET ";
            Json names = Json::object();
            Json values = Json::object();
            int index = 0;
            for (const auto& [name, value] : set) {
                const std::string placeholder = std::to_string(index++);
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
        std::string condition = "#h = :h";
        Json names{{"#h", table.hashKey}};
        Json values{{":h", encodeValue(query.hash)}};
        if (query.range) {
            if (table.rangeKey.empty())
                return fail("ValidationException", "the table " + table.name + " has no range key");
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
        if (query.limit > 0) body["Limit"] = query.limit;
        askItems("Query", body, std::move(done));
    }

    void Scan(std::string table, ItemsDone done) override { askItems("Scan", {{"TableName", table}}, std::move(done)); }

    void GetObject(std::string bucket, std::string key, BytesDone done) override {
        submit(objectJob("GET", bucket, key, {}, {}, [done = std::move(done)](HttpExchange exchange) mutable {
            CloudResult<std::string> result;
            if (succeeded(exchange)) {
                result.value = std::move(exchange.body);
            } else {
                result.error = xmlError(exchange);
            }
            return Delivery([done = std::move(done), result = std::move(result)] { done(result); });
        }));
    }

    void PutObject(std::string bucket, std::string key, std::string bytes, std::string contentType,
                   Done done) override {
        if (bytes.size() > kLargestObject) {
            answerNow([done = std::move(done)] { done(CloudError{"TooLarge", "the object is larger than allowed"}); });
            return;
        }
        submit(objectJob("PUT", bucket, key, std::move(bytes), std::move(contentType),
                         [done = std::move(done)](HttpExchange exchange) mutable {
                             std::optional<CloudError> error;
                             if (!succeeded(exchange)) error = xmlError(exchange);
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
                    CloudResult<std::string> result;
                    const auto functionError = exchange.headers.find("x-amz-function-error");
                    if (!succeeded(exchange)) {
                        result.error = jsonError(exchange);
                    } else if (functionError != exchange.headers.end()) {
                        // The function ran and failed; the body tells how.
                        result.error = {"FunctionError", std::move(exchange.body)};
                    } else {
                        result.value = std::move(exchange.body);
                    }
                    return Delivery([done = std::move(done), result = std::move(result)] { done(result); });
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
            std::optional<CloudError> error;
            CloudError failure;
            if (!tableReply(exchange, failure)) error = failure;
            return Delivery([done = std::move(done), error] { done(error); });
        }));
    }

    void askItems(const std::string& action, const Json& body, ItemsDone done) {
        submit(tableJob(action, body, [done = std::move(done)](HttpExchange exchange) mutable {
            CloudResult<std::vector<CloudItem>> result;
            if (const std::optional<Json> reply = tableReply(exchange, result.error)) {
                result.value = decodeItems(*reply);
                if (!result.value) result.error = {"BadReply", "the table service's items do not read"};
            }
            return Delivery([done = std::move(done), result = std::move(result)] { done(result); });
        }));
    }

    // Path-style addresses on a stand-in; on the real service, the bucket is part of the host.
    Job objectJob(std::string method, const std::string& bucket, const std::string& key, std::string bytes,
                  std::string contentType, std::function<Delivery(HttpExchange)> answer) {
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
        if (!Device::Current().networkReachable) {
            ++unanswered_;
            outbox_.Push(job.answer({CloudError{"Network", "the device has no network"}}));
            return;
        }
        ++unanswered_;
        transport_->Post(
            [session = session_.get(), job = std::move(job)]() mutable { session->Submit(std::move(job)); });
    }

    void answerNow(Delivery delivery) {
        ++unanswered_;
        outbox_.Push(std::move(delivery));
    }

    void deliver() {
        for (Delivery& delivery : outbox_.Take()) {
            --unanswered_;
            RunGuarded(typeid(AwsCloud), "cloud completion", delivery);
        }
    }

    Config config_;
    std::vector<CloudTable> tables_;
    Outbox outbox_;
    std::unique_ptr<AwsTransport> transport_;
    std::unique_ptr<Session> session_;
    int unanswered_ = 0;
};

}  // namespace

std::unique_ptr<Cloud> MakeAwsCloud(const Settings& settings, std::vector<CloudTable> tables) {
    return std::make_unique<AwsCloud>(readConfig(settings), std::move(tables));
}

}  // namespace velmora
