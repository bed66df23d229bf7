#include "services/ads/chartboost_mediator.h"

#include "services/ads/ad_manager.h"

namespace zentrail {

void ChartboostMediator::Initialize(bool interstitialEnabled, bool rewardedEnabled) {
    LogAdDetail("Initializing Chartboost...");
    ChartboostSdk& sdk = *AdSdks::Installed().chartboost;
    sdk.Start();
    sdk.interstitial_cached.Add(*this, &ChartboostMediator::OnLoaded, AdKind::Interstitial);
    sdk.interstitial_failed.Add(*this, &ChartboostMediator::OnError, AdKind::Interstitial);
    sdk.interstitial_closed.Add(*this, &ChartboostMediator::OnClosed, AdKind::Interstitial);
    sdk.video_cached.Add(*this, &ChartboostMediator::OnLoaded, AdKind::Rewarded);
    sdk.video_failed.Add(*this, &ChartboostMediator::OnError, AdKind::Rewarded);
    sdk.video_completed.Add(*this, &ChartboostMediator::OnVideoCompleted);
    sdk.video_closed.Add(*this, &ChartboostMediator::OnClosed, AdKind::Rewarded);
    sdk.video_dismissed.Add(*this, &ChartboostMediator::OnDismissRewardedVideo);
    Begin(interstitialEnabled, rewardedEnabled);
}

void ChartboostMediator::Request(AdKind kind) {
    LogAdDetail("Requesting {}...", Describe(kind));
    AdSdks::Installed().chartboost->Cache(kind, location);
}

void ChartboostMediator::OnVideoCompleted(int /*reported_amount*/) {
    const int amount = AdManager::Instance->ChartboostData().Reward();
    LogAdDetail("Chartboost reward earned: {} ({})", amount, location);
    RewardEarned(amount);
}

}  // namespace zentrail
