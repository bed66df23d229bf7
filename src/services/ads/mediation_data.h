#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zentrail {

/// The configuration that the mediation server delivers. Field names are the keys of its JSON.
struct MediationData {
    struct Chartboost {
        std::string app_id, app_signature;
    };
    struct Applovin {
        std::string app_bundle_id_or_package_name, sdk_key;
    };
    struct Admob {
        std::string interstitial_ad_unit_id, rewarded_video_ad_unit_id, smart_banner;
    };
    struct Vungle {
        std::string app_id, interstitial_placement_id, rewarded_placement_id;
    };

    std::string version;
    Chartboost chartboost;
    Applovin applovin;
    Admob admob;
    Vungle vungle;

    /// Seconds between interstitials.
    int interstitial_timer = 0;

    /// Provider names, in the order in which they are tried.
    std::vector<std::string> interstitial, rewarded;

    /// The lowest version number of the game that may play online.
    int app_version = 0;

    /// What is missing stays empty; throws for anything that is not such a record.
    static MediationData Parse(std::string_view json);
};

/// What each network needs beside the configuration.
struct AdmobData {
    std::string androidAppID, iosAppID;

    const std::string& AppID() const { return androidAppID; }
};

struct AppLovinData {
    std::string interstitialZone, rewardedZone;

    const std::string& InterstitialZone() const { return interstitialZone; }
    const std::string& RewardedZone() const { return rewardedZone; }
};

struct ChartboostData {
    std::string androidAppID, androidSignature, iosAppID, iosSignature;

    /// Coins for a video, whatever the network says.
    int reward = 1500;

    const std::string& AppID() const { return androidAppID; }
    const std::string& Signature() const { return androidSignature; }
    int Reward() const { return reward; }
};

struct VungleData {
    int rewardAmount = 0;

    int RewardAmount() const { return rewardAmount; }
};

}  // namespace zentrail
