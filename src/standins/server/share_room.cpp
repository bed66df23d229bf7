/*
 * Keeps a table of run sizes beside the runs, and works out from it what the accounts of one
 * address hold. The constructor brings an existing database up to date, so the users and runs
 * tables must exist before it. The Require methods compare what is held and what is asked for with
 * the share and throw before anything is written; Record then notes the size of a run that has
 * been stored.
 */
#include "standins/server/share_room.h"

#include <algorithm>

#include <fmt/core.h>

namespace zentrail::server {
namespace {

constexpr std::uint64_t kSharesOfTheDatabase = 16;
constexpr std::uint64_t kLeastShare = 1 << 20;

/// A run's row beside its texts, its keys in the indexes and its size's own row.
constexpr std::uint64_t kRunRowBytes = 160;

/// The largest that an account grows: a profile of the largest body that the server reads for one, its name, its
/// password's hash, its address and its sessions.
constexpr std::uint64_t kAccountBytes = 36 * 1024;

}  // namespace

// A database of at most 8 MiB would give 512 KiB, so the least share of 1 MiB applies.
std::uint64_t AddressShare(std::uint64_t max_database_size) {
    return std::max(max_database_size / kSharesOfTheDatabase, kLeastShare);
}

std::uint64_t RunRoom(std::string_view level, const APIRecords::RunData& run) {
    return level.size() + run.platform.size() + run.data.size() + kRunRowBytes;
}

RoomShare::RoomShare(Database& database, std::uint64_t max_database_size)
    : database_(database), share_(AddressShare(max_database_size)) {
    // Each step changes nothing where it has been done, so that a server also starts on a full disk.
    database_.Transaction([&] {
        // SQLite has no IF NOT EXISTS for adding a column, so the table is asked first. The index
        // below needs the column.
        if (!database_.Query("SELECT 1 FROM pragma_table_info('users') WHERE name = 'address'").Next()) {
            database_.Execute("ALTER TABLE users ADD COLUMN address TEXT NOT NULL DEFAULT ''");
        }
        database_.Execute("CREATE INDEX IF NOT EXISTS users_by_address ON users (address)");
        database_.Execute(
            "CREATE TABLE IF NOT EXISTS room (run INTEGER PRIMARY KEY, user INTEGER NOT NULL, bytes INTEGER NOT NULL)");
        database_.Execute("CREATE INDEX IF NOT EXISTS room_by_user ON room (user, bytes)");
        // Sizes of runs that are gone are dropped, then the runs without a size are measured, so
        // that the two tables match again.
        database_.Execute("DELETE FROM room WHERE run NOT IN (SELECT id FROM runs)");
        auto run =
            database_.Query("SELECT id, user, level, platform, ghost FROM runs WHERE id NOT IN (SELECT run FROM room)");
        while (run.Next()) {
            Record(run.Int(0), run.Int(1), RunRoom(run.Text(2), {.platform = run.Text(3), .data = run.Text(4)}));
        }
    });
}

void RoomShare::RequireAccountRoom(std::string_view holder) {
    // The 0 adds no account to those of the address, as SQLite numbers rows from 1.
    if (!holder.empty()) Require(holder, Held(holder, 0), kAccountBytes, share_);
}

void RoomShare::RequireRunRoom(int user, std::optional<int> place, std::uint64_t bytes) {
    std::uint64_t before = 0;
    if (place) {
        auto row = database_.Query("SELECT bytes FROM room WHERE run = ?", *place);
        if (row.Next()) before = static_cast<std::uint64_t>(row.Int64(0));
    }
    // A run no larger than the one it replaces passes even where the address is already over its
    // share.
    if (bytes <= before) return;
    auto row = database_.Query("SELECT address FROM users WHERE id = ?", user);
    const auto holder = row.Next() ? row.Text(0) : "";
    // What is held already includes the old run, so the difference is asked for: 50,000 bytes in
    // place of 30,000 ask for 20,000. With a share of 64 MiB, a replacement may go up to 72 MiB.
    Require(holder, Held(holder, user), bytes - before, place ? share_ + share_ / 8 : share_);
}

void RoomShare::Record(int place, int user, std::uint64_t bytes) {
    database_.Execute("INSERT INTO room (run, user, bytes) VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET bytes = ?3",
                      place, user, static_cast<int>(bytes));
}

std::uint64_t RoomShare::Held(std::string_view holder, int user) {
    // The test for an empty address keeps accounts without one from being added up as if they
    // shared it. Accounts without runs give NULL, which the outer SUM skips, and COALESCE covers
    // the case where none has runs. Two accounts with 100,000 bytes of runs together count as 2 *
    // 36,864 + 100,000 = 173,728.
    auto row = database_.Query(
        "SELECT COUNT(*), COALESCE(SUM((SELECT SUM(bytes) FROM room WHERE room.user = users.id)), 0) FROM users "
        "WHERE (address = ?1 AND ?1 <> '') OR id = ?2",
        holder, user);
    // An aggregate without GROUP BY gives one row even when nothing matches.
    row.Next();
    return static_cast<std::uint64_t>(row.Int64(0)) * kAccountBytes + static_cast<std::uint64_t>(row.Int64(1));
}

void RoomShare::Require(std::string_view holder, std::uint64_t held, std::uint64_t more, std::uint64_t most) {
    if (held + more <= most) return;
    throw Database::Full(fmt::format("the accounts of {} hold their share of the database",
                                     holder.empty() ? "an account from before addresses were kept" : holder));
}

}  // namespace zentrail::server
