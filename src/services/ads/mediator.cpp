#include "services/ads/mediator.h"

#include <climits>

#include "services/ads/ad_manager.h"

namespace zentrail {
namespace {

Sequence RetryLater(Ref<Mediator> mediator, std::function<void()> action) {
    co_await RealSeconds(AdManager::retryInterval);
    if (mediator && AdManager::Instance->IsValidMediator(*mediator)) action();
}

}  // namespace

void Mediator::Begin(bool interstitialEnabled, bool rewardedEnabled) {
    initialized_ = true;
    interstitial_enabled_ = interstitialEnabled;
    rewarded_enabled_ = rewardedEnabled;
    if (interstitial_enabled_) RequestInterstitial();
    if (rewarded_enabled_) RequestRewarded();
}

std::string Mediator::Describe(AdKind kind) const {
    return fmt::format("{} {}", title_, kind == AdKind::Rewarded ? "rewarded" : "interstitial");
}

void Mediator::ShowIfLoaded(AdKind kind) {
    if (!IsLoaded(kind)) {
        LogAdFault("Trying to show {}, but it's not loaded!", Describe(kind));
        return;
    }
    LogAdDetail("Showing {}...", Describe(kind));
    BeforeAdOpened();
    Show(kind);
}

void Mediator::OnLoaded(AdKind kind) {
    LogAdDetail("{} has been loaded.", Describe(kind));
    if (kind == AdKind::Rewarded) {
        RewardedReady();
    } else {
        InterstitialReady();
    }
}

void Mediator::OnFailed(AdKind kind, const std::string& detail) {
    LogAdFault("{} failed to load{}", Describe(kind), detail);
    Retry([this, kind] { Request(kind); });
}

void Mediator::OnClosed(AdKind kind) {
    AfterAdClosed();
    if (kind == AdKind::Rewarded ? rewarded_enabled_ : interstitial_enabled_) Request(kind);
}

void Mediator::OnRewardEarned(double amount) {
    LogAdDetail("{} reward earned: {}", title_, amount);
    RewardEarned(amount > 0 ? static_cast<int>(std::min<double>(amount, INT_MAX)) : 0);
}

void Mediator::InterstitialReady() { AdManager::Instance->OnInterstitialLoaded(*this); }
void Mediator::RewardedReady() { AdManager::Instance->OnRewardedLoaded(*this); }
void Mediator::RewardEarned(int amount) { AdManager::Instance->EarnReward(*this, amount); }
void Mediator::BeforeAdOpened() { AdManager::Instance->OnAdShowing(*this); }
void Mediator::AfterAdClosed() { AdManager::Instance->OnAdClosing(*this); }

void Mediator::Retry(std::function<void()> action) {
    if (!action || !AdManager::Instance->IsValidMediator(*this)) return;
    AdManager::Instance->QueueRoutine(RetryLater(this, std::move(action)));
}

}  // namespace zentrail
