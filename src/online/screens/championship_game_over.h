#pragma once

#include "online/screens/result_board.h"

namespace zentrail {

/// The result of a race against recorded runs: the places, then the new run beside the player's best.
class ChampionshipGameOver final : public StandingsBoard {
public:
    Ref<Text> trackNameText, currentTimeText;
    Ref<Object> bestTimeCar;
    Ref<Text> bestTimeText;
    Ref<Object> newRecordGO;

    ChampionshipGameOver() : StandingsBoard(GameMode::DeferredRace) {}

    void GarageButton() override;

private:
    Prize Fill(const OnlineModeManager& mode) override;

    /// Returns whether the new run has taken the record.
    bool ShowBestRun(const Player& car);
};

}  // namespace zentrail
