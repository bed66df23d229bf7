/*
 * Turns a component's flags into its life cycle callbacks. Sync compares the calls made so far
 * with the present state and makes those that are due, so calling it again without a change does
 * nothing.
 */
#include "engine/scene/component.h"

#include "engine/core/static.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"

namespace zentrail {
namespace {

Static<std::uint64_t> graphics_shown;

}  // namespace

std::uint64_t Component::GraphicsShown() { return graphics_shown; }

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Before Attach there is no object to ask; Attach itself calls Sync later.
    if (object_ != nullptr) Sync();
}

bool Component::IsActiveAndEnabled() const { return enabled_ && object_->IsActiveInHierarchy(); }

void Component::Destroy() {
    if (doomed_) return;
    Doom();
    Scheduler::DestroyLater(*this);
}

void Component::Doom() {
    doomed_ = true;
    StopSequences();
}

Ref<Routine> Component::Run(Sequence sequence) {
    if (doomed_ || !object_->IsActiveInHierarchy()) return {};
    return Scheduler::Run(*this, std::move(sequence));
}

void Component::Sync() {
    if (!created_ && !doomed_ && object_->IsActiveInHierarchy()) {
        // Set before the callback, so that neither a nested Sync nor a throw makes OnCreate run
        // twice.
        created_ = true;
        Guarded([this] { OnCreate(); });
    }
    // Asked afresh, since OnCreate may have disabled or destroyed this component.
    if (!running_ && !doomed_ && IsActiveAndEnabled()) {
        running_ = true;
        if (Has(kGraphic)) ++*graphics_shown;
        Scheduler::Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else if (running_ && !IsActiveAndEnabled()) {
        running_ = false;
        Guarded([this] { OnDisable(); });
    }
}

void Component::Report(const std::exception& error) const { Scheduler::Report(*this, error); }

}  // namespace zentrail
