#pragma once

namespace zentrail {

/// Plays every career card `tries` times as a timid, a careful and a well-equipped player, and prints their stars.
/// Throws if the careful one, in a car within the budget, never earns the two that unlock the next card.
void SurveyCareer(int tries);

}  // namespace zentrail
