#pragma once

namespace zentrail {

class Object;

/// Each builds its mode's board on a panel of the race result, which is still hidden.
void RaceBoard(Object& panel);
void TimeTrialBoard(Object& panel);
void LastManStandingBoard(Object& panel);

}  // namespace zentrail
