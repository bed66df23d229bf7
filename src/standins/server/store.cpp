/*
 * Keeps accounts, sessions and each player's best runs in one SQLite database, and goes on serving
 * logins when it is full. New accounts and new places for runs are checked against the size of the
 * whole database and then the share of the address, while better runs in an existing place face
 * the share alone. Sessions that cannot be written or deleted for want of room are held in memory,
 * and lookups ask there before the file. Queries that choose or list runs leave out unsound times,
 * whereas FindPlace sees every row.
 */
#include "standins/server/store.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/storage/codec.h"
#include "online/api/upload_policy.h"
#include "standins/server/run_checks.h"

namespace zentrail::server {
namespace {

constexpr int kSessionsPerUser = 8;
/// Stands for the user of a session that was closed while the disk had no room to delete it.
constexpr int kClosed = 0;
constexpr int kChampionship = static_cast<int>(RunKind::kChampionship);

// The UNIQUE rule gives a user one row for each kind, level and version, and OfferRun's ON
// CONFLICT depends on it. The address column is not here, since RoomShare adds it to new and old
// databases alike.
constexpr const char* kSchema = R"(
    BEGIN;
    CREATE TABLE IF NOT EXISTS users (
        id INTEGER PRIMARY KEY, username TEXT NOT NULL UNIQUE,
        salt TEXT NOT NULL, rounds INTEGER NOT NULL, digest TEXT NOT NULL, data TEXT NOT NULL DEFAULT '{}');
    CREATE TABLE IF NOT EXISTS sessions (id INTEGER PRIMARY KEY, digest TEXT NOT NULL UNIQUE, user INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS runs (
        id INTEGER PRIMARY KEY, kind INTEGER NOT NULL, user INTEGER NOT NULL, level TEXT NOT NULL,
        version INTEGER NOT NULL, finished INTEGER NOT NULL, car INTEGER NOT NULL, engine INTEGER NOT NULL,
        control INTEGER NOT NULL, runtime REAL NOT NULL, platform TEXT NOT NULL, ghost TEXT NOT NULL,
        UNIQUE (kind, user, level, version));
    CREATE INDEX IF NOT EXISTS runs_by_level ON runs (kind, level, version);
    COMMIT;
)";

/// What every query for runs asks of their time, with `kLongestRun` as its parameter: the rule of IsSoundRuntime. Older
/// servers kept times that the game cannot read back, which would spoil every list that they are in.
constexpr std::string_view kSoundRuntime = "runtime > 0 AND runtime <= ?";

/// Only digests are stored, so that a copy of the database lets nobody in.
std::string TokenDigest(std::string_view token) { return HexEncode(Sha256(token)); }

}  // namespace

// The schema has to run before RoomShare is built, as that alters users and reads runs.
Store::Store(const std::filesystem::path& file, std::uint64_t max_size)
    : database_(file, kSchema), room_(database_, max_size), max_size_(max_size) {
    // The hard limit lies an eighth above the size at which RequireRoom refuses new data: 1152 MiB
    // for 1024. That leaves space for sessions, profiles and better runs once new accounts and
    // places are refused.
    database_.LimitSize(max_size + max_size / 8);
}

std::optional<Account> Store::FindAccount(std::string_view username) {
    auto row = database_.Query("SELECT id, salt, rounds, digest FROM users WHERE username = ?", username);
    if (!row.Next()) return std::nullopt;
    return Account{row.Int(0), {row.Text(1), row.Int(2), row.Text(3)}};
}

void Store::CreateAccount(std::string_view username, const PasswordHash& password, std::string_view client) {
    // A name that is taken returns quietly before the checks for room, so a full database does not
    // turn it into an error. The caller gets no sign that nothing was created.
    if (FindAccount(username)) return;
    RequireRoom();
    room_.RequireAccountRoom(client);
    database_.Execute("INSERT OR IGNORE INTO users (username, salt, rounds, digest, address) VALUES (?, ?, ?, ?, ?)",
                      username, password.salt, password.rounds, password.digest, client);
}

std::optional<APIRecords::UserObject> Store::FindUser(int id) {
    auto row = database_.Query("SELECT username, data FROM users WHERE id = ?", id);
    if (!row.Next()) return std::nullopt;
    const auto data = APIRecords::FromJson<APIRecords::UserObject::Data>(row.Text(1));
    return APIRecords::UserObject{std::to_string(id), row.Text(0), data};
}

void Store::UpdateUser(int id, const APIRecords::UserObject::Data& data) {
    // The last condition skips the write when the profile is unchanged.
    database_.Execute("UPDATE users SET data = ?1 WHERE id = ?2 AND data <> ?1", data.ToString(), id);
}

std::string Store::OpenSession(int user) {
    auto token = HexEncode(SecureRandomBytes(32));
    try {
        database_.Execute("INSERT INTO sessions (digest, user) VALUES (?, ?)", TokenDigest(token), user);
    } catch (const Database::Full&) {
        // The login still succeeds on a full database, but this session is lost when the server
        // stops.
        HoldSession(TokenDigest(token), user);
        return token;
    }
    EndOldSessions(user);
    return token;
}

/// Where there is no room even to delete them, they end at a later login.
void Store::EndOldSessions(int user) {
    // SQLite takes OFFSET only after a LIMIT, and -1 means no limit. Newest first, the 8 to keep
    // are skipped: of 10 sessions, the 2 oldest are deleted.
    constexpr std::string_view kOld = "SELECT id FROM sessions WHERE user = ? ORDER BY id DESC LIMIT -1 OFFSET ?";
    try {
        database_.Execute(fmt::format("DELETE FROM sessions WHERE id IN ({})", kOld), user, kSessionsPerUser);
    } catch (const Database::Full&) {
    }
}

/// Keeps a user's newest sessions, as the file does. Those closed here are ones that the file holds but had no room to
/// delete, so they stay as few as those.
void Store::HoldSession(std::string digest, int user) {
    const auto of_user = [user](const auto& session) { return session.second == user; };
    // Sessions are appended, so the first match is the user's oldest. Marks of closed sessions are
    // exempt, because dropping one would let the row still in the file open that session again.
    if (user != kClosed && std::ranges::count_if(held_sessions_, of_user) >= kSessionsPerUser) {
        held_sessions_.erase(std::ranges::find_if(held_sessions_, of_user));
    }
    held_sessions_.emplace_back(std::move(digest), user);
}

std::optional<int> Store::SessionUser(std::string_view token) {
    const auto digest = TokenDigest(token);
    // Memory goes first, since a session marked as closed may still have its row in the file. A
    // token found in neither place gives nothing, just like a closed one.
    const auto held = std::ranges::find(held_sessions_, digest, &std::pair<std::string, int>::first);
    if (held != held_sessions_.end()) return held->second == kClosed ? std::nullopt : std::optional(held->second);
    auto row = database_.Query("SELECT user FROM sessions WHERE digest = ?", digest);
    return row.Next() ? std::optional(row.Int(0)) : std::nullopt;
}

void Store::CloseSession(std::string_view token) {
    const auto digest = TokenDigest(token);
    // The held entry goes first, so a session that was only in memory ends even if the file has no
    // row for it. If the delete then fails for want of room, the mark put in its place overrides
    // the row.
    std::erase_if(held_sessions_, [&](const auto& session) { return session.first == digest; });
    try {
        database_.Execute("DELETE FROM sessions WHERE digest = ?", digest);
    } catch (const Database::Full&) {
        HoldSession(digest, kClosed);
    }
}

int Store::OfferRun(const RunKey& key, const APIRecords::RunData& run) {
    const auto best = FindBest(key);
    if (best && !Beats({key.level, run.runtime, run.finished}, best->result)) return best->id;
    // A row with an unsound time is no best run but still occupies the key. Looking for the place
    // separately lets the new run replace it without needing room for a new row.
    const auto place = FindPlace(key);
    if (!place) RequireRoom();
    const auto bytes = RunRoom(key.level, run);
    room_.RequireRunRoom(key.user, place, bytes);

    // The run and its size are stored together or not at all, so that the shares are worked out
    // from what is really there.
    database_.Transaction([&] {
        database_.Execute(
            "INSERT INTO runs (kind, user, level, version, finished, car, engine, control, runtime, platform, ghost) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11) ON CONFLICT DO UPDATE "
            "SET finished = ?5, car = ?6, engine = ?7, control = ?8, runtime = ?9, platform = ?10, ghost = ?11",
            static_cast<int>(key.kind), key.user, key.level, key.version, run.finished, run.car, run.engine,
            run.control, run.runtime, run.platform, run.data);
        // The place is looked up again because a new row has its id only now; a replaced one keeps
        // the id it had.
        room_.Record(FindPlace(key).value(), key.user, bytes);
    });
    // FindBest leaves out unsound times, so value() needs the run offered to have a runtime above
    // 0 and up to kLongestRun.
    return FindBest(key).value().id;
}

std::optional<Store::Best> Store::FindBest(const RunKey& key) {
    // The condition put in by format brings the last placeholder, so kLongestRun has to be bound
    // last, here and in the other queries that use it.
    auto row = database_.Query(
        fmt::format("SELECT id, runtime, finished FROM runs WHERE kind = ? AND user = ? AND level = ? AND version = ? "
                    "AND {}",
                    kSoundRuntime),
        static_cast<int>(key.kind), key.user, key.level, key.version, kLongestRun);
    if (!row.Next()) return std::nullopt;
    return Best{row.Int(0), {key.level, row.Float(1), row.Int(2) != 0}};
}

/// The key's row, even one whose run is left out of every answer.
std::optional<int> Store::FindPlace(const RunKey& key) {
    auto row = database_.Query("SELECT id FROM runs WHERE kind = ? AND user = ? AND level = ? AND version = ?",
                               static_cast<int>(key.kind), key.user, key.level, key.version);
    return row.Next() ? std::optional(row.Int(0)) : std::nullopt;
}

void Store::RequireRoom() {
    // The size is taken before the write, so the write that follows may itself cross the line into
    // the spare eighth.
    if (database_.UsedSize() >= max_size_)
        throw Database::Full("the database has reached its largest size for new data");
}

std::optional<int> Store::FindRun(RunKind kind, int user, std::string_view level) {
    auto row = database_.Query(
        fmt::format("SELECT id FROM runs WHERE kind = ? AND user = ? AND level = ? AND {} ORDER BY version DESC",
                    kSoundRuntime),
        static_cast<int>(kind), user, level, kLongestRun);
    // Only the first row is read, which is the user's newest version of the level with a sound
    // time.
    return row.Next() ? std::optional(row.Int(0)) : std::nullopt;
}

APIRecords::RunObject Store::Run(int id) {
    auto row = database_.Query(
        "SELECT platform, ghost, finished, car, engine, control, runtime, user FROM runs WHERE id = ?", id);
    // The id should come from one of the lookups above or from Field; an unknown one is an error,
    // not an empty answer. The time is not checked again here.
    if (!row.Next()) throw Error("a run is missing from the database");
    return {std::to_string(id),
            {row.Text(0), row.Text(1), row.Int(2) != 0, row.Int(3), row.Int(4), row.Int(5), row.Float(6)},
            FindUser(row.Int(7)).value()};
}

// Unsound times are filtered out before the grouping. If a level has versions 1 and 3, the time of
// 3 is given, but that of 1 where the time of 3 is unsound.
std::vector<APIRecords::RuntimeObject> Store::Runtimes(int user) {
    // Beside MAX(), SQLite takes the other columns from the row that holds the maximum.
    auto row = database_.Query(
        fmt::format("SELECT level, runtime, finished, MAX(version) FROM runs WHERE kind = ? AND user = ? AND {} "
                    "GROUP BY level",
                    kSoundRuntime),
        kChampionship, user, kLongestRun);
    std::vector<APIRecords::RuntimeObject> runtimes;
    while (row.Next()) runtimes.push_back({row.Text(0), row.Float(1), row.Int(2) != 0});
    return runtimes;
}

std::vector<RunSummary> Store::Field(std::string_view level, int version, int except_user) {
    // Runs whose user no longer exists are left out, because Run calls value() on the user and
    // would throw for them. Ordering by id keeps the list in the same order from one call to the
    // next.
    auto row = database_.Query(fmt::format("SELECT id, finished, car, engine, control, runtime FROM runs "
                                           "WHERE kind = ? AND level = ? AND version = ? AND user <> ? AND {} "
                                           "AND user IN (SELECT id FROM users) ORDER BY id",
                                           kSoundRuntime),
                               kChampionship, level, version, except_user, kLongestRun);
    std::vector<RunSummary> runs;
    while (row.Next()) runs.push_back({row.Int(0), row.Int(1) != 0, row.Int(2), row.Int(3), row.Int(4), row.Float(5)});
    return runs;
}

}  // namespace zentrail::server
