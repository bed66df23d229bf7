#pragma once

#include "engine/scene/component.h"
#include "services/ads/mediator.h"

namespace zentrail {

/// The one listener that turns its network's event texts into events.
class AppLovinEvents : public Component {
public:
    static inline Ref<AppLovinEvents> instance;

    Event<> OnInterstitialLoaded, OnInterstitialFailed, OnInterstitialClosed;
    Event<> OnRewardedLoaded, OnRewardedFailed, OnRewardedClosed;
    Event<double> OnRewardEarned;

    void onAppLovinEventReceived(std::string_view ev);

private:
    void OnCreate() override;

    void ReadReward(std::string_view ev) const;
};

/// The adapter of the network that reports through event texts.
class AppLovinMediator : public Mediator {
public:
    static constexpr auto provider = "applovin";

    /// Kept, but the network is asked without them.
    std::string interstitialZone, rewardedZone;

    AppLovinMediator() : Mediator("AppLovin") {}

    void Initialize(const std::string& sdkKey, const std::string& interstitial_zone, const std::string& rewarded_zone,
                    bool interstitialEnabled, bool rewardedEnabled);

    std::string_view Provider() const override { return provider; }

private:
    void Request(AdKind kind) override;
    bool IsLoaded(AdKind kind) const override { return AdSdks::Installed().applovin->IsLoaded(kind); }
    void Show(AdKind kind) override { AdSdks::Installed().applovin->Show(kind); }

    void ListenTo(AppLovinEvents& listener);
};

}  // namespace zentrail
