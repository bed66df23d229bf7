#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "services/ads/ad_sdks.h"

namespace zentrail {

/// The adapter of one ad network: it keeps ads loaded, and turns the network's callbacks into reports to `AdManager`.
class Mediator : public Tracked, public std::enable_shared_from_this<Mediator> {
public:
    virtual ~Mediator() = default;

    bool Initialized() const { return initialized_; }
    bool InterstitialEnabled() const { return interstitial_enabled_; }
    bool RewardedEnabled() const { return rewarded_enabled_; }

    /// The network's name in the configuration.
    virtual std::string_view Provider() const = 0;

    bool CanShowInterstitial() const { return IsLoaded(AdKind::Interstitial); }
    bool CanShowRewarded() const { return IsLoaded(AdKind::Rewarded); }
    void ShowInterstitial() { ShowIfLoaded(AdKind::Interstitial); }
    void ShowRewarded() { ShowIfLoaded(AdKind::Rewarded); }
    virtual void Update() {}

protected:
    /// `title` is the network's name in the log.
    explicit Mediator(std::string_view title) : title_(title) {}

    /// The end of every initialization: starts loading the kinds that are enabled.
    void Begin(bool interstitialEnabled, bool rewardedEnabled);
    void RequestInterstitial() { Request(AdKind::Interstitial); }
    void RequestRewarded() { Request(AdKind::Rewarded); }

    /// As in "Admob interstitial".
    std::string Describe(AdKind kind) const;

    /// The network's callbacks. `reason` is empty when the network gives none.
    void OnInterstitialLoaded();
    void OnInterstitialFailed(const std::string& reason);
    void OnInterstitialClosed();
    void OnRewardedLoaded();
    void OnRewardedFailed(const std::string& reason);
    void OnRewardedClosed();
    void OnRewardEarned(double amount);

    void InterstitialReady();
    void RewardedReady();
    void RewardEarned(int amount);
    void BeforeAdOpened();
    void AfterAdClosed();

    /// Runs the action in five real seconds, unless this adapter has been discarded by then.
    void Retry(std::function<void()> action);

private:
    virtual void Request(AdKind kind) = 0;
    virtual bool IsLoaded(AdKind kind) const = 0;
    virtual void Show(AdKind kind) = 0;

    void ShowIfLoaded(AdKind kind);
    void OnFailed(AdKind kind, const std::string& reason);

    std::string_view title_;
    bool initialized_ = false;
    bool interstitial_enabled_ = false;
    bool rewarded_enabled_ = false;
};

}  // namespace zentrail
