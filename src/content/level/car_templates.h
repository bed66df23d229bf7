#pragma once

#include <vector>

#include "engine/scene/scenes.h"

namespace zentrail {

/// The cars as the player drives them, by in-game index. Each stands on the ground at its root's position.
std::vector<Prefab> CarTemplates();

/// Their look-alikes for replays, in the same order.
std::vector<Prefab> GhostTemplates();

/// A nitro flame that points to the left of its object.
void NitroFlame(Object& root);

}  // namespace zentrail
