#pragma once

#include <functional>
#include <utility>

namespace zentrail {

/// Returns every `Static` to its first value; the engine does this when it shuts down.
void ResetStatics();

namespace detail {
void OnResetStatics(std::function<void()> reset);
}

/// Class-wide or file-wide state that lasts for one run of the game, so that one process can run it many times.
template <class T>
class Static {
public:
    Static() : value_() {
        detail::OnResetStatics([this] { value_ = T(); });
    }

    explicit Static(const T& first) : value_(first) {
        detail::OnResetStatics([this, first] { value_ = first; });
    }

    Static(const Static&) = delete;

    Static& operator=(const Static& other) { return *this = other.value_; }
    Static& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }

    operator T&() { return value_; }
    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    T value_;
};

}  // namespace zentrail
