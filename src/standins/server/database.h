#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/error.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zentrail::server {

/// A prepared statement and the row that it has reached.
class Statement {
public:
    Statement(sqlite3* database, std::string_view sql);

    void Bind(int value);
    void Bind(float value);
    void Bind(std::string_view value);

    /// Runs on to the next row; false when there is none.
    bool Next();

    int Int(int column) const;
    std::int64_t Int64(int column) const;
    float Float(int column) const;
    std::string Text(int column) const;

private:
    void Check(int status) const;

    sqlite3* database_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
    int bound_ = 0;
};

/// An SQLite file in which every change is on disk when its statement returns. Failures throw Error.
class Database {
public:
    /// The file exists but is no sound database.
    struct Damaged : Error {
        using Error::Error;
    };
    /// A change found no room, on the disk or below the file's largest size, and was undone; all else is still there.
    struct Full : Error {
        using Error::Error;
    };

    /// Throws Damaged for a file that fails its checks, and leaves it and its log as they were.
    Database(const std::filesystem::path& file, const char* schema);

    /// Renames a damaged file together with its log and the log's index, which hold its latest changes, to free names
    /// that end in ".bad", such as "server.db.bad" and "server.db.bad-wal"; the library reads such a pair as one.
    /// Throws Error if one of them stays, as a new file beside an old log would lose that log.
    static void SetAside(const std::filesystem::path& file, std::string_view reason);

    Statement Query(std::string_view sql, const auto&... values) {
        Statement statement(handle_.get(), sql);
        (statement.Bind(values), ...);
        return statement;
    }

    void Execute(std::string_view sql, const auto&... values) { Query(sql, values...).Next(); }

    /// Runs `work` as one change: if it throws, nothing of it is kept.
    void Transaction(const auto& work) {
        Execute("BEGIN");
        try {
            work();
            Execute("COMMIT");
        } catch (...) {
            RollBack();
            throw;
        }
    }

    /// The bytes in pages that hold data, which is what new rows would add to; free pages are reused first.
    std::uint64_t UsedSize();
    /// Lets the file grow to at most about `bytes`; beyond that, changes throw Full. Never below its present size.
    void LimitSize(std::uint64_t bytes);

private:
    void RollBack();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace zentrail::server
