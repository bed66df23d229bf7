#include "standins/server/database.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace zentrail::server {
namespace {

/// One server holds the file at a time. Holding it alone keeps the log's index in memory rather than in a file of its
/// own, which a full disk would have no room for when the server starts. The file is checked before anything is
/// written to it.
constexpr const char* kSettings = R"(
    PRAGMA busy_timeout = 2000;
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA synchronous = FULL;
    PRAGMA cache_size = -256;
)";
constexpr const char* kJournal = "PRAGMA journal_mode = WAL";

/// A database's file and those beside it that belong to it: the journal of older files, the write-ahead log's index and
/// the log. The file comes last, since a file without its log is no worse than it was, while a new file beside the log
/// would lose it.
constexpr const char* kParts[] = {"-journal", "-shm", "-wal", ""};

std::uintmax_t SizeOf(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}

/// Runs a script unless an earlier step failed.
int Run(sqlite3* database, int status, const char* script, int (*each_row)(void*, int, char**, char**) = nullptr) {
    return status == SQLITE_OK ? sqlite3_exec(database, script, each_row, nullptr, nullptr) : status;
}

/// SQLite says SQLITE_FULL for a write that the disk cut short, but only an I/O error where another call fails for
/// want of room, such as one that makes a file longer.
bool IsFull(sqlite3* database, int status) {
    const int error = sqlite3_system_errno(database);
    return status == SQLITE_FULL || ((status & 0xff) == SQLITE_IOERR && (error == ENOSPC || error == EDQUOT));
}

}  // namespace

Statement::Statement(sqlite3* database, std::string_view sql)
    : database_(database), statement_(nullptr, sqlite3_finalize) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &prepared, nullptr));
    statement_.reset(prepared);
}

void Statement::Bind(int value) { Check(sqlite3_bind_int(statement_.get(), ++bound_, value)); }
void Statement::Bind(float value) { Check(sqlite3_bind_double(statement_.get(), ++bound_, value)); }

void Statement::Bind(std::string_view value) {
    const char* text = value.empty() ? "" : value.data();
    Check(sqlite3_bind_text(statement_.get(), ++bound_, text, static_cast<int>(value.size()), SQLITE_TRANSIENT));
}

bool Statement::Next() {
    const int status = sqlite3_step(statement_.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE) Check(status);
    return status == SQLITE_ROW;
}

int Statement::Int(int column) const { return sqlite3_column_int(statement_.get(), column); }
std::int64_t Statement::Int64(int column) const { return sqlite3_column_int64(statement_.get(), column); }
float Statement::Float(int column) const { return static_cast<float>(sqlite3_column_double(statement_.get(), column)); }

std::string Statement::Text(int column) const {
    const auto* text = sqlite3_column_text(statement_.get(), column);
    return {text, text + sqlite3_column_bytes(statement_.get(), column)};
}

void Statement::Check(int status) const {
    if (status == SQLITE_OK) return;
    const auto message = fmt::format("database: {}", sqlite3_errmsg(database_));
    if (IsFull(database_, status)) throw Database::Full(message);
    throw Error(message);
}

Database::Database(const std::filesystem::path& file, const char* schema) : handle_(nullptr, sqlite3_close) {
    std::error_code error;
    const auto type = std::filesystem::status(file, error).type();
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular && !error) {
        throw Error("cannot open {}: it is not a file", file.string());
    }
    // The library deletes the log of an empty or missing file, though a file is never empty once it has a log.
    if (SizeOf(file) == 0 && SizeOf(file.string() + "-wal") > 0) {
        throw Damaged(fmt::format("cannot open {}: it is empty beside its log", file.string()));
    }
    sqlite3* opened = nullptr;
    int status = sqlite3_open(file.c_str(), &opened);
    handle_.reset(opened);
    // Closing would otherwise copy the log into a damaged file and delete it.
    if (status == SQLITE_OK) status = sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    status = Run(opened, status, kSettings);
    // Damage beyond the first page would otherwise only show in the requests that meet it, and for good.
    const auto complain = [](void*, int, char** columns, char**) { return std::strcmp(columns[0], "ok"); };
    status = Run(opened, status, "PRAGMA quick_check", complain);
    for (const char* script : {kJournal, schema}) status = Run(opened, status, script);
    if (status == SQLITE_OK) status = sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (status == SQLITE_OK) return;

    if (status == SQLITE_ABORT) status = SQLITE_CORRUPT;
    // The library's own words for a file that it may not open say nothing of why.
    const int system_error = status == SQLITE_CANTOPEN ? sqlite3_system_errno(opened) : 0;
    const auto message = fmt::format("cannot open {}: {}", file.string(),
                                     system_error ? std::strerror(system_error) : sqlite3_errstr(status));
    if (status == SQLITE_NOTADB || status == SQLITE_CORRUPT) throw Damaged(message);
    throw Error(message);
}

void Database::SetAside(const std::filesystem::path& file, std::string_view reason) {
    const auto name = file.string();
    const auto exists = [](const std::string& path) {
        std::error_code error;
        return std::filesystem::exists(path, error) || error;
    };
    const auto taken = [&](const std::string& aside) {
        return std::ranges::any_of(kParts, [&](const char* end) { return exists(aside + end); });
    };
    std::string aside = name + ".bad";
    for (int number = 2; taken(aside); ++number) aside = fmt::format("{}.{}.bad", name, number);

    std::vector<std::string> kept;
    for (const char* end : kParts) {
        if (!exists(name + end)) continue;
        std::error_code error;
        std::filesystem::rename(name + end, aside + end, error);
        if (error)
            throw Error("{} is unreadable ({}), and {}{} cannot be set aside: {}", name, reason, name, end,
                        error.message());
        kept.insert(kept.begin(), std::filesystem::path(aside + end).filename().string());
    }
    Log::Error("{} is unreadable ({}); it is kept as {}", name, reason, fmt::join(kept, ", "));
}

void Database::RollBack() {
    if (!sqlite3_get_autocommit(handle_.get())) sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

std::uint64_t Database::UsedSize() {
    auto row = Query(
        "SELECT page_count - freelist_count, page_size FROM pragma_page_count, pragma_freelist_count, "
        "pragma_page_size");
    row.Next();
    return static_cast<std::uint64_t>(row.Int64(0)) * static_cast<std::uint64_t>(row.Int64(1));
}

void Database::LimitSize(std::uint64_t bytes) {
    auto row = Query("PRAGMA page_size");
    row.Next();
    const auto pages = std::max<std::uint64_t>(bytes / static_cast<std::uint64_t>(row.Int64(0)), 1);
    Execute(fmt::format("PRAGMA max_page_count = {}", pages));
}

}  // namespace zentrail::server
