// One connection to an SQLite file that the launches of other players, in this process or another, may have open too.
// Values go in only as bound parameters.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Files.h"

struct sqlite3;
struct sqlite3_stmt;

namespace velmora {

struct DatabaseError : std::runtime_error {
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
    int code;  // SQLite's primary result code
};

class Database {
public:
    class Statement {
    public:
        ~Statement();
        Statement(Statement&& other) noexcept : database_(other.database_), statement_(other.statement_) {
            other.statement_ = nullptr;
        }
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        // Parameters count from 1, as in SQLite.
        Statement& Bind(int index, std::string_view text);
        Statement& Bind(int index, std::int64_t number);
        Statement& Bind(int index, double number);
        Statement& BindBlob(int index, std::string_view bytes);
        Statement& BindNull(int index);

        // Moves to the next row; false when there is none, or the statement has done its work.
        bool Step();

        std::string Text(int column) const;  // also a blob's bytes

    private:
        friend class Database;
        Statement(sqlite3* database, sqlite3_stmt* statement) : database_(database), statement_(statement) {}
        void check(int result) const;

        sqlite3* database_;
        sqlite3_stmt* statement_;
    };

    // Opens the file, making it when there is none, in write-ahead mode. Throws DatabaseError.
    explicit Database(const Path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Statement Prepare(std::string_view sql);
    // Runs statements that take no parameters, one after another.
    void Execute(const char* sql);

    // Runs `work` in a transaction that holds the write lock from its start, so that two writers never deadlock while
    // upgrading a read; an exception rolls it back.
    template <class Work>
    void Write(Work&& work) {
        Execute("BEGIN IMMEDIATE");
        try {
            work();
            Execute("COMMIT");
        } catch (...) {
            rollBack();
            throw;
        }
    }

private:
    void switchToWriteAhead();
    void rollBack() noexcept;

    sqlite3* database_ = nullptr;
};

}  // namespace velmora
