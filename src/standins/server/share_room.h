#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "online/api/api_records.h"
#include "standins/server/database.h"

namespace zentrail::server {

/// What the accounts of one client address may hold of the database together: a sixteenth of its largest size, 64 MiB
/// of the usual gibibyte, so that sixteen addresses are needed to fill it. Ordinary driving keeps some 2 MiB for a
/// player who has driven every track, so a household of eight friends behind one address stays within a quarter of
/// it. Never below 1 MiB, which leaves the few players of a server kept small room for their accounts and some runs.
std::uint64_t AddressShare(std::uint64_t max_database_size);

/// The bytes that a stored run is counted as, with its row and the indexes that point at it.
std::uint64_t RunRoom(std::string_view level, const APIRecords::RunData& run);

/// Keeps the sizes of the stored runs by account, and refuses new accounts and new places for runs that would take the
/// accounts of one address beyond their share. As in the whole file, runs that replace others may still take an eighth
/// more, so that players near their share go on bettering their runs. An account counts as large as its profile and
/// sessions may grow; the accounts of a database from before addresses were kept count each on its own. A refusal
/// throws Database::Full and leaves everything as it was.
class RoomShare {
public:
    /// Adds what the tables lack, in place: the address of each account and the size of each run.
    RoomShare(Database& database, std::uint64_t max_database_size);

    /// Whether a new account from `holder` fits in its share.
    void RequireAccountRoom(std::string_view holder);
    /// Whether `user`'s run of `bytes` fits in its address's share, in place of the one in `place` if there is one.
    void RequireRunRoom(int user, std::optional<int> place, std::uint64_t bytes);
    /// Notes the size of the run in `place`; called in the change that stores it.
    void Record(int place, int user, std::uint64_t bytes);

private:
    /// What the accounts of `holder` hold, with `user`'s even where it has no address.
    std::uint64_t Held(std::string_view holder, int user);
    static void Require(std::string_view holder, std::uint64_t held, std::uint64_t more, std::uint64_t most);

    Database& database_;
    const std::uint64_t share_;
};

}  // namespace zentrail::server
