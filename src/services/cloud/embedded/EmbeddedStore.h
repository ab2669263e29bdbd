// The embedded cloud's file: the items of every table and the objects of every bucket, in one SQLite database. It
// answers at once, and throws CloudFailure with the code that the real service would give.
//
// An item is kept whole, as a JSON object of attribute name to {"S": text} or {"N": decimal text}, beside its keys:
// a range key that is a number is stored as one, so that it sorts as one. An item whose "EpochTimeTTL" has passed is
// never returned, and the next write takes it away.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "services/cloud/Cloud.h"
#include "services/cloud/embedded/Database.h"

namespace velmora {

struct CloudFailure : std::runtime_error {
    explicit CloudFailure(CloudError error) : std::runtime_error(error.message), error(std::move(error)) {}
    CloudError error;
};

class EmbeddedStore {
public:
    // Makes the file, and the folder, when they are not there. Throws FileError or DatabaseError.
    EmbeddedStore(const Path& file, std::vector<CloudTable> tables);

    void PutItem(std::string_view table, const CloudItem& item, UtcTime now);
    void UpdateItem(std::string_view table, const CloudItem& key, const CloudItem& set, UtcTime now);
    std::vector<CloudItem> Query(const CloudQuery& query, UtcTime now);
    std::vector<CloudItem> Scan(std::string_view table, UtcTime now);

    // Nothing when the bucket has no such object.
    std::optional<std::string> GetObject(std::string_view bucket, std::string_view key);
    void PutObject(std::string_view bucket, std::string_view key, std::string_view bytes, std::string_view contentType);

private:
    struct Keys {
        std::string hash;
        CloudValue range;  // an empty string for a table without one
    };

    const CloudTable& table(std::string_view name) const;
    Keys keysOf(const CloudTable& table, const CloudItem& item) const;
    void write(const CloudTable& table, const Keys& keys, const CloudItem& item);
    void forgetExpired(UtcTime now);

    std::vector<CloudTable> tables_;
    Database database_;
};

}  // namespace velmora
