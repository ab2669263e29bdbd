#include "services/cloud/embedded/EmbeddedCloud.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/core/Guard.h"
#include "engine/core/Launch.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "services/cloud/embedded/EmbeddedStore.h"
#include "services/cloud/embedded/OperatorObjects.h"

namespace velmora {
namespace {

constexpr const char* kFileName = "cloud.sqlite";

const CloudError kUnreachable{"Network", "the device has no network"};

UtcTime now() {
    return Launch::Current().clock->Utc();
}

[[noreturn]] void fail(std::string code, std::string message) {
    throw CloudFailure({std::move(code), std::move(message)});
}

// A key names a file only when it cannot lead out of its folder.
bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
}

// The error of a request that did not get through, or nothing when it did.
std::optional<CloudError> attempt(bool isReachable, const std::function<void()>& work) {
    if (!isReachable) return kUnreachable;
    try {
        work();
        return std::nullopt;
    } catch (const CloudFailure& failure) {
        return failure.error;
    } catch (const std::exception& error) {
        return CloudError{"InternalServerError", error.what()};
    }
}

}  // namespace

EmbeddedCloud::EmbeddedCloud(Path folder, Path operators, std::vector<CloudTable> tables)
    : folder_(std::move(folder)), operators_(std::move(operators)), tables_(std::move(tables)) {
    FrameLoop::Current().poll.Add(this, &EmbeddedCloud::answerRequests);
}

EmbeddedCloud::~EmbeddedCloud() = default;

EmbeddedStore& EmbeddedCloud::store() {
    if (!store_) store_ = std::make_unique<EmbeddedStore>(folder_ / kFileName, tables_);
    return *store_;
}

void EmbeddedCloud::queue(Done done, Work<void> work) {
    requests_.push_back({Time::FrameCount(), [done = std::move(done), work = std::move(work)](bool isReachable) {
                             const std::optional<CloudError> error = attempt(isReachable, work);
                             if (done) done(error);
                         }});
}

template <class T>
void EmbeddedCloud::queue(std::function<void(CloudResult<T>)> done, Work<T> work) {
    requests_.push_back({Time::FrameCount(), [done = std::move(done), work = std::move(work)](bool isReachable) {
                             CloudResult<T> result;
                             if (const auto error = attempt(isReachable, [&] { result.value = work(); })) {
                                 result.error = *error;
                             }
                             if (done) done(std::move(result));
                         }});
}

// Only requests made before this frame answer, so that none answers in the frame that made it. A callback may make
// requests, or end the cloud.
void EmbeddedCloud::answerRequests() {
    const Lifetime life = GetLifetime();
    while (life.IsAlive() && !requests_.empty() && requests_.front().frame < Time::FrameCount()) {
        const Request request = std::move(requests_.front());
        requests_.pop_front();
        RunGuarded(typeid(*this), "answerRequests", [&] { request.answer(Device::Current().networkReachable); });
    }
}

void EmbeddedCloud::PutItem(std::string table, CloudItem item, Done done) {
    queue(std::move(done),
          [this, table = std::move(table), item = std::move(item)] { store().PutItem(table, item, now()); });
}

void EmbeddedCloud::UpdateItem(std::string table, CloudItem key, CloudItem set, Done done) {
    queue(std::move(done), [this, table = std::move(table), key = std::move(key), set = std::move(set)] {
        store().UpdateItem(table, key, set, now());
    });
}

void EmbeddedCloud::Query(CloudQuery query, ItemsDone done) {
    queue<std::vector<CloudItem>>(std::move(done),
                                  [this, query = std::move(query)] { return store().Query(query, now()); });
}

void EmbeddedCloud::Scan(std::string table, ItemsDone done) {
    queue<std::vector<CloudItem>>(std::move(done),
                                  [this, table = std::move(table)] { return store().Scan(table, now()); });
}

// An object that the players have not put may be one of the operators'.
void EmbeddedCloud::GetObject(std::string bucket, std::string key, BytesDone done) {
    queue<std::string>(std::move(done), [this, bucket = std::move(bucket), key = std::move(key)] {
        if (std::optional<std::string> bytes = store().GetObject(bucket, key)) return std::move(*bytes);
        if (isPlainFileName(bucket) && isPlainFileName(key)) {
            if (std::optional<std::string> bytes = ReadFile(operators_ / bucket / key, kLargestObject)) {
                return std::move(*bytes);
            }
        }
        if (std::optional<std::string> bytes = made(bucket, key)) return std::move(*bytes);
        fail("NotFound", fmt::format("there is no object {} in {}", key, bucket));
    });
}

void EmbeddedCloud::PutObject(std::string bucket, std::string key, std::string bytes, std::string contentType,
                              Done done) {
    queue(std::move(done), [this, bucket = std::move(bucket), key = std::move(key), bytes = std::move(bytes),
                            contentType = std::move(contentType)] {
        if (bytes.size() > kLargestObject)
            fail("TooLarge", fmt::format("{} bytes is too large an object", bytes.size()));
        // A bucket that the operators fill is theirs alone, as a deployment's rights have it.
        const bool isShipped = isPlainFileName(bucket) && std::filesystem::is_directory(operators_ / bucket);
        if (isShipped || OperatorObjects::Find(bucket))
            fail("AccessDenied", fmt::format("{} is the operators' bucket", bucket));
        store().PutObject(bucket, key, bytes, contentType);
    });
}

// Each is made once in a launch, and kept; one that can't be made is asked for again next time.
std::optional<std::string> EmbeddedCloud::made(const std::string& bucket, const std::string& key) {
    const OperatorObjects::Source* source = OperatorObjects::Find(bucket);
    if (!source) return std::nullopt;
    const std::pair name{bucket, key};
    if (const auto kept = made_.find(name); kept != made_.end()) return kept->second;
    std::optional<std::string> bytes = (*source)(key);
    if (!bytes || bytes->size() > kLargestObject) return std::nullopt;
    return made_.emplace(name, std::move(*bytes)).first->second;
}

// The reply is a flat object whose second member is the time, as the game reads it.
void EmbeddedCloud::Invoke(std::string function, std::string, BytesDone done) {
    queue<std::string>(std::move(done), [function = std::move(function)] {
        if (function != "getUtcTime") fail("ResourceNotFoundException", "Function not found: " + function);
        return fmt::format(R"({{"statusCode":200,"utcMilliseconds":{}}})", now().time_since_epoch().count());
    });
}

}  // namespace velmora
