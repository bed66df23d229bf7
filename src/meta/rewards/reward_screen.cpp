/*
 * Draws four daily reward tiles again each frame from two facts: how many rewards were taken so
 * far, and whether the next one is due. RewardScreen turns them into a day for each tile and picks
 * the tile's state, and the tile sets its own panels and texts. CollectCurrent takes the due
 * reward and starts the flying icons, and the tiles follow on a later frame without being told.
 * tomorrow_wait stands apart and needs only the clock.
 */
#include "meta/rewards/reward_screen.h"

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "foundation/wallet/effect_earning.h"
#include "foundation/wallet/shop_gui.h"
#include "meta/home/home_manager.h"
#include "meta/rewards/daily_reward_manager.h"
#include "meta/store/store_menu.h"
#include "services/analytics/analytics.h"

namespace zentrail {
namespace {

// A null reward becomes an empty Effect, so callers can read the amounts without a check. The
// tiles pass false for log, as they ask again every frame; collecting passes true.
MoneyHandler::Effect RewardOf(int day, bool log) {
    const MoneyHandler::Effect* reward = DailyRewardManager::GetReward(day, log);
    return reward != nullptr ? *reward : MoneyHandler::Effect{};
}

}  // namespace

void RewardScreenItem::ShowDay(int day, bool is_collected) const {
    // The label is one above the index: day 4 reads "DAY 5".
    dayText->text = fmt::format("DAY {}", SaturatedSum(day, 1));
    collectedPanel->SetActive(is_collected);
    notCollectedPanel->SetActive(!is_collected);
}

void RewardScreenItem::SetCollected(int day) const {
    ShowDay(day, true);
    const MoneyHandler::Effect reward = RewardOf(day, false);
    // An amount of 0 hides its item, though the text is still written.
    barsItem->SetActive(reward.barAmount > 0);
    barsText->text = std::to_string(reward.barAmount);
    coinsItem->SetActive(reward.coinAmount > 0);
    coinsText->text = std::to_string(reward.coinAmount);
    timeText->object().SetActive(false);
}

void RewardScreenItem::SetCollectable(int day) const {
    ShowDay(day, false);
    openButton->SetActive(true);
    timeText->object().SetActive(false);
}

void RewardScreenItem::SetWaiting(int day, bool isNextReward) const {
    ShowDay(day, false);
    openButton->SetActive(false);
    timeText->object().SetActive(isNextReward);
    // Tiles beyond the next reward stop here, since their hidden text needs no countdown.
    if (!isNextReward) return;
    const TimeSpan left = DailyRewardManager::Instance->RewardTimeLeft();
    timeText->text = fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

void RewardScreenItem::SetEmpty() const {
    dayText->text.clear();
    for (const Ref<Object>& part : {collectedPanel, notCollectedPanel, openButton}) part->SetActive(false);
    timeText->object().SetActive(false);
}

void RewardScreen::OnFrame() {
    const bool is_ready = DailyRewardManager::Instance->RewardTimeLeft() <= zeroTime;
    // The marker stays on as long as a reward is due, while the button also gives way once the
    // strip itself is visible.
    rewardScreenButton->SetActive(is_ready && !screen->IsActiveInHierarchy());
    marker->SetActive(is_ready);
    RefreshTiles(is_ready);
}

void RewardScreen::RefreshTiles(bool is_ready) const {
    const int next = DailyRewardManager::TotalTimesRewarded();
    // With 5 rewards taken and the next one due, the tiles are days 4, 5, 6 and 7, and day 5 can
    // be opened. While it is still waiting they are 3, 4, 5 and 6, with the countdown on the
    // third. After a single reward there is no day before 0 to show, so the strip starts at 0 and
    // the countdown is on the second tile.
    int day = is_ready || next == 1 ? next - 1 : next - 2;
    for (const Ref<RewardScreenItem>& tile : {item0, item1, item2, item3}) {
        if (day < next) {
            tile->SetCollected(day);
        } else if (day == next && is_ready) {
            tile->SetCollectable(day);
        } else {
            tile->SetWaiting(day, day == next);
        }
        day = SaturatedSum(day, 1);
    }
}

void RewardScreen::Open(bool scroll) const {
    if (!HomeManager::Instance) return;
    if (scroll) {
        HomeManager::Instance->OpenStoreAt(HomeManager::kDailySection, "", ui_helper::PLACE::MAP);
    } else if (!StoreMenu::IsShowing()) {
        // Opening it anew would undo the scroll that the notification has just asked for.
        HomeManager::Instance->OpenIAP("", ui_helper::PLACE::MAP, false);
    }
    Analytics::Log("daily_reward_screen");
}

void RewardScreen::CollectCurrent() const {
    if (!DailyRewardManager::Instance->IsRewardReady()) return;
    // The reward is looked up, and copied, before EarnReward runs, under the same count that
    // RefreshTiles used to choose the collectable tile.
    const MoneyHandler::Effect reward = RewardOf(DailyRewardManager::TotalTimesRewarded(), true);
    DailyRewardManager::Instance->EarnReward();

    using enum effect_earning::TYPE;
    const shop_GUI& wallet = *shop_GUI::Instance;
    // The icons start from item1 because the tile of a due reward is the second one. A kind that
    // pays nothing spawns no icon.
    if (reward.barAmount > 0) effect_earning::spawn_GUI(GOLD, item1->object(), wallet.icon_gold, reward.barAmount);
    if (reward.coinAmount > 0) effect_earning::spawn_GUI(COIN, item1->object(), wallet.icon_coin, reward.coinAmount);
}

void tomorrow_wait::OnFrame() {
    const DateTime now = DateTime::Now();
    // At 21:30:15 this leaves 2h 29m 45s. Exactly at midnight it gives a full day, which
    // TotalHours prints as 24h.
    const TimeSpan left = now.Date() + TimeSpan::FromHours(24) - now;
    object().Get<Text>().text =
        fmt::format("{}h {}m {}s", static_cast<int>(left.TotalHours()), left.Minutes(), left.Seconds());
}

}  // namespace zentrail
