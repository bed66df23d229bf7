/*
 * Hands slow tasks from calling threads to a fixed set of workers. Run files the task in waiting_
 * under the ticket from shares_, and a worker takes out the ticket that Start picks. The promise
 * kept with the task carries the outcome back to the blocked caller.
 */
#include "standins/server/hash_pool.h"

#include <algorithm>
#include <optional>

namespace zentrail::server {

HashPool::HashPool(std::size_t threads) : shares_(2 * std::max<std::size_t>(threads, 1)) {
    for (std::size_t i = 0; i < std::max<std::size_t>(threads, 1); ++i) threads_.emplace_back([this] { Work(); });
}

HashPool::~HashPool() {
    {
        const std::lock_guard lock(mutex_);
        is_stopping_ = true;
    }
    has_task_.notify_all();
    threads_.clear();
}

bool HashPool::Run(const std::string& address, std::function<void()> task) {
    std::future<bool> done;
    {
        const std::lock_guard lock(mutex_);
        const auto entry = shares_.Enter(address);
        if (!entry) return false;
        // Wakes the displaced task's caller, whose Run then returns false.
        if (entry->displaced) waiting_.extract(*entry->displaced).mapped().done.set_value(false);
        auto& waiting = waiting_[entry->ticket];
        waiting.task = std::move(task);
        done = waiting.done.get_future();
    }
    has_task_.notify_one();
    return done.get();
}

void HashPool::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        std::optional<std::uint64_t> ticket;
        // Start is asked first, so a stopping pool still runs what Start hands out before its
        // workers return.
        has_task_.wait(lock, [&] { return (ticket = shares_.Start()) || is_stopping_; });
        if (!ticket) return;
        auto waiting = std::move(waiting_.extract(*ticket).mapped());
        lock.unlock();
        try {
            waiting.task();
            waiting.done.set_value(true);
        } catch (...) {
            waiting.done.set_exception(std::current_exception());
        }
        lock.lock();
        shares_.Leave(*ticket);
    }
}

}  // namespace zentrail::server
