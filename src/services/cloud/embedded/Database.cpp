/*
 * Wraps an SQLite connection and its prepared statements so that failures become DatabaseError and
 * handles are released by destructors. Opening sets the busy timeout and then puts the file into
 * write-ahead mode. After that, Prepare makes a Statement whose parameters are bound before Step
 * walks through its rows, and Execute runs plain SQL, also for the transactions of Write. A
 * Statement uses its Database's connection, so it must be destroyed first.
 */
#include "services/cloud/embedded/Database.h"

#include <chrono>
#include <thread>

#include <fmt/core.h>
#include <sqlite3.h>

namespace velmora {
namespace {

constexpr int kBusyTimeout = 10'000;  // ms; a writer holds the lock for one request, which takes well under that

[[noreturn]] void fail(sqlite3* database, int result) {
    // The low byte is the primary code: the extended 517 (a busy snapshot) becomes 5, SQLITE_BUSY.
    // The retry in switchToWriteAhead relies on this.
    throw DatabaseError(result & 0xff, database ? sqlite3_errmsg(database) : sqlite3_errstr(result));
}

}  // namespace

Database::Database(const Path& file) {
    const int result = sqlite3_open_v2(file.c_str(), &database_,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (result != SQLITE_OK) {
        // A failed open usually still leaves a handle, which holds the message and must be closed.
        // The message is copied first because closing frees it.
        const std::string message = fmt::format("cannot open {}: {}", file.string(),
                                                database_ ? sqlite3_errmsg(database_) : sqlite3_errstr(result));
        sqlite3_close(database_);
        throw DatabaseError(result & 0xff, message);
    }
    sqlite3_busy_timeout(database_, kBusyTimeout);
    try {
        switchToWriteAhead();
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the handle is closed here.
        sqlite3_close(database_);
        throw;
    }
}

Database::~Database() {
    sqlite3_close(database_);
}

// Two launches that open a new file at once race to switch it, and the loser is told "busy" at once, whatever the busy
// timeout; after a moment the file is in write-ahead mode.
void Database::switchToWriteAhead() {
    constexpr int kAttempts = 100;
    constexpr auto kPause = std::chrono::milliseconds(20);
    for (int attempt = 1;; ++attempt) {
        try {
            Statement statement = Prepare("PRAGMA journal_mode = WAL");
            if (statement.Step() && statement.Text(0) == "wal") return;
        } catch (const DatabaseError& error) {
            if ((error.code != SQLITE_BUSY && error.code != SQLITE_LOCKED) || attempt == kAttempts) throw;
        }
        // Reached on the last attempt when there was no exception to pass on. 100 attempts have 99
        // pauses of 20 ms between them, about 2 s in all.
        if (attempt == kAttempts) throw DatabaseError(SQLITE_BUSY, "cannot switch the file to write-ahead mode");
        std::this_thread::sleep_for(kPause);
    }
}

Database::Statement Database::Prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    // Only the first statement in the text is compiled; what follows it is ignored. The length is
    // passed because a string_view need not end in a zero.
    const int result = sqlite3_prepare_v2(database_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    if (result != SQLITE_OK) fail(database_, result);
    return Statement(database_, statement);
}

void Database::Execute(const char* sql) {
    const int result = sqlite3_exec(database_, sql, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) fail(database_, result);
}

// SQLite may have rolled back already, after a full disk for one; then there is nothing left to do.
void Database::rollBack() noexcept {
    // The result is ignored so that Write can rethrow the exception that caused the rollback.
    sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
}

Database::Statement::~Statement() {
    // Does nothing for the null pointer that a moved-from Statement holds.
    sqlite3_finalize(statement_);
}

void Database::Statement::check(int result) const {
    if (result != SQLITE_OK) fail(database_, result);
}

Database::Statement& Database::Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text may go away before Step.
    check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

Database::Statement& Database::Statement::Bind(int index, std::int64_t number) {
    check(sqlite3_bind_int64(statement_, index, number));
    return *this;
}

Database::Statement& Database::Statement::Bind(int index, double number) {
    check(sqlite3_bind_double(statement_, index, number));
    return *this;
}

Database::Statement& Database::Statement::BindBlob(int index, std::string_view bytes) {
    check(sqlite3_bind_blob64(statement_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
    return *this;
}

Database::Statement& Database::Statement::BindNull(int index) {
    check(sqlite3_bind_null(statement_, index));
    return *this;
}

bool Database::Statement::Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    fail(database_, result);
}

std::string Database::Statement::Text(int column) const {
    // The bytes are fetched before their size, the order SQLite advises, and copied because the
    // next Step invalidates them. NULL and an empty value both give an empty string.
    const void* bytes = sqlite3_column_blob(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    return bytes ? std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(size)) : std::string();
}

}  // namespace velmora
