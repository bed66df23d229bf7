#include "standins/server/database.h"

#include <cstring>

#include <fmt/core.h>
#include <sqlite3.h>

#include "engine/core/error.h"

namespace zentrail::server {
namespace {

constexpr const char* kSettings = R"(
    PRAGMA busy_timeout = 2000;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA cache_size = -256;
)";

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
float Statement::Float(int column) const { return static_cast<float>(sqlite3_column_double(statement_.get(), column)); }

std::string Statement::Text(int column) const {
    const auto* text = sqlite3_column_text(statement_.get(), column);
    return {text, text + sqlite3_column_bytes(statement_.get(), column)};
}

void Statement::Check(int status) const {
    if (status != SQLITE_OK) throw Error("database: {}", sqlite3_errmsg(database_));
}

Database::Database(const std::filesystem::path& file, const char* schema) : handle_(nullptr, sqlite3_close) {
    std::error_code error;
    const auto type = std::filesystem::status(file, error).type();
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular && !error) {
        throw Error("cannot open {}: it is not a file", file.string());
    }
    sqlite3* opened = nullptr;
    int status = sqlite3_open(file.c_str(), &opened);
    handle_.reset(opened);
    for (const char* script : {kSettings, schema}) {
        if (status == SQLITE_OK) status = sqlite3_exec(opened, script, nullptr, nullptr, nullptr);
    }
    // Damage beyond the first page would otherwise only show in the requests that meet it, and for good.
    const auto complain = [](void*, int, char** columns, char**) { return std::strcmp(columns[0], "ok"); };
    if (status == SQLITE_OK) status = sqlite3_exec(opened, "PRAGMA quick_check", complain, nullptr, nullptr);
    if (status == SQLITE_OK) return;

    if (status == SQLITE_ABORT) status = SQLITE_CORRUPT;
    // The library's own words for a file that it may not open say nothing of why.
    const int system_error = status == SQLITE_CANTOPEN ? sqlite3_system_errno(opened) : 0;
    const auto message = fmt::format("cannot open {}: {}", file.string(),
                                     system_error ? std::strerror(system_error) : sqlite3_errstr(status));
    if (status == SQLITE_NOTADB || status == SQLITE_CORRUPT) throw Damaged(message);
    throw Error(message);
}

}  // namespace zentrail::server
