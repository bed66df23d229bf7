#pragma once

#include <span>

#include "engine/scene/object.h"

namespace zentrail {

/// Calls the components and wakes the sequences on behalf of the frame loop.
///
/// Components start in the order of their enabling, and take their steps in the order of their starting; one that was
/// off for a frame or more joins at the back. Sequences wake in the order in which they were begun.
class Scheduler {
public:
    static void RunStarts();
    static void RunPhysicsSteps();
    static void RunFrameSteps();
    static void RunLateSteps();
    static void WakeSequences(WakePoint point);
    static void AnnounceFocus(bool has_focus);

    /// Removes everything whose `Destroy` was called.
    static void RunDestruction();

    /// Throws the first `AssetError` that a callback has met, if any has.
    static void ThrowAssetError();

private:
    friend class Component;
    friend class Object;

    static void Report(const Component& component, const std::exception& error);
    static void Enlist(Component& component);
    static Ref<Routine> Run(Component& owner, Sequence sequence);
    static void DestroyLater(Component& component);
    static void DestroyLater(Object& object);

    static void RunSteps(Component::Step step, void (Component::*callback)());
    static void SayFarewell(Component& component);
    static void Remove(Component& component);
    static void Remove(std::span<const Ref<Object>> objects);
    static void DropEndedSequences();
};

}  // namespace zentrail
