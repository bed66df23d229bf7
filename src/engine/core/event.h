#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace zentrail {

/// A list of listeners. One that was added with an owner falls silent when that owner is destroyed.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Handler handler) { listeners_.push_back({std::move(handler), {}, false}); }

    void Add(const Tracked& owner, Handler handler) {
        std::erase_if(listeners_, [](const Listener& listener) { return listener.IsOrphan(); });
        listeners_.push_back({std::move(handler), owner, true});
    }

    /// Listens with a member function, which gets `bound` first and then the event's own arguments.
    template <class Owner, class Method, class... Bound>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner& owner, Method method, Bound... bound) {
        Add(owner, [&owner, method, bound...](Args... args) { (owner.*method)(bound..., args...); });
    }

    void Remove(const Tracked& owner) {
        std::erase_if(listeners_, [&](const Listener& listener) { return listener.owner == &owner; });
    }

    void Clear() { listeners_.clear(); }

    int Count() const {
        int count = 0;
        for (const Listener& listener : listeners_) count += listener.IsOrphan() ? 0 : 1;
        return count;
    }

    /// Calls the listeners of this moment in the order of their adding; they may change the list meanwhile.
    void operator()(Args... args) const {
        const std::vector<Listener> listeners = listeners_;
        for (const Listener& listener : listeners) {
            if (!listener.IsOrphan()) listener.handler(args...);
        }
    }

private:
    struct Listener {
        Handler handler;
        Ref<const Tracked> owner;
        bool has_owner;

        bool IsOrphan() const { return has_owner && !owner; }
    };

    std::vector<Listener> listeners_;
};

}  // namespace zentrail
