#pragma once

#include "engine/scene/object.h"

namespace zentrail {

/// The race display.
void Hud(Object& root);

/// The Adventure's goal, as a banner at the start and as a distance on the way.
void GoalBanner(Object& root);
void GoalIndicator(Object& root);

void PausePopup(Object& root);

/// The result of every mode, and what the Adventure's chest holds.
void ResultPopup(Object& root);
void ChestPopup(Object& root);

void RegisterRaceScreens();

}  // namespace zentrail
