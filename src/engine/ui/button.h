#pragma once

#include <utility>

#include "engine/core/event.h"
#include "engine/ui/pointer_handler.h"

namespace zentrail {

/// Calls its listeners when a press ends on it. A listener is a function, an owner and a function, or an owner, one
/// of its member functions and the arguments for that. A button has no look or transition of its own.
class Button : public PointerHandler {
public:
    /// Binds a listener for good, as a template does; these run first.
    template <class... Listener>
    Button& OnClick(Listener&&... listener) {
        authored_.Add(std::forward<Listener>(listener)...);
        return *this;
    }

    /// Adds a run-time listener.
    template <class... Listener>
    void AddListener(Listener&&... listener) {
        added_.Add(std::forward<Listener>(listener)...);
    }

    /// Makes this the only run-time listener.
    template <class... Listener>
    void ReplaceListeners(Listener&&... listener) {
        RemoveListeners();
        AddListener(std::forward<Listener>(listener)...);
    }

    /// Those bound with `OnClick` stay.
    void RemoveListeners() { added_.Clear(); }

    void Click() const {
        authored_();
        added_();
    }

private:
    bool Takes(Gesture gesture) const override { return gesture == Gesture::Press; }
    void OnPointerClick(const PointerEvent&) override { Click(); }

    Event<> authored_;
    Event<> added_;
};

}  // namespace zentrail
