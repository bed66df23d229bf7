/*
 * Keeps the player's coins, gold bars, experience and level in Prefs, with no copy in memory. The
 * Add methods read the balance, add with saturation and go through the setters, which store the
 * value before they raise an event, so a listener that reads it back gets the new one. Experience
 * counts from the start of the current level, and SetExperience turns any surplus into levels.
 * Coins earned that way are set aside until ClaimLevelUpCoins pays them out.
 */
#include "meta/wallet/money_handler.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/storage/prefs.h"
#include "foundation/keys.h"
#include "services/analytics/analytics.h"

namespace zentrail {
namespace {

// Both by the level to be reached; the last entry holds for all higher levels.
constexpr std::array levelUpExperiences{0,    0,    500,  1200, 1500, 2000, 3000, 4000,
                                        5000, 5000, 5000, 5000, 5000, 5500, 6000};
// Reaching level 2 earns 2000 coins; level 13 and those above it earn 6000.
constexpr std::array levelUpCoinRewards{0, 0, 2000, 3000, 4000, 4000, 4000, 4000, 4000, 5000, 5000, 5000, 5000, 6000};

// Name, gold bars, coins, experience.
constexpr MoneyHandler::Effect effects[] = {
    {"Unknown", 0, 0, 0},
    {"Coin", 0, 4, 1},
    {"Fly", 0, 30, 1},
    {"Win", 0, 1000, 30},
    {"Fail", 0, 500, 20},
    {"FirstLaunch", 3, 10000, 0},
    {"Day1", 0, 10000, 0},
    {"Day2", 2, 8000, 2},
    {"Day3", 0, 10000, 0},
    {"Day4", 2, 8000, 2},
    {"Day5", 0, 10000, 0},
    {"ChampionshipPlace1", 0, 500, 50},
    {"ChampionshipPlace2", 0, 400, 40},
    {"ChampionshipPlace3", 0, 300, 30},
    {"ChampionshipPlace4", 0, 250, 25},
    {"ChampionshipPlace5", 0, 200, 20},
    {"ChampionshipPlace6", 0, 150, 15},
    {"ChampionshipNewRecord", 0, 500, 10},
    {"TimeTrialPlace1", 0, 500, 50},
    {"TimeTrialPlace2", 0, 350, 35},
    {"TimeTrialPlace3", 0, 200, 20},
    {"TimeTrialPlace4", 0, 0, 0},
    {"LMSPlace1", 0, 500, 100},
    {"LMSPlace2", 0, 400, 40},
    {"LMSPlace3", 0, 300, 30},
    {"LMSPlace4", 0, 250, 25},
    {"LMSPlace5", 0, 200, 20},
    {"LMSPlace6", 0, 150, 15},
};

template <std::size_t kSize>
int EntryFor(const std::array<int, kSize>& table, int level) {
    // Levels off either end use the nearest entry: -3 reads the first and 20 the last.
    return table[std::clamp<int>(level, 0, kSize - 1)];
}

// The experience needed to leave `level`: from level 1 it reads entry 2, which is 500.
int NeedAfter(int level) { return MoneyHandler::GetNextLevelExperience(SaturatedSum(level, 1)); }

void StoreBalance(const char* key, int balance, const Event<int>& changed) {
    const int before = Prefs::GetInt(key);
    Prefs::SetInt(key, balance);
    // Setting the same balance again raises no event.
    if (balance != before) changed(balance);
}

}  // namespace

int SaturatedSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits, since overflow of an int is undefined. The largest int plus 1
    // stays the largest int.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

MoneyHandler::MoneyType MoneyHandler::Effect::MoneyType() const {
    using enum MoneyHandler::MoneyType;
    // Experience counts only when there is no money: "Coin" with 4 coins and 1 experience is
    // Coins, while "FirstLaunch" with 3 bars and 10000 coins is All.
    if (barAmount > 0) return coinAmount > 0 ? All : Bars;
    if (coinAmount > 0) return Coins;
    return experience > 0 ? Experience : None;
}

int MoneyHandler::Coins() { return Prefs::GetInt(keys::kCoins); }
void MoneyHandler::SetCoins(int coins) { StoreBalance(keys::kCoins, coins, OnCoinsChanged); }
int MoneyHandler::Bars() { return Prefs::GetInt(keys::kBars); }
void MoneyHandler::SetBars(int bars) { StoreBalance(keys::kBars, bars, OnBarsChanged); }
int MoneyHandler::Experience() { return Prefs::GetInt(keys::kExperience); }
int MoneyHandler::Level() { return Prefs::GetInt(keys::kPlayerLevel, 1); }
void MoneyHandler::SetLevel(int level) { Prefs::SetInt(keys::kPlayerLevel, level); }
int MoneyHandler::UnclaimedLevelUpCoins() { return Prefs::GetInt(keys::kUnclaimedCoins); }
void MoneyHandler::SetUnclaimedLevelUpCoins(int coins) { Prefs::SetInt(keys::kUnclaimedCoins, coins); }

void MoneyHandler::SetExperience(int experience) {
    // Compared before the loop takes the cost of each level off the argument.
    const bool changed = experience != Experience();
    // A level below 1 needs no experience, so one from a damaged store would count up from wherever it is.
    int level = std::max(Level(), 1);
    int reward = 0;
    // One call can pass several levels. At level 1 with 1800 experience, 500 leads to level 2 and
    // 1200 to level 3; 100 is left, short of the next 1500, and 2000 + 3000 coins are set aside.
    // At kMaxLevel experience just piles up.
    while (level < kMaxLevel && experience >= NeedAfter(level)) {
        experience -= NeedAfter(level);
        ++level;
        Analytics::Log(fmt::format("XP_level{}", level));
        reward += GetLevelCoinReward(level);
    }
    SetLevel(level);
    SetUnclaimedLevelUpCoins(SaturatedSum(UnclaimedLevelUpCoins(), reward));
    Prefs::SetInt(keys::kExperience, experience);
    Prefs::Save();
    if (changed) (*OnXPChanged)(experience);
}

void MoneyHandler::ClaimLevelUpCoins() {
    // The coins are added before the amount is cleared, since it is read from the same entry. A
    // second claim adds 0.
    AddCoins(UnclaimedLevelUpCoins());
    SetUnclaimedLevelUpCoins(0);
}

// A negative amount spends. Nothing stops the balance at 0, so a buyer has to compare it with the
// price first.
void MoneyHandler::AddCoins(int amount) { SetCoins(SaturatedSum(Coins(), amount)); }
void MoneyHandler::AddBars(int amount) { SetBars(SaturatedSum(Bars(), amount)); }
void MoneyHandler::AddExperience(int amount) { SetExperience(SaturatedSum(Experience(), amount)); }

void MoneyHandler::AddMoney(int bars, int coins, int exp) {
    AddBars(bars);
    AddCoins(coins);
    AddExperience(exp);
}

// All adds the same amount to each of the three, and None adds nothing.
void MoneyHandler::AddMoney(MoneyType type, int amount) {
    if (type == MoneyType::All || type == MoneyType::Bars) AddBars(amount);
    if (type == MoneyType::All || type == MoneyType::Coins) AddCoins(amount);
    if (type == MoneyType::All || type == MoneyType::Experience) AddExperience(amount);
}

int MoneyHandler::GetNextLevelExperience(int level) { return EntryFor(levelUpExperiences, level); }
int MoneyHandler::GetLevelCoinReward(int level) { return EntryFor(levelUpCoinRewards, level); }

float MoneyHandler::NextLevelProgress() {
    // At level 1 with 250 experience this is 250 of 500, or 0.5.
    return InverseLerp(0, static_cast<float>(NeedAfter(Level())), static_cast<float>(Experience()));
}

// Negative experience counts as 0, so the answer is never more than the level's full need.
int MoneyHandler::NextLevelExperienceLeft() { return NeedAfter(Level()) - std::max(Experience(), 0); }

// The name must match exactly, case included. The row belongs to the constant table, so the
// pointer stays valid and is not to be freed; an unknown name gives null, which callers have to
// check.
const MoneyHandler::Effect* MoneyHandler::GetEffect(std::string_view effectName, bool log) {
    const Effect* row = std::ranges::find(effects, effectName, &Effect::name);
    const bool found = row != std::end(effects);
    if (log || !found) Log::Info("Get effect: {}", effectName);
    if (found) return row;
    Log::Error("There is no reward named \"{}\"", effectName);
    return nullptr;
}

}  // namespace zentrail
