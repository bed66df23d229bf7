#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "standins/server/share_logins.h"

namespace zentrail::server {

/// A few threads for work that is slow on purpose, such as hashing passwords, with room for only a few waiting tasks,
/// which the addresses that they are for share (HashShares).
class HashPool {
public:
    /// Holds `threads` tasks at work and as many again waiting.
    explicit HashPool(std::size_t threads);
    ~HashPool();

    /// Runs `task` for `address` on one of the threads and waits for it, passing on what it throws. False if there is
    /// no room for it, at once, or once it has given up its place to a task of an address that holds fewer.
    bool Run(const std::string& address, std::function<void()> task);

private:
    struct Waiting {
        std::function<void()> task;
        /// Whether it ran.
        std::promise<bool> done;
    };

    void Work();

    /// Guards the members below.
    std::mutex mutex_;
    std::condition_variable has_task_;
    HashShares shares_;
    /// By their tickets.
    std::map<std::uint64_t, Waiting> waiting_;
    bool is_stopping_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace zentrail::server
