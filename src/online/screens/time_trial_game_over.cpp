/*
 * Fills the Time Trial's texts from its manager and the player's car, and returns the prize for
 * the position reached.
 */
#include "online/screens/time_trial_game_over.h"

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "online/modes/time_trial_manager.h"
#include "race/car/car_controller.h"

namespace zentrail {

Prize TimeTrialGameOver::Fill(const OnlineModeManager& mode) {
    Log::Info("Time Trial end panel opened");
    const auto& trial = dynamic_cast<const TimeTrialManager&>(mode);
    trackNameText->text = TrackName(trial.Section);
    currentTimeText->text = TimeOf(*CarController::Instance);
    targetTimeText->text = GameModeManager::FormatTime(trial.GoldTime);
    // Nothing is added here, unlike on the boards that turn an index from 0 into a place.
    return PlacePrize("TimeTrialPlace", trial.GetFinishPosition());
}

}  // namespace zentrail
