/*
 * Logs a player in by name and password, making the account when the name is new. LogIn checks the
 * input and looks the name up, then hands over to Check or Create, and both end in OpenSession on
 * success. Passwords are hashed on hashing_ with neither lock held, so a slow hash holds up
 * neither the store nor the counts. shares_lock_ and store_lock_ are taken one after the other,
 * never together, and LogIn must be called without the store lock.
 */
#include "standins/server/logins.h"

#include "engine/core/strings.h"
#include "online/account/name_check.h"
#include "standins/server/client_address.h"
#include "standins/server/service.h"

namespace zentrail::server {
namespace {

using R = APIRecords;

/// The game's account names have 49 characters.
constexpr int kMaxLoginNameLength = 64;
constexpr std::size_t kMaxPasswordSize = 128;

constexpr auto kNeeded = "A user name and a password are needed";

/// Login names go out to other players with their runs, so they are held to what a display name is held to.
std::optional<std::string> ProblemWithLoginName(const std::string& name) {
    if (name.empty()) return kNeeded;
    if (auto problem = ProblemWithName(name)) return problem;
    if (CharacterCount(name) > kMaxLoginNameLength) {
        return fmt::format("The user name is longer than {} characters", kMaxLoginNameLength);
    }
    return std::nullopt;
}

Reply TooMany(ShareClock::duration wait, std::string reason) {
    auto reply = Reply::Refusal(429, std::move(reason));
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(wait).count();
    // Rounded up, so that a client that waits this long is not early: 1.2 seconds become 2, and
    // the header is never below 1.
    reply.headers.emplace_back("Retry-After", std::to_string(std::max<std::int64_t>(seconds, 1)));
    return reply;
}

Reply Busy() { return Reply::Refusal(503, "The server has too many logins at once; try again"); }

}  // namespace

Logins::Logins(const Options& options, Store& store, std::mutex& store_lock)
    : rounds_(options.hash_rounds), store_(store), store_lock_(store_lock), hashing_(options.hash_threads) {}

Reply Logins::LogIn(const std::string& username, const std::string& password, const std::string& address) {
    if (const auto problem = ProblemWithLoginName(username)) return Reply::Refusal(400, *problem);
    // The size is in bytes, so 128 ASCII characters pass but 65 characters of two bytes do not.
    if (password.empty() || password.size() > kMaxPasswordSize) return Reply::Refusal(400, kNeeded);
    std::unique_lock lock(store_lock_);
    const auto account = store_.FindAccount(username);
    lock.unlock();
    const std::string client = ClientOf(address);
    return account ? Check(*account, password, client) : Create(username, password, client);
}

/// The account counts against its address from before it is hashed, so that logins at the same time cannot pass the
/// bound together; one that is not made after all is given back.
Reply Logins::Create(const std::string& username, const std::string& password, const std::string& client) {
    {
        const std::lock_guard lock(shares_lock_);
        const auto now = ShareClock::now();
        const auto wait = new_accounts_.Wait(client, now);
        if (wait > ShareClock::duration::zero()) {
            return TooMany(wait, "Too many new accounts from this address; try again later");
        }
        new_accounts_.Add(client, now);
    }
    PasswordHash hash;
    std::optional<Account> account;
    try {
        // The task writes to hash by reference, which holds because Run does not return before the
        // task has finished or lost its place. If Run returns false, account stays empty and the
        // reply is Busy.
        if (hashing_.Run(client, [&] { hash = PasswordHash::Of(password, rounds_); })) {
            const std::lock_guard lock(store_lock_);
            store_.CreateAccount(username, hash, client);
            account = store_.FindAccount(username).value();
        }
    } catch (...) {
        GiveBackNewAccount(client);
        throw;
    }
    // Tells this login's account from one stored under the same name meanwhile, by whether the
    // salt found is the one made here.
    const bool is_new = account && account->password.salt == hash.salt;
    if (!is_new) GiveBackNewAccount(client);
    if (!account) return Busy();
    // Another login made it at the same time, and this one has to know its password.
    return is_new ? OpenSession(account->id) : Check(*account, password, client);
}

Reply Logins::Check(const Account& account, const std::string& password, const std::string& client) {
    {
        const std::lock_guard lock(shares_lock_);
        // Asked before hashing, so that a refused address takes no hashing time.
        if (const auto wait = guesses_.Try(client, account.id, ShareClock::now())) {
            return TooMany(*wait, "Too many wrong passwords from this address; try again later");
        }
    }
    bool matches = false;
    const bool is_checked = hashing_.Run(client, [&] { matches = account.password.Matches(password); });
    {
        const std::lock_guard lock(shares_lock_);
        // A wrong password makes neither call, so whatever Try recorded for it stands.
        if (!is_checked) {
            guesses_.Unchecked(client, account.id);
        } else if (matches) {
            guesses_.Right(client, account.id);
        }
    }
    if (!is_checked) return Busy();
    if (!matches) return Reply::Refusal(401, "Wrong password");
    return OpenSession(account.id);
}

Reply Logins::OpenSession(int account) {
    // One lock spans the store calls, so that no other holder of it changes the account between
    // them. Braced initializers run from left to right, so the session is opened before the user
    // and the runtimes are read.
    std::unique_lock lock(store_lock_);
    const R::LoginResponse response{store_.OpenSession(account), store_.FindUser(account).value(),
                                    store_.Runtimes(account)};
    lock.unlock();
    return {200, R::ToJson(response)};
}

void Logins::GiveBackNewAccount(const std::string& client) {
    const std::lock_guard lock(shares_lock_);
    new_accounts_.GiveBack(client);
}

}  // namespace zentrail::server
