/*
 * Adapts an SDK that raises its events on one shared object, so handlers are attached at
 * initialization and not per ad. Requests name an ad kind and a fixed location, and a completed
 * video pays an amount from the game's own data.
 */
#include "services/ads/chartboost_mediator.h"

#include "services/ads/ad_manager.h"

namespace zentrail {

void ChartboostMediator::Initialize(bool interstitialEnabled, bool rewardedEnabled) {
    LogAdDetail("Initializing Chartboost...");
    ChartboostSdk& sdk = *AdSdks::Installed().chartboost;
    sdk.Start();
    sdk.interstitial_cached.Add(*this, &ChartboostMediator::OnInterstitialLoaded);
    sdk.interstitial_failed.Add(*this, &ChartboostMediator::OnInterstitialFailed);
    sdk.interstitial_closed.Add(*this, &ChartboostMediator::OnInterstitialClosed);
    sdk.video_cached.Add(*this, &ChartboostMediator::OnRewardedLoaded);
    sdk.video_failed.Add(*this, &ChartboostMediator::OnRewardedFailed);
    sdk.video_completed.Add(*this, &ChartboostMediator::OnVideoCompleted);
    sdk.video_closed.Add(*this, &ChartboostMediator::OnRewardedClosed);
    sdk.video_dismissed.Add(*this, &ChartboostMediator::OnDismissRewardedVideo);
    // Comes after the subscriptions because Begin may request ads at once, and their results
    // arrive through those events.
    Begin(interstitialEnabled, rewardedEnabled);
}

void ChartboostMediator::Request(AdKind kind) {
    LogAdDetail("Requesting {}...", Describe(kind));
    AdSdks::Installed().chartboost->Cache(kind, location);
}

void ChartboostMediator::OnVideoCompleted(int /*reported_amount*/) {
    // With Reward() at its default of 1500, a report of 5 still pays 1500. The amount goes
    // straight to RewardEarned, without the conversion and limits of OnRewardEarned.
    const int amount = AdManager::Instance->ChartboostData().Reward();
    LogAdDetail("Chartboost reward earned: {} ({})", amount, location);
    RewardEarned(amount);
}

}  // namespace zentrail
