/*
 * Holds the cycle that the ad network adapters share: request, report as ready, show, report the
 * closing, request again. Derived classes supply the network calls and feed its callbacks into the
 * handlers here, which log and tell AdManager. A failed load is requested again by a coroutine
 * that AdManager queues.
 */
#include "services/ads/mediator.h"

#include <climits>

#include "services/ads/ad_manager.h"

namespace zentrail {
namespace {

Sequence RetryLater(Ref<Mediator> mediator, std::function<void()> action) {
    co_await RealSeconds(AdManager::retryInterval);
    // The action captures a plain `this`, so it may run only if the adapter still exists and
    // AdManager still accepts it after the wait.
    if (mediator && AdManager::Instance->IsValidMediator(*mediator)) action();
}

}  // namespace

void Mediator::Begin(bool interstitialEnabled, bool rewardedEnabled) {
    // The state is set before the requests, so a callback that arrives during one already sees
    // which kinds are enabled.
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
    // AdManager hears of the ad before it opens, and only once it is known to be loaded.
    BeforeAdOpened();
    Show(kind);
}

void Mediator::OnInterstitialLoaded() {
    LogAdDetail("{} interstitial has been loaded.", title_);
    InterstitialReady();
}

void Mediator::OnRewardedLoaded() {
    LogAdDetail("{} rewarded has been loaded.", title_);
    RewardedReady();
}

void Mediator::OnInterstitialFailed(const std::string& reason) { OnFailed(AdKind::Interstitial, reason); }
void Mediator::OnRewardedFailed(const std::string& reason) { OnFailed(AdKind::Rewarded, reason); }

// With the reason "NoFill" the log line ends in "failed to load: NoFill"; without a reason it ends
// in an exclamation mark.
void Mediator::OnFailed(AdKind kind, const std::string& reason) {
    LogAdFault("{} failed to load{}", Describe(kind), reason.empty() ? "!" : ": " + reason);
    Retry([this, kind] { Request(kind); });
}

void Mediator::OnInterstitialClosed() {
    AfterAdClosed();
    if (interstitial_enabled_) RequestInterstitial();
}

void Mediator::OnRewardedClosed() {
    AfterAdClosed();
    if (rewarded_enabled_) RequestRewarded();
}

void Mediator::OnRewardEarned(double amount) {
    LogAdDetail("{} reward earned: {}", title_, amount);
    // Fractions are cut off, so 2.9 pays 2. Negative amounts and NaN fail the comparison and pay
    // 0, and 3e9 is held at INT_MAX, because converting a double beyond the range of int is
    // undefined.
    RewardEarned(amount > 0 ? static_cast<int>(std::min<double>(amount, INT_MAX)) : 0);
}

void Mediator::InterstitialReady() { AdManager::Instance->OnInterstitialLoaded(*this); }
void Mediator::RewardedReady() { AdManager::Instance->OnRewardedLoaded(*this); }
void Mediator::RewardEarned(int amount) { AdManager::Instance->EarnReward(*this, amount); }
void Mediator::BeforeAdOpened() { AdManager::Instance->OnAdShowing(*this); }
void Mediator::AfterAdClosed() { AdManager::Instance->OnAdClosing(*this); }

void Mediator::Retry(std::function<void()> action) {
    // Tested now to avoid queueing in vain, and again in RetryLater, since the adapter can be
    // discarded during the wait.
    if (!action || !AdManager::Instance->IsValidMediator(*this)) return;
    AdManager::Instance->QueueRoutine(RetryLater(this, std::move(action)));
}

}  // namespace zentrail
