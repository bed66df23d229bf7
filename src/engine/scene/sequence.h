#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/future.h"
#include "engine/core/ref.h"

namespace zentrail {

class Component;
class Routine;

/// A timed series of steps, written as a coroutine and begun with `Component::Run`. One sequence can await another.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// Hands control back to the sequence that awaited this one, if any.
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
        };

        Routine* routine = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend class Routine;

    explicit Sequence(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// The places in a frame at which waiting sequences go on.
enum class WakePoint { PhysicsStep, Frame, EndOfFrame };

/// Base of the things that a sequence can wait for.
class Wait {
public:
    bool await_ready() const { return false; }
    void await_suspend(Sequence::Handle sequence) const;
    void await_resume() const {}

protected:
    explicit Wait(WakePoint point = WakePoint::Frame) : point_(point) {}
    ~Wait() = default;

private:
    friend class Routine;

    /// Asked each time that the wake point comes round; for `Frame`, from the next frame on.
    virtual bool IsOver(const Routine&) const { return true; }

    WakePoint point_;
};

struct NextFrame final : Wait {
    NextFrame() = default;
};

/// Goes on after this frame has been drawn.
struct EndOfFrame final : Wait {
    EndOfFrame() : Wait(WakePoint::EndOfFrame) {}
};

struct NextPhysicsStep final : Wait {
    NextPhysicsStep() : Wait(WakePoint::PhysicsStep) {}
};

/// Waits in game time, which stands still in a pause. One such object can serve any number of waits.
class Seconds final : public Wait {
public:
    explicit Seconds(double length) : length_(length) {}

private:
    bool IsOver(const Routine& routine) const override;

    double length_;
};

class RealSeconds final : public Wait {
public:
    explicit RealSeconds(double length) : length_(length) {}

private:
    bool IsOver(const Routine& routine) const override;

    double length_;
};

/// Waits until a condition holds, which is tested at once and then every frame.
class Until final : public Wait {
public:
    explicit Until(std::function<bool()> condition) : condition_(std::move(condition)) {}

    bool await_ready() const { return condition_(); }

private:
    bool IsOver(const Routine&) const override { return condition_(); }

    std::function<bool()> condition_;
};

/// Waits for a worker's result, which arrives on the main thread and never in the frame that began to wait.
template <class T>
class FutureWait final : public Wait {
public:
    explicit FutureWait(const Future<T>& future) : future_(future) {}

    T await_resume() const { return future_.Get(); }

private:
    bool IsOver(const Routine&) const override { return future_.IsReady(); }

    const Future<T>& future_;
};

template <class T>
FutureWait<T> operator co_await(const Future<T>& future) {
    return FutureWait<T>(future);
}

/// A sequence that is under way. References to it read as empty once it has ended or was stopped.
class Routine : public Tracked {
public:
    Routine(Component& owner, Sequence sequence);

    void Stop();

private:
    friend class Scheduler;
    friend class Seconds;
    friend class RealSeconds;
    friend class Wait;

    bool IsOver() const;
    bool IsDue(WakePoint point) const;

    /// Runs up to the next wait; throws what the sequence threw.
    void Resume();

    Ref<Component> owner_;
    unsigned owner_epoch_;
    Sequence sequence_;
    bool stopped_ = false;

    std::coroutine_handle<> innermost_;
    const Wait* wait_ = nullptr;
    std::int64_t waiting_since_frame_ = 0;
    double waiting_since_ = 0;
    double waiting_since_real_ = 0;
};

}  // namespace zentrail
