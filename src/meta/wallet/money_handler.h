#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/static.h"

namespace zentrail {

/// The sum, held to the range of an int.
int SaturatedSum(int a, int b);

/// The player's wallet and level, kept in the preference store, with the tables that rewards are paid from.
class MoneyHandler {
public:
    enum class MoneyType { None, All, Bars, Coins, Experience };

    /// One named reward.
    struct Effect {
        std::string_view name;
        int barAmount = 0;
        int coinAmount = 0;
        int experience = 0;

        MoneyHandler::MoneyType MoneyType() const;
    };

    static constexpr int no2CoinPrice = 6000;
    static constexpr int socialCoinReward = 200;
    static constexpr int kMaxLevel = 100;

    /// Each carries the new stored amount.
    static inline Static<Event<int>> OnCoinsChanged;
    static inline Static<Event<int>> OnBarsChanged;
    static inline Static<Event<int>> OnXPChanged;

    static int Coins();
    static void SetCoins(int coins);
    static int Bars();
    static void SetBars(int bars);

    /// Gathered within the present level.
    static int Experience();

    /// Gains every level that the amount reaches; their coins wait in `UnclaimedLevelUpCoins`.
    static void SetExperience(int experience);

    static int Level();
    static void SetLevel(int level);
    static int UnclaimedLevelUpCoins();
    static void SetUnclaimedLevelUpCoins(int coins);
    static void ClaimLevelUpCoins();

    /// Amounts may be negative; sums stop at the limits of an int.
    static void AddCoins(int amount);
    static void AddBars(int amount);
    static void AddExperience(int amount);
    static void AddMoney(int bars, int coins, int exp);
    static void AddMoney(MoneyType type, int amount);

    /// The experience that takes a player from the level before to `level`.
    static int GetNextLevelExperience(int level);
    static int GetLevelCoinReward(int level);
    static float NextLevelProgress();
    static int NextLevelExperienceLeft();

    /// The reward of that name; null, with a logged error, when there is none.
    static const Effect* GetEffect(std::string_view effectName, bool log = false);
};

}  // namespace zentrail
