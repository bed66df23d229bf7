#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "online/api/api_records.h"
#include "standins/server/database.h"
#include "standins/server/matchmaking.h"
#include "standins/server/password.h"
#include "standins/server/share_room.h"

namespace zentrail::server {

/// Adventure runs and championship runs are kept apart.
enum class RunKind { kAdventure, kChampionship };

/// The place of one user's best run.
struct RunKey {
    RunKind kind;
    int user;
    std::string level;
    int version;
};

/// What a login is checked against.
struct Account {
    int id;
    PasswordHash password;
};

/// The server's accounts, sessions and best runs, for one thread at a time. A change that finds no room throws
/// Database::Full and leaves everything as it was.
class Store {
public:
    /// Past `max_size` bytes of data, new accounts and new places for runs find no room. What is there may still
    /// change until the file is an eighth larger, so that players go on replacing their runs. The accounts of one
    /// address find no room for more than their share of it, new or replaced.
    Store(const std::filesystem::path& file, std::uint64_t max_size);

    std::optional<Account> FindAccount(std::string_view username);
    /// Does nothing if the name is taken. `client` made it, as ClientOf names the client of an address.
    void CreateAccount(std::string_view username, const PasswordHash& password, std::string_view client);
    std::optional<APIRecords::UserObject> FindUser(int id);
    void UpdateUser(int id, const APIRecords::UserObject::Data& data);

    /// Returns a new token. A user's oldest sessions end as new ones begin. Where the disk has no room for it, the
    /// session lasts until the server stops.
    std::string OpenSession(int user);
    std::optional<int> SessionUser(std::string_view token);
    void CloseSession(std::string_view token);

    /// Keeps `run` unless the stored one is at least as good, and returns the id of its place.
    int OfferRun(const RunKey& key, const APIRecords::RunData& run);
    /// The id of the user's run in the level's latest version.
    std::optional<int> FindRun(RunKind kind, int user, std::string_view level);
    APIRecords::RunObject Run(int id);

    /// The user's championship runs, each level in its latest version.
    std::vector<APIRecords::RuntimeObject> Runtimes(int user);
    /// The championship runs on a level.
    std::vector<RunSummary> Field(std::string_view level, int version, int except_user = 0);

private:
    struct Best {
        int id;
        APIRecords::RuntimeObject result;
    };
    std::optional<Best> FindBest(const RunKey& key);
    std::optional<int> FindPlace(const RunKey& key);
    /// Throws Database::Full past the largest size.
    void RequireRoom();
    void EndOldSessions(int user);
    void HoldSession(std::string digest, int user);

    Database database_;
    RoomShare room_;
    std::uint64_t max_size_;
    /// The digests of sessions that only live here, oldest first, each with its user; 0 for one closed here only.
    std::vector<std::pair<std::string, int>> held_sessions_;
};

}  // namespace zentrail::server
