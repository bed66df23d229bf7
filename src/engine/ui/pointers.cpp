/*
 * Turns raw pointer input into press, hover, drag, click and wheel callbacks. Dispatch first ends
 * gestures whose objects are gone, then applies each input to the state kept under its pointer's
 * id and updates the hover, and sends the wheel last. The state's handler groups are chosen at the
 * press and keep receiving the gesture wherever the pointer goes. Cancel is the common end of a
 * gesture, for a release as well as for an interruption.
 */
#include "engine/ui/pointers.h"

#include <map>

#include "engine/core/static.h"
#include "engine/platform/screen.h"
#include "engine/ui/hit_test.h"

namespace zentrail {

struct Pointers::State {
    PointerEvent event;
    bool is_down = false;
    // Set once the drag has begun; it rules out a click and makes Cancel send the drag's end.
    bool has_strayed = false;
    HandlerGroup hovered;
    HandlerGroup pressed;

    /// Hears nothing until the pointer strays.
    HandlerGroup dragged;
};

namespace {

using Gesture = PointerHandler::Gesture;

constexpr int kMouse = 0;

/// How far a pointer may move, as a share of the screen's height, before its press becomes a drag.
constexpr float kDragThreshold = 0.014f;

Static<std::map<int, Pointers::State>> states;

bool IsOver(const Object& control, Vec2 position) {
    // Compares the object that would take a press here, so a hit on a caption counts for its
    // button.
    return HandlerGroup::Nearest(HitTest(position), Gesture::Press).Target() == &control;
}

// A pressed control may shrink away from under the pointer, so a spot a little further in counts as well.
bool EndsOn(const Object& control, Vec2 position) {
    // With the pointer at x = 50 and the control's centre at 100, the second try is at 55.
    return IsOver(control, position) || IsOver(control, Lerp(position, control.WorldRect().Center(), 0.1f));
}

bool IsBeingDragged(const Object* object) {
    return std::ranges::any_of(*states,
                               [object](const auto& entry) { return entry.second.dragged.Target() == object; });
}

}  // namespace

void Pointers::Dispatch() {
    for (auto& [id, state] : *states) {
        if (state.hovered.IsGone()) Hover(state, nullptr);
        if (state.pressed.IsGone()) state.pressed.Finish(&PointerHandler::OnPointerUp, state.event);
        if (state.dragged.IsGone()) Cancel(state);
    }
    for (const PointerInput& input : Input::Pointers()) {
        State& state = (*states)[input.id];
        Apply(state, input);
        // A finger is gone once it lifts, while the mouse goes on hovering without a button held.
        const bool has_left = input.phase == PointerInput::Phase::Cancel || (input.id != kMouse && !state.is_down);
        // Passing null sends the exit before the state is erased.
        Hover(state, has_left ? nullptr : HitTest(input.position));
        if (has_left) states->erase(input.id);
    }
    if (Input::Wheel() != Vec2{}) {
        const Vec2 position = Input::PointerPosition();
        HandlerGroup::Nearest(HitTest(position), Gesture::Wheel)
            .Send(&PointerHandler::OnWheel, {position, Input::Wheel(), position});
    }
}

void Pointers::Apply(State& state, const PointerInput& input) {
    // Needs the old position, so it comes before the update.
    state.event.delta = input.position - state.event.position;
    state.event.position = input.position;
    switch (input.phase) {
        case PointerInput::Phase::Down:
            return Press(state);
        case PointerInput::Phase::Move:
            return Move(state);
        case PointerInput::Phase::Up:
            return Release(state);
        case PointerInput::Phase::Cancel:
            return Cancel(state);
    }
}

void Pointers::Press(State& state) {
    // Ends whatever is left of an earlier press, so that each down still gets its up.
    Cancel(state);
    state.is_down = true;
    state.event.press_position = state.event.position;
    Object* hit = HitTest(state.event.position);
    Hover(state, hit);

    const HandlerGroup draggable = HandlerGroup::Nearest(hit, Gesture::Drag);
    // An object follows one pointer at a time. A null target may match a pointer that drags
    // nothing, which changes nothing, as Cancel has just emptied this group.
    if (!IsBeingDragged(draggable.Target())) state.dragged = draggable;
    state.pressed = HandlerGroup::Nearest(hit, Gesture::Press);
    state.pressed.Send(&PointerHandler::OnPointerDown, state.event);
}

void Pointers::Move(State& state) {
    if (state.dragged.Target() == nullptr) return;
    PointerEvent& event = state.event;
    if (!state.has_strayed) {
        // On a screen 1080 pixels high the drag starts at about 15 pixels.
        if (Distance(event.position, event.press_position) < kDragThreshold * Screen::Size().y) return;
        state.has_strayed = true;
        // A drag on another object, such as a list around a button, takes the press away; on the
        // same object the press lasts until the release.
        if (state.pressed.Target() != state.dragged.Target()) state.pressed.Finish(&PointerHandler::OnPointerUp, event);
        state.dragged.Send(&PointerHandler::OnDragBegin, event);
    }
    state.dragged.Send(&PointerHandler::OnDragMove, event);
}

void Pointers::Release(State& state) {
    // The last stretch may still turn the press into a drag, and then it is no click.
    if (state.event.delta != Vec2{}) Move(state);
    // Copied because Cancel empties the group, and the click has to come after the up.
    const HandlerGroup pressed = state.pressed;
    const bool is_click =
        !state.has_strayed && pressed.Target() != nullptr && EndsOn(*pressed.Target(), state.event.position);
    Cancel(state);
    if (is_click) pressed.Send(&PointerHandler::OnPointerClick, state.event);
}

void Pointers::Cancel(State& state) {
    state.pressed.Finish(&PointerHandler::OnPointerUp, state.event);
    // A drag that never began gets no end.
    if (state.has_strayed) state.dragged.Send(&PointerHandler::OnDragEnd, state.event);
    state.dragged = {};
    state.has_strayed = false;
    state.is_down = false;
}

void Pointers::Hover(State& state, Object* hit) {
    const HandlerGroup hovered = HandlerGroup::Nearest(hit, Gesture::Hover);
    // A destroyed target reads as null and would equal an empty hit, so IsGone is asked too and
    // the exit is still sent.
    if (hovered.Target() == state.hovered.Target() && !state.hovered.IsGone()) return;
    state.hovered.Finish(&PointerHandler::OnPointerExit, state.event);
    state.hovered = hovered;
    state.hovered.Send(&PointerHandler::OnPointerEnter, state.event);
}

}  // namespace zentrail
