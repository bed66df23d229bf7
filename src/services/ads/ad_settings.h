/*
 * Gives `AdManager`, which inherits it, its default options. The server address, version and
 * Android values form the configuration request, the override times set the interstitial
 * countdown, and the network settings go to the adapters.
 */
#pragma once

#include <string>

#include "services/ads/ad_log.h"
#include "services/ads/mediation_data.h"

namespace zentrail {

/// What is set on the `AdManager` where the first scene is assembled, and the ways to read it. Times are seconds.
struct AdSettings {
    // Change it at run time through `AdManager::SetAdsEnabled`; a direct write would not raise the
    // enabled and disabled events.
    bool adsEnabled = true;
    bool bannersEnabled = true;
    LoggingMode logging = LoggingMode::Basic;

    std::string serverURL;
    std::string version = "1";
    std::string androidKey, androidSecret, iosKey, iosSecret, amazonKey, amazonSecret;

    // Both switches are read when an ad opens and again after it closes, so they should keep their
    // values in between for the two steps to match.
    bool pauseWhenShowingAd = true;
    bool muteWhenShowingAd = true;

    /// The countdown to the first interstitial after installing, and after any later configuration.
    bool overrideInstallInterstitialTime = true;
    // Five minutes. It takes precedence over the three minutes below, but only until the first
    // configuration has been applied on this installation.
    float installInterstitialOverrideTime = 300;
    bool overrideFirstInterstitialTime = true;
    // Used only while its flag is set; otherwise the configuration's `interstitial_timer` applies.
    float firstInterstitialOverrideTime = 180;

    // The types are qualified because the accessors below, such as `AdmobData()`, carry the same
    // names and hide them inside this struct.
    zentrail::AdmobData admob;
    zentrail::AppLovinData appLovin;
    zentrail::ChartboostData chartboost;
    zentrail::VungleData vungle;

    LoggingMode Logging() const { return logging; }
    const std::string& ServerURL() const { return serverURL; }
    const std::string& Version() const { return version; }
    const std::string& AndroidKey() const { return androidKey; }
    const std::string& AndroidSecret() const { return androidSecret; }
    const std::string& IosKey() const { return iosKey; }
    const std::string& IosSecret() const { return iosSecret; }
    const std::string& AmazonKey() const { return amazonKey; }
    const std::string& AmazonSecret() const { return amazonSecret; }
    bool PauseWhenShowingAd() const { return pauseWhenShowingAd; }
    bool MuteWhenShowingAd() const { return muteWhenShowingAd; }
    bool OverrideInstallInterstitialTime() const { return overrideInstallInterstitialTime; }
    float InstallInterstitialOverrideTime() const { return installInterstitialOverrideTime; }
    bool OverrideFirstInterstitialTime() const { return overrideFirstInterstitialTime; }
    float FirstInterstitialOverrideTime() const { return firstInterstitialOverrideTime; }
    const zentrail::AdmobData& AdmobData() const { return admob; }
    const zentrail::AppLovinData& AppLovinData() const { return appLovin; }
    const zentrail::ChartboostData& ChartboostData() const { return chartboost; }
    const zentrail::VungleData& VungleData() const { return vungle; }
};

}  // namespace zentrail
