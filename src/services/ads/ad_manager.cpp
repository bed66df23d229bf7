/*
 * Drives ads from the frame step. Adapters report loaded ads into two lists, from which the show
 * methods pick by the configured order of networks. An opening ad pauses the game at once, but its
 * closing and its rewards are only recorded, and `OnFrame` handles them afterwards. The lists hold
 * plain pointers, so an adapter may enter them only while `mediators_` owns it.
 */
#include "services/ads/ad_manager.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "foundation/service.h"
#include "meta/wallet/money_handler.h"
#include "services/ads/admob_banner.h"

namespace zentrail {

void AdManager::OnCreate() {
    if (logging == LoggingMode::Detailed) {
        Log::Info("AdManager OnRewardEarned event invokations: {}", OnRewardEarnedEvent.Count());
    }
    // A manager that is not the kept one stops here, before it subscribes to scene loads or
    // fetches a configuration.
    if (!KeepFirst(Instance, *this)) return;
    Scenes::OnLoaded->Add(*this, &AdManager::OnSceneLoaded);
    GetMediationInfo();
    if (adsEnabled) OnAdsEnabled();
    if (shroud) shroud->SetActive(false);
}

void AdManager::SetAdsEnabled(bool enabled) {
    if (!Instance) return;
    const auto word = [](bool value) { return value ? "True" : "False"; };
    LogAdDetail("Trying to set AdsEnabled to: {}, value was: {}", word(enabled), word(Instance->adsEnabled));
    // The new value is stored before the event fires, so handlers already see it. Setting the same
    // value again fires nothing.
    if (std::exchange(Instance->adsEnabled, enabled) == enabled) return;
    (enabled ? Instance->OnAdsEnabled : Instance->OnAdsDisabled)();
}

void AdManager::OnFrame() {
    if (adsEnabled) {
        for (const auto& mediator : mediators_) mediator->Update();
        // Counts in real time, so a changed time scale does not slow it. It stands still while an
        // ad shows and before a configuration exists.
        if (mediationData_ && !isShowingAd_ && !IsInterstitialTimeUp()) interstitialTimeLeft_ -= Time::RealDelta();
    }
    // The list is emptied before the routines start, so one that is queued meanwhile waits for the
    // next frame and does not disturb this loop.
    for (Sequence& routine : std::exchange(queuedRoutines_, {})) Run(std::move(routine));
    // The flag is cleared even if another ad has opened since the close; the game then stays
    // paused until that ad closes.
    if (std::exchange(handleUnpause_, false) && !isShowingAd_) Unpause();
    if (shroud) shroud->SetActive(isShowingAd_);
    if (!rewards_.empty()) PayRewards();
}

void AdManager::ShowInterstitial() {
    if (!CanShowInterstitial()) return;
    LogAdDetail("Trying to show interstitial...");
    // `value()` holds here because a list can only have entries while a configuration's adapters
    // exist, and `ClearMediationInfo` drops both together.
    ShowFirstLoaded(AdKind::Interstitial, interstitials_, mediationData_.value().interstitial);
}

void AdManager::ShowRewarded() {
    if (!CanShowRewarded()) return;
    LogAdDetail("Trying to show rewarded...");
    ShowFirstLoaded(AdKind::Rewarded, rewardedAds_, mediationData_.value().rewarded);
}

void AdManager::ShowFirstLoaded(AdKind kind, Loaded& loaded, const std::vector<std::string>& waterfall) {
    // The configured order decides, not the order of loading: if the first network has nothing
    // loaded, the second one's ad is shown. If none matches, nothing happens and the countdown is
    // left alone.
    for (const std::string& provider : waterfall) {
        const auto found = std::ranges::find(loaded, provider, &Mediator::Provider);
        if (found == loaded.end()) continue;
        const char* word = kind == AdKind::Rewarded ? "Rewarded" : "interstitial";
        LogAds(fmt::format("Showing {}...", word), fmt::format("Showing {} {}...", provider, word));
        Mediator& mediator = **found;
        // Removed before showing, so the same ad is not offered twice; the adapter returns to the
        // list with its next load report. The reference is taken first because `erase` invalidates
        // `found`.
        loaded.erase(found);
        kind == AdKind::Rewarded ? mediator.ShowRewarded() : mediator.ShowInterstitial();
        // A rewarded video restarts the interstitial countdown as well.
        ResetInterstitialTime();
        return;
    }
}

void AdManager::ResetInterstitialTime() {
    if (mediationData_) interstitialTimeLeft_ = static_cast<float>(mediationData_->interstitial_timer);
}

bool AdManager::IsValidMediator(const Mediator& mediator) const {
    return std::ranges::count(mediators_, &mediator, &std::shared_ptr<Mediator>::get) > 0;
}

void AdManager::NoteLoaded(Loaded& loaded, Mediator& mediator) {
    // A discarded adapter can still report a load. Storing it would leave a pointer that nothing
    // here keeps alive, and a repeated report would list it twice.
    if (IsValidMediator(mediator) && std::ranges::count(loaded, &mediator) == 0) loaded.push_back(&mediator);
}

void AdManager::OnAdShowing(Mediator& mediator) {
    on_screen_ = mediator.shared_from_this();
    isShowingAd_ = true;
    if (pauseWhenShowingAd) Time::SetScale(0);
    if (muteWhenShowingAd) Audio::SetPaused(true);
}

void AdManager::OnAdClosing(Mediator& /*mediator*/) {
    isShowingAd_ = false;
    handleUnpause_ = true;
}

void AdManager::Unpause() {
    // Released here rather than in `OnAdClosing`, because this may drop the last owner of a
    // discarded adapter, which should not happen during its own report.
    on_screen_.reset();
    if (pauseWhenShowingAd) Time::SetScale(1);
    if (muteWhenShowingAd) Audio::SetPaused(false);
}

void AdManager::EarnReward(Mediator& mediator, int amount) {
    // By network, because a discarded adapter and its successor both hear of the same video.
    const auto is_repeat = [&](const Reward& reward) { return reward.mediator->Provider() == mediator.Provider(); };
    if (std::ranges::none_of(rewards_, is_repeat)) rewards_.push_back({mediator.shared_from_this(), amount});
}

void AdManager::PayRewards() {
    LogAdDetail("Rewards waiting: {}", rewards_.size());
    int sum = 0;
    // Takes the waiting rewards out first, so that a reward earned by a handler is kept for a
    // later frame. Rewards of 50 and 30 from two networks raise the event once, with 80.
    for (const Reward& reward : std::exchange(rewards_, {})) {
        sum = SaturatedSum(sum, reward.amount);
        LogAds("User rewarded!", fmt::format("User rewarded by {}", reward.mediator->Provider()));
    }
    OnRewardEarnedEvent(sum);
}

void AdManager::RegisterBanner(AdmobBanner& banner) {
    // A banner that registers before the configuration arrives is only listed, and
    // `ApplyConfiguration` initializes it later; one that comes afterwards starts at once.
    if (std::ranges::count(banners_, &banner, &Ref<AdmobBanner>::Get) == 0) banners_.emplace_back(banner);
    if (AdsReady()) banner.Initialize(MediationData()->admob.smart_banner);
}

void AdManager::UnregisterBanner(AdmobBanner& banner) { std::erase(banners_, &banner); }

void AdManager::OnSceneLoaded() {
    LogAdDetail("Scene loaded, checking for banners.");
    for (const Ref<AdmobBanner>& banner : banners_) {
        // Only the ad is dropped. The placement stays in `banners_` until it unregisters itself,
        // so the loop's list does not change.
        if (!banner->IsPersistent()) banner->DestroyBanner();
    }
    LogAds("", BannerExists() ? "Scene loaded, all banners destroyed." : "No banners found.");
}

}  // namespace zentrail
