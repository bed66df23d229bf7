#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/graphics/sprite.h"

namespace zentrail {

class Image;
class Object;

/// Lights the first `count` stars of a row: by their pictures, or by switching between two objects for each.
void ShowStars(int count, const std::vector<Ref<Image>>& stars, const Sprite& lit, const Sprite& unlit);
void ShowStars(int count, const std::vector<Ref<Object>>& lit, const std::vector<Ref<Object>>& unlit);

}  // namespace zentrail
