/*
 * Computes the experience bar's fill and its frame-by-frame movement from the wallet's level
 * table.
 */
#include "meta/home/level_progress.h"

#include "engine/core/math.h"
#include "meta/wallet/money_handler.h"

namespace zentrail {

LevelProgress LevelProgress::Current() { return {MoneyHandler::Level(), MoneyHandler::Experience()}; }

int LevelProgress::Need() const { return MoneyHandler::GetNextLevelExperience(SaturatedSum(level, 1)); }

float LevelProgress::Share() const { return InverseLerp(0, static_cast<float>(Need()), static_cast<float>(xp)); }

// With 900 needed a step is 5, with 100 it is the minimum of 1. From 898 the next step reaches 903
// and so starts the next level at 0. Comparison goes by level, then experience, so the minimum
// stops at the target.
LevelProgress LevelProgress::StepTowards(LevelProgress target) const {
    const int reached = SaturatedSum(xp, std::max(1, Need() / 180));
    const bool is_level_gained = reached >= Need() && level < target.level;
    return std::min(is_level_gained ? LevelProgress{level + 1, 0} : LevelProgress{level, reached}, target);
}

}  // namespace zentrail
