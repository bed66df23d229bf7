/*
 * Looks at the screen as it is at the moment of each call and caches nothing. The texts come from
 * one walk over the canvas. A tap point is the middle of a candidate object, kept only if the
 * control that is hit there is related to it.
 */
#include "pilot/sight.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/handler_group.h"
#include "engine/ui/text.h"

namespace zentrail::sight {
namespace {

std::vector<const Text*> VisibleLabels() {
    std::vector<const Text*> labels;
    Canvas::VisitAll([&](Graphic& graphic, const Placement& placement) {
        const auto* label = dynamic_cast<const Text*>(&graphic);
        if (label == nullptr || label->text.empty() || label->color.a <= 0) return;
        // A text whose x axis has shrunk to zero has no width to read.
        if (placement.IsVisible() && placement.to_screen.x_axis != Vec2{}) labels.push_back(label);
    });
    return labels;
}

bool IsWithin(const Object& inner, const Object& outer) {
    return &inner == &outer || (inner.Parent() != nullptr && IsWithin(*inner.Parent(), outer));
}

/// The middle of the object, if a press there reaches the control that it is, is part of or holds.
std::optional<Vec2> Reach(const Object& object) {
    const Vec2 middle = object.WorldRect().Center();
    const Object* control = ControlAt(middle);
    // Both directions count: a label lies inside its button, while an object found by name may
    // hold the button. Anything else that is hit covers the object.
    if (control == nullptr || !(IsWithin(object, *control) || IsWithin(*control, object))) return std::nullopt;
    return middle;
}

}  // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Text* label : VisibleLabels()) texts.push_back(label->text);
    return texts;
}

bool Shows(std::string_view text) {
    return std::ranges::any_of(VisibleLabels(), [text](const Text* label) { return Contains(label->text, text); });
}

Object* ControlAt(Vec2 point) {
    const Graphic* hit = Canvas::GraphicAt(point);
    return hit != nullptr ? HandlerGroup::Nearest(&hit->object(), PointerHandler::Gesture::Press).Target() : nullptr;
}

std::optional<Vec2> TapPoint(std::string_view label) {
    const std::vector<const Text*> labels = VisibleLabels();
    // Walks backwards, so that the frontmost of several equal labels wins; a covered one is passed
    // over for the next.
    for (auto text = labels.rbegin(); text != labels.rend(); ++text) {
        if ((*text)->text != label) continue;
        if (const std::optional<Vec2> point = Reach((*text)->object())) return point;
    }
    // The search includes the reach test, so that a covered object does not hide another of the
    // same name.
    const Object* named =
        Scenes::FindObject([label](const Object& object) { return object.name == label && Reach(object); });
    return named != nullptr ? Reach(*named) : std::nullopt;
}

}  // namespace zentrail::sight
