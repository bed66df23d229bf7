/*
 * Fills one slot for interstitials and one for rewarded ads on a network that gives an object per
 * ad. Initialization stores the unit ids and starts the SDK, then the base class sends the first
 * requests. Events of the ad objects lead back into the base class handlers, which report, reload
 * or retry.
 */
#include "services/ads/admob_mediator.h"

#include "services/ads/ad_log.h"

namespace zentrail {

void AdmobMediator::Initialize(const std::string& appID, const std::string& interstitialID,
                               const std::string& rewardedID, bool interstitialEnabled, bool rewardedEnabled) {
    // Returning here skips Begin, so Initialized() stays false and no ad is requested.
    if (appID.empty()) {
        LogAdFault("Trying to initialize Admob but the appID is not set!");
        return;
    }
    LogAdDetail("Initializing Admob...");
    interstitial_.id = interstitialID;
    rewarded_.id = rewardedID;
    AdSdks::Installed().admob->Start(appID);
    // Has to come last: Begin calls Request at once for each enabled kind, and Request reads the
    // ids stored above.
    Begin(interstitialEnabled, rewardedEnabled);
}

void AdmobMediator::Request(AdKind kind) {
    Unit& unit = kind == AdKind::Rewarded ? rewarded_ : interstitial_;
    if (unit.id.empty()) {
        LogAdFault("Trying to load {}, but the id is not set!", Describe(kind));
        return;
    }
    LogAdDetail("Requesting {}...", Describe(kind));
    // An interstitial object serves once; a rewarded one is loaded again.
    if (kind == AdKind::Interstitial || !unit.ad) unit.ad = CreateAd(kind, unit.id);
    unit.ad->Load();
}

std::unique_ptr<AdmobSdk::Ad> AdmobMediator::CreateAd(AdKind kind, const std::string& unit_id) {
    // The handlers are attached before the object is handed back, so they are in place when
    // Request calls Load on it.
    std::unique_ptr<AdmobSdk::Ad> ad = AdSdks::Installed().admob->CreateAd(kind, unit_id);
    if (kind == AdKind::Interstitial) {
        ad->loaded.Add(*this, &AdmobMediator::OnInterstitialLoaded);
        ad->failed.Add(*this, &AdmobMediator::OnInterstitialFailed);
        ad->closed.Add(*this, &AdmobMediator::OnInterstitialClosed);
    } else {
        ad->loaded.Add(*this, &AdmobMediator::OnRewardedLoaded);
        ad->failed.Add(*this, &AdmobMediator::OnRewardedFailed);
        ad->earned.Add(*this, &AdmobMediator::OnRewardEarned);
        ad->closed.Add(*this, &AdmobMediator::OnRewardedClosed);
    }
    return ad;
}

bool AdmobMediator::IsLoaded(AdKind kind) const {
    const Unit& unit = kind == AdKind::Rewarded ? rewarded_ : interstitial_;
    return unit.ad && unit.ad->IsLoaded();
}

// Needs an existing ad object. ShowIfLoaded ensures this, because IsLoaded is false while the slot
// is null.
void AdmobMediator::Show(AdKind kind) { (kind == AdKind::Rewarded ? rewarded_ : interstitial_).ad->Show(); }

}  // namespace zentrail
