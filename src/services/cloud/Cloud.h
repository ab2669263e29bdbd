// The cloud that players share: tables of items, buckets of objects and server functions. The game reaches it only
// through this interface; `cloud.backend` chooses what stands behind it:
//
// - "embedded" (the default): tables and objects in one SQLite file in `cloud.folder`, which the launches of several
//   players on one machine may share. It also serves the operators' objects, which ship with the game.
// - "aws": the real table, object, function and identity services over HTTPS, signed with the credentials of an
//   identity pool that has no sign-in.
//
// Every request answers once, in a later frame, on the main thread (in the frame loop's poll), with its result or an
// error; the frame never waits for it. A caller that may be gone by then wraps its callback in WhileAlive.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Handle.h"

namespace velmora {

class Settings;

// A string or a number attribute. A number is held as its decimal text, as the services send it.
struct CloudValue {
    enum class Kind { String, Number };

    Kind kind = Kind::String;
    std::string text;

    static CloudValue S(std::string text) { return {Kind::String, std::move(text)}; }
    static CloudValue N(std::int64_t number) { return {Kind::Number, std::to_string(number)}; }

    bool IsNumber() const { return kind == Kind::Number; }
    // The number, when it is a whole one that fits; nothing for a string or anything else.
    std::optional<std::int64_t> Integer() const;

    bool operator==(const CloudValue&) const = default;
};

using CloudItem = std::map<std::string, CloudValue, std::less<>>;

// Why a request failed. `code` is the service's error name, or one of ours: "Network" (no connection, refused, cut
// short), "Timeout", "BadReply" (an answer that does not read), "TooLarge", "NotFound" (no such object).
struct CloudError {
    std::string code;
    std::string message;
};

template <class T>
struct CloudResult {
    std::optional<T> value;  // or else
    CloudError error;

    explicit operator bool() const { return value.has_value(); }
};

// The keys of a table: its hash key, and its range key when it has one, which sorts its items.
struct CloudTable {
    std::string name;
    std::string hashKey;
    std::string rangeKey;  // empty for none
    CloudValue::Kind rangeKind = CloudValue::Kind::Number;
};

// The items of one hash key, optionally only those whose range key compares so with a value.
struct CloudQuery {
    enum class Compare { Equal, Less, LessOrEqual, Greater, GreaterOrEqual };
    struct Range {
        Compare compare = Compare::Equal;
        CloudValue value;
    };

    std::string table;
    CloudValue hash;
    std::optional<Range> range;
    bool newestFirst = false;  // by the range key, highest first
    int limit = 0;             // the most items, on the first page; 0 for the service's own page
};

// Items whose attribute "EpochTimeTTL" holds a time (whole seconds since 1970, UTC) that has passed are gone.
inline constexpr const char* kCloudExpiry = "EpochTimeTTL";

class Cloud : public Tracked {
public:
    static constexpr std::size_t kLargestObject = 8 << 20;  // bytes

    using Done = std::function<void(std::optional<CloudError> error)>;
    using ItemsDone = std::function<void(CloudResult<std::vector<CloudItem>> items)>;
    using BytesDone = std::function<void(CloudResult<std::string> bytes)>;

    // Chooses and makes the back end from the settings (cloud.*); throws SettingsError for one that is unusable.
    // `tables` are the tables that the game uses, which the embedded cloud makes and the real one must have.
    static std::unique_ptr<Cloud> Create(const Settings& settings, const Path& dataFolder,
                                         std::vector<CloudTable> tables);
    virtual ~Cloud() = default;

    // ---- Tables ----

    // Replaces the whole item that has the same keys, or adds it.
    virtual void PutItem(std::string table, CloudItem item, Done done) = 0;
    // Sets these attributes of the item with that key, making the item when there is none.
    virtual void UpdateItem(std::string table, CloudItem key, CloudItem set, Done done) = 0;
    // The first page only.
    virtual void Query(CloudQuery query, ItemsDone done) = 0;
    // The first page of the whole table, in no particular order.
    virtual void Scan(std::string table, ItemsDone done) = 0;

    // ---- Objects, of at most kLargestObject bytes ----

    virtual void GetObject(std::string bucket, std::string key, BytesDone done) = 0;
    virtual void PutObject(std::string bucket, std::string key, std::string bytes, std::string contentType,
                           Done done) = 0;

    // ---- Server functions ----

    // Runs the function with a JSON payload, and answers its reply.
    virtual void Invoke(std::string function, std::string payload, BytesDone done) = 0;

    // Whether some request has not answered yet.
    virtual bool IsBusy() const = 0;

protected:
    Cloud() = default;
};

}  // namespace velmora
