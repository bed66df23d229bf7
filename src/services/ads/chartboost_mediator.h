/*
 * Declares the mediator for a network whose cache is addressed by ad kind and location together.
 */
#pragma once

#include "services/ads/mediator.h"

namespace zentrail {

/// The adapter of the network that caches ads by location.
class ChartboostMediator : public Mediator {
public:
    static constexpr auto provider = "chartboost";
    // Requesting, checking and showing must all use this one value, or an ad cached under one
    // location would be looked for under another.
    static constexpr auto location = ChartboostSdk::kDefaultLocation;

    ChartboostMediator() : Mediator("Chartboost") {}

    void Initialize(bool interstitialEnabled, bool rewardedEnabled);

    std::string_view Provider() const override { return provider; }

private:
    void Request(AdKind kind) override;
    bool IsLoaded(AdKind kind) const override { return AdSdks::Installed().chartboost->IsCached(kind, location); }
    void Show(AdKind kind) override { AdSdks::Installed().chartboost->Show(kind, location); }

    void OnVideoCompleted(int reported_amount);
    // Dismissal takes the same path as closing, so the next video is requested here too if
    // rewarded ads are enabled.
    void OnDismissRewardedVideo() { OnRewardedClosed(); }
};

}  // namespace zentrail
