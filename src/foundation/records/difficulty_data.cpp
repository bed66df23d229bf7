/*
 * Keeps a difficulty for each section name and converts between the numbers and their names.
 * Asking for a section that is not listed adds it, so GetDifficulty can change the data too.
 * Raising and lowering both go through Change, whose result stays within 0..3, so a step never
 * gives "random".
 */
#include "foundation/records/difficulty_data.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"

namespace zentrail {
namespace {

constexpr int kRandom = -1;
constexpr int kEasiest = 0;
constexpr int kHardest = 3;
// Indexed by difficulty - kRandom, so -1 is at 0 and 3 is at 4; the names must keep the order of
// the numbers.
constexpr std::array<std::string_view, 5> kNamesFromRandom = {"random", "easy", "normal", "hard", "insane"};

}  // namespace

DifficultyData::Level::Level(std::string key, int difficulty) : name(std::move(key)), difficulty_(difficulty) {
    Log::Info("{} initialized with difficulty -{}-", name, IntToDifficulty(difficulty_));
}

void DifficultyData::Level::SetDifficulty(int value) {
    difficulty_ = std::clamp(value, kEasiest, kHardest);
    Log::Info("{} difficulty changed to -{}-", name, IntToDifficulty(difficulty_));
}

std::string DifficultyData::IntToDifficulty(int difficulty) {
    if (difficulty < kRandom || difficulty > kHardest) {
        // Falls back to "easy" after the log line, which keeps the index below within the array.
        Log::Error("{} is not a valid difficulty level!", difficulty);
        difficulty = kEasiest;
    }
    return std::string(kNamesFromRandom[static_cast<std::size_t>(difficulty - kRandom)]);
}

int DifficultyData::DifficultyToInt(std::string_view difficulty) {
    const auto name = std::ranges::find(kNamesFromRandom, difficulty);
    if (name != kNamesFromRandom.end()) return kRandom + static_cast<int>(name - kNamesFromRandom.begin());
    Log::Error("{} is not a valid difficulty name!", difficulty);
    return kEasiest;
}

std::string DifficultyData::GetDifficulty(const std::string& level_name) {
    const Level* level = Find(level_name);
    if (!level) level = &levels_.emplace_back(level_name, kEasiest);
    return IntToDifficulty(level->Difficulty());
}

void DifficultyData::IncreaseDifficulty(const std::string& level_name) { Change(level_name, 1); }
void DifficultyData::DecreaseDifficulty(const std::string& level_name) { Change(level_name, -1); }

DifficultyData::Level* DifficultyData::Find(std::string_view level_name) {
    const auto level = std::ranges::find(levels_, level_name, &Level::name);
    return level == levels_.end() ? nullptr : &*level;
}

// The clamp reaches one past each end: a stored 100 becomes 4, so lowering it gives 3, while
// raising it gives 5, which SetDifficulty cuts to 3.
void DifficultyData::Change(const std::string& level_name, int step) {
    if (Level* level = Find(level_name)) {
        // A file may hold any number, and the step must not overflow it.
        level->SetDifficulty(std::clamp(level->Difficulty(), kEasiest - 1, kHardest + 1) + step);
    } else {
        // A first raise gives 1, "normal"; a first lowering gives 0, "easy".
        levels_.emplace_back(level_name, std::max(kEasiest, step));
    }
}

}  // namespace zentrail
