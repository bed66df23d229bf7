#pragma once

namespace zentrail {

/// Drives every car over every course, fully upgraded on nitro and without upgrades, and prints how close their
/// recordings come to the server's limits of motion and the fastest time on each course.
void SurveyMotion(int frames_a_second);

/// Drives every track's whole length as slowly as its cans allow, and prints how long each tank lasted.
void SurveyTanks();

}  // namespace zentrail
