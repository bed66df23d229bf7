/*
 * Runs the store screen, where coin packs cost gold bars. Opening it starts a scroll to
 * AutoScrollTarget, so that target has to be set beforehand; closing it puts target, wait flag and
 * position back to the first section. Each frame updates the notices, takes at most one row from
 * the static pendingPurchases queue, and marks the side button of the section in view. Rows can be
 * queued while the store is closed, and wait there until it runs again.
 */
#include "meta/store/store_menu.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/game_controller.h"
#include "foundation/popups/receive_gui_popup.h"
#include "meta/store/purchase_finished_panel.h"
#include "meta/store/shop_side_button.h"
#include "meta/wallet/money_handler.h"
#include "online/api/api.h"
#include "services/ads/ad_manager.h"
#include "services/ads/admob_banner.h"
#include "services/analytics/analytics.h"

namespace zentrail {
namespace {

using enum IAPManager::DescriptorItem;

constexpr float kScrollDelay = 0.2f;
constexpr float kScrollTolerance = 0.01f;

/// A section counts as in view from this far above its own position.
constexpr double kSectionLead = 0.1;

// Item kinds other than these two are passed over. The id must be in the table, so callers check
// first that it is filled.
void Fill(const StoreMenu::IngameItem& item, const std::string& id) {
    for (const auto& [kind, value] : IAPManager::skuDescriptors->at(id).GetItems()) {
        if (kind == COIN) item.rewardText->text = std::to_string(value) + " coins";
        if (kind == GOLDPRICE) item.priceText->text = std::to_string(value);
    }
}

}  // namespace

void StoreMenu::OnCreate() {
    Instance = this;
    finishPanel->Close();
    notEnoughGoldGO->SetActive(false);
}

void StoreMenu::OnEnable() {
    LogAnalytics("specialoffer_show");
    AdmobBanner::SetBannersEnabled(false);
    Scroll(*AutoScrollTarget);
    if (!IAPManager::skuDescriptors->empty() && !IAPManager::IsPendingPurchase) RefreshBundles();
}

void StoreMenu::OnFrame() {
    ShowNotices();
    ServeNextPurchase();
    sideButtons[SectionInView()]->Select();
    // A touch takes the list over. The flag goes up a frame after Scroll, so a touch in the frame
    // of that call does not stop it.
    if (isAutoScrolling && Input::TouchBegan()) StopAutoScroll();
}

void StoreMenu::OnDisable() {
    StopAutoScroll();
    AutoScrollTarget = 0;
    AutoScrollWait = false;
    // The literal is an int, so this picks section 0 at the top; a float 0 would mean the end of
    // the list.
    ScrollImmediate(0);
    AdmobBanner::SetBannersEnabled(true);
}

void StoreMenu::OnDestroy() {
    if (AdManager::Instance) AdManager::Instance->OnRewardEarnedEvent.Remove(*this);
}

// Being offline rules out the wait message, so the two never show together. The list hides only
// during a wait and stays up when offline.
void StoreMenu::ShowNotices() const {
    const bool is_online = API::Instance->IsReachable();
    const bool is_waiting = is_online && (IAPManager::IsPendingPurchase || !game_controller::TimeInitialized);
    waitMessage->SetActive(is_waiting);
    scrollFieldGO->SetActive(!is_waiting);
    noInternetMessage->SetActive(!is_online);
}

void StoreMenu::RefreshBundles() const {
    Fill(item0, "Coin_0");
    Fill(item1, "Coin_1");
    Fill(item2, "Coin_2");
}

void StoreMenu::PurchaseSKU(const std::string& id) const {
    Log::Info("{} click", id);
    if (IAPManager::skuDescriptors->at(id).Amount(GOLDPRICE) > MoneyHandler::Bars()) {
        notEnoughGoldGO->SetActive(true);
    } else {
        IAPManager::Buy(id);
    }
}

// The copy is taken before pop_front destroys the row. While the finish panel is open, further
// rows stay queued.
void StoreMenu::ServeNextPurchase() const {
    if (pendingPurchases->empty() || finishPanel->object().IsActive()) return;
    const IAPManager::SKUDescriptor row = pendingPurchases->front();
    pendingPurchases->pop_front();
    AutoScrollWait = false;

    // A row before it in the queue may have used the money up.
    if (row.IsAffordable()) return finishPanel->Open(row);
    IAPManager::FinishTransaction();
    notEnoughGoldGO->SetActive(true);
}

void StoreMenu::WatchVideo() {
    if (!AdManager::Instance) return;
    AdManager& ads = *AdManager::Instance;
    // Removing first keeps a single subscription; otherwise each tap would add one more payout for
    // the same video.
    ads.OnRewardEarnedEvent.Remove(*this);
    ads.OnRewardEarnedEvent.Add(*this, &StoreMenu::EarnVideoReward);
    if (AdManager::AdsEnabled() && ads.CanShowRewarded()) ads.ShowRewarded();
}

void StoreMenu::EarnVideoReward(int coins) const {
    MoneyHandler::AddCoins(coins);
    receive_GUI_popup::load("You've earned coins!", 0, -1, coins, 0, 0, true);
}

void StoreMenu::SetupVideoButton(const VideoItem& item) { item.rewardText->text.clear(); }
void StoreMenu::LogAnalytics(const std::string& event) { Analytics::Log(event); }

// Needs scrollPositions in descending order. With 1, 0.7, 0.4 and 0, a position of 0.75 is below
// 0.7 + 0.1 but not below 0.4 + 0.1, so section 1 is in view.
int StoreMenu::SectionInView() const {
    const double position = scrollField->VerticalPosition();
    int section = 0;
    while (section + 1 < kSectionCount && position < scrollPositions[section + 1] + kSectionLead) ++section;
    return section;
}

void StoreMenu::Scroll(float position) {
    StopAutoScroll();
    // AutoScroll ends only near its target, so one outside 0 to 1 could keep it running.
    Run(AutoScroll(Clamp01(position)));
}

void StoreMenu::ScrollImmediate(float position) const { scrollField->SetNormalizedPosition(position); }

Sequence StoreMenu::AutoScroll(float position) {
    co_await NextFrame();
    isAutoScrolling = true;
    if (AutoScrollWait) co_await Seconds(kScrollDelay);

    while (std::abs(scrollField->VerticalPosition() - position) > kScrollTolerance) {
        ScrollImmediate(MoveTowards(scrollField->VerticalPosition(), position, scrollSpeed * Time::RealDelta()));
        co_await NextFrame();
    }
    co_await NextFrame();
    isAutoScrolling = false;
    AutoScrollWait = false;
}

// A stopped sequence never reaches its own last lines, so the flag has to be lowered here too.
void StoreMenu::StopAutoScroll() {
    StopSequences();
    isAutoScrolling = false;
}

}  // namespace zentrail
