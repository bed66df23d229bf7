/*
 * Binds a gesture to the handlers that took it. Nearest climbs from the hit object to the first
 * one with an enabled taker, and Send later reaches those handlers without asking them again.
 */
#include "engine/ui/handler_group.h"

namespace zentrail {

HandlerGroup HandlerGroup::Nearest(Object* hit, PointerHandler::Gesture gesture) {
    HandlerGroup group;
    for (Object* object = hit; object != nullptr && !group.target_; object = object->Parent()) {
        for (PointerHandler* handler : object->FindAll<PointerHandler>()) {
            if (!handler->IsActiveAndEnabled() || !handler->Takes(gesture)) continue;
            group.target_ = object;
            group.handlers_.emplace_back(handler);
        }
    }
    return group;
}

bool HandlerGroup::IsGone() const {
    return !handlers_.empty() && (!target_ || target_->IsDoomed() || !target_->IsActiveInHierarchy());
}

void HandlerGroup::Send(Callback callback, const PointerEvent& event) const {
    for (const Ref<PointerHandler>& handler : handlers_) {
        // An earlier callback may have destroyed this handler.
        if (handler) handler->Guarded([&] { (*handler.*callback)(event); });
    }
}

void HandlerGroup::Finish(Callback callback, const PointerEvent& event) {
    // The group is empty before the callbacks run, so one that leads back here cannot send the
    // last event twice.
    std::exchange(*this, {}).Send(callback, event);
}

}  // namespace zentrail
