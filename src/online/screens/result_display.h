#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/graphics/sprite.h"

namespace zentrail {

class Image;
class Object;

/// What stands in place of the result of a run that did not finish.
inline constexpr auto kDidNotFinish = "DNF";

std::string TimeOrDnf(float seconds, bool finished);

/// Lights the first `count` stars of a row: by their pictures, or by switching between two objects for each.
void ShowStars(int count, const std::vector<Ref<Image>>& stars, const Sprite& lit, const Sprite& unlit);
void ShowStars(int count, const std::vector<Ref<Object>>& lit, const std::vector<Ref<Object>>& unlit);

}  // namespace zentrail
