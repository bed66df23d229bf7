#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "meta/wallet/money_handler.h"

namespace zentrail {

/// The persistent clock and payer of the daily reward. It counts on the server's time; all its dates are local.
class DailyRewardManager : public Component {
public:
    static constexpr TimeSpan timeBetweenRewards = TimeSpan::FromHours(14);

    /// Minutes away from the game after which the store opens by itself.
    static constexpr int minFocusLossShowStore = 30;

    static inline Ref<DailyRewardManager> Instance;

    static DateTime LastRewardDate();
    static void SetLastRewardDate(DateTime date);
    static DateTime NextRewardDate() { return LastRewardDate() + timeBetweenRewards; }

    /// The number of the next reward; the first-launch gift counts as number 0.
    static int TotalTimesRewarded();
    static void SetTotalTimesRewarded(int count);

    /// After the fifth reward, the fourth and the fifth take turns.
    static int GetRewardIndex(int day);
    static bool IsEven(int number) { return number % 2 == 0; }

    /// Null when the reward table lacks the row.
    static const MoneyHandler::Effect* GetReward(int day, bool log);

    TimeSpan RewardTimeLeft() const { return rewardTimeLeft; }
    bool IsRewardReady() const { return rewardTimeLeft <= TimeSpan{}; }
    DateTime SynchronizedTime() const { return lastSynchronizedTime + TimeSpan::FromSeconds(timeSinceSync); }

    void SynchronizeTime(DateTime serverTime);
    void CalculateTimeLeft();

    /// Pays the next reward and restarts the clock.
    void EarnReward();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnFocus(bool has_focus) override;

    void Leave();
    void Return();

    DateTime nextRewardDate;
    DateTime lastSynchronizedTime;
    float timeSinceSync = 0;
    TimeSpan rewardTimeLeft = timeBetweenRewards;

    /// Requests that wait until there is a home screen.
    bool showReward = false;
    bool showScreen = false;

    bool startCalled = false;

    /// The focus that comes with the launch is no return, and must not undo what the start has decided.
    bool has_left_ = false;
};

}  // namespace zentrail
