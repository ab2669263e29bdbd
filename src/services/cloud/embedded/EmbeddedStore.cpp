/*
 * Keeps items and objects in two SQLite tables and answers each call before it returns. A call on
 * items first looks up its table in tables_; those that take keys check them too, and a bad
 * request throws CloudFailure before anything is written. An item write deletes what has expired,
 * then stores the whole item as one JSON row, with its keys and expiry copied into columns for SQL
 * to search and sort by. Reads delete nothing: they pass over expired rows by the same boundary
 * and stop at a size limit.
 */
#include "services/cloud/embedded/EmbeddedStore.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace velmora {
namespace {

constexpr std::size_t kPageBytes = std::size_t{1} << 20;  // what one answer of the real service holds at most

// The rangeKey column has no declared type, so SQLite keeps a bound number as a number: 9 sorts
// before 10, where as text "10" would come first. The partial index holds just the rows that can
// expire, which is what forgetExpired searches.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS items (
        tableName TEXT NOT NULL,
        hashKey TEXT NOT NULL,
        rangeKey NOT NULL,        -- a number or a text as the table says; '' for a table without one
        expiry INTEGER,           -- the item's EpochTimeTTL, in whole seconds
        attributes TEXT NOT NULL,
        PRIMARY KEY (tableName, hashKey, rangeKey)
    ) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS itemsByExpiry ON items (expiry) WHERE expiry IS NOT NULL;
    CREATE TABLE IF NOT EXISTS objects (
        bucket TEXT NOT NULL,
        key TEXT NOT NULL,
        contentType TEXT NOT NULL,
        bytes BLOB NOT NULL,
        PRIMARY KEY (bucket, key)
    ) WITHOUT ROWID;
)";

// The live items are those that have no expiry, or whose second has not passed: the first parameter is the second
// that is under way, rounded up.
constexpr const char* kLive = "(expiry IS NULL OR expiry >= ?)";

// By CloudQuery::Compare.
constexpr std::array kCompares{" AND rangeKey = ?", " AND rangeKey < ?", " AND rangeKey <= ?", " AND rangeKey > ?",
                               " AND rangeKey >= ?"};

[[noreturn]] void invalid(const std::string& why) {
    throw CloudFailure({"ValidationException", "One or more parameter values were invalid: " + why});
}

// Reads and forgetExpired must share this rounding, or a row could be hidden yet kept, or deleted
// while still live. At 100.2 s it gives 101, so an expiry of 100 is over and 101 is live; at
// exactly 100 s it gives 100, and an expiry of 100 still counts as live.
std::int64_t secondUnderWay(UtcTime now) {
    return std::chrono::ceil<std::chrono::seconds>(now).time_since_epoch().count();
}

// Nothing for a number that does not read.
std::optional<double> numberOf(const CloudValue& value) {
    if (!value.IsNumber()) return std::nullopt;
    double number = 0;
    const char* end = value.text.data() + value.text.size();
    const auto [stop, error] = std::from_chars(value.text.data(), end, number);
    // The whole text has to be used up, so "12" reads but "12x" and an empty text do not.
    // from_chars also accepts "inf" and "nan", which the last test turns away.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

// A whole number binds as one, so that 17-digit dates keep every digit; the others as doubles, which compare with them.
void bindValue(Database::Statement& statement, int index, const CloudValue& value) {
    if (!value.IsNumber()) {
        statement.Bind(index, std::string_view(value.text));
    } else if (const std::optional<std::int64_t> whole = value.Integer()) {
        statement.Bind(index, *whole);
    } else {
        statement.Bind(index, *numberOf(value));
    }
}

std::string toJson(const CloudItem& item) {
    nlohmann::json json = nlohmann::json::object();
    // A number 5 named "hp" becomes {"hp":{"N":"5"}}: it stays text, so no digit is lost on the
    // way back. dump() throws on text that is not valid UTF-8.
    for (const auto& [name, value] : item) json[name] = {{value.IsNumber() ? "N" : "S", value.text}};
    return json.dump();
}

// The inverse of toJson. A row of another shape makes parse, at or get throw a JSON exception,
// which is not a CloudFailure.
CloudItem fromJson(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text);
    CloudItem item;
    for (const auto& [name, value] : json.items()) {
        const bool isNumber = value.contains("N");
        item[name] = {isNumber ? CloudValue::Kind::Number : CloudValue::Kind::String,
                      value.at(isNumber ? "N" : "S").get<std::string>()};
    }
    return item;
}

