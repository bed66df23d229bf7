#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/api/api_records.h"
#include "standins/server/database.h"
#include "standins/server/matchmaking.h"
#include "standins/server/password.h"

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

/// The server's accounts, sessions and best runs, for one thread at a time.
class Store {
public:
    explicit Store(const std::filesystem::path& file);

    std::optional<Account> FindAccount(std::string_view username);
    /// Does nothing if the name is taken.
    void CreateAccount(std::string_view username, const PasswordHash& password);
    std::optional<APIRecords::UserObject> FindUser(int id);
    void UpdateUser(int id, const APIRecords::UserObject::Data& data);

    /// Returns a new token. A user's oldest sessions end as new ones begin.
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

    Database database_;
};

}  // namespace zentrail::server
