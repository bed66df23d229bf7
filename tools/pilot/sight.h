#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace zentrail {
class Object;
}

/// What a player can see and reach on the screen right now.
namespace zentrail::sight {

/// From back to front; a text under a popup counts as visible.
std::vector<std::string> VisibleTexts();

/// Some visible text contains `text`.
bool Shows(std::string_view text);

/// The object that a press at that point would go to, or null.
Object* ControlAt(Vec2 point);

/// Where to tap the frontmost uncovered control that has this exact label, or else this object name.
std::optional<Vec2> TapPoint(std::string_view label);

}  // namespace zentrail::sight