// Reads rows of one column of attributes until the page is full.
std::vector<CloudItem> readPage(Database::Statement& statement) {
    std::vector<CloudItem> items;
    std::size_t bytes = 0;
    while (statement.Step()) {
        const std::string attributes = statement.Text(0);
        bytes += attributes.size();
        // The size counted is that of the stored JSON. With rows of 600000 bytes the second would
        // bring the sum to 1200000, over the 1048576 of a page, so one item is returned and the
        // rest are left out. The first row is taken whatever its size, so that a single large item
        // can still be read.
        if (bytes > kPageBytes && !items.empty()) break;
        items.push_back(fromJson(attributes));
    }
    return items;
}

// Called from the constructor's initializer list, so that the folder is there before database_
// opens the file in it.
Path withFolder(const Path& file) {
    PrepareFolder(file.parent_path());
    return file;
}

}  // namespace

EmbeddedStore::EmbeddedStore(const Path& file, std::vector<CloudTable> tables)
    : tables_(std::move(tables)), database_(withFolder(file)) {
    // Runs at each opening; IF NOT EXISTS leaves the tables of an existing file as they are.
    database_.Write([&] { database_.Execute(kSchema); });
}

// The reference points into tables_, which nothing changes after construction, so it holds as long
// as the store does.
const CloudTable& EmbeddedStore::table(std::string_view name) const {
    const auto found = std::ranges::find(tables_, name, &CloudTable::name);
    if (found == tables_.end()) throw CloudFailure({"ResourceNotFoundException", "Requested resource not found"});
    return *found;
}

EmbeddedStore::Keys EmbeddedStore::keysOf(const CloudTable& table, const CloudItem& item) const {
    // Returns a reference into `item`, whose values are copied into Keys below. A missing key and
    // an empty one are both refused.
    const auto keyValue = [&](const std::string& name) -> const CloudValue& {
        const auto found = item.find(name);
        if (found == item.end()) invalid("Missing the key " + name + " in the item");
        if (found->second.text.empty()) invalid("The key " + name + " is empty");
        return found->second;
    };

    // A table without a range key gets an empty string in its place, since the column is part of
    // the primary key and may not be null. Real range keys can't be empty, as keyValue refuses
    // them.
    Keys keys{keyValue(table.hashKey).text, CloudValue::S("")};
    if (table.rangeKey.empty()) return keys;
    keys.range = keyValue(table.rangeKey);
    if (keys.range.kind != table.rangeKind || (keys.range.IsNumber() && !numberOf(keys.range))) {
        invalid("Type mismatch for key " + table.rangeKey);
    }
    return keys;
}

void EmbeddedStore::write(const CloudTable& table, const Keys& keys, const CloudItem& item) {
    Database::Statement statement = database_.Prepare(
        "INSERT OR REPLACE INTO items (tableName, hashKey, rangeKey, expiry, attributes) VALUES (?, ?, ?, ?, ?)");
    statement.Bind(1, std::string_view(table.name)).Bind(2, std::string_view(keys.hash));
    bindValue(statement, 3, keys.range);
    const auto expiry = item.find(kCloudExpiry);
    // A missing expiry, or one that doesn't read as a number, is stored as null, and such an item
    // never expires. A fraction is cut off by the cast: 1700.9 is stored as 1700.
    const std::optional<double> seconds = expiry == item.end() ? std::nullopt : numberOf(expiry->second);
    if (seconds) {
        constexpr double kFarOff = 1e15;  // s; keeps the conversion defined
        statement.Bind(4, static_cast<std::int64_t>(std::clamp(*seconds, -kFarOff, kFarOff)));
    } else {
        statement.BindNull(4);
    }
    statement.Bind(5, std::string_view(toJson(item)));
    statement.Step();
}

// Covers every table, not just the one being written. Rows with a null expiry stay, because a
// comparison with null is not true in SQL.
void EmbeddedStore::forgetExpired(UtcTime now) {
    database_.Prepare("DELETE FROM items WHERE expiry < ?").Bind(1, secondUnderWay(now)).Step();
}

void EmbeddedStore::PutItem(std::string_view tableName, const CloudItem& item, UtcTime now) {
    // The local variable hides the method of the same name, hence `this->`.
    const CloudTable& table = this->table(tableName);
    const Keys keys = keysOf(table, item);
    database_.Write([&] {
        forgetExpired(now);
        write(table, keys, item);
    });
}

