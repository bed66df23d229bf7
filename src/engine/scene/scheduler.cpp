/*
 * Keeps the lists behind the frame loop: components waiting to start, components per step, running
 * sequences, and what is doomed. Enlist puts a new component in the first list; RunStarts moves it
 * to the step lists, which the three step runs walk. DestroyLater only queues, and RunDestruction
 * empties the queues, so that objects stay in place while callbacks run. Report logs an error, or
 * holds the first AssetError until ThrowAssetError is called.
 */
#include "engine/scene/scheduler.h"

#include <array>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/scene/scenes.h"
#include "engine/storage/assets.h"

namespace zentrail {
namespace {

// Callbacks add to these lists while they are being walked, so the walks go by index.
Static<std::vector<Ref<Component>>> unstarted;
Static<std::array<std::vector<Ref<Component>>, 3>> steppers;
// Held by pointer because the coroutines keep the address of their Routine, which must survive
// growth of the list.
Static<std::vector<std::unique_ptr<Routine>>> routines;
Static<std::vector<Ref<Component>>> doomed_components;
Static<std::vector<Ref<Object>>> doomed_objects;

Static<std::optional<AssetError>> asset_error;

}  // namespace

void Scheduler::Report(const Component& component, const std::exception& error) {
    // Whatever else fails in a game that is about to end follows from the asset, and would bury its line.
    if (asset_error->has_value()) return;
    if (const auto* fatal = dynamic_cast<const AssetError*>(&error)) {
        asset_error->emplace(*fatal);
    } else {
        Log::Error("{}: {}", component.object().Path(), error.what());
    }
}

void Scheduler::ThrowAssetError() {
    if (asset_error->has_value()) throw AssetError(asset_error->value());
}

// A component enlisted twice before it starts is listed twice; RunStarts skips the second entry
// because `started_` is set by then. Once started, `listed_steps_` prevents duplicates.
void Scheduler::Enlist(Component& component) {
    if (!component.started_) {
        unstarted->emplace_back(component);
        return;
    }
    for (std::size_t step = 0; step < Component::kStepCount; ++step) {
        if (component.ignored_steps_[step] || component.listed_steps_[step]) continue;
        component.listed_steps_.set(step);
        steppers->at(step).emplace_back(component);
    }
}

void Scheduler::RunStarts() {
    // The size is read anew each time, so a component enlisted by an OnStart still starts in this
    // run.
    for (std::size_t i = 0; i < unstarted->size(); ++i) {
        Component* component = (*unstarted)[i].Get();
        if (component == nullptr || component->started_ || !component->TakesSteps()) continue;
        component->started_ = true;
        Enlist(*component);
        component->Guarded([component] { component->OnStart(); });
    }
    unstarted->clear();
}

void Scheduler::RunPhysicsSteps() { RunSteps(Component::kPhysicsStep, &Component::OnPhysicsStep); }
void Scheduler::RunFrameSteps() { RunSteps(Component::kFrame, &Component::OnFrame); }
void Scheduler::RunLateSteps() { RunSteps(Component::kLateFrame, &Component::OnLateFrame); }

void Scheduler::RunSteps(Component::Step step, void (Component::*callback)()) {
    std::vector<Ref<Component>>& list = steppers->at(step);
    std::erase_if(list, [step](const Ref<Component>& component) {
        if (!component) return true;
        const bool stays = component->TakesSteps() && !component->ignored_steps_[step];
        // Clearing the bit lets Enlist add it again at the back: with A, B, C listed and B off
        // during this pass, the list becomes A, C, and later A, C, B. Switched off and on between
        // two runs, B keeps its place.
        component->listed_steps_[step] = stays;
        return !stays;
    });
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component& component = *list[i];
        if (component.TakesSteps()) component.Guarded([&] { (component.*callback)(); });
    }
}

Ref<Routine> Scheduler::Run(Component& owner, Sequence sequence) {
    Routine& routine = *routines->emplace_back(std::make_unique<Routine>(owner, std::move(sequence)));
    owner.Guarded([&] { routine.Resume(); });
    return routine;
}

void Scheduler::WakeSequences(WakePoint point) {
    // The count is fixed beforehand: a sequence begun during this walk has already run to its
    // first wait, and is not asked until the next call.
    for (std::size_t i = 0, count = routines->size(); i < count; ++i) {
        Routine& routine = *(*routines)[i];
        if (routine.IsOver()) continue;
        routine.owner_->Guarded([&] {
            try {
                if (routine.IsDue(point)) routine.Resume();
            } catch (...) {
                // Resume itself stops a sequence that fails, but a condition that throws inside
                // IsDue would otherwise be tested again at every wake point.
                routine.Stop();
                throw;
            }
        });
    }
    DropEndedSequences();
}

void Scheduler::DropEndedSequences() {
    std::erase_if(*routines, [](const std::unique_ptr<Routine>& routine) { return routine->IsOver(); });
}

void Scheduler::AnnounceFocus(bool has_focus) {
    for (Component* component : Scenes::FindAll<Component>()) {
        if (component->TakesSteps()) component->Guarded([=] { component->OnFocus(has_focus); });
    }
}

void Scheduler::DestroyLater(Component& component) { doomed_components->emplace_back(component); }
void Scheduler::DestroyLater(Object& object) { doomed_objects->emplace_back(object); }

void Scheduler::RunDestruction() {
    // Repeats because OnDestroy and the disabling can doom more; taking each batch out with
    // `exchange` keeps those additions off the list being walked.
    while (!doomed_components->empty() || !doomed_objects->empty()) {
        // First, so that a sequence's local variables go while everything that they point at is still there.
        DropEndedSequences();
        for (const Ref<Component>& component : std::exchange(*doomed_components, {})) {
            if (component) Remove(*component);
        }
        Remove(std::exchange(*doomed_objects, {}));
    }
}

void Scheduler::SayFarewell(Component& component) {
    // The flag limits OnDestroy to one call, and to components that were created.
    if (std::exchange(component.created_, false)) component.Guarded([&] { component.OnDestroy(); });
}

void Scheduler::Remove(Component& component) {
    component.SetEnabled(false);
    SayFarewell(component);
    component.Expire();
    auto& components = component.object().components_;
    const auto slot = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Moved out before the erase, so that the destructor runs only after the list is whole again.
    const std::unique_ptr<Component> removed = std::move(*slot);
    components.erase(slot);
}

// Three passes, so that every callback still finds all the objects that are going with it.
void Scheduler::Remove(std::span<const Ref<Object>> objects) {
    for (const Ref<Object>& object : objects) {
        if (!object) continue;
        object->asleep_ = true;
        object->Refresh();
    }
    for (const Ref<Object>& object : objects) {
        if (!object) continue;
        for (Component* component : object->FindAllInChildren<Component>()) SayFarewell(*component);
    }
    for (const Ref<Object>& object : objects) {
        if (object) object->Detach();
    }
}

}  // namespace zentrail
