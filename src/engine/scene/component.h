#pragma once

#include <bitset>
#include <cstdint>
#include <exception>

#include "engine/core/ref.h"
#include "engine/scene/sequence.h"

namespace zentrail {

class Collider;
class Object;

/// A piece of behaviour on an object. The callbacks are private: only the engine calls them.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// The object that carries this component; not yet known in the constructor.
    Object& object() const { return *object_; }

    /// A disabled component gets no steps, but its sequences go on.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    bool IsActiveAndEnabled() const;

    /// How many times an interface graphic has been enabled since the engine started: a cheap sign that much is new
    /// on the screen.
    static std::uint64_t GraphicsShown();

    /// The kinds that walks of the interface look for on every object, every frame, where a type test would cost
    /// too much. Each such kind marks itself.
    enum Trait : std::uint8_t { kGraphic = 1, kCanvas = 2, kCanvasGroup = 4, kClip = 8 };
    bool Has(Trait trait) const { return (traits_ & trait) != 0; }

    /// Takes the component off its object at the end of the frame; from now on it gets no steps and is not found.
    void Destroy();
    bool IsDoomed() const { return doomed_; }

    /// Runs a sequence up to its first wait. It ends early when the object is deactivated or this is destroyed,
    /// and does not begin at all on an inactive object.
    Ref<Routine> Run(Sequence sequence);
    void StopSequences() { ++sequence_epoch_; }

    /// Calls `action`; what it throws is logged with the object's path, and the frame goes on.
    template <class Action>
    void Guarded(Action&& action) {
        try {
            action();
        } catch (const std::exception& error) {
            Report(error);
        }
    }

protected:
    void Mark(Trait trait) { traits_ |= trait; }

private:
    friend class Object;
    friend class Physics;
    friend class Routine;
    friend class Scheduler;

    enum Step { kPhysicsStep, kFrame, kLateFrame, kStepCount };

    /// Once, when the object is first active; the whole scene or template is built and bound by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, before the first step of any kind.
    virtual void OnStart() {}

    // A step that is not overridden signs itself off at its first call and costs nothing from then on.
    virtual void OnPhysicsStep() { ignored_steps_.set(kPhysicsStep); }
    virtual void OnFrame() { ignored_steps_.set(kFrame); }
    virtual void OnLateFrame() { ignored_steps_.set(kLateFrame); }

    virtual void OnContactBegin(Collider& /*other*/) {}
    virtual void OnContactEnd(Collider& /*other*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnFocus(bool /*has_focus*/) {}

    virtual void OnDisable() {}

    /// Only for a component that was created.
    virtual void OnDestroy() {}

    /// Makes the create, enable or disable calls that the present state asks for.
    void Sync();
    void Doom();
    bool TakesSteps() const { return running_ && !doomed_; }
    void Report(const std::exception& error) const;

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool doomed_ = false;
    unsigned sequence_epoch_ = 0;
    std::uint8_t traits_ = 0;
    std::bitset<kStepCount> ignored_steps_;
    std::bitset<kStepCount> listed_steps_;
};

}  // namespace zentrail
