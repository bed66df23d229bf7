/*
 * Lists the racers with points by row, shows the own car and looks up the prize for the own place.
 */
#include "online/screens/last_man_standing_game_over.h"

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "online/modes/last_man_standing_manager.h"
#include "online/screens/result_display.h"

namespace zentrail {

Prize LastManStandingGameOver::Fill(const OnlineModeManager& mode) {
    const auto& race = dynamic_cast<const LastManStandingManager&>(mode);
    const auto& places = race.GetPlayerFinishPlaces();
    // With four players the rows 0 to 3 give 8, 6, 4 and 2.
    const auto points = [&race](int row) { return 2 * (race.descriptor.PlayerCount() - row); };
    const int own_row = race.PlaceIndex();
    Log::Info("Player place index: {}", own_row);

    std::vector<Standing> standings;
    for (int row = 0; row < std::ssize(places); ++row) {
        standings.push_back(
            {places[row].Player, places[row].Finished ? fmt::format("{} pts", points(row)) : kDidNotFinish});
    }
    ShowStandings(standings);

    ShowOwnCar(*currentCar);
    // The own row is read with at(), so an index outside the places throws instead of reading past
    // the end.
    currentPointsText->text = places.at(own_row).Finished ? fmt::format("Points: {}", points(own_row)) : kDidNotFinish;
    return PlacePrize("LMSPlace", own_row + 1);
}

}  // namespace zentrail