void EmbeddedStore::UpdateItem(std::string_view tableName, const CloudItem& key, const CloudItem& set, UtcTime now) {
    const CloudTable& table = this->table(tableName);
    const Keys keys = keysOf(table, key);
    // keysOf has found the key attributes already, so a matching count proves that `key` holds
    // nothing else.
    if (key.size() != (table.rangeKey.empty() ? 1 : 2)) invalid("The provided key element does not match the schema");
    for (const std::string* name : {&table.hashKey, &table.rangeKey}) {
        // The name is empty for a table without a range key. Changing a key here would leave the
        // row filed under keys that its attributes contradict.
        if (!name->empty() && set.contains(*name))
            invalid("Cannot update attribute " + *name + ". This attribute is part of the key");
    }

    database_.Write([&] {
        // Comes before the read, so that an update of an expired item starts afresh instead of
        // bringing its old attributes back.
        forgetExpired(now);
        Database::Statement read =
            database_.Prepare("SELECT attributes FROM items WHERE tableName = ? AND hashKey = ? AND rangeKey = ?");
        read.Bind(1, std::string_view(table.name)).Bind(2, std::string_view(keys.hash));
        bindValue(read, 3, keys.range);
        // With no such row the update creates one, starting from the key alone. Otherwise the
        // attributes in `set` replace those of the same name and the others stay; write() then
        // derives the expiry column anew from the merged item.
        CloudItem item = read.Step() ? fromJson(read.Text(0)) : key;
        for (const auto& [name, value] : set) item.insert_or_assign(name, value);
        write(table, keys, item);
    });
}

std::vector<CloudItem> EmbeddedStore::Query(const CloudQuery& query, UtcTime now) {
    const CloudTable& table = this->table(query.table);
    if (query.range && (table.rangeKey.empty() || query.range->value.kind != table.rangeKind)) {
        invalid("Query key condition not supported");
    }

    // The order of the parameters is table, hash key, current second, then the range value if
    // there is one, and the limit last. So the limit is parameter 4 without a range condition and
    // 5 with one.
    std::string sql = fmt::format("SELECT attributes FROM items WHERE tableName = ? AND hashKey = ? AND {}", kLive);
    if (query.range) sql += kCompares.at(static_cast<std::size_t>(query.range->compare));
    sql += query.newestFirst ? " ORDER BY rangeKey DESC LIMIT ?" : " ORDER BY rangeKey LIMIT ?";

    Database::Statement statement = database_.Prepare(sql);
    statement.Bind(1, std::string_view(table.name)).Bind(2, std::string_view(query.hash.text));
    statement.Bind(3, secondUnderWay(now));
    int next = 4;
    if (query.range) bindValue(statement, next++, query.range->value);
    // SQLite takes a negative LIMIT as none at all, which leaves the page size as the only bound.
    statement.Bind(next, std::int64_t{query.limit > 0 ? query.limit : -1});
    return readPage(statement);
}

std::vector<CloudItem> EmbeddedStore::Scan(std::string_view tableName, UtcTime now) {
    const CloudTable& table = this->table(tableName);
    Database::Statement statement = database_.Prepare(
        fmt::format("SELECT attributes FROM items WHERE tableName = ? AND {} ORDER BY hashKey, rangeKey", kLive));
    statement.Bind(1, std::string_view(table.name)).Bind(2, secondUnderWay(now));
    return readPage(statement);
}

std::optional<std::string> EmbeddedStore::GetObject(std::string_view bucket, std::string_view key) {
    Database::Statement statement = database_.Prepare("SELECT bytes FROM objects WHERE bucket = ? AND key = ?");
    statement.Bind(1, bucket).Bind(2, key);
    if (!statement.Step()) return std::nullopt;
    return statement.Text(0);
}

// A second put under the same bucket and key replaces both the bytes and the content type.
// GetObject gives back the bytes alone.
void EmbeddedStore::PutObject(std::string_view bucket, std::string_view key, std::string_view bytes,
                              std::string_view contentType) {
    database_.Write([&] {
        Database::Statement statement =
            database_.Prepare("INSERT OR REPLACE INTO objects (bucket, key, contentType, bytes) VALUES (?, ?, ?, ?)");
        statement.Bind(1, bucket).Bind(2, key).Bind(3, contentType).BindBlob(4, bytes);
        statement.Step();
    });
}

}  // namespace velmora
