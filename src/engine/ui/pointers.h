#pragma once

#include "engine/platform/input.h"
#include "engine/ui/handler_group.h"

namespace zentrail {

/// Turns each frame's mouse and finger input into gestures on the user interface.
class Pointers {
public:
    /// Called by the frame loop.
    static void Dispatch();

    /// What one pointer is busy with.
    struct State;

private:
    static void Apply(State& state, const PointerInput& input);
    static void Press(State& state);
    static void Move(State& state);
    static void Release(State& state);
    static void Cancel(State& state);
    static void Hover(State& state, Object* hit);
};

}  // namespace zentrail
