#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace zentrail::server {

/// A few threads for work that is slow on purpose, such as hashing passwords, with room for only a few waiting tasks.
class HashPool {
public:
    /// Holds `threads` tasks at work and as many again waiting.
    explicit HashPool(std::size_t threads);
    ~HashPool();

    /// Runs `task` on one of the threads and waits for it, passing on what it throws. False, at once, if the pool is
    /// full.
    bool Run(std::function<void()> task);

private:
    void Work();

    const std::size_t most_tasks_;
    /// Guards the members below.
    std::mutex mutex_;
    std::condition_variable has_task_;
    std::deque<std::packaged_task<void()>> waiting_;
    std::size_t tasks_ = 0;
    bool is_stopping_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace zentrail::server
