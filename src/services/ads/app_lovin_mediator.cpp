/*
 * Connects a network that reports through text messages to typed events. A scene component looks
 * for known words in each text and raises the matching event, and the mediator passes these events
 * on to the base class handlers. Initialization makes sure that the listener exists and is
 * subscribed to before the first ad is requested.
 */
#include "services/ads/app_lovin_mediator.h"

#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "foundation/service.h"
#include "services/ads/ad_log.h"

namespace zentrail {

void AppLovinEvents::OnCreate() { KeepFirst(instance, *this); }

void AppLovinEvents::onAppLovinEventReceived(std::string_view ev) {
    LogAdDetail("AppLovin event: {}", ev);
    // The pairs hold references, so the listener's own events are raised and not copies. The first
    // word found anywhere in the text decides; no word here is part of another, so LOADINTERFAILED
    // cannot pass for LOADEDINTER.
    const std::pair<const char*, const Event<>&> meanings[] = {
        {"LOADEDINTER", OnInterstitialLoaded},     {"HIDDENINTER", OnInterstitialClosed},
        {"LOADINTERFAILED", OnInterstitialFailed}, {"LOADEDREWARDED", OnRewardedLoaded},
        {"LOADREWARDEDFAILED", OnRewardedFailed},  {"HIDDENREWARDED", OnRewardedClosed},
    };
    for (const auto& [word, event] : meanings) {
        if (Contains(ev, word)) return event();
    }
    if (Contains(ev, "REWARDAPPROVEDINFO") && OnRewardEarned.Count() > 0) ReadReward(ev);
}

void AppLovinEvents::ReadReward(std::string_view ev) const {
    const std::vector<std::string> fields = Split(ev, '|');
    // For "REWARDAPPROVEDINFO|25" the fields are the word and "25", so the event is raised with
    // 25. With fewer than two fields, or a second one that does not parse, no reward is raised.
    if (const std::optional<double> amount = fields.size() > 1 ? ParseDouble(fields[1]) : std::nullopt) {
        OnRewardEarned(*amount);
    } else {
        LogAds("Something went wrong with AppLovin reward!", "AppLovin reward failed: its second field is no number",
               LogLevel::Error);
    }
}

void AppLovinMediator::Initialize(const std::string& sdkKey, const std::string& interstitial_zone,
                                  const std::string& rewarded_zone, bool interstitialEnabled, bool rewardedEnabled) {
    LogAdDetail("Initializing AppLovin...");
    interstitialZone = interstitial_zone;
    rewardedZone = rewarded_zone;
    AppLovinSdk& sdk = *AdSdks::Installed().applovin;
    sdk.Start(sdkKey);

    // The next line dereferences `instance`, so it must be set by the time Add returns; OnCreate
    // hands it to KeepFirst for that.
    if (!AppLovinEvents::instance) Scenes::Spawn("ApplovinEventListener").Add<AppLovinEvents>();
    ListenTo(*AppLovinEvents::instance);
    sdk.SetListener(AppLovinEvents::instance->object().name);
    Begin(interstitialEnabled, rewardedEnabled);
}

void AppLovinMediator::ListenTo(AppLovinEvents& listener) {
    listener.OnInterstitialLoaded.Add(*this, &AppLovinMediator::OnInterstitialLoaded);
    // This event carries no argument but the handler takes a reason, so a fixed one is bound here,
    // as for the rewarded failure below.
    listener.OnInterstitialFailed.Add(*this, &AppLovinMediator::OnInterstitialFailed, "");
    listener.OnInterstitialClosed.Add(*this, &AppLovinMediator::OnInterstitialClosed);
    listener.OnRewardedLoaded.Add(*this, &AppLovinMediator::OnRewardedLoaded);
    listener.OnRewardedFailed.Add(*this, &AppLovinMediator::OnRewardedFailed, "");
    listener.OnRewardedClosed.Add(*this, &AppLovinMediator::OnRewardedClosed);
    listener.OnRewardEarned.Add(*this, &AppLovinMediator::OnRewardEarned);
}

void AppLovinMediator::Request(AdKind kind) {
    LogAdDetail("Requesting {}...", Describe(kind));
    AdSdks::Installed().applovin->Load(kind);
}

}  // namespace zentrail
