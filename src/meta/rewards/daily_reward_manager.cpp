/*
 * Keeps the clock of the daily reward, pays it and decides when the store or reward screen should
 * open. The last payment and the reward count live in Prefs, and the next date is the last one
 * plus the fixed wait. Server time arrives through SynchronizeTime and is carried forward by frame
 * time. Start and return from the background leave requests, which OnFrame settles once a reward
 * screen exists.
 */
#include "meta/rewards/daily_reward_manager.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "foundation/game_controller.h"
#include "foundation/keys.h"
#include "foundation/service.h"
#include "meta/rewards/reward_screen.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics.h"
#include "services/notifications/notification_manager.h"

namespace zentrail {
namespace {

constexpr int kLastRewardIndex = 5;

/// A text that is no count of ticks stands for now.
DateTime DateFromTicks(const std::string& text) {
    // Text that does not parse, a negative count and one above kMaxTicks are all rejected before a
    // date is built.
    const std::optional<std::int64_t> ticks = ParseInt64(text);
    if (!ticks || *ticks < 0 || *ticks > DateTime::kMaxTicks) return DateTime::Now();
    return {*ticks, DateTime::Kind::Local};
}

void StoreDate(const char* key, DateTime date) { Prefs::SetString(key, std::to_string(date.ticks)); }

bool IsUnderAd() { return AdManager::Instance && AdManager::Instance->IsShowingShroud(); }

}  // namespace

DateTime DailyRewardManager::LastRewardDate() { return DateFromTicks(Prefs::GetString(keys::kLastRewardDate, "0")); }
void DailyRewardManager::SetLastRewardDate(DateTime date) { StoreDate(keys::kLastRewardDate, date); }

int DailyRewardManager::TotalTimesRewarded() { return Prefs::GetInt(keys::kTimesRewarded); }
void DailyRewardManager::SetTotalTimesRewarded(int count) { Prefs::SetInt(keys::kTimesRewarded, count); }

// Days up to 5 map to themselves and negative ones to 0. Later, day 6 gives 4, day 7 gives 5 and
// day 8 gives 4 again.
int DailyRewardManager::GetRewardIndex(int day) {
    if (day <= kLastRewardIndex) return std::max(day, 0);
    return IsEven(day) ? kLastRewardIndex - 1 : kLastRewardIndex;
}

const MoneyHandler::Effect* DailyRewardManager::GetReward(int day, bool log) {
    const int index = GetRewardIndex(day);
    return MoneyHandler::GetEffect(index == 0 ? "FirstLaunch" : "Day" + std::to_string(index), log);
}

void DailyRewardManager::OnCreate() {
    // Only the instance that is kept listens for server time.
    if (KeepFirst(Instance, *this)) game_controller::OnTimeUpdated->Add(*this, &DailyRewardManager::SynchronizeTime);
}

void DailyRewardManager::OnStart() {
    const bool is_first_start = TotalTimesRewarded() <= 0;
    // The first-launch gift is number 0, so counting starts at 1. The test is taken beforehand,
    // since this write would change its answer.
    if (is_first_start) SetTotalTimesRewarded(1);

    // Writing it back pins a damaged date, which would otherwise stand for an ever later now.
    SetLastRewardDate(is_first_start ? DateTime::Now() : LastRewardDate());
    nextRewardDate = NextRewardDate();
    showReward = DateTime::Now() > nextRewardDate;
    showScreen = !is_first_start && !showReward;
    startCalled = true;
    Prefs::Save();
}

void DailyRewardManager::OnFrame() {
    CalculateTimeLeft();
    if (RewardScreen::Instance) {
        // A due reward leaves showScreen false, so only a start or return without one opens the
        // screen here. Both requests are then dropped, so they act once.
        if (showScreen) RewardScreen::Instance->Open();
        showScreen = showReward = false;
    }
    timeSinceSync += Time::Delta();
}

void DailyRewardManager::OnFocus(bool has_focus) {
    if (!has_focus) {
        Leave();
    } else if (startCalled && has_left_ && !IsUnderAd()) {
        Return();
    }
}

void DailyRewardManager::Leave() {
    has_left_ = true;
    StoreDate(keys::kLastFocusLoss, DateTime::Now());
    NotificationManager::ScheduleNotification("Your daily reward is ready!", NextRewardDate());
}

void DailyRewardManager::Return() {
    // Each step feeds the next: the date gives the time left, and IsRewardReady reads that time.
    nextRewardDate = NextRewardDate();
    CalculateTimeLeft();
    showReward = IsRewardReady();
    showScreen = false;
    if (showReward) return;

    const TimeSpan away = DateTime::Now() - DateFromTicks(Prefs::GetString(keys::kLastFocusLoss));
    Log::Info("Focus loss time: {}", away.ToString());
    // With the limit at 30 minutes, 45 away opens the screen and 29 do not. A due reward has
    // already returned above.
    showScreen = away >= TimeSpan::FromMinutes(minFocusLossShowStore);
}

void DailyRewardManager::SynchronizeTime(DateTime serverTime) {
    lastSynchronizedTime = serverTime;
    // The new time already includes the seconds counted so far; keeping them would count them
    // twice.
    timeSinceSync = 0;
}

void DailyRewardManager::CalculateTimeLeft() {
    // Until the server's time is known the full wait stands, so no reward is ready. After that, 10
    // hours since the last reward leave 4, and 15 leave 0.
    rewardTimeLeft = timeBetweenRewards;
    if (game_controller::TimeInitialized) rewardTimeLeft = std::max(nextRewardDate - SynchronizedTime().ToLocal(), {});
}

void DailyRewardManager::EarnReward() {
    // Kept from before the count goes up, so that the table row and the event belong to the reward
    // being paid. Readiness is not checked here; that is up to the caller.
    const int day = TotalTimesRewarded();

    // Before the money, whose setters save: no save may hold the reward without its stamp.
    SetLastRewardDate(SynchronizedTime().ToLocal());
    SetTotalTimesRewarded(SaturatedSum(day, 1));
    nextRewardDate = NextRewardDate();
    CalculateTimeLeft();

    const MoneyHandler::Effect* reward = GetReward(day, true);
    Analytics::Log(fmt::format("day{}_reward", day));
    // Without a table row nothing is paid, yet the count and the clock have moved on.
    if (reward != nullptr) MoneyHandler::AddMoney(reward->barAmount, reward->coinAmount, reward->experience);
    Prefs::Save();
}

}  // namespace zentrail
