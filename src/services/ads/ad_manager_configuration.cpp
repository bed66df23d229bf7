/*
 * Fetches the mediation configuration and rebuilds the adapters from it. `GetMediationInfo` starts
 * a routine that hands the answer to `OnMediationInfoRecieved`, and a usable one goes on to
 * `ApplyConfiguration`. That step replaces the adapters, sets the interstitial countdown,
 * announces that ads are ready and starts the listed banners.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "engine/storage/prefs.h"
#include "foundation/keys.h"
#include "services/ads/ad_manager.h"
#include "services/ads/admob_banner.h"
#include "services/ads/admob_mediator.h"
#include "services/ads/app_lovin_mediator.h"
#include "services/ads/chartboost_mediator.h"

namespace zentrail {
namespace {

/// Adds an adapter if either list names its network. `settings` are the first arguments of its `Initialize`.
template <class Adapter, class... Setting>
void AddIfNamed(std::vector<std::shared_ptr<Mediator>>& mediators, const MediationData& data,
                const Setting&... settings) {
    const bool interstitials = std::ranges::count(data.interstitial, Adapter::provider) > 0;
    const bool videos = std::ranges::count(data.rewarded, Adapter::provider) > 0;
    if (!interstitials && !videos) return;
    // Shared ownership is required, since the manager calls `shared_from_this` on adapters when an
    // ad opens or earns a reward.
    const auto adapter = std::make_shared<Adapter>();
    adapter->Initialize(settings..., interstitials, videos);
    // The adapter joins only after `Initialize`. A load report from inside that call would be
    // refused as coming from an unknown adapter, which is why it matters that the SDKs never call
    // back from within a call.
    mediators.push_back(adapter);
}

}  // namespace

// Leaves one slash at the joint: "a/" with "/b" and "a" with "b" both give "a/b".
std::string AdManager::CreateURL(std::string_view part1, std::string_view part2) {
    if (part2.starts_with('/')) part2.remove_prefix(1);
    return fmt::format("{}{}{}", part1, part1.ends_with('/') ? "" : "/", part2);
}

void AdManager::OnFocus(bool has_focus) {
    // The age counts from the last applied configuration: after 44 minutes a return to the game
    // fetches nothing, after 45 it does.
    const bool is_stale = !IsFetching() && DateTime::Now() - lastMediationUpdate_ >= minUpdateInterval;
    if (has_focus && (!mediationData_ || is_stale)) GetMediationInfo();
}

void AdManager::GetMediationInfo() {
    // Each part is escaped on its own, so a slash within a value cannot add a path segment.
    const std::string path = fmt::format("/api/mediation/{}/{}/{}", EscapePathSegment(version),
                                         EscapePathSegment(androidKey), EscapePathSegment(androidSecret));
    mediationInfoRoutine_ = Run(GetMediationInfoRoutine(CreateURL(serverURL, path)));
}

// Takes the URL by value because the routine outlives the temporary string that the caller passes.
Sequence AdManager::GetMediationInfoRoutine(std::string url) {
    LogAds("Getting mediation data...");
    const Future<HttpResponse> request = SendRequest({.url = url});
    const HttpResponse response = co_await request;
    OnMediationInfoRecieved(response.status, response.body);
    // The handle is cleared a frame later. If the routine ended before `Run` returned, the
    // caller's assignment would overwrite the null and `IsFetching` would stay true.
    co_await NextFrame();
    mediationInfoRoutine_ = nullptr;
}

void AdManager::OnMediationInfoRecieved(long responseCode, const std::string& response) {
    const std::string received = fmt::format("Mediation info recieved: {}", responseCode);
    LogAds(received, received + " - " + response);
    // Any other status leaves the present configuration and its adapters as they are.
    if (responseCode != 200) return;
    try {
        // If `Parse` throws, the assignment never happens. An earlier configuration therefore
        // survives and is applied again below; without one, nothing is applied.
        mediationData_ = zentrail::MediationData::Parse(response);
    } catch (const Error& error) {
        LogAds("Could not convert mediation data!",
               fmt::format("Could not convert mediation data! Error: {}", error.what()));
    }
    if (mediationData_) ApplyConfiguration(*mediationData_);
}

void AdManager::ApplyConfiguration(const zentrail::MediationData& data) {
    LogAdDetail("Interstitial mediation order: {}\nRewarded mediation order: {}", fmt::join(data.interstitial, ", "),
                fmt::join(data.rewarded, ", "));
    DiscardMediators();
    Log::Info("Mediation App Version: {}", data.app_version);
    CreateMediators(data);

    // With the default settings, the first configuration after installing gives 300 seconds and
    // each later one 180. With both overrides off, the configuration's own timer counts.
    if (overrideInstallInterstitialTime && !Prefs::Has(keys::kAdsFirstInstall)) {
        interstitialTimeLeft_ = installInterstitialOverrideTime;
    } else if (overrideFirstInterstitialTime) {
        interstitialTimeLeft_ = firstInterstitialOverrideTime;
    } else {
        ResetInterstitialTime();
    }
    // Written after the test above, which relies on the key being absent at the first
    // configuration.
    Prefs::SetInt(keys::kAdsFirstInstall, 1);
    lastMediationUpdate_ = DateTime::Now();

    OnAdsReady();
    for (const Ref<AdmobBanner>& banner : banners_) banner->Initialize(data.admob.smart_banner);
}

void AdManager::CreateMediators(const zentrail::MediationData& data) {
    // The settings must follow the parameter order of each adapter's `Initialize`. Some come from
    // the fetched data and some from the manager's own fields.
    AddIfNamed<AdmobMediator>(mediators_, data, admob.AppID(), data.admob.interstitial_ad_unit_id,
                              data.admob.rewarded_video_ad_unit_id);
    AddIfNamed<AppLovinMediator>(mediators_, data, data.applovin.sdk_key, appLovin.InterstitialZone(),
                                 appLovin.RewardedZone());
    AddIfNamed<ChartboostMediator>(mediators_, data);
}

void AdManager::DiscardMediators() {
    // The pointer lists go before their owners, so they never refer to a destroyed adapter. One
    // whose ad is on screen lives on through `on_screen_`.
    interstitials_.clear();
    rewardedAds_.clear();
    mediators_.clear();
}

void AdManager::ClearMediationInfo() {
    // Stopped first, so that a late answer cannot bring back the data cleared here.
    if (mediationInfoRoutine_) mediationInfoRoutine_->Stop();
    mediationData_.reset();
    DiscardMediators();
}

}  // namespace zentrail
