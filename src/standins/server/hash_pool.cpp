#include "standins/server/hash_pool.h"

#include <algorithm>

namespace zentrail::server {

HashPool::HashPool(std::size_t threads) : most_tasks_(2 * std::max<std::size_t>(threads, 1)) {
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

bool HashPool::Run(std::function<void()> task) {
    std::packaged_task<void()> packaged(std::move(task));
    auto done = packaged.get_future();
    {
        const std::lock_guard lock(mutex_);
        if (tasks_ >= most_tasks_) return false;
        ++tasks_;
        waiting_.push_back(std::move(packaged));
    }
    has_task_.notify_one();
    done.get();
    return true;
}

void HashPool::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        has_task_.wait(lock, [this] { return is_stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) return;
        auto task = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        task();
        lock.lock();
        --tasks_;
    }
}

}  // namespace zentrail::server
