#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zentrail::server {

using ShareClock = std::chrono::steady_clock;

/// New accounts that one address may make in an hour. Every data folder of the game makes an account of its own, so a
/// household makes a few a day, and a room of friends who each start the game for the first time some more.
inline constexpr int kNewAccountsPerHour = 20;
/// Wrong passwords for one account from one address in an hour. The game makes its passwords and never asks a player
/// for one, so an honest login is wrong only on a device whose account name another device has taken.
inline constexpr int kWrongPasswordsPerAccountPerHour = 5;
/// Wrong passwords from one address in an hour, for all accounts together.
inline constexpr int kWrongPasswordsPerAddressPerHour = 20;

/// The events of each key, such as an address, in the last hour, of which a key may have a bound.
class HourlyCounts {
public:
    explicit HourlyCounts(int most);

    /// How long until `key` may have another event; zero if it may now.
    ShareClock::duration Wait(const std::string& key, ShareClock::time_point now);
    /// Counts an event of `key` at `now`, whatever its bound.
    void Add(const std::string& key, ShareClock::time_point now);
    /// Takes back the latest event of `key`, which did not happen after all.
    void GiveBack(const std::string& key);
    /// Drops every event of `key`.
    void Forget(const std::string& key);

private:
    /// A key's events, oldest first, less those from before the last hour.
    static std::deque<ShareClock::time_point>& Recent(std::deque<ShareClock::time_point>& events,
                                                      ShareClock::time_point now);
    /// Drops the keys that have had no event in the last hour, once there are twice as many as after the last sweep.
    void Sweep(ShareClock::time_point now);

    const std::size_t most_;
    std::unordered_map<std::string, std::deque<ShareClock::time_point>> events_;
    std::size_t swept_size_ = 0;
};

/// Wrong passwords, counted for each account from each address, and for each address over all accounts. A password is
/// counted as wrong from the moment that it is tried until it turns out right, so that tries at the same time cannot
/// pass the bound together.
class GuessShares {
public:
    /// Counts a try of the account's password from `address`; or, if the address has had its wrong passwords for the
    /// account or for all accounts, says how long it has to wait.
    std::optional<ShareClock::duration> Try(const std::string& address, int account, ShareClock::time_point now);
    /// The password was right: the try is taken back, and the account's wrong passwords from the address forgotten.
    void Right(const std::string& address, int account);
    /// The password was not checked after all.
    void Unchecked(const std::string& address, int account);

private:
    HourlyCounts per_account_{kWrongPasswordsPerAccountPerHour};
    HourlyCounts per_address_{kWrongPasswordsPerAddressPerHour};
};

/// Which of the passwords that wait to be hashed goes next, and which gives up its place when there is no room: the
/// address with the fewest at work goes first, and when the pool is full, a waiting task of the address that holds the
/// most makes way for an address that holds fewer. So one address's flood waits behind itself.
class HashShares {
public:
    /// A task that has been let in, and the waiting one that gave up its place for it.
    struct Entry {
        std::uint64_t ticket;
        std::optional<std::uint64_t> displaced;
    };

    /// Room for `most` tasks at once, at work and waiting.
    explicit HashShares(std::size_t most);

    /// Lets in a task of `address`; nothing if there is no room for it.
    std::optional<Entry> Enter(const std::string& address);
    /// The waiting task that is to start now, which is then at work; nothing if none waits.
    std::optional<std::uint64_t> Start();
    /// The task is done.
    void Leave(std::uint64_t ticket);

private:
    struct Task {
        std::uint64_t ticket;
        std::string address;
        bool is_at_work = false;
    };

    std::size_t Held(const std::string& address) const;
    std::size_t AtWork(const std::string& address) const;

    const std::size_t most_;
    /// In the order in which they came.
    std::vector<Task> tasks_;
    std::uint64_t tickets_ = 0;
};

}  // namespace zentrail::server
