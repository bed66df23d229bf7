#pragma once

#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "online/screens/championship_button.h"
#include "online/screens/result_board.h"
#include "pilot/pilot.h"
#include "pilot/sight.h"

/// The taps that take a player through the championship.
namespace zentrail::menus {

inline void TapOnceShown(Pilot& pilot, std::string_view label) {
    pilot.WaitUntil([label] { return sight::TapPoint(label).has_value(); }, label);
    pilot.Tap(label);
}

inline void OpenCareer(Pilot& pilot) {
    pilot.Tap("CHAMPIONSHIP");
    TapOnceShown(pilot, "CAREER");
    pilot.Wait(0.2);
}

/// From the ladder to the garage, with the card of that number, counted from 1, which is ahead or in the middle.
inline void ChooseCard(Pilot& pilot, int number) {
    for (int step = ChampionshipButton::Selected->careerIndex + 1; step < number; ++step) pilot.Tap("chevron_right");
    pilot.Wait(1);
    pilot.Tap(fmt::format("Card{}", number));
}

inline ResultBoard& WaitForBoard(Pilot& pilot) {
    pilot.WaitUntil([] { return Scenes::Find<ResultBoard>() != nullptr; }, "the result");
    return *Scenes::Find<ResultBoard>();
}

/// From a result board to the home screen.
inline void LeaveBoard(Pilot& pilot) {
    if (Scenes::Find<StandingsBoard>() != nullptr) pilot.Tap("NEXT");
    pilot.Tap("GARAGE");
    pilot.WaitUntil([] { return Scenes::ActiveName() == "Home"; }, "the home scene");
    pilot.Wait(1);
}

}  // namespace zentrail::menus
