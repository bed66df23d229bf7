#pragma once

#include "online/screens/result_board.h"

namespace zentrail {

/// The result of Last Man Standing. Its points go by the row alone: two for each racer that could be at or below it.
class LastManStandingGameOver final : public StandingsBoard {
public:
    Ref<Text> currentPointsText;

    LastManStandingGameOver() : StandingsBoard(GameMode::LastManStanding) {}

private:
    Prize Fill(const OnlineModeManager& mode) override;
};

}  // namespace zentrail
