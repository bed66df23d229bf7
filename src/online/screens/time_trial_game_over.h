#pragma once

#include "online/screens/result_board.h"

namespace zentrail {

/// The result of a Time Trial: the run's time beside the gold time.
class TimeTrialGameOver final : public ResultBoard {
public:
    Ref<Text> trackNameText, targetTimeText, currentTimeText;

    TimeTrialGameOver() : ResultBoard(GameMode::TimeTrial) {}

private:
    Prize Fill(const OnlineModeManager& mode) override;
};

}  // namespace zentrail
