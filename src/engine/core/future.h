#pragma once

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <type_traits>
#include <utility>

namespace zentrail {

/// The threads that do slow work beside the frame loop.
class Workers {
public:
    /// Runs `job` on a thread of its own. The job should give up soon after its token asks it to stop.
    static void Start(std::function<void(std::stop_token)> job);

    /// Blocks until no job is running; false if some still are after `patience`.
    static bool WaitUntilIdle(std::chrono::milliseconds patience);

    /// Asks every job to stop and waits for them all.
    static void StopAll();
};

/// A result that a worker thread is still computing. A sequence waits for it with `co_await`.
template <class T>
class Future {
public:
    /// Starts `job(std::stop_token)` on a worker; what it throws is thrown again to whoever takes the result.
    template <class Job>
    static Future Run(Job job) {
        Future future;
        Workers::Start([state = future.state_, job = std::move(job)](std::stop_token stop) mutable {
            try {
                state->value.emplace(job(std::move(stop)));
            } catch (...) {
                state->failure = std::current_exception();
            }
            state->ready.store(true, std::memory_order_release);
        });
        return future;
    }

    bool IsReady() const { return state_->ready.load(std::memory_order_acquire); }

    /// The result, once `IsReady`.
    const T& Get() const {
        if (state_->failure) std::rethrow_exception(state_->failure);
        return state_->value.value();
    }

private:
    struct State {
        std::optional<T> value;
        std::exception_ptr failure;
        std::atomic<bool> ready = false;
    };

    Future() = default;

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace zentrail
