#pragma once

#include <mutex>
#include <string>

#include "standins/server/hash_pool.h"
#include "standins/server/options.h"
#include "standins/server/share_logins.h"
#include "standins/server/store.h"

namespace zentrail::server {

struct Reply;

/// Logs players in, and makes the account of a name at its first login. Passwords are hashed outside the store's
/// lock, on threads of their own that the addresses share, and each address makes and guesses only so much.
class Logins {
public:
    /// Works on `store`, which `store_lock` guards.
    Logins(const Options& options, Store& store, std::mutex& store_lock);

    /// A new session, or why there is none, for a login from `address`.
    Reply LogIn(const std::string& username, const std::string& password, const std::string& address);

private:
    /// `client` is the login's, as ClientOf names it.
    Reply Create(const std::string& username, const std::string& password, const std::string& client);
    Reply Check(const Account& account, const std::string& password, const std::string& client);
    Reply OpenSession(int account);
    void GiveBackNewAccount(const std::string& client);

    const int rounds_;
    Store& store_;
    std::mutex& store_lock_;
    HashPool hashing_;
    /// Guards the members below it.
    std::mutex shares_lock_;
    HourlyCounts new_accounts_{kNewAccountsPerHour};
    GuessShares guesses_;
};

}  // namespace zentrail::server
