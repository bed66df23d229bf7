#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/pointer_handler.h"

namespace zentrail {

/// The handlers of one object that have taken a gesture. They hear it to its end, even if they are switched off.
class HandlerGroup {
public:
    using Callback = void (PointerHandler::*)(const PointerEvent&);

    /// The takers on `hit` or on the nearest object above it that has any.
    static HandlerGroup Nearest(Object* hit, PointerHandler::Gesture gesture);

    /// Null for an empty group.
    Object* Target() const { return target_.Get(); }

    /// The object was deactivated or destroyed after it took the gesture.
    bool IsGone() const;

    void Send(Callback callback, const PointerEvent& event) const;

    /// Empties the group and sends its last event.
    void Finish(Callback callback, const PointerEvent& event);

private:
    Ref<Object> target_;
    std::vector<Ref<PointerHandler>> handlers_;
};

}  // namespace zentrail
